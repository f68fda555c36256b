#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace hb {

class Scene;
class GameObject;
class Component;
class LoadContext;
using Json = nlohmann::ordered_json;

/// Builds objects from their data: a tree of {name, tag, layer, active, transform, components,
/// children}. Unknown keys and fields are rejected with a message naming file, object,
/// component and field. References wait in the context until the whole tree exists.
class ObjectBuilder {
 public:
  /// Builds a node and its children under parent (may be null). Throws DataError.
  static GameObject* Build(Scene& scene, const Json& node, LoadContext& ctx, GameObject* parent);
  /// Loads one field value onto a component (also used for map overrides). Throws DataError.
  static void SetField(Component& c, const std::string& field, const Json& value, LoadContext& ctx);
  /// Loads "Field[3]" style element overrides as well as plain fields.
  static void SetFieldOrElement(Component& c, const std::string& field, const Json& value,
                                LoadContext& ctx);
  /// The component that a key of "components" names: "Type" or "Type#2".
  static Component* ComponentFor(GameObject& object, const std::string& key, LoadContext& ctx,
                                 bool create);
};

}  // namespace hb
