/*
 * Finds template files by name, keeps their parsed data, and places copies of them in a scene. The
 * first placement goes through the object builder; once it succeeds, the data is also prepared,
 * and later placements are made from that. Both ways run inside one scene build, with references
 * resolved after the whole tree exists and the root moved to its final place last. Failures are
 * cached or logged and come back as null.
 */
#include "engine/data/TemplateLibrary.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/ObjectBuilder.hpp"
#include "engine/data/PreparedTemplate.hpp"
#include "engine/files/FileReader.hpp"

namespace hb {

TemplateLibrary::TemplateLibrary(std::filesystem::path dir, AssetCatalog& assets)
    : dir_(std::move(dir)), assets_(assets) {}

// Defined here because destroying the map of prepared templates needs the complete
// PreparedTemplate type.
TemplateLibrary::~TemplateLibrary() = default;

std::filesystem::path TemplateLibrary::PathOf(std::string_view name) const {
  return dir_ / (std::string(name) + ".json");
}

void TemplateLibrary::Add(std::string name, Json json) {
  // A prepared template holds pointers into the JSON it was read from, so it has to go before that
  // JSON is replaced. Pointers that Find returned earlier for this name stop being valid too.
  prepared_.erase(name);
  cache_[std::move(name)] = std::make_unique<Json>(std::move(json));
}

const Json* TemplateLibrary::Find(std::string_view name) {
  std::string key(name);
  // A null entry counts as found: a name that failed once is not tried on disk again, and only Add
  // can give it data.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  std::unique_ptr<Json> json;
  // Names are paths inside the templates folder; anything that could climb out is refused.
  bool safe = !key.empty() && key.find("..") == std::string::npos && key.front() != '/' &&
              key.find('\\') == std::string::npos && key.find('\0') == std::string::npos;
  if (!safe) {
    Log::WarnOnce("template:" + key, "bad template name \"", key, "\"");
  } else {
    FileReader::Result read = FileReader::Read(PathOf(key));
    if (read.status == FileReader::Status::Missing) {
      Log::WarnOnce("template:" + key, "unknown template \"", key, "\" (", PathOf(key).string(),
                    ")");
    } else if (read.status != FileReader::Status::Ok) {
      Log::WarnOnce("template:" + key, read.error);
    } else {
      // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
      Json parsed = Json::parse(read.text, nullptr, false);
      if (parsed.is_discarded())
        Log::WarnOnce("template:" + key, PathOf(key).string(), ": not valid JSON");
      else
        json = std::make_unique<Json>(std::move(parsed));
    }
  }
  // Taken before the move. The map holds the JSON through unique_ptr, so this address stays good
  // when the map grows.
  const Json* raw = json.get();
  cache_[key] = std::move(json);
  return raw;
}

GameObject* TemplateLibrary::Instantiate(Scene& scene, std::string_view name, const Vec3* position,
                                         float rotation, Transform* parent) {
  const Json* json = Find(name);
  if (!json) return nullptr;
  LoadContext ctx(&assets_);
  auto file = files_.find(std::string(name));
  if (file == files_.end()) file = files_.emplace(std::string(name), PathOf(name).string()).first;
  auto prepared = prepared_.find(file->first);
  GameObject* root = nullptr;
  // Each way out below must call EndBuild once, the failing one included.
  scene.BeginBuild();
  try {
    if (prepared != prepared_.end()) {
      root = prepared->second->Build(scene, ctx);
    } else {
      ctx.file = file->second;
      root = ObjectBuilder::Build(scene, *json, ctx, nullptr);
    }
    // Runs only now because references may point anywhere in the tree. The first one that fails
    // throws, and the whole copy is given up.
    ctx.RunDeferred();
  } catch (const std::exception& e) {
    // A DataError names file, object and field; anything else is a safety net for odd data.
    Log::WarnOnce("template-error:" + std::string(name), e.what());
    if (ctx.root) scene.Discard(ctx.root);  // whatever part of the tree was built
    scene.EndBuild();
    return nullptr;
  }
  if (prepared == prepared_.end()) {
    // Built without error: the next placements copy it. Should reading it fail after all,
    // they simply keep building from the data.
    try {
      // A context of its own, so that steps queued while reading are dropped with it and the
      // placed copy's context is not touched.
      LoadContext read(&assets_);
      read.file = file->second;
      prepared_.emplace(file->first, PreparedTemplate::Prepare(*json, read));
    } catch (const std::exception&) {
    }
  }
  // Parenting comes first, so that the position set next is a world position under the new parent.
  // The rotation argument is used only together with a position.
  if (parent) root->transform().SetParent(parent, false);
  if (position) {
    root->transform().SetPosition(*position);
    root->transform().SetRotation(rotation);
  }
  scene.EndBuild();
  return root;
}

}  // namespace hb
