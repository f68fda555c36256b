#include "story/SecretAreaMessage.hpp"

#include <string>

#include "audio/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"

namespace hb {

namespace {
constexpr int kSecretAreaPoints = 500;
}  // namespace

void SecretAreaMessage::Describe(ComponentInfo<SecretAreaMessage>& info) {
  info.field("SManager", &SecretAreaMessage::SManager)
      .field("Manager", &SecretAreaMessage::Manager);
}

void SecretAreaMessage::Start() {
  SManager = FindObjectOfType<SoundManager>();
  Manager = FindObjectOfType<GameManager>();
}

void SecretAreaMessage::OnTriggerEnter(Collider2D& other) {
  // The zone is on its way out after the first entry; a second report must not count twice.
  if (found_ || !other.gameObject().CompareTag(Tags::Player)) return;
  found_ = true;
  if (SoundManager* s = SManager.Get()) s->SoundCuore();
  if (GameManager* gm = Manager.Get()) {
    gm->Messaggio(std::string(kText));
    gm->IncrementaPunti(kSecretAreaPoints);
    gm->SecretAreaScoperte();
  }
  Destroy(&gameObject());
}

}  // namespace hb
