#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/time/InvokeQueue.hpp"
#include "engine/time/SequenceRunner.hpp"

namespace hb {

class Engine;
class NavSystem;
class PhysicsWorld;
class RenderWorld;
class UiWorld;

/// A loaded scene: owns its objects, runs their steps in one fixed order (execution priority,
/// then creation order) and keeps the lookups, delayed calls, sequences and physics world.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& engine() const { return engine_; }
  InvokeQueue& invokes() { return invokes_; }
  SequenceRunner& sequences() { return sequences_; }
  PhysicsWorld& physics() { return *physics_; }
  RenderWorld& render() { return *render_; }
  /// The interface: canvases, their drawing and the pointer events.
  UiWorld& ui() { return *ui_; }
  /// Path-finding: the walkable grid and the queue of path requests.
  NavSystem& nav() { return *nav_; }

  /// Creates an empty object (active) under an optional parent.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Places a template; null (after one log line) when the template is unknown or broken.
  GameObject* Instantiate(std::string_view templateName, Vec3 position, float rotation,
                          Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
  /// Removes at the end of the frame, or after a delay in scaled seconds.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  /// Drops a tree that was built but must never run (its data was broken): no callbacks.
  void Discard(GameObject* root);

  // Lookups skip hidden objects unless asked to include them.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  /// By name, or by a path "Root/Child/Grandchild".
  GameObject* Find(std::string_view nameOrPath) const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  std::vector<GameObject*> RootObjects() const;

  /// While a build is open, created objects wait; closing the outermost build runs Awake and
  /// OnEnable of everything created, in execution order. Loaders and Instantiate use this.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // The frame, in order. The runner renders between LateFrame and EndFrame.
  void BeginFrame();
  void FixedStep();
  void UpdateStep();
  void TimerStep();
  void AnimateStep();
  void LateStep();
  void EndFrame();
  /// All of the above except rendering, for tests and headless runs.
  void Frame();

  // Called by GameObject and Component.
  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Component& c);
  void OnTagChanged(GameObject& object, const std::string& oldTag);
  uint64_t NextSeq() { return nextSeq_++; }
  /// Components of one registered type in creation order, including hidden ones.
  const std::vector<Component*>& ComponentsOfType(const TypeInfo& type) const;

 private:
  /// Execution order: priority first, then the object's creation order, then the component's.
  static bool RunsBefore(const Component* a, const Component* b);
  void Activate(std::vector<Component*> list);
  void Deactivate(GameObject& root);
  void CollectSubtree(GameObject& root, std::vector<Component*>& out);
  void MergeAdded();
  void RunPendingStarts();
  void RemoveObject(GameObject* object);
  void RemoveComponent(Component* c);
  void Teardown(Component& c);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Execution order, one list per per-frame call, holding the components whose type has its
  // own code for it.
  std::vector<Component*> fixedList_, updateList_, lateList_;
  std::vector<Component*> added_;  // attached since the last merge
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Component*> deferred_;  // attached while a build is open
  std::unordered_map<std::string, std::vector<GameObject*>> tags_;
  std::unordered_map<const TypeInfo*, std::vector<Component*>> byType_;
  struct DelayedDestroy {
    double due;
    Handle<GameObject> object;
    Handle<Component> component;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<GameObject*> deadObjects_;  // removed this frame (flagged dead_), freed in EndFrame
  std::vector<const TypeInfo*> dirtyTypes_;                 // types that lost components this frame
  std::vector<std::unique_ptr<Component>> deadComponents_;  // idem
  std::vector<Handle<Component>> destroyComponents_;
  InvokeQueue invokes_;
  SequenceRunner sequences_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<RenderWorld> render_;
  std::unique_ptr<UiWorld> ui_;
  std::unique_ptr<NavSystem> nav_;
  int buildDepth_ = 0;
  uint64_t nextSeq_ = 1;
  bool orderDirty_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (auto& o : objects_) {
    if (o->destroyRequested_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& o : objects_) {
    if (o->destroyRequested_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* Component::FindObjectOfType(bool includeInactive) const {
  return scene().FindObjectOfType<T>(includeInactive);
}

}  // namespace hb
