/*
 * Start hides the hint and reads the stored flag: above 0, hint and zone are both destroyed;
 * otherwise the zone waits. A collider tagged as the player then shows the hint and stores 1,
 * which the next Start finds.
 */
#include "story/AttivaTutorial.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void AttivaTutorial::Describe(ComponentInfo<AttivaTutorial>& info) {
  info.field("TutoDaAttivare", &AttivaTutorial::TutoDaAttivare)
      .field("Diasttiva", &AttivaTutorial::Diasttiva);
}

void AttivaTutorial::Start() {
  if (GameObject* hint = TutoDaAttivare.Get()) hint->SetActive(false);
  Diasttiva = StoreKeyTable(Engine::Current().store()).ReadInt(StoreKeys::Diasttiva);
  if (Diasttiva > 0) {
    if (GameObject* hint = TutoDaAttivare.Get()) Destroy(hint);
    Destroy(this);
  }
}

void AttivaTutorial::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (GameObject* hint = TutoDaAttivare.Get()) hint->SetActive(true);
  // Stored on entry, without waiting for the hint to close, and even when the hint is missing.
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::Diasttiva, 1);
}

}  // namespace hb
