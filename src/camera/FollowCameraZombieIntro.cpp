#include "camera/FollowCameraZombieIntro.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/FollowCamera.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"
#include "story/DialogueManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {

namespace {
// The dialogue manager's starter for the player's lines on seeing the first zombie.
constexpr std::string_view kMonologue = "primoZombi";
}  // namespace

void FollowCameraZombieIntro::Describe(ComponentInfo<FollowCameraZombieIntro>& info) {
  info.field("PlayerCamera", &FollowCameraZombieIntro::PlayerCamera)
      .field("Zombie", &FollowCameraZombieIntro::Zombie)
      .field("ui", &FollowCameraZombieIntro::ui)
      .field("Player", &FollowCameraZombieIntro::Player)
      .field("PlayerScript", &FollowCameraZombieIntro::PlayerScript)
      .field("Sources", &FollowCameraZombieIntro::Sources)
      .field("DManager", &FollowCameraZombieIntro::DManager);
}

void FollowCameraZombieIntro::Start() {
  Player = FindWithTag(Tags::Player);
  PlayerScript = FindObjectOfType<PlayerMove>();
  Sources = GetComponent<AudioSource>();
  DManager = FindObjectOfType<DialogueManager>();
  // The camera and the HUD are placed apart from the zone; a map need not name them.
  if (!PlayerCamera) PlayerCamera = FindObjectOfType<FollowCamera>();
  if (!ui)
    if (UI_script* hud = FindObjectOfType<UI_script>(true)) ui = &hud->gameObject();
}

void FollowCameraZombieIntro::OnTriggerEnter(Collider2D& other) {
  if (fired_ || !other.gameObject().CompareTag(Tags::Player)) return;
  fired_ = true;
  // The zombie gone before the player came (shot from afar, removed by a continue): there is
  // nothing to show, so the player is not held to look at an empty floor.
  if (!Zombie) {
    Destroy(&gameObject());
    return;
  }
  StartSequence(Reveal());
}

Sequence FollowCameraZombieIntro::Reveal() {
  cut_.Begin(PlayerCamera.Get(), Zombie.Get(), ui.Get(), PlayerScript.Get());
  if (AudioSource* s = Sources.Get()) s->Play();
  if (Collider2D* c = GetComponent<Collider2D>()) Destroy(c);
  co_await Wait(1.0f);
  Monologue();
  co_await Wait(4.0f);
  GiveBack();
  Destroy(&gameObject(), 2.0f);
}

void FollowCameraZombieIntro::Monologue() {
  DialogueManager* dm = DManager.Get();
  // A floor without the lines yet still shows the zombie; nothing is said.
  if (dm && dm->Type().Op(kMonologue)) dm->CallOp(kMonologue);
}

void FollowCameraZombieIntro::GiveBack() {
  cut_.End(PlayerCamera.Get(), Player.Get(), ui.Get(), PlayerScript.Get());
}

// A zone removed or hidden mid-cut never reaches the end of its wait: it gives the player and
// the HUD back as it goes.
void FollowCameraZombieIntro::OnDisable() {
  GiveBack();
}

}  // namespace hb
