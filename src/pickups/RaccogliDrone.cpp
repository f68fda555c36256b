#include "pickups/RaccogliDrone.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void RaccogliDrone::Describe(ComponentInfo<RaccogliDrone>& info) {
  info.field("Manager", &RaccogliDrone::Manager);
}

void RaccogliDrone::Start() {
  Manager = FindObjectOfType<GameManager>();
}

void RaccogliDrone::OnTriggerEnter(Collider2D& other) {
  if (taken_ || !other.gameObject().CompareTag(Tags::Player)) return;
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  if (!gm || gm->SalvaDrone > 0) return;  // one drone at a time
  taken_ = true;
  gm->SpecialDrone = 1;
  gm->SalvaArmaSpeciale();
  // A new drone starts on a full battery, even after one ran flat earlier in this scene.
  if (UI_script* hud = FindObjectOfType<UI_script>())
    if (Image* line = hud->Line.Get()) line->SetFillAmount(1.0f);
  gm->SpawnDrone();
  Destroy(&gameObject());
}

}  // namespace hb
