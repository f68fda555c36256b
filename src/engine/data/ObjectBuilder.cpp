/*
 * Turns a JSON tree into live objects, going down from node to components and children while the
 * context records the path, component and field in hand. Build creates the object first and then
 * applies its keys in the order the data lists them. Components are found or added by key, and
 * their fields are loaded through the functions held in the type's description. Steps that need
 * the finished tree are only queued in the context, so the caller has to run them after Build
 * returns. A failure throws and leaves the objects made so far in the scene, reachable through the
 * context's root.
 */
#include "engine/data/ObjectBuilder.hpp"

#include <charconv>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/FieldCodec.hpp"
#include "engine/data/LoadContext.hpp"

namespace hb {
namespace {

constexpr int kMaxDepth = 32;  // children of children..., bounded against bad data

std::string KnownFields(const TypeInfo& t) {
  std::string out;
  for (auto& f : t.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

}  // namespace

ObjectBuilder::LocalPlacement ObjectBuilder::LocalPlacement::Read(const Json& t, LoadContext& ctx) {
  if (!t.is_object()) ctx.Expected("an object {position, rotation, scale}", t);
  LocalPlacement out;
  for (auto& [key, value] : t.items()) {
    ctx.field = "transform." + key;
    if (key == "position") {
      FieldCodec<Vec3>::Load(out.position, value, ctx);
      out.hasPosition = true;
    } else if (key == "rotation") {
      FieldCodec<float>::Load(out.rotation, value, ctx);
      out.hasRotation = true;
    } else if (key == "scale") {
      // Starts at 1 so that z has a neutral value when the list gives only x and y.
      float n[3] = {1, 1, 1};
      if (!codec_detail::ReadNumbers(value, n, 2, 3))
        ctx.Expected("two or three numbers [x, y, z]", value);
      // A zero scale shrinks the object and its colliders to nothing (Box2D cannot build them).
      if (n[0] == 0 || n[1] == 0) ctx.Expected("a scale whose x and y are not 0", value);
      out.scale = {n[0], n[1], n[2]};
      out.hasScale = true;
    } else if (!IsComment(key)) {
      ctx.Fail("unknown transform key (known: position, rotation, scale)");
    }
  }
  // Cleared so that a later error outside the transform does not name its last key.
  ctx.field.clear();
  return out;
}

void ObjectBuilder::LocalPlacement::ApplyTo(Transform& t) const {
  if (hasPosition) t.SetLocalPosition(position);
  if (hasRotation) t.SetLocalRotation(rotation);
  if (hasScale) t.SetLocalScale(scale);
}

const TypeInfo& ObjectBuilder::ComponentType(const std::string& key, LoadContext& ctx, int& index) {
  std::string type = key;
  index = 1;
  if (size_t hash = key.find('#'); hash != std::string::npos) {
    type = key.substr(0, hash);
    // "Type#2" yields index 2. "Type#2x" fails because parsing stops before the end, "Type#" and
    // numbers too large for an int fail through the error code, and "Type#0" fails the lower
    // bound. "Type#1" means the same as plain "Type".
    auto r = std::from_chars(key.data() + hash + 1, key.data() + key.size(), index);
    if (r.ec != std::errc() || r.ptr != key.data() + key.size() || index < 1)
      ctx.Fail("bad component key \"" + key + "\" (expected Type or Type#2)");
  }
  // Set before the lookup so that the unknown type error can name it. The number is left out, so
  // errors under "Type#2" give the component as "Type".
  ctx.component = type;
  const TypeInfo* info = ComponentRegistry::Global().Find(type);
  if (!info) ctx.Fail("unknown component type");
  return *info;
}

Component* ObjectBuilder::ComponentFor(GameObject& object, const std::string& key, LoadContext& ctx,
                                       bool create) {
  int index = 1;
  const TypeInfo* info = &ComponentType(key, ctx, index);
  const std::string& type = info->name;
  int seen = 0;
  for (auto& c : object.Components()) {
    // Types are compared by address, so this relies on the registry and the component handing out
    // the same TypeInfo object.
    if (&c->Type() == info && ++seen == index) return c.get();
  }
  if (!create) ctx.Fail("the object has no such component to override");
  // Components of one type are numbered without gaps. With one already on the object, seen is 1:
  // "Type#2" is added here, while "Type#3" fails with the message that it comes before "Type#2".
  if (seen + 1 != index)
    ctx.Fail("component \"" + key + "\" comes before " + type + "#" + std::to_string(seen + 1));
  Component* added = object.AddComponent(*info);
  // Lists with a minimum are checked once the whole template or map is in, after every
  // override had its chance to fill them.
  for (const FieldInfo& f : info->fields) {
    if (f.minCount == 0) continue;
    std::string field = ctx.field;
    // Defer copies the current location, so the list's name has to stand in the context while the
    // check is queued. The caller's field is put back afterwards.
    ctx.field = f.name;
    // A handle rather than a pointer, because the component may be gone by the time the queued
    // check runs; the check is then skipped.
    Handle<Component> weak = added;
    ctx.Defer([weak, min = f.minCount, count = f.count](LoadContext& later) {
      const Component* c = weak.Get();
      if (!c) return;
      const size_t n = count(*c);
      // Name the object as it stands now: a map object may have renamed the template's root.
      later.object = c->gameObject().Path();
      if (n < min)
        later.Fail("needs at least " + std::to_string(min) + " entries, has " + std::to_string(n));
    });
    ctx.field = field;
  }
  return added;
}

void ObjectBuilder::SetField(Component& c, const std::string& field, const Json& value,
                             LoadContext& ctx) {
  // Set before the lookup, so that both an unknown name and a value that fails to load are
  // reported under this field.
  ctx.field = field;
  const FieldInfo* f = c.Type().Field(field);
  if (!f) ctx.Fail("unknown field (known: " + KnownFields(c.Type()) + ")");
  f->load(c, value, ctx);
}

void ObjectBuilder::SetFieldOrElement(Component& c, const std::string& field, const Json& value,
                                      LoadContext& ctx) {
  size_t open = field.find('[');
  // A key without "[" or without a closing "]" is taken as a plain field name. An empty key has no
  // "[", so the first test keeps back() from being called on it.
  if (open == std::string::npos || field.back() != ']') return SetField(c, field, value, ctx);
  std::string name = field.substr(0, open);
  size_t index = 0;
  // For "Items[3]" the bracket is at 5, so the digits are read from 6 up to the last character and
  // give 3. They must fill the whole space between the brackets: "Items[]" and "Items[3x]" are
  // refused.
  auto r = std::from_chars(field.data() + open + 1, field.data() + field.size() - 1, index);
  ctx.field = field;
  if (r.ec != std::errc() || r.ptr != field.data() + field.size() - 1)
    ctx.Fail("bad list index (expected Field[0], Field[1], ...)");
  const FieldInfo* f = c.Type().Field(name);
  if (!f) ctx.Fail("unknown field (known: " + KnownFields(c.Type()) + ")");
  if (!f->loadElement) ctx.Fail("the field is not a list");
  // The index is passed on as read; this method does not compare it with the length of the list.
  f->loadElement(c, index, value, ctx);
}

GameObject* ObjectBuilder::Build(Scene& scene, const Json& node, LoadContext& ctx,
                                 GameObject* parent) {
  // Kept so that the path can be put back at the end. Under "Root", a child "Arm" works as
  // "Root/Arm", and its next sibling must start from "Root" again.
  std::string parentPath = ctx.object;
  if (!node.is_object()) ctx.Expected("an object description { \"name\": ... }", node);
  if (node.contains("name") && !node["name"].is_string()) {
    ctx.field = "name";
    ctx.Expected("a text", node["name"]);
  }
  std::string name = node.contains("name") ? node["name"].get<std::string>() : "Object";
  ctx.object = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.component.clear();
  ctx.field.clear();
  GameObject* o = scene.CreateObject(name, parent);
  // Set before any key is applied: deferred steps record this root, and a caller that catches an
  // error needs it to discard a half-built tree. Children leave it alone.
  if (!parent) ctx.root = o;
  for (auto& [key, value] : node.items()) {
    ctx.component.clear();
    ctx.field = key;
    if (key == "name" || IsComment(key)) continue;
    if (key == "tag") {
      if (!value.is_string()) ctx.Expected("a text", value);
      o->SetTag(value.get<std::string>());
    } else if (key == "layer") {
      int layer = 0;
      FieldCodec<int>::Load(layer, value, ctx);
      if (layer < 0 || layer > 31) ctx.Expected("a layer 0-31", value);
      o->SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Load(active, value, ctx);
      o->SetActive(active);
    } else if (key == "transform") {
      LocalPlacement::Read(value, ctx).ApplyTo(o->transform());
    } else if (key == "components") {
      BuildComponents(*o, value, ctx);
    } else if (key == "children") {
      BuildChildren(scene, *o, value, ctx);
    } else {
      ctx.Fail("unknown key (known: name, tag, layer, active, transform, components, children)");
    }
  }
  ctx.object = parentPath;
  ctx.component.clear();
  ctx.field.clear();
  return o;
}

void ObjectBuilder::BuildComponents(GameObject& o, const Json& components, LoadContext& ctx) {
  if (!components.is_object())
    ctx.Expected("an object of components { \"Type\": {...} }", components);
  for (auto& [type, fields] : components.items()) {
    if (IsComment(type)) continue;
    // Drops the field of the component before, or the node's own key, so that an error about this
    // component's key does not name it.
    ctx.field.clear();
    Component* c = ComponentFor(o, type, ctx, true);
    if (!fields.is_object()) ctx.Expected("an object of fields", fields);
    for (auto& [field, v] : fields.items()) {
      if (IsComment(field)) continue;
      SetField(*c, field, v, ctx);
    }
    ctx.field.clear();
  }
}

void ObjectBuilder::BuildChildren(Scene& scene, GameObject& o, const Json& children,
                                  LoadContext& ctx) {
  if (!children.is_array()) ctx.Expected("a list of child objects", children);
  // The depth is tested before it is raised. From a fresh context the root's children pass at 0
  // and the object 31 levels down still passes at 31. An object 32 levels down fails as soon as it
  // has a "children" list, even an empty one.
  if (ctx.depth >= kMaxDepth) ctx.Fail("objects nested deeper than " + std::to_string(kMaxDepth));
  std::string self = ctx.object;
  ++ctx.depth;
  for (const Json& child : children) {
    Build(scene, child, ctx, &o);
    ctx.object = self;
  }
  --ctx.depth;
}

}  // namespace hb
