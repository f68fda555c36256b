/*
 * Plays the ship's departure as a chain of callbacks. Boarding hides the player and HUD and sets
 * the animator's "start" flag; after that nothing here advances on its own, and the remaining
 * methods wait to be called by name through the operations registered in Describe. Dex alone
 * starts a timed sequence.
 */
#include "story/ShipAnimationEvent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void ShipAnimationEvent::Describe(ComponentInfo<ShipAnimationEvent>& info) {
  info.field("SoundEngineAcceso", &ShipAnimationEvent::SoundEngineAcceso)
      .field("Engine", &ShipAnimationEvent::Engine)
      .field("PlayerShip", &ShipAnimationEvent::PlayerShip)
      .field("Player", &ShipAnimationEvent::Player)
      .field("Anim", &ShipAnimationEvent::Anim)
      .field("UI", &ShipAnimationEvent::UI)
      .field("TitoliDiCoda", &ShipAnimationEvent::TitoliDiCoda)
      .op("Accensione", &ShipAnimationEvent::Accensione)
      .op("Engines", &ShipAnimationEvent::Engines)
      .op("Dex", &ShipAnimationEvent::Dex)
      .op("RiattivaPlayer", &ShipAnimationEvent::RiattivaPlayer);
}

void ShipAnimationEvent::Start() {
  // Looked up once and kept, because RiattivaPlayer must still reach the player after boarding has
  // switched him off.
  Player = FindWithTag(Tags::Player);
  Anim = GetComponent<Animator>();
  manager_ = FindObjectOfType<GameManager>();
  // The HUD is placed apart from the ship; a map need not name it.
  if (!UI)
    if (UI_script* hud = FindObjectOfType<UI_script>(true)) UI = &hud->gameObject();
  // Without PlayerShip the titles keep whatever state the scene gave them.
  if (PlayerShip)
    if (GameObject* titles = TitoliDiCoda.Get()) titles->SetActive(false);
}

void ShipAnimationEvent::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  // The player aboard is taken out of the floor; the titles bring him back.
  if (GameObject* p = Player.Get()) p->SetActive(false);
  if (Animator* a = Anim.Get()) a->SetBool("start", true);
  if (GameObject* hud = UI.Get()) hud->SetActive(false);
}

void ShipAnimationEvent::Accensione() {
  if (AudioSource* s = SoundEngineAcceso.Get()) s->Play();
}

void ShipAnimationEvent::Engines() {
  if (AudioSource* s = Engine.Get()) s->Play();
}

void ShipAnimationEvent::Dex() {
  StartSequence(Ending());
}

// Both waits run even when there are no titles, so trofeoFine is called 3 + 2 = 5 seconds after
// Dex either way. Each handle is read after its wait, not before.
Sequence ShipAnimationEvent::Ending() {
  co_await Wait(3.0f);
  if (GameObject* titles = TitoliDiCoda.Get()) titles->SetActive(true);
  co_await Wait(2.0f);
  if (GameManager* gm = manager_.Get()) gm->trofeoFine();
}

void ShipAnimationEvent::RiattivaPlayer() {
  if (GameObject* p = Player.Get()) p->SetActive(true);
}

}  // namespace hb
