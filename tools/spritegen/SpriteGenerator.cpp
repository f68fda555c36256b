/*
 * Turns a folder of sprite recipes into one PNG per frame plus an index of sizes and pivots. A run
 * first loads the files and validates each sprite entry's header in sequence, building a flat list
 * of jobs, one per frame. The jobs then run in parallel, each either copying a hand-made image or
 * drawing the recipe's ops on a canvas with its own variables. Sorting, removing leftover images
 * and writing the index come last, since they need the complete set of names.
 */
#include "SpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Canvas.h"
#include "FileUtil.h"
#include "OpRenderer.h"
#include "Parallel.h"
#include "PngFile.h"
#include "RecipeError.h"
#include "ValueReader.h"

namespace hb::tools {
namespace {

using Json = SpriteGenerator::Json;

constexpr int kMaxSide = 4096;
constexpr int kMaxFrames = 256;

/// The parts of a sprite recipe that do not change between frames.
struct SpriteHeader {
  std::string name;
  int width = 0;
  int height = 0;
  Vec2 pivot{0.5, 0.5};
  int frames = 1;
  bool animated = false;  // "frames" given: outputs are name_0 .. name_{n-1}
  bool loop = false;
};

// Throws at the first bad field, so a returned header is within the limits. Optional fields are
// read only after a contains test, because operator[] on a const JSON object must not be given a
// missing key.
SpriteHeader readHeader(const Json& s) {
  static const std::set<std::string> kFields = {"name", "size", "pivot", "frames",
                                                "loop", "vars", "ops"};
  if (!s.is_object()) throw RecipeError("each entry of \"sprites\" must be an object");
  SpriteHeader header;
  if (!s.contains("name") || !s["name"].is_string()) throw RecipeError("sprite without a name");
  header.name = s["name"].get<std::string>();
  if (!FileUtil::isValidName(header.name)) {
    throw RecipeError("sprite name \"" + header.name +
                      "\" must be lower case letters, digits and underscores");
  }
  for (const auto& [key, value] : s.items()) {
    // Keys starting with an underscore or two slashes are skipped, so a recipe can carry notes,
    // while a misspelt field still raises an error.
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
    if (!kFields.contains(key)) throw RecipeError(header.name + ": unknown field \"" + key + "\"");
  }
  // A missing size becomes a null value, which fails the array test below, so one message covers
  // both cases.
  const Json& size = s.value("size", Json());
  if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
      !size[1].is_number_integer()) {
    throw RecipeError(header.name + ": \"size\" must be [width, height] in whole pixels");
  }
  header.width = size[0].get<int>();
  header.height = size[1].get<int>();
  if (header.width < 1 || header.height < 1 || header.width > kMaxSide ||
      header.height > kMaxSide) {
    throw RecipeError(header.name + ": size must be 1.." + std::to_string(kMaxSide));
  }
  if (s.contains("pivot")) {
    const Json& p = s["pivot"];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      throw RecipeError(header.name + ": \"pivot\" must be [x, y] numbers");
    }
    header.pivot = {p[0].get<double>(), p[1].get<double>()};
    // The whole range test is negated so that a NaN, for which each comparison is false, is
    // rejected too.
    if (!(header.pivot.x >= 0 && header.pivot.x <= 1 && header.pivot.y >= 0 &&
          header.pivot.y <= 1)) {
      throw RecipeError(header.name + ": pivot values must lie in 0..1");
    }
  }
  if (s.contains("frames")) {
    if (!s["frames"].is_number_integer())
      throw RecipeError(header.name + ": frames must be a whole number");
    header.frames = s["frames"].get<int>();
    if (header.frames < 1 || header.frames > kMaxFrames) {
      throw RecipeError(header.name + ": frames must be 1.." + std::to_string(kMaxFrames));
    }
    // Set even for "frames": 1, so such a sprite is written as name_0 and not as name.
    header.animated = true;
  }
  if (s.contains("loop")) {
    if (!s["loop"].is_boolean()) throw RecipeError(header.name + ": loop must be true or false");
    header.loop = s["loop"].get<bool>();
  }
  if (!s.contains("ops")) throw RecipeError(header.name + ": no \"ops\" to draw");
  return header;
}

std::string frameName(const SpriteHeader& header, int frame) {
  return header.animated ? header.name + "_" + std::to_string(frame) : header.name;
}

// One output image to make. The pointers borrow from the list of loaded files in run, which must
// not grow or go away while jobs exist.
struct Job {
  const RecipeFile* file;
  const Json* sprite;
  SpriteHeader header;
  int frame;
  std::string name;
};

}  // namespace

