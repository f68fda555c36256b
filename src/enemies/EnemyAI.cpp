/*
 * Follows the player with two loops that share patch, currentwaypoint and hasPath_. The repeating
 * UpdatePath asks the seeker for a route, and OnPathComplete stores the answer and rewinds the
 * index. FixedUpdate pushes the body toward the current waypoint and moves the index on. Until a
 * first search succeeds, hasPath_ keeps FixedUpdate idle.
 */
#include "enemies/EnemyAI.hpp"

#include "enemies/common/EnemyLife.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/Seeker.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Time.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void EnemyAI::Describe(ComponentInfo<EnemyAI>& info) {
  info.field("Target", &EnemyAI::Target)
      .field("speed", &EnemyAI::speed)
      .field("nexwaypointDistance", &EnemyAI::nexwaypointDistance)
      .field("currentwaypoint", &EnemyAI::currentwaypoint)
      .field("rechedEndOfPath", &EnemyAI::rechedEndOfPath)
      .field("Seeker", &EnemyAI::seeker)
      .field("rb", &EnemyAI::rb)
      .field("anim", &EnemyAI::anim)
      .field("Follw", &EnemyAI::Follw)
      .op("UpdatePath", &EnemyAI::UpdatePath)
      .op("GFX", &EnemyAI::GFX);
}

void EnemyAI::Start() {
  if (!seeker) seeker = GetComponent<Seeker>();
  if (!rb) rb = GetComponent<Rigidbody2D>();
  Target = FindWithTag(Tags::Player);
  InvokeRepeating("UpdatePath", 0.0f, 0.5f);
}

void EnemyAI::UpdatePath() {
  Seeker* s = seeker.Get();
  Rigidbody2D* body = rb.Get();
  GameObject* target = Target.Get();
  // Never two requests at once.
  if (!s || !body || !target || !s->IsDone()) return;
  const Vec3 t = target->transform().Position();
  // The callback holds a handle instead of a bare this, so an answer that arrives after the enemy
  // is gone finds null and is dropped.
  Handle<EnemyAI> self = this;
  s->StartPath(body->Position(), {t.x, t.y}, [self](const Path& p) {
    if (EnemyAI* me = self.Get()) me->OnPathComplete(p);
  });
}

void EnemyAI::OnPathComplete(const Path& p) {
  // A failed search keeps the old path.
  if (p.error) return;
  patch = p;
  hasPath_ = true;
  currentwaypoint = 0;
}

void EnemyAI::FixedUpdate() {
  Rigidbody2D* body = rb.Get();
  if (!Follw || !body || !hasPath_) return;
  if (currentwaypoint >= static_cast<int>(patch.vectorPath.size())) {
    rechedEndOfPath = true;
    return;
  }
  rechedEndOfPath = false;
  const Vec2 at = body->Position();
  const Vec2 next = patch.vectorPath[static_cast<size_t>(currentwaypoint)];
  const Vec2 delta = next - at;
  // On top of the waypoint there is no direction to normalize; a zero vector then means no push in
  // this step.
  const Vec2 direction = delta.Magnitude() < 0.00001f ? Vec2{} : delta.Normalized();
  // With speed 200 and a fixed step of 0.02 s the force is 200 * 0.02 = 4.
  body->AddForce(direction * (speed * Time::fixedDeltaTime()));
  // At most one waypoint is passed per step. Passing the last one makes the index equal the path's
  // size, which the next step reports as rechedEndOfPath.
  if (Vec2::Distance(body->Position(), next) < nexwaypointDistance) ++currentwaypoint;
  GFX();
  // This must come after GFX, which sets "run" to true whatever the speed; here a body with no
  // horizontal speed gets it cleared again.
  if (body->Velocity().x == 0)
    if (Animator* a = anim.Get()) a->SetBool("run", false);
}

void EnemyAI::GFX() {
  Rigidbody2D* body = rb.Get();
  Animator* a = anim.Get();
  if (!body || !a) return;
  // Anything below 0.01 faces -1, so a body at rest does too.
  EnemyLife::FaceLook(*a, body->Velocity().x >= 0.01f ? 1.0f : -1.0f);
  a->SetBool("run", true);
}

}  // namespace hb
