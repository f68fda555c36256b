#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      render_(std::make_unique<RenderWorld>(*this)),
      ui_(std::make_unique<UiWorld>(*this)),
      nav_(std::make_unique<NavSystem>(*this)) {}

Scene::~Scene() {
  // Tear down without callbacks into game code: the scene is simply dropped.
  sequences_.Clear();
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->live_ = false;
  }
  // Children are owned by the scene's list too; drop components first so that engine
  // components can unregister from the physics and render worlds while those still exist.
  for (auto& o : objects_) o->components_.clear();
  objects_.clear();
  ui_.reset();
  render_.reset();
  physics_.reset();
}

bool Scene::RunsBefore(const Component* a, const Component* b) {
  int pa = a->type_->priority, pb = b->type_->priority;
  if (pa != pb) return pa < pb;
  uint64_t oa = a->owner_->seq_, ob = b->owner_->seq_;
  if (oa != ob) return oa < ob;
  return a->seq_ < b->seq_;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  tags_[o->tag_].push_back(o);
  if (parent) o->transform().SetParent(&parent->transform(), false);
  return o;
}

GameObject* Scene::Instantiate(std::string_view templateName, Vec3 position, float rotation,
                               Transform* parent) {
  return engine_.templates().Instantiate(*this, templateName, &position, rotation, parent);
}

GameObject* Scene::Instantiate(std::string_view templateName, Transform* parent) {
  return engine_.templates().Instantiate(*this, templateName, nullptr, 0.0f, parent);
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyRequested_) return;
  if (delay > 0) {
    delayed_.push_back({engine_.clock().Time() + delay, object, nullptr});
    return;
  }
  object->MarkGoing();
  destroyObjects_.push_back(object);
}

void Scene::Destroy(Component* component, float delay) {
  if (!component || component->destroyRequested_) return;
  if (delay > 0) {
    delayed_.push_back({engine_.clock().Time() + delay, nullptr, component});
    return;
  }
  component->destroyRequested_ = true;
  destroyComponents_.push_back(component);
}

void Scene::Discard(GameObject* root) {
  std::vector<Component*> list;
  CollectSubtree(*root, list);
  for (Component* c : list) c->destroyRequested_ = true;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->MarkGoing();
    for (Transform* t : o->transform().Children()) stack.push_back(&t->gameObject());
  }
  destroyObjects_.push_back(root);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto it = tags_.find(std::string(tag));
  if (it == tags_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->ActiveInHierarchy() && !o->destroyRequested_) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = tags_.find(std::string(tag));
  if (it == tags_.end()) return out;
  for (GameObject* o : it->second)
    if (o->ActiveInHierarchy() && !o->destroyRequested_) out.push_back(o);
  return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (auto& o : objects_) {
    if (o->destroyRequested_ || !o->ActiveInHierarchy() || o->name_ != first) continue;
    if (slash == std::string_view::npos) return o.get();
    if (o->transform().Parent()) continue;
    Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().ActiveInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform().Parent()) out.push_back(o.get());
  return out;
}

const std::vector<Component*>& Scene::ComponentsOfType(const TypeInfo& type) const {
  static const std::vector<Component*> kNone;
  auto it = byType_.find(&type);
  return it == byType_.end() ? kNone : it->second;
}

void Scene::OnAttached(Component& c) {
  byType_[c.type_].push_back(&c);
  added_.push_back(&c);
  if (buildDepth_ > 0) {
    deferred_.push_back(&c);
    return;
  }
  if (c.owner_->ActiveInHierarchy() && c.enabled_) Activate({&c});
}

void Scene::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Component*> list = std::move(deferred_);
  deferred_.clear();
  Activate(std::move(list));
}

void Scene::Activate(std::vector<Component*> list) {
  std::stable_sort(list.begin(), list.end(), RunsBefore);
  for (Component* c : list) {
    // Any earlier call may have hidden, disabled or removed this one.
    if (c->live_ || !c->enabled_ || c->destroyRequested_ || c->owner_->destroyRequested_ ||
        !c->owner_->ActiveInHierarchy())
      continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (!c->enabled_ || c->destroyRequested_ || !c->owner_->ActiveInHierarchy()) continue;
    }
    c->live_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.push_back(c);
    }
  }
}

