/*
 * Keeps an object's identity and active state, and hands its components to the scene that runs
 * them. A change of tag or visibility is stored here first and then reported to the scene, which
 * reads the new values to update its lists and to wake or disable components. Components made by
 * name or by type entry all pass through Attach.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

namespace hb {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), seq_(scene.NextSeq()), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The scene needs the old tag to find the list the object leaves, and tag_ must already hold the
  // new one, which picks the list it joins.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  scene_.OnTagChanged(*this, old);
}

void GameObject::SetLayer(int layer) {
  layer_ = layer < 0 ? 0 : layer > 31 ? 31 : layer;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  Transform* p = transform_.Parent();
  // A root counts as having an active parent. Switching on a child of a hidden parent leaves
  // activeInHierarchy_ false, so the scene is not told.
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
  if (was != activeInHierarchy_) scene_.OnActiveChanged(*this);
}

void GameObject::RefreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Transform* c : transform_.Children()) c->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::OnParentChanged() {
  bool was = activeInHierarchy_;
  Transform* p = transform_.Parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
  if (was != activeInHierarchy_) scene_.OnActiveChanged(*this);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* p = transform_.Parent(); p; p = p->Parent())
    path = p->gameObject().name_ + "/" + path;
  return path;
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyRequested_ && c->TypeName() == typeName) return c.get();
  return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* info = ComponentRegistry::Global().Find(typeName);
  if (!info || !info->create) {
    Log::Error("AddComponent: unknown component type \"", typeName, "\"");
    return nullptr;
  }
  return Attach(info->create(), *info);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    Log::Error("AddComponent: component type \"", type.name, "\" cannot be made");
    return nullptr;
  }
  return Attach(type.create(), type);
}

void GameObject::MarkGoing() {
  destroyRequested_ = true;
  for (auto& c : components_) c->ownerGoing_ = true;
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->type_ = &type;
  raw->seq_ = scene_.NextSeq();
  raw->ownerGoing_ = destroyRequested_;
  components_.push_back(std::move(c));
  // Comes last: the scene reads the owner, type and order set above, and may call Awake and
  // OnEnable before this returns.
  scene_.OnAttached(*raw);
  return raw;
}

}  // namespace hb
