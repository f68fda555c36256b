#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace hb {

class Scene;

/// An object of a scene: a name, a tag, a physics layer (0-31), an active flag, a transform
/// and its components.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object and its children; hidden objects get no steps or contacts.
  void SetActive(bool active);
  bool IsBeingDestroyed() const { return destroyRequested_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  uint64_t CreationOrder() const { return seq_; }
  /// The names from the root down, separated by '/'.
  std::string Path() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    // A final type matches by its registered type, one pointer compare a component: much
    // cheaper than a cast that fails on every other one (the canvas layout asks for Canvas up
    // every chain, every animator for its renderer, every frame).
    if constexpr (std::is_final_v<T>) {
      if (const TypeInfo* info = RegisteredType<T>()) {
        for (auto& c : components_)
          if (c->type_ == info && !c->destroyRequested_) return static_cast<T*>(c.get());
        return nullptr;
      }
    }
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  Component* GetComponentByType(std::string_view typeName) const;

  template <class T>
  T* AddComponent();
  /// Adds a registered component by its type name; null (with a log line) if unknown.
  Component* AddComponent(std::string_view typeName);
  /// Adds a component of a registered type already looked up.
  Component* AddComponent(const TypeInfo& type);

  /// Called by Transform when the parent changes: the active state follows the new parent.
  void OnParentChanged();

 private:
  friend class Scene;
  /// The registry's entry for T, looked up once it exists.
  template <class T>
  static const TypeInfo* RegisteredType() {
    static const TypeInfo* cached = nullptr;
    if (!cached) cached = ComponentRegistry::Global().Find(typeid(T));
    return cached;
  }
  Component* Attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void RefreshActive(bool parentActive);
  /// Flags it, and its components, as being removed.
  void MarkGoing();

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool dead_ = false;  // removed this frame: freed when the frame's removals are compacted
  uint64_t seq_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.Children())
    if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_.Children())
    for (T* t : c->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

template <class T>
T* GameObject::AddComponent() {
  const TypeInfo* info = ComponentRegistry::Global().Find(typeid(T));
  if (!info) {
    Log::Error("AddComponent: component type ", typeid(T).name(), " is not registered");
    return nullptr;
  }
  return static_cast<T*>(Attach(std::make_unique<T>(), *info));
}

}  // namespace hb