void Scene::CollectSubtree(GameObject& root, std::vector<Component*>& out) {
  for (auto& c : root.components_) out.push_back(c.get());
  for (Transform* t : root.transform().Children()) CollectSubtree(t->gameObject(), out);
}

void Scene::Deactivate(GameObject& root) {
  std::vector<Component*> list;
  CollectSubtree(root, list);
  for (Component* c : list) {
    if (!c->live_) continue;
    c->live_ = false;
    c->OnDisable();
  }
  sequences_.EndInactive();
}

void Scene::OnActiveChanged(GameObject& object) {
  if (buildDepth_ > 0) return;  // the closing of the build decides
  if (object.ActiveInHierarchy()) {
    std::vector<Component*> list;
    CollectSubtree(object, list);
    Activate(std::move(list));
  } else {
    Deactivate(object);
  }
}

void Scene::OnEnabledChanged(Component& c) {
  if (buildDepth_ > 0) return;
  if (c.enabled_) {
    if (c.owner_->ActiveInHierarchy()) Activate({&c});
  } else if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
}

void Scene::OnTagChanged(GameObject& object, const std::string& oldTag) {
  // Looked for from the back: a template's object is tagged right after it is made.
  auto& old = tags_[oldTag];
  if (auto it = std::find(old.rbegin(), old.rend(), &object); it != old.rend())
    old.erase(std::next(it).base());
  // Keep each tag list in creation order so "the first with a tag" does not depend on renames.
  auto& now = tags_[object.tag_];
  auto pos = std::upper_bound(now.begin(), now.end(), &object,
                              [](GameObject* a, GameObject* b) { return a->seq_ < b->seq_; });
  now.insert(pos, &object);
}

void Scene::MergeAdded() {
  if (added_.empty()) return;
  std::stable_sort(added_.begin(), added_.end(), RunsBefore);
  auto merge = [this](std::vector<Component*>& list, bool TypeInfo::*calls) {
    size_t mid = list.size();
    for (size_t i = 0; i < added_.size(); ++i) {
      Component* c = added_[i];
      bool repeat = i > 0 && added_[i - 1] == c;  // sorted: a repeat sits next to the first
      if (!repeat && !c->inList_ && c->type_->*calls) list.push_back(c);
    }
    // New objects come last in creation order: the merge is an append unless priorities differ.
    if (mid > 0 && mid < list.size() && RunsBefore(list[mid], list[mid - 1]))
      std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(),
                         RunsBefore);
  };
  merge(fixedList_, &TypeInfo::fixedUpdates);
  merge(updateList_, &TypeInfo::updates);
  merge(lateList_, &TypeInfo::lateUpdates);
  for (Component* c : added_) c->inList_ = true;
  added_.clear();
}

void Scene::RunPendingStarts() {
  for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
    std::vector<Handle<Component>> batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Component*> list;
    for (auto& h : batch)
      if (Component* c = h.Get()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), RunsBefore);
    for (Component* c : list) {
      c->startQueued_ = false;
      if (c->started_ || !c->live_) continue;  // started when it is next shown or enabled
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::BeginFrame() {
  const Clock& clock = engine_.clock();
  sequences_.SetNow(clock.Time(), clock.UnscaledTime(), clock.FrameCount());
  MergeAdded();
  RunPendingStarts();
  // Platform answers after the starts, so a component woken this frame is ready for them, and
  // before the pointer events, so a screen they open can take this frame's touches.
  engine_.mainThread().Drain();
  // Path answers after the starts (a request made in Start is answered before the first
  // physics step) and before anything of this frame moves.
  nav_->Step();
  // Pointer events before the fixed steps, so a button pressed this frame acts this frame.
  ui_->ProcessEvents();
}

void Scene::FixedStep() {
  Clock& clock = engine_.clock();
  int steps = clock.TakeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    clock.SetInFixedStep(true);
    for (size_t k = 0; k < fixedList_.size(); ++k) {
      Component* c = fixedList_[k];
      if (c->live_ && c->started_) c->FixedUpdate();
    }
    physics_->Step(clock.FixedDeltaTime());
    physics_->DispatchContacts();
    clock.SetInFixedStep(false);
    MergeAdded();
    RunPendingStarts();
  }
}

