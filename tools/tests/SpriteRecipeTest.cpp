/*
 * Tests the drawing side from single values up to whole output folders. ValueReader and Canvas are
 * checked alone, then SpriteGenerator::renderFrame on recipes held in memory, and last both
 * generators' run() on a scratch folder. Rendered frames are judged by the alpha-weighted centre
 * or by single pixels, so the shapes are simple enough to predict. The folder tests change files
 * between runs of one generator, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "Canvas.h"
#include "FileUtil.h"
#include "PngFile.h"
#include "RecipeError.h"
#include "SpriteGenerator.h"
#include "TempDir.h"
#include "TilesetGenerator.h"
#include "ValueReader.h"

namespace hb::tools {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Builds a RecipeFile from text, so the renderFrame tests need no recipe on disk.
RecipeFile fileFrom(const char* text) {
  return RecipeFile::fromJson(Json::parse(text), fs::temp_directory_path(), "test.json");
}

/// Mean x of the drawn pixels, weighted by alpha.
double alphaCentroidX(const RgbaImage& img) {
  // Pixel x counts at its centre, x + 0.5: a disc around 5.0 averages to 5, not 4.5. A blank image
  // gives -1, which lies outside any image.
  double sum = 0.0, wsum = 0.0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      double a = img.pixels[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
      sum += a * (x + 0.5);
      wsum += a;
    }
  }
  return wsum > 0 ? sum / wsum : -1.0;
}

// The pointer leads into img.pixels, so it is valid while the image lives; x and y are not checked
// against the size.
const uint8_t* px(const RgbaImage& img, int x, int y) {
  return &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
}

TEST(ValueReader, KeyframesColoursAndPalette) {
  Scope scope;
  scope.setString("accent", "#ff0000");
  scope.setString("alias", "$accent");
  scope.setNumber("t", 0.25);
  ValueReader r(scope);
  // A list holds keyframes spread evenly over t from 0 to 1. At 0.25 the value is halfway from 0
  // to 10.
  EXPECT_DOUBLE_EQ(r.number(Json::parse("[0, 10, 0]"), "x"), 5.0);
  EXPECT_DOUBLE_EQ(r.number(Json::parse("\"t*4\""), "x"), 1.0);
  // The lookup goes through two names: $alias to $accent to #ff0000.
  Color c = r.color(Json::parse("\"$alias\""), "c");
  EXPECT_DOUBLE_EQ(c.r, 1.0);
  EXPECT_DOUBLE_EQ(c.g, 0.0);
  Color k = r.color(Json::parse("[\"#000000\", \"#ffffff\"]"), "c");
  EXPECT_NEAR(k.r, 0.25, 1e-9);
  Color half = r.color(Json::parse(R"({"color": "#ffffff", "alpha": 0.5})"), "c");
  EXPECT_DOUBLE_EQ(half.a, 0.5);
  EXPECT_THROW(r.color(Json::parse("\"$nope\""), "c"), RecipeError);
  EXPECT_THROW(r.color(Json::parse("\"#12345\""), "c"), RecipeError);
  EXPECT_THROW(r.number(Json::parse("{}"), "x"), RecipeError);
}

TEST(Canvas, CompositesInPremultipliedSpaceAndExportsStraightAlpha) {
  Canvas c(2, 1);
  c.blendPixel(0, 0, {1, 0, 0, 1}, 0.5, BlendMode::Normal);
  c.blendPixel(1, 0, {0, 0, 1, 1}, 1.0, BlendMode::Normal);
  // The white given to Erase does not show in the result; blue at alpha 1 just drops to 0.5.
  // Colour is stored multiplied by alpha, so blue falls to 0.5 with it and the export divides it
  // back: 0.5 / 0.5 = 1.
  c.blendPixel(1, 0, {1, 1, 1, 1}, 0.5, BlendMode::Erase);
  c.blendPixel(0, 0, {0, 1, 0, 1}, 1.0, BlendMode::Atop);  // repaints, keeps coverage
  std::vector<uint8_t> out = c.toRgba8();
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 255);
  EXPECT_EQ(out[3], 128);
  EXPECT_EQ(out[6], 255);  // erased half way: still pure blue, half alpha
  EXPECT_EQ(out[7], 128);
  Canvas empty(1, 1);
  empty.blendPixel(0, 0, {1, 1, 1, 1}, 1.0, BlendMode::Atop);
  EXPECT_EQ(empty.toRgba8()[3], 0);  // atop never adds coverage
}

TEST(SpriteGenerator, AnimatesPerFrameValues) {
  RecipeFile file = fileFrom(R"({"sprites": []})");
  Json once = Json::parse(R"({"name": "dot", "size": [40, 8], "frames": 3,
    "ops": [{"op": "circle", "c": [[5, 35], 4], "r": 3, "fill": "#ffffff"}]})");
  // Three frames without a loop put t at 0, 0.5 and 1, so the x keyframes 5 and 35 give 5, 20 and
  // 35.
  EXPECT_NEAR(alphaCentroidX(SpriteGenerator::renderFrame(file, once, 0)), 5.0, 0.05);
  EXPECT_NEAR(alphaCentroidX(SpriteGenerator::renderFrame(file, once, 1)), 20.0, 0.05);
  EXPECT_NEAR(alphaCentroidX(SpriteGenerator::renderFrame(file, once, 2)), 35.0, 0.05);
  // A loop stops short of the end value so the last frame flows back into the first.
  Json loop = once;
  loop["loop"] = true;
  loop["frames"] = 2;
  // In a loop t is frame / frames, so frame 1 of 2 is at 0.5; without the loop it would be at 1
  // and land on 35.
  EXPECT_NEAR(alphaCentroidX(SpriteGenerator::renderFrame(file, loop, 1)), 20.0, 0.05);
}

TEST(SpriteGenerator, DefsRepeatsAndTransforms) {
  // The palette colour "x" must not hide the def's number default "x".
  RecipeFile file = fileFrom(R"({
    "palette": {"ink": "#00ff00", "x": "#0000ff"},
    "defs": {"block": {"vars": {"col": "$ink", "x": 0},
                       "ops": [{"op": "rect", "x": "x", "y": 0, "w": 2, "h": 2, "fill": "$col"}]}},
    "sprites": []})");
  // repeat sets i to 0, 1 and 2, which puts the blocks at x 0, 4 and 8. The last use leaves x at
  // its default 0 and is moved to (14, 2) by translate.
  Json sprite = Json::parse(R"({"name": "row", "size": [16, 4], "ops": [
    {"op": "repeat", "count": 3, "ops": [{"op": "use", "def": "block", "vars": {"x": "i*4"}}]},
    {"op": "use", "def": "block", "vars": {"col": "#ff0000"}, "translate": [14, 2]}]})");
  RgbaImage img = SpriteGenerator::renderFrame(file, sprite, 0);
  for (int x : {0, 4, 8}) {
    EXPECT_EQ(px(img, x, 0)[1], 255) << x;  // green blocks from the def's default colour
    EXPECT_EQ(px(img, x, 0)[3], 255) << x;
  }
  EXPECT_EQ(px(img, 2, 0)[3], 0);
  EXPECT_EQ(px(img, 14, 2)[0], 255);  // the caller's colour and translate win
  EXPECT_EQ(px(img, 14, 2)[1], 0);
}

TEST(SpriteGenerator, BrokenRecipesFailWithTheirNames) {
  // The def uses itself, which without a depth limit would recurse without end.
  RecipeFile file =
      fileFrom(R"({"defs": {"loop": [{"op": "use", "def": "loop"}]}, "sprites": []})");
  struct Case {
    const char* recipe;
    const char* mentions;
  };
  // Every row must fail with a message that names the culprit. The quotes in 'q' keep a q
  // elsewhere in the text from matching.
  const Case cases[] = {
      {R"({"name": "a", "size": [8, 8], "ops": [{"op": "circle", "c": [4, 4], "r": 2, "fil": "#fff"}]})",
       "fil"},
      {R"({"name": "a", "size": [8, 8], "ops": [{"op": "sphere"}]})", "sphere"},
      {R"({"name": "a", "size": [8, 8], "ops": [{"op": "use", "def": "nothing"}]})", "nothing"},
      {R"({"name": "a", "size": [8, 8], "ops": [{"op": "use", "def": "loop"}]})", "nested"},
      {R"({"name": "a", "size": [8, 8], "ops": [{"op": "rect", "w": "q*2", "h": 1, "fill": "#fff"}]})",
       "'q'"},
      {R"({"name": "a", "size": [0, 8], "ops": []})", "size"},
      {R"({"name": "a", "size": [8, 8], "pivot": [2, 0], "ops": []})", "pivot"},
      {R"({"name": "Bad-Name", "size": [8, 8], "ops": []})", "Bad-Name"},
  };
  for (const auto& c : cases) {
    try {
      SpriteGenerator::renderFrame(file, Json::parse(c.recipe), 0);
      // Needed because a recipe that is accepted would otherwise pass unnoticed.
      ADD_FAILURE() << "accepted " << c.recipe;
    } catch (const RecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

class GeneratorDirs : public ::testing::Test {
 protected:
  void write(const fs::path& rel, const std::string& text) {
    FileUtil::writeBytes(dir_.path() / rel, text);
  }
  fs::path root() const { return dir_.path(); }

  test::TempDir dir_;
};

TEST_F(GeneratorDirs, SpritesIndexOverridesAndStaleFiles) {
  write("sprites/a.json", R"({"sprites": [
    {"name": "blob", "size": [10, 12], "pivot": [0.5, 0.25], "ops": [{"op": "rect", "x": 0, "y": 0, "w": 10, "h": 12, "fill": "#ff0000"}]},
    {"name": "spin", "size": [8, 8], "frames": 2, "ops": [{"op": "circle", "c": [4, 4], "r": 3, "fill": "#ffffff"}]}]})");
  // At 3 by 5 the artwork differs from the recipe's 10 by 12, so the index shows which size was
  // taken.
  RgbaImage art{3, 5, std::vector<uint8_t>(3 * 5 * 4, 200)};
  PngFile::save(root() / "art/sprites/blob.png", art);
  write("out/sprites/gone.png", "old");
  SpriteGenerator gen({root() / "sprites", root() / "art/sprites", root() / "out/sprites"});
  auto sprites = gen.run();
  ASSERT_EQ(sprites.size(), 3U);
  EXPECT_EQ(sprites[0].name, "blob");
  EXPECT_TRUE(sprites[0].overridden);
  EXPECT_EQ(FileUtil::readText(root() / "out/sprites/blob.png"),
            FileUtil::readText(root() / "art/sprites/blob.png"));
  EXPECT_FALSE(fs::exists(root() / "out/sprites/gone.png"));
  EXPECT_EQ(PngFile::load(root() / "out/sprites/spin_1.png").width, 8);
  Json index = Json::parse(FileUtil::readText(root() / "out/sprites/index.json"));
  EXPECT_EQ(index["blob"]["size"], Json::parse("[3, 5]"));  // size comes from the artist's file
  EXPECT_EQ(index["blob"]["pivot"], Json::parse("[0.5, 0.25]"));
  EXPECT_EQ(index["spin_0"]["file"], "spin_0.png");
  EXPECT_EQ(index["spin_0"]["ppu"], 64);
  EXPECT_EQ(index["spin_1"]["pivot"], Json::parse("[0.5, 0.5]"));

  write("sprites/b.json", R"({"sprites": [{"name": "spin_1", "size": [4, 4], "ops": []}]})");
  EXPECT_THROW(gen.run(), RecipeError);  // two recipes making the same file
}

TEST_F(GeneratorDirs, TilesetImageTsjAndSourceCopy) {
  write("tilesets/t.json", R"({"tilesets": [{"name": "deck", "columns": 2, "tiles": [
    {"name": "floor", "kind": "floor", "ops": [{"op": "rect", "x": 0, "y": 0, "w": 64, "h": 64, "fill": "#333333"}]},
    {"name": "wall", "kind": "wall", "solid": true, "properties": {"height": 2}, "ops": []},
    {"name": "crate", "kind": "decor", "solid": true, "ops": []}]}]})");
  TilesetGenerator gen(
      {root() / "tilesets", root() / "art/tilesets", root() / "out", root() / "src"});
  auto sets = gen.run();
  ASSERT_EQ(sets.size(), 1U);
  RgbaImage img = PngFile::load(root() / "out/deck.png");
  // Three tiles in two columns need two rows of 64, so the image is 128 square and its last cell
  // has no tile.
  EXPECT_EQ(img.width, 128);
  EXPECT_EQ(img.height, 128);
  EXPECT_EQ(px(img, 10, 10)[0], 0x33);
  // x = 70 lies in the second tile, wall, whose empty ops leave it transparent.
  EXPECT_EQ(px(img, 70, 10)[3], 0);
  Json tsj = Json::parse(FileUtil::readText(root() / "out/deck.tsj"));
  EXPECT_EQ(tsj["type"], "tileset");
  EXPECT_EQ(tsj["image"], "deck.png");
  EXPECT_EQ(tsj["tilecount"], 3);
  EXPECT_EQ(tsj["columns"], 2);
  EXPECT_EQ(tsj["imagewidth"], 128);
  EXPECT_EQ(tsj["tilewidth"], 64);
  // Keys a tile's property list by name and keeps the whole entry, so that both type and value can
  // be checked. id serves as the index into tiles.
  auto props = [&](int id) {
    std::map<std::string, Json> m;
    for (const auto& p : tsj["tiles"][static_cast<size_t>(id)]["properties"]) m[p["name"]] = p;
    return m;
  };
  EXPECT_EQ(props(0)["kind"]["value"], "floor");
  // solid is left out rather than written as false.
  EXPECT_FALSE(props(0).contains("solid"));
  EXPECT_EQ(props(1)["solid"]["type"], "bool");
  EXPECT_EQ(props(1)["solid"]["value"], true);
  EXPECT_EQ(props(1)["height"]["type"], "int");
  EXPECT_EQ(props(2)["kind"]["value"], "decor");

  // The source-tree copy is identical and left untouched while nothing changes.
  fs::path copy = root() / "src/deck.tsj";
  EXPECT_EQ(FileUtil::readText(copy), FileUtil::readText(root() / "out/deck.tsj"));
  auto stamp = fs::last_write_time(copy);
  // Without the pause a rewrite could land on the same timestamp and go unnoticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  gen.run();
  EXPECT_EQ(fs::last_write_time(copy), stamp);

  // A replacement image with another grid would shift tile ids: refused.
  PngFile::save(root() / "art/tilesets/deck.png",
                RgbaImage{64, 64, std::vector<uint8_t>(64 * 64 * 4, 9)});
  // 64 by 64 holds one cell where the tile list needs a 2 by 2 grid.
  EXPECT_THROW(gen.run(), RecipeError);
  PngFile::save(root() / "art/tilesets/deck.png",
                RgbaImage{128, 128, std::vector<uint8_t>(128 * 128 * 4, 9)});
  EXPECT_TRUE(gen.run()[0].overridden);
  EXPECT_EQ(px(PngFile::load(root() / "out/deck.png"), 10, 10)[0], 9);
}

}  // namespace
}  // namespace hb::tools
