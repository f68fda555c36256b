/*
 * Turns the frame's touches, mouse position and wheel into calls on pointer handlers. Process lays
 * the interface out once, runs each touch through Press, Move and Release, then handles mouse
 * hover and the wheel. Hit tests try the interface first and the world's colliders second, and
 * HandlerObject climbs from the hit object to one that listens. Each pressed pointer has a record
 * in pointers_ that holds its press, drag and hover targets between frames.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {

EventSystem::EventSystem(UiWorld& ui) : ui_(ui) {
  mouse_.pointerId = -1;
}

GameObject* EventSystem::HandlerObject(GameObject* from, PointerEvents event) {
  for (GameObject* o = from; o;
       o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    for (const auto& c : o->Components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->IsActiveAndEnabled() && (h->HandledPointerEvents() & event)) return o;
    }
  }
  return nullptr;
}

bool EventSystem::Send(GameObject* target, PointerEvents event, PointerEventData& data) {
  // Callers pass handles' results straight in, so a target that has gone is simply skipped.
  if (!target || target->IsBeingDestroyed()) return false;
  // Gathered first: a handler may add or remove components while the others wait.
  std::vector<Handle<Component>> handlers;
  for (const auto& c : target->Components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->IsActiveAndEnabled() && (h->HandledPointerEvents() & event))
      handlers.push_back(c.get());
  }
  bool any = false;
  for (const Handle<Component>& hc : handlers) {
    // Looked up again through the handle, since an earlier handler may have destroyed or disabled
    // this one.
    Component* c = hc.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    data.used = false;
    any = true;
    switch (event) {
      case kPointerDown:
        h->OnPointerDown(data);
        break;
      case kPointerUp:
        h->OnPointerUp(data);
        break;
      case kPointerClick:
        h->OnPointerClick(data);
        break;
      case kPointerEnter:
        h->OnPointerEnter(data);
        break;
      case kPointerExit:
        h->OnPointerExit(data);
        break;
      case kBeginDrag:
        h->OnBeginDrag(data);
        break;
      case kDrag:
        h->OnDrag(data);
        break;
      case kEndDrag:
        h->OnEndDrag(data);
        break;
      case kScroll:
        h->OnScroll(data);
        break;
      default:
        break;
    }
  }
  return any;
}

EventSystem::Tracked* EventSystem::Find(int pointerId) {
  for (Tracked& t : pointers_)
    if (t.data.pointerId == pointerId) return &t;
  return nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  for (const Tracked& t : pointers_)
    if (t.data.pointerId == pointerId) return &t.data;
  return nullptr;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  for (const Tracked& t : pointers_)
    if (t.data.pointerId == pointerId) return t.onUi;
  return false;
}

void EventSystem::Forget(int pointerId) {
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                 [&](const Tracked& t) { return t.data.pointerId == pointerId; }),
                  pointers_.end());
}

EventSystem::Target EventSystem::WorldHitAt(Vec2 p) {
  Scene& scene = ui_.scene();
  FollowCamera* cam = scene.render().MainCamera();
  Vec2 screen = ui_.ScreenSize();
  // The comparison is negated so that a NaN scale counts as no usable camera too.
  if (!cam || !(cam->PixelsPerUnit(screen) > 0)) return {};
  Vec2 world = cam->ScreenPointToWorld(p, screen);
  // Of the colliders under the point whose objects listen, the one drawn in front wins.
  Target best;
  int bestLayer = 0, bestOrder = 0;
  uint64_t bestSeq = 0;
  for (Collider2D* c : scene.physics().OverlapPoint(world)) {
    GameObject* o = &c->gameObject();
    // One matching bit is enough here, so a collider whose object and parents listen to nothing
    // cannot block one behind it.
    if (!HandlerObject(o, kAllPointerEvents)) continue;
    // An object without an enabled sprite keeps layer -1 and so loses to sprites on layer 0 and
    // up.
    int layer = -1, order = 0;
    if (SpriteRenderer* r = o->GetComponent<SpriteRenderer>(); r && r->IsActiveAndEnabled())
      layer = r->SortingLayerIndex(), order = r->sortingOrder;
    uint64_t seq = o->CreationOrder();
    // Layer decides first, then order, then the later created object. Layer 1 with order 0 beats
    // layer 0 with order 50.
    bool better = !best.hit || layer > bestLayer || (layer == bestLayer && order > bestOrder) ||
                  (layer == bestLayer && order == bestOrder && seq > bestSeq);
    if (better) {
      best = {o, cam, false};
      bestLayer = layer, bestOrder = order, bestSeq = seq;
    }
  }
  return best;
}

EventSystem::Target EventSystem::HitAt(Vec2 p) {
  UiWorld::Hit hit = ui_.Raycast(p, false);  // laid out once at the start of Process
  if (hit.graphic) return {&hit.graphic->gameObject(), hit.camera, true};
  return WorldHitAt(p);
}

GameObject* EventSystem::PressTargetAt(Vec2 p, FollowCamera** camera, bool* onUi) {
  // This can be called outside Process, and HitAt does not lay out by itself.
  ui_.Layout();
  Target t = HitAt(p);
  if (camera) *camera = t.camera;
  if (onUi) *onUi = t.ui;
  GameObject* press = HandlerObject(t.hit, kPointerDown);
  if (!press) press = HandlerObject(t.hit, kPointerClick);
  if (!press) press = HandlerObject(t.hit, kPointerUp);
  return press;
}

void EventSystem::UpdateHover(PointerEventData& d, const Target& t) {
  GameObject* now = HandlerObject(t.hit, kPointerEnter);
  GameObject* old = d.pointerEnter.Get();
  // Moving between two children of one listening parent gives the same object, so no exit or enter
  // is sent.
  if (now == old) return;
  if (old) Send(old, kPointerExit, d);
  // Stored before the enter is sent, so the handler already sees itself as the hovered object.
  d.pointerEnter = now;
  if (now) Send(now, kPointerEnter, d);
}

void EventSystem::Press(const Touch& touch) {
  Tracked fresh;
  PointerEventData& n = fresh.data;
  n.pointerId = touch.fingerId;
  n.position = n.pressPosition = touch.position;
  n.eligibleForClick = true;
  Target t = HitAt(touch.position);
  n.hitObject = t.hit;
  n.pressEventCamera = n.enterEventCamera = t.camera;
  // Set once at the press and not updated by Move, so IsPointerOverUi keeps its answer when the
  // finger slides off.
  fresh.onUi = t.ui;
  // Each search climbs the whole chain before the next begins, so a parent that takes downs wins
  // over a nearer child that takes only clicks. PressTargetAt uses the same order and must stay in
  // step.
  GameObject* press = HandlerObject(t.hit, kPointerDown);
  if (!press) press = HandlerObject(t.hit, kPointerClick);
  if (!press) press = HandlerObject(t.hit, kPointerUp);
  n.pointerPress = press;
  // Searched separately from the press, so a button in a scroll list can hold the press while the
  // list holds the drag.
  n.pointerDrag = HandlerObject(t.hit, kDrag);
  pointers_.push_back(fresh);
  // Handlers never touch the list of pointers, so this stays valid while they run.
  PointerEventData& d = pointers_.back().data;
  UpdateHover(d, t);
  Send(press, kPointerDown, d);
}

void EventSystem::Move(PointerEventData& d, Vec2 position) {
  d.delta = position - d.position;
  d.position = position;
  Target t = HitAt(position);
  d.hitObject = t.hit;
  d.enterEventCamera = t.camera;
  UpdateHover(d, t);
  GameObject* drag = d.pointerDrag.Get();
  bool moving = d.delta.x != 0 || d.delta.y != 0;
  if (!drag || !moving) return;
  if (!d.dragging) {
    Vec2 away = position - d.pressPosition;
    // Measured from the press point, not the last frame, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 7) gives 85 against 100 and waits; (8, 7) gives 113 and
    // starts the drag. Once dragging, the threshold is not checked again.
    if (d.useDragThreshold && away.SqrMagnitude() < dragThreshold * dragThreshold) return;
    d.dragging = true;
    Send(drag, kBeginDrag, d);
  }
  // A drag taken by another object ends the press: it gets its up now and will not click.
  GameObject* press = d.pointerPress.Get();
  // An object that takes both press and drag keeps its press and can still click on release.
  if (press && press != drag) {
    Send(press, kPointerUp, d);
    d.eligibleForClick = false;
    // Cleared so that Release does not send a second up.
    d.pointerPress = nullptr;
  }
  Send(drag, kDrag, d);
}

void EventSystem::Release(PointerEventData& d, bool canceled) {
  d.canceled = canceled;
  d.delta = {};
  GameObject* press = d.pointerPress.Get();
  GameObject* over = nullptr;
  if (!canceled) {
    Target t = HitAt(d.position);
    d.hitObject = t.hit;
    d.enterEventCamera = t.camera;
    // Climbs from the hit object, so lifting over a button's label still finds the button.
    over = HandlerObject(t.hit, kPointerClick);
  } else {
    d.eligibleForClick = false;
  }
  Send(press, kPointerUp, d);
  // The flag is read after the up was sent, so an up handler can still call off the click by
  // clearing it.
  if (!canceled && press && d.eligibleForClick && over == press) Send(press, kPointerClick, d);
  if (d.dragging) Send(d.pointerDrag.Get(), kEndDrag, d);
  // The press state is reset only after the up, click and end of drag, so those handlers can still
  // read it.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  if (GameObject* enter = d.pointerEnter.Get()) Send(enter, kPointerExit, d);
  d.pointerEnter = nullptr;
}

void EventSystem::Process() {
  Input& input = ui_.scene().engine().input();
  ui_.SetScreenSize(input.ScreenSize());
  ui_.Layout();

  std::vector<int> present, untracked;
  for (const Touch& touch : input.Touches()) {
    int id = touch.fingerId;
    present.push_back(id);
    // Tells a finger that was already ignored last frame from one seen for the first time.
    bool stale = std::find(stale_.begin(), stale_.end(), id) != stale_.end();
    switch (touch.phase) {
      case TouchPhase::Began:
        // The same finger id again: the earlier touch was lifted in between.
        if (Tracked* old = Find(id)) {
          // Released at its last known position, so the earlier touch can still click there.
          Release(old->data, false);
          Forget(id);
        }
        Press(touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (Tracked* p = Find(id))
          Move(p->data, touch.position);
        else
          untracked.push_back(id);  // went down before this scene saw it: ignored to its end
        break;
      case TouchPhase::Ended:
        if (Tracked* p = Find(id)) {
          // The last movement is delivered first, so drag and hover targets see the final position
          // before the up.
          Move(p->data, touch.position);
          Release(p->data, false);
          Forget(id);
        } else if (!stale) {
          // Down and up within one frame: a whole tap.
          Press(touch);
          if (Tracked* q = Find(id)) Release(q->data, false);
          Forget(id);
        }
        break;
      case TouchPhase::Canceled:
        if (Tracked* p = Find(id)) {
          Release(p->data, true);
          Forget(id);
        }
        break;
    }
  }
  // A touch that vanished without an end (its frame was never seen) counts as cancelled.
  std::vector<int> gone;
  // Ids are collected first because Forget erases from the list being walked.
  for (const Tracked& t : pointers_)
    if (std::find(present.begin(), present.end(), t.data.pointerId) == present.end())
      gone.push_back(t.data.pointerId);
  for (int id : gone) {
    if (Tracked* p = Find(id)) Release(p->data, true);
    Forget(id);
  }
  // Replaced each frame, so an id drops out once its finger is lifted and can be used by a new
  // touch.
  stale_ = std::move(untracked);

  Hover();
  Scroll();
}

void EventSystem::Hover() {
  Input& input = ui_.scene().engine().input();
  Vec2 pos = input.MousePosition();
  // Stays set once the mouse has moved, so a resting mouse goes on hovering and notices objects
  // that appear under it.
  if (pos != lastMouse_) mouseMoved_ = true;
  mouse_.delta = pos - lastMouse_;
  lastMouse_ = pos;
  if (!mouseMoved_) return;  // no mouse yet (a phone, a headless run)
  mouse_.position = pos;
  if (Find(-1)) {
    // Pressed, the mouse is a touch and hovers through it.
    if (GameObject* enter = mouse_.pointerEnter.Get()) Send(enter, kPointerExit, mouse_);
    // With no hover target left, the first frame after the button is lifted sends a fresh enter.
    mouse_.pointerEnter = nullptr;
    return;
  }
  Target t = HitAt(pos);
  mouse_.hitObject = t.hit;
  mouse_.enterEventCamera = t.camera;
  UpdateHover(mouse_, t);
}

void EventSystem::Scroll() {
  Input& input = ui_.scene().engine().input();
  float wheel = input.GetAxisRaw("Mouse ScrollWheel");
  if (wheel == 0 || !std::isfinite(wheel)) return;
  Vec2 pos = input.MousePosition();
  Target t = HitAt(pos);
  // Works on a copy, so the wheel event leaves the hover state untouched.
  PointerEventData d = mouse_;
  d.position = pos;
  d.scrollDelta = {0, wheel};
  d.hitObject = t.hit;
  d.enterEventCamera = d.pressEventCamera = t.camera;
  Send(HandlerObject(t.hit, kScroll), kScroll, d);
}

}  // namespace hb
