#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/nav/Path.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class Rigidbody2D;
class Seeker;

/// A simple follower: asks for a new path to the player twice a second, never two at once, and
/// pushes its body along the waypoints with a force.
class EnemyAI : public Component {
 public:
  static void Describe(ComponentInfo<EnemyAI>& info);

  Handle<GameObject> Target;
  float speed = 200;  // force scale
  float nexwaypointDistance = 3;
  Path patch;  // the current path; empty at first
  int currentwaypoint = 0;
  bool rechedEndOfPath = false;
  Handle<Seeker> seeker;
  Handle<Rigidbody2D> rb;
  Handle<Animator> anim;
  bool Follw = true;

  void Start() override;
  void FixedUpdate() override;
  void UpdatePath();
  void OnPathComplete(const Path& p);
  void GFX();

 private:
  bool hasPath_ = false;
};

}  // namespace hb
