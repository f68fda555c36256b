#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/math/Vec3.hpp"

namespace hb {

class Scene;
class GameObject;
class Transform;
class AssetCatalog;
class PreparedTemplate;
using Json = nlohmann::ordered_json;

/// Templates: JSON object trees under assets/templates, named by their path ("Bullet/3" is
/// assets/templates/Bullet/3.json). Each file is read once; a broken or missing one logs one
/// line and every placement of it returns null. A template placed once without error is
/// prepared, and later placements copy it without reading its data again.
class TemplateLibrary {
 public:
  TemplateLibrary(std::filesystem::path dir, AssetCatalog& assets);
  ~TemplateLibrary();

  /// Places a template. With a position the root goes there in world space (under parent if
  /// given); without one it keeps its stored placement, relative to parent if given.
  GameObject* Instantiate(Scene& scene, std::string_view name, const Vec3* position, float rotation,
                          Transform* parent);
  /// The parsed file, or null (logged once) when missing or not valid JSON.
  const Json* Find(std::string_view name);
  /// Registers a template from memory (tests, generated content).
  void Add(std::string name, Json json);
  std::filesystem::path PathOf(std::string_view name) const;

 private:
  std::filesystem::path dir_;
  AssetCatalog& assets_;
  std::unordered_map<std::string, std::unique_ptr<Json>> cache_;
  // The file each template's errors name, made once (a shot is placed thousands of times).
  std::unordered_map<std::string, std::string> files_;
  // Templates placed once without error, ready to be copied without reading their data.
  std::unordered_map<std::string, std::unique_ptr<PreparedTemplate>> prepared_;
};

}  // namespace hb
