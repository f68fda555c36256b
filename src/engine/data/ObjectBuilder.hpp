#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vec3.hpp"

namespace hb {

class Scene;
class Transform;
struct TypeInfo;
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
  /// The registered type a key of "components" names, and which of that type (1 for "Type",
  /// 2 for "Type#2"). Throws DataError.
  static const TypeInfo& ComponentType(const std::string& key, LoadContext& ctx, int& index);
  /// Keys starting "//" are comments, wherever they stand.
  static bool IsComment(const std::string& key) { return key.starts_with("//"); }

  /// What a node's "transform" gives: only the parts it names are set.
  struct LocalPlacement {
    bool hasPosition = false, hasRotation = false, hasScale = false;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    static LocalPlacement Read(const Json& t, LoadContext& ctx);  // throws DataError
    void ApplyTo(Transform& t) const;
  };

 private:
  /// A node's "components": each type with its fields.
  static void BuildComponents(GameObject& o, const Json& components, LoadContext& ctx);
  /// A node's "children", nested no deeper than the bound.
  static void BuildChildren(Scene& scene, GameObject& o, const Json& children, LoadContext& ctx);
};

}  // namespace hb
