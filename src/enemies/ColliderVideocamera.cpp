/*
 * A trigger zone that passes the player's coming and going on to a camera script through a single
 * flag, Dentro: entering sets it, leaving clears it, other tags are ignored, and an empty Camera
 * handle turns both events into no-ops.
 */
#include "enemies/ColliderVideocamera.hpp"

#include "enemies/VideoCameraScript.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void ColliderVideocamera::Describe(ComponentInfo<ColliderVideocamera>& info) {
  info.field("Camera", &ColliderVideocamera::Camera);
}

void ColliderVideocamera::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (VideoCameraScript* cam = Camera.Get()) cam->Dentro = true;
}

void ColliderVideocamera::OnTriggerExit(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (VideoCameraScript* cam = Camera.Get()) cam->Dentro = false;
}

}  // namespace hb
