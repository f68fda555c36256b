/*
 * Moves flying shots and takes stopped ones out of play, with or without a body.
 */
#include "weapons/ShotFlight.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/time/Time.hpp"

namespace hb {

void ShotFlight::Fly(Transform& shot, Rigidbody2D* body, float speed) {
  // Only the direct move needs the frame time: speed 10 over 0.02 seconds gives 0.2 units.
  if (body)
    body->SetVelocity(shot.Right() * speed);
  else
    shot.Translate(shot.Right() * (speed * Time::deltaTime()));
}

void ShotFlight::Halt(Collider2D* collider, Rigidbody2D* body) {
  if (collider) collider->SetEnabled(false);
  if (!body) return;
  body->SetVelocity({});
  body->SetConstraints(kFreezeAll);
  body->SetEnabled(false);
}

}  // namespace hb
