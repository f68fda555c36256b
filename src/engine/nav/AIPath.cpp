#include "engine/nav/AIPath.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace hb {
namespace {

// Near the end the speed falls off, but never below this share of the full speed, so an agent
// always arrives in a bounded time.
constexpr float kMinSlowdown = 0.1f;
// Arrival when the end distance is set to zero: closer than this is there.
constexpr float kArrived = 1e-4f;

}  // namespace

void AIPath::Describe(ComponentInfo<AIPath>& info) {
  info.field("canMove", &AIPath::canMove)
      .field("canSearch", &AIPath::canSearch)
      .field("maxSpeed", &AIPath::maxSpeed)
      .field("repathRate", &AIPath::repathRate)
      .field("pickNextWaypointDist", &AIPath::pickNextWaypointDist)
      .field("endReachedDistance", &AIPath::endReachedDistance)
      .field("isStopped", &AIPath::isStopped)
      .field("flying", &AIPath::flying)
      .field("slowdownDistance", &AIPath::slowdownDistance)
      .field("destination", &AIPath::destination)
      .op("SearchPath", &AIPath::SearchPath);
}

double AIPath::Now() const {
  return scene().engine().clock().Time();
}

Rigidbody2D* AIPath::DrivenBody() const {
  Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  return rb && rb->bodyType == BodyType::Dynamic && rb->IsActiveAndEnabled() ? rb : nullptr;
}

Vec2 AIPath::CurrentPosition() const {
  if (Rigidbody2D* rb = DrivenBody()) return rb->Position();
  return transform().Position().xy();
}

Vec2 AIPath::velocity() const {
  if (!moving_ || !canMove || isStopped || !hasPath_ || reachedEnd_) return {};
  if (Rigidbody2D* rb = DrivenBody()) return rb->Velocity();
  return stepVelocity_;
}

AIPath::HookId AIPath::AddOnSearchPath(std::function<void()> hook) {
  HookId id = nextHook_++;
  hooks_.push_back({id, std::move(hook)});
  return id;
}

void AIPath::RemoveOnSearchPath(HookId id) {
  for (Hook& h : hooks_)
    if (h.id == id) h.fn = nullptr;
  if (callingHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void AIPath::Awake() {
  // Nobody has said where to go yet: stay here rather than walk to the world's origin.
  if (destination == Vec2{}) destination = transform().Position().xy();
}

void AIPath::SearchPath() {
  searched_ = true;
  nextSearch_ = Now() + std::max(0.0f, repathRate);
  ++callingHooks_;
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (!hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add hooks and move the list
    fn();
  }
  if (--callingHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
  if (!IsActiveAndEnabled()) return;  // a hook switched the agent off
  if (flying) {
    scene().nav().Cancel(request_);
    path_ = {CurrentPosition(), destination};
    waypoint_ = 1;
    hasPath_ = true;
    partial_ = false;
    return;
  }
  // The queue drops the request if this agent is removed first, so `this` is safe to call.
  scene().nav().Submit(*this, request_, CurrentPosition(), destination,
                       [this](const Path& p) { OnPathComplete(p); });
}

void AIPath::OnPathComplete(const Path& p) {
  if (p.error || p.vectorPath.empty() || flying) return;  // keep the path it has
  path_ = p.vectorPath;
  waypoint_ = std::min<size_t>(1, path_.size() - 1);  // the first point is where it stood
  hasPath_ = true;
  partial_ = p.partial;
  // Already there: say so now rather than after a step of moving.
  reachedEnd_ =
      path_.size() <= 2 && Vec2::Distance(CurrentPosition(), path_.back()) <= endReachedDistance;
}

void AIPath::Teleport(Vec2 position) {
  Vec3 p = transform().Position();
  transform().SetPosition({position, p.z});
  Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  if (rb && rb->bodyType != BodyType::Static) rb->SetVelocity({});
  scene().nav().Cancel(request_);
  path_.clear();
  waypoint_ = 0;
  hasPath_ = reachedEnd_ = partial_ = moving_ = false;
  desired_ = stepVelocity_ = {};
  searched_ = false;  // search from the new place at the next frame
}

void AIPath::Halt(Rigidbody2D* body) {
  // The body is stopped once; after that other code may push it as it likes.
  if (moving_ && body) body->SetVelocity({});
  moving_ = false;
  desired_ = stepVelocity_ = {};
}

void AIPath::Move(float dt, Rigidbody2D* body) {
  if (dt <= 0) return;  // paused: nothing moves and nothing changes
  bool go = canMove && !isStopped && hasPath_;
  if (flying) reachedEnd_ = false;  // its end is the live destination
  go = go && !reachedEnd_;
  Vec2 pos = body ? body->Position() : transform().Position().xy();
  Vec2 target;
  bool last = true;
  float toTarget = 0;
  if (go) {
    if (flying) {
      target = destination;
    } else {
      while (waypoint_ + 1 < path_.size() &&
             Vec2::Distance(pos, path_[waypoint_]) < std::max(pickNextWaypointDist, kArrived))
        ++waypoint_;
      target = path_[waypoint_];
      last = waypoint_ + 1 >= path_.size();
    }
    toTarget = Vec2::Distance(pos, target);
    if (last && toTarget <= std::max(endReachedDistance, kArrived)) {
      reachedEnd_ = true;
      go = false;
    }
  }
  float speed = std::isfinite(maxSpeed) ? std::max(0.0f, maxSpeed) : 0.0f;
  if (go) {
    if (last && slowdownDistance > 0 && toTarget < slowdownDistance)
      speed *= std::max(toTarget / slowdownDistance, kMinSlowdown);
    speed = std::min(speed, toTarget / dt);  // land on the point rather than overshoot it
  }
  Vec2 dir = (target - pos).Normalized();
  if (!go || speed <= 0 || dir == Vec2{}) {
    Halt(body);
    return;
  }
  desired_ = dir * speed;
  if (body) {
    body->SetVelocity(desired_);
  } else {
    transform().Translate(desired_ * dt);
    stepVelocity_ = desired_;
  }
  moving_ = true;
}

void AIPath::Update() {
  if (canSearch && !request_.Pending() && (!searched_ || Now() >= nextSearch_)) SearchPath();
  if (!DrivenBody()) Move(scene().engine().clock().DeltaTime(), nullptr);
}

void AIPath::FixedUpdate() {
  if (Rigidbody2D* rb = DrivenBody()) Move(scene().engine().clock().FixedDeltaTime(), rb);
}

void AIPath::OnDisable() {
  scene().nav().Cancel(request_);
  // Leave no body gliding on with the last velocity it was given (unless it is going away).
  Rigidbody2D* rb =
      IsBeingDestroyed() || gameObject().IsBeingDestroyed() ? nullptr : GetComponent<Rigidbody2D>();
  Halt(rb && rb->bodyType == BodyType::Dynamic ? rb : nullptr);
}

}  // namespace hb
