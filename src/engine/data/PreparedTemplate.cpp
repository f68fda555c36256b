/*
 * Reads a template's data into a tree of nodes, then makes copies of it in a scene from that tree.
 * While reading, each field is loaded onto a detached component and sorted by whether the load
 * queued a deferred step. Fields that queued nothing are later copied from that component, and the
 * others are loaded from their JSON again for each copy. The JSON must therefore stay alive and in
 * place as long as the prepared template is used.
 */
#include "engine/data/PreparedTemplate.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/FieldCodec.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/ObjectBuilder.hpp"

namespace hb {
// Defined here, where Component is a complete type, because the nodes own components through
// unique_ptr.
PreparedTemplate::~PreparedTemplate() = default;

std::unique_ptr<PreparedTemplate> PreparedTemplate::Prepare(const Json& node, LoadContext& ctx) {
  auto prepared = std::make_unique<PreparedTemplate>();
  // Steps that loading queues in ctx are not run here; only their number matters, to tell the two
  // kinds of field apart.
  Read(node, ctx, prepared->root_);
  return prepared;
}

// Reads the data the way the object builder does; the builder has already checked it.
void PreparedTemplate::Read(const Json& json, LoadContext& ctx, Node& node) {
  for (auto& [key, value] : json.items()) {
    if (ObjectBuilder::IsComment(key)) continue;
    if (key == "name") {
      node.name = value.get<std::string>();
    } else if (key == "tag") {
      node.hasTag = true;
      node.tag = value.get<std::string>();
    } else if (key == "layer") {
      node.hasLayer = true;
      FieldCodec<int>::Load(node.layer, value, ctx);
    } else if (key == "active") {
      node.hasActive = true;
      FieldCodec<bool>::Load(node.active, value, ctx);
    } else if (key == "transform") {
      node.placement = ObjectBuilder::LocalPlacement::Read(value, ctx);
    } else if (key == "components") {
      for (auto& [typeKey, fields] : value.items()) {
        if (ObjectBuilder::IsComment(typeKey)) continue;
        int index = 1;
        const TypeInfo* info = &ObjectBuilder::ComponentType(typeKey, ctx, index);
        // "Type#n" names the n-th of its type: an earlier one, or the next one made.
        Part* part = nullptr;
        int seen = 0;
        for (Part& p : node.parts)
          if (p.type == info && ++seen == index) part = &p;
        if (!part) {
          node.parts.push_back({info, info->create(), {}, {}});
          part = &node.parts.back();
        }
        for (auto& [field, v] : fields.items()) {
          if (ObjectBuilder::IsComment(field)) continue;
          const FieldInfo* f = info->Field(field);
          if (!f) ctx.Fail("unknown field");
          // A value that waits for the objects around it (a reference, or a list of
          // calls on objects) is loaded again for each copy; the rest is copied.
          size_t waiting = ctx.DeferredCount();
          f->load(*part->values, v, ctx);
          // A field can be given twice, since "Type" and "Type#1" name the same part. Its earlier
          // entry is dropped from both lists, so that only the latest value decides how the field
          // is filled.
          std::erase_if(part->references, [f](const Reference& r) { return r.field == f; });
          std::erase(part->copied, f);
          if (ctx.DeferredCount() != waiting)
            part->references.push_back({f, &v});
          else
            part->copied.push_back(f);
        }
      }
    } else if (key == "children") {
      for (const Json& child : value) {
        node.children.emplace_back();
        Read(child, ctx, node.children.back());
      }
    }
  }
}

GameObject* PreparedTemplate::Build(Scene& scene, LoadContext& ctx) const {
  // Cleared so that a failure before the first object exists does not leave an older root for the
  // caller to discard.
  ctx.root = nullptr;
  return Make(scene, root_, ctx, nullptr);
}

GameObject* PreparedTemplate::Make(Scene& scene, const Node& node, LoadContext& ctx,
                                   GameObject* parent) {
  GameObject* o = scene.CreateObject(node.name, parent);
  // Must come before the references are loaded, because each deferred step records the root it
  // belongs to.
  if (!parent) ctx.root = o;
  if (node.hasTag) o->SetTag(node.tag);
  if (node.hasLayer) o->SetLayer(node.layer);
  if (node.hasActive) o->SetActive(node.active);
  node.placement.ApplyTo(o->transform());
  for (const Part& part : node.parts) {
    Component* c = o->AddComponent(*part.type);
    // All plain values go in before any reference is loaded, whatever order the data had them in.
    for (const FieldInfo* f : part.copied) f->copy(*c, *part.values);
    for (const Reference& r : part.references) r.field->load(*c, *r.value, ctx);
  }
  for (const Node& child : node.children) Make(scene, child, ctx, o);
  return o;
}

}  // namespace hb
