#include "camera/ColliderCamera.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/FollowCamera.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "pickups/Invetario.hpp"
#include "pickups/Magnetizatore.hpp"
#include "player/PlayerMove.hpp"
#include "ui/UI_script.hpp"

namespace hb {

namespace {
// The inventory's number for the secret-area key.
constexpr int kSecretKey = 4;
}  // namespace

void ColliderCamera::Describe(ComponentInfo<ColliderCamera>& info) {
  info.field("Tempo", &ColliderCamera::Tempo)
      .field("PlayerCamera", &ColliderCamera::PlayerCamera)
      .field("Object", &ColliderCamera::Object)
      .field("ui", &ColliderCamera::ui)
      .field("Player", &ColliderCamera::Player)
      .field("PlayerScript", &ColliderCamera::PlayerScript)
      .field("Sources", &ColliderCamera::Sources)
      .field("primoimpatto", &ColliderCamera::primoimpatto)
      .field("Attiva", &ColliderCamera::Attiva)
      .field("inventary", &ColliderCamera::inventary)
      .field("SpecialArma", &ColliderCamera::SpecialArma);
}

void ColliderCamera::Start() {
  Player = FindWithTag(Tags::Player);
  PlayerScript = FindObjectOfType<PlayerMove>();
  Sources = GetComponent<AudioSource>();
  inventary = FindObjectOfType<Invetario>(true);
  // The camera and the HUD are placed apart from the zones; a map need not name them.
  if (!PlayerCamera) PlayerCamera = FindObjectOfType<FollowCamera>();
  if (!ui)
    if (UI_script* hud = FindObjectOfType<UI_script>(true)) ui = &hud->gameObject();
  // The weapon this zone shows is already the player's: there is nothing to announce.
  GameManager* gm = FindObjectOfType<GameManager>();
  if (gm && SpecialArma >= 1 && SpecialArma <= 6)
    if (int* owned = Magnetizatore::Flag(*gm, 14 + SpecialArma); owned && *owned == 1)
      Destroy(&gameObject());
}

void ColliderCamera::Update() {
  if (Invetario* inv = inventary.Get(); inv && inv->Count == kSecretKey) Destroy(&gameObject());
}

void ColliderCamera::OnTriggerEnter(Collider2D& other) {
  // One cut at a time, and only the player starts one.
  if (!Attiva || cut_.Running() || !other.gameObject().CompareTag(Tags::Player)) return;
  Attiva = false;
  StartSequence(Cut());
}

void ColliderCamera::OnTriggerExit(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (Collider2D* c = GetComponent<Collider2D>()) c->SetEnabled(true);
  Attiva = true;
}

Sequence ColliderCamera::Cut() {
  cut_.Begin(PlayerCamera.Get(), Object.Get(), ui.Get(), PlayerScript.Get());
  if (Collider2D* c = GetComponent<Collider2D>()) c->SetEnabled(false);
  if (primoimpatto <= 0)
    if (AudioSource* s = Sources.Get()) s->Play();
  co_await Wait(Tempo);
  GiveBack();
}

void ColliderCamera::GiveBack() {
  if (!cut_.Running()) return;
  primoimpatto = 1;
  cut_.End(PlayerCamera.Get(), Player.Get(), ui.Get(), PlayerScript.Get());
}

// A zone removed or hidden mid-cut (the secret key taken while it runs) never reaches the end
// of its wait: it gives the player and the HUD back as it goes.
void ColliderCamera::OnDisable() {
  GiveBack();
}

}  // namespace hb
