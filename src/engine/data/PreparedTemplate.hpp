#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/ObjectBuilder.hpp"

namespace hb {

class Component;
class GameObject;
class LoadContext;
class Scene;
struct FieldInfo;
struct TypeInfo;
using Json = nlohmann::ordered_json;

/// A template read once, for placing it again without reading its data: the objects, their
/// component types and the values of their fields are worked out when it is first placed, and
/// each later copy gets them straight from here (a busy fight places shots by the hundred a
/// second). Values that refer to objects inside the template are loaded for each copy.
/// Only data that has already been built once without error is prepared, so a copy meets
/// none of the checks the first build made.
class PreparedTemplate {
 public:
  /// Reads a template's data, with the context it was built in (for its assets).
  static std::unique_ptr<PreparedTemplate> Prepare(const Json& node, LoadContext& ctx);
  PreparedTemplate() = default;
  ~PreparedTemplate();

  /// Builds a copy while the scene is building; its references wait in ctx, whose root
  /// becomes the copy's root.
  GameObject* Build(Scene& scene, LoadContext& ctx) const;

 private:
  struct Reference {
    const FieldInfo* field;
    const Json* value;  // inside the library's data, which outlives this
  };
  struct Part {
    const TypeInfo* type;
    std::unique_ptr<Component> values;  // a detached component holding the loaded values
    std::vector<const FieldInfo*> copied;
    std::vector<Reference> references;
  };
  struct Node {
    std::string name = "Object";
    bool hasTag = false, hasLayer = false, hasActive = false;
    std::string tag;
    int layer = 0;
    bool active = true;
    ObjectBuilder::LocalPlacement placement;
    std::vector<Part> parts;
    std::vector<Node> children;
  };
  static void Read(const Json& json, LoadContext& ctx, Node& node);
  static GameObject* Make(Scene& scene, const Node& node, LoadContext& ctx, GameObject* parent);

  Node root_;
};

}  // namespace hb