void Scene::UpdateStep() {
  MergeAdded();
  RunPendingStarts();
  for (size_t k = 0; k < updateList_.size(); ++k) {
    Component* c = updateList_[k];
    if (c->live_ && c->started_) c->Update();
  }
}

void Scene::TimerStep() {
  const Clock& clock = engine_.clock();
  invokes_.RunDue(clock.Time());
  sequences_.ResumeDue();
  double now = clock.Time();
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].due <= now + 1e-6) {
      DelayedDestroy d = delayed_[i];
      delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
      if (GameObject* o = d.object.Get()) Destroy(o);
      if (Component* c = d.component.Get()) Destroy(c);
    } else {
      ++i;
    }
  }
}

void Scene::AnimateStep() {
  render_->Animate();
}

void Scene::LateStep() {
  for (size_t k = 0; k < lateList_.size(); ++k) {
    Component* c = lateList_[k];
    if (c->live_ && c->started_) c->LateUpdate();
  }
  render_->UpdateCameras();
}

void Scene::Teardown(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  invokes_.Forget(c);
  sequences_.StopAll(&c);
}

void Scene::RemoveComponent(Component* c) {
  Teardown(*c);
  orderDirty_ = true;
  c->removed_ = true;
  dirtyTypes_.push_back(c->type_);
  auto& comps = c->owner_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) {
    deadComponents_.push_back(std::move(*it));
    comps.erase(it);
  }
}

void Scene::RemoveObject(GameObject* object) {
  // Children first, so a parent outlives the teardown of what hangs under it.
  while (!object->transform().Children().empty())
    RemoveObject(&object->transform().Children().back()->gameObject());
  for (auto& c : object->components_) Teardown(*c);
  // The type and tag lists drop it when the frame's removals are compacted below: erasing
  // from lists thousands long, once per removed bullet, cost more than the rest of the frame.
  for (auto& c : object->components_) {
    c->destroyRequested_ = true;
    c->removed_ = true;
    dirtyTypes_.push_back(c->type_);
  }
  orderDirty_ = true;
  object->MarkGoing();
  object->transform().SetParent(nullptr, false);
  if (!object->dead_) deadObjects_.push_back(object);
  object->dead_ = true;
}

void Scene::EndFrame() {
  // Removals may request more removals (OnDestroy placing nothing, but destroying others).
  for (int round = 0; round < 16; ++round) {
    if (destroyObjects_.empty() && destroyComponents_.empty()) break;
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : comps)
      if (Component* c = h.Get()) RemoveComponent(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objs)
      if (GameObject* o = h.Get()) RemoveObject(o);
  }
  if (orderDirty_) {
    orderDirty_ = false;
    auto gone = [](Component* c) { return c->removed_; };
    std::erase_if(fixedList_, gone);
    std::erase_if(updateList_, gone);
    std::erase_if(lateList_, gone);
    added_.erase(std::remove_if(added_.begin(), added_.end(), gone), added_.end());
    deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(), gone), deferred_.end());
    // Only the lists of types and tags that lost members are walked.
    std::sort(dirtyTypes_.begin(), dirtyTypes_.end());
    dirtyTypes_.erase(std::unique(dirtyTypes_.begin(), dirtyTypes_.end()), dirtyTypes_.end());
    for (const TypeInfo* t : dirtyTypes_)
      if (auto it = byType_.find(t); it != byType_.end()) std::erase_if(it->second, gone);
    dirtyTypes_.clear();
    if (!deadObjects_.empty()) {
      std::vector<std::string_view> tags;
      for (GameObject* o : deadObjects_) tags.push_back(o->tag_);
      std::sort(tags.begin(), tags.end());
      tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
      for (std::string_view tag : tags)
        if (auto it = tags_.find(std::string(tag)); it != tags_.end())
          std::erase_if(it->second, [](GameObject* o) { return o->dead_; });
      std::erase_if(objects_, [](const auto& p) { return p->dead_; });
      deadObjects_.clear();
    }
    deadComponents_.clear();
  }
  physics_->FlushRemovals();
}

void Scene::Frame() {
  BeginFrame();
  FixedStep();
  UpdateStep();
  TimerStep();
  AnimateStep();
  LateStep();
  EndFrame();
}

}  // namespace hb
