#include "camera/CameraCut.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/FollowCamera.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void CameraCut::Begin(FollowCamera* camera, GameObject* target, GameObject* hud,
                      PlayerMove* player) {
  running_ = true;
  if (hud) hud->SetActive(false);
  if (camera) camera->Follow = target;
  if (player) player->DisaibleDPlayer();
}

void CameraCut::End(FollowCamera* camera, GameObject* playerObject, GameObject* hud,
                    PlayerMove* player) {
  if (!running_) return;
  running_ = false;
  if (camera) camera->Follow = playerObject;
  if (player) player->AttivaPlayer();
  // A HUD on its way out with the scene's removals is not woken again.
  if (hud && !hud->IsBeingDestroyed()) hud->SetActive(true);
}

}  // namespace hb