RgbaImage SpriteGenerator::renderFrame(const RecipeFile& file, const Json& sprite, int frame) {
  SpriteHeader header = readHeader(sprite);
  Scope root;
  file.addPalette(root);
  root.setNumber("f", frame);
  root.setNumber("n", header.frames);
  // t runs 0..1 over the animation; looping animations stop one step short of 1 so the last
  // frame leads back into the first.
  double span = header.loop ? header.frames : std::max(1, header.frames - 1);
  // With 4 frames t is 0, 1/3, 2/3, 1, or 0, 0.25, 0.5, 0.75 when looping; a single frame has span
  // 1 and t = 0.
  root.setNumber("t", frame / span);
  root.setNumber("w", header.width);
  root.setNumber("h", header.height);
  Scope vars(&root);
  if (sprite.contains("vars")) ValueReader::applyVars(sprite["vars"], vars);
  Canvas canvas(header.width, header.height);
  OpRenderer(file).renderList(sprite["ops"], canvas, Affine{}, vars);
  return {header.width, header.height, canvas.toRgba8()};
}

Json SpriteGenerator::makeIndex(const std::vector<GeneratedSprite>& sprites) {
  Json index = Json::object();
  for (const auto& s : sprites) {
    // Round pivots so the index stays stable and readable.
    auto r4 = [](double v) { return std::round(v * 10000.0) / 10000.0; };
    // Entries keep the order of the given list, which run has sorted by name. The size comes from
    // the image, so an override's real size is recorded, while the pivot is the recipe's.
    index[s.name] = Json{{"file", s.name + ".png"},
                         {"size", Json::array({s.image.width, s.image.height})},
                         {"pivot", Json::array({r4(s.pivot.x), r4(s.pivot.y)})},
                         {"ppu", kPixelsPerUnit}};
  }
  return index;
}

std::vector<GeneratedSprite> SpriteGenerator::run() const {
  std::vector<RecipeFile> files;
  for (const auto& path : FileUtil::listFiles(options_.recipeDir, ".json")) {
    files.push_back(RecipeFile::load(path));
  }
  std::vector<Job> jobs;
  std::map<std::string, std::string> owner;  // sprite name -> file, to report clashes
  for (const auto& file : files) {
    if (!file.json().contains("sprites")) continue;  // a palette/defs library
    const Json& list = file.json()["sprites"];
    if (!list.is_array()) throw RecipeError(file.label() + ": \"sprites\" must be a list");
    for (const auto& sprite : list) {
      SpriteHeader header;
      try {
        header = readHeader(sprite);
      } catch (const RecipeError& e) {
        throw RecipeError(file.label() + ": " + e.what());
      }
      for (int f = 0; f < header.frames; ++f) {
        std::string name = frameName(header, f);
        // Clashes are checked on output names: an animated "a" makes a_0, which collides with a
        // still sprite called "a_0". Unique names also keep two parallel jobs from writing the
        // same file.
        auto [it, fresh] = owner.emplace(name, file.label());
        if (!fresh) {
          throw RecipeError(file.label() + ": sprite \"" + name + "\" is also made by " +
                            it->second);
        }
        jobs.push_back({&file, &sprite, header, f, name});
      }
    }
  }

  // Sized up front so that each job fills only its own slot and the vector never reallocates under
  // the others.
  std::vector<GeneratedSprite> out(jobs.size());
  const std::filesystem::path spriteDir = options_.outDir;
  std::filesystem::create_directories(spriteDir);
  Parallel::forEach(jobs.size(), [&](size_t i) {
    const Job& job = jobs[i];
    GeneratedSprite& g = out[i];
    g.name = job.name;
    g.group = job.header.name;
    g.frame = job.frame;
    g.pivot = job.header.pivot;
    std::filesystem::path art = options_.artDir / (job.name + ".png");
    std::error_code ec;
    // An empty artDir is ruled out first, as the path would otherwise be relative to the working
    // directory. With the error code overload, a failed lookup counts as no override instead of
    // throwing.
    if (!options_.artDir.empty() && std::filesystem::is_regular_file(art, ec)) {
      // The artist's file wins; loading it proves it is a usable image and gives its size.
      g.image = PngFile::load(art);
      g.overridden = true;
      FileUtil::writeBytes(spriteDir / (job.name + ".png"), FileUtil::readText(art));
      return;
    }
    try {
      g.image = renderFrame(*job.file, *job.sprite, job.frame);
    } catch (const RecipeError& e) {
      throw RecipeError(job.file->label() + ": sprite " + job.name + ": " + e.what());
    }
    PngFile::save(spriteDir / (job.name + ".png"), g.image);
  });
  std::sort(out.begin(), out.end(),
            [](const GeneratedSprite& a, const GeneratedSprite& b) { return a.name < b.name; });

  // Drop images of sprites that no recipe makes any more, so the folder matches the index.
  std::set<std::string> keep;
  for (const auto& g : out) keep.insert(g.name + ".png");
  for (const auto& path : FileUtil::listFiles(spriteDir, ".png")) {
    // When a sprite goes from 8 frames to 4, this deletes name_4 to name_7. A foreign .png found
    // in the output folder goes as well, so keep art elsewhere.
    if (!keep.contains(path.filename().string())) std::filesystem::remove(path);
  }
  FileUtil::writeIfChanged(spriteDir / "index.json", makeIndex(out).dump(2) + "\n");
  return out;
}

}  // namespace hb::tools
