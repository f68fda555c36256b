#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/nav/Path.hpp"
#include "engine/nav/PathRequester.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;

/// A path agent: walks its object to `destination` along grid paths, searching again every
/// `repathRate` seconds through the scene's request queue. With a dynamic Rigidbody2D on its
/// object it sets the body's velocity every physics step (so walls and other bodies stop it);
/// otherwise it moves the transform every frame. A flying agent heads straight for the
/// destination. While it does not move (stopped, not allowed to, no path, end reached) both
/// velocities read exactly zero, and a body it was driving is stopped once.
class AIPath final : public Component {
 public:
  static void Describe(ComponentInfo<AIPath>& info);

  /// The may-move switch.
  bool canMove = true;
  /// Searches on its own every repathRate seconds.
  bool canSearch = true;
  float maxSpeed = 3.0f;
  /// Seconds between two searches (zero or less: as soon as the last answer came).
  float repathRate = 0.5f;
  /// A waypoint this close counts as passed, and the agent heads for the next one.
  float pickNextWaypointDist = 0.6f;
  /// Within this distance of the path's end the agent stops and has reached its end.
  float endReachedDistance = 0.3f;
  bool isStopped = false;
  /// Goes straight at the destination, ignoring the grid.
  bool flying = false;
  /// Within this distance of the end the speed falls off towards it.
  float slowdownDistance = 0.6f;
  /// Where to go; written by whoever sets it (an AIDestinationSetter every frame). An agent
  /// nobody gives one keeps to where it stood when it woke.
  Vec2 destination;

  /// The agent's movement: the body's velocity while it drives one, its own steps otherwise.
  Vec2 velocity() const;
  /// The velocity it is trying to move with.
  Vec2 desiredVelocity() const { return moving_ ? desired_ : Vec2{}; }
  bool reachedEndOfPath() const { return reachedEnd_; }
  bool hasPath() const { return hasPath_; }
  /// A search was asked for and its answer has not come yet.
  bool pathPending() const { return request_.Pending(); }
  /// The last path ended short of what was asked (the destination was blocked or unreachable).
  bool pathPartial() const { return partial_; }
  const std::vector<Vec2>& Waypoints() const { return path_; }

  using HookId = uint32_t;
  /// Hooks called just before each search, so the destination can be brought up to date.
  HookId AddOnSearchPath(std::function<void()> hook);
  void RemoveOnSearchPath(HookId id);

  /// Asks for a path now (the hooks run first); the repath timer starts again.
  void SearchPath();
  /// Moves at once to `position` and drops the current path; a new search follows.
  void Teleport(Vec2 position);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void OnPathComplete(const Path& p);
  /// One movement step of dt seconds; with a body, sets its velocity instead of moving.
  void Move(float dt, Rigidbody2D* body);
  void Halt(Rigidbody2D* body);
  Rigidbody2D* DrivenBody() const;
  Vec2 CurrentPosition() const;
  double Now() const;

  std::vector<Vec2> path_;
  size_t waypoint_ = 0;
  bool hasPath_ = false;
  bool reachedEnd_ = false;
  bool partial_ = false;
  bool moving_ = false;  // moved (or drove its body) in the last step
  Vec2 desired_;
  Vec2 stepVelocity_;  // the transform's last step, without a body
  double nextSearch_ = 0;
  bool searched_ = false;
  PathRequester request_;
  struct Hook {
    HookId id;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  int callingHooks_ = 0;
};

}  // namespace hb
