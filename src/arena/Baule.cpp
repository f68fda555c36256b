/*
 * Runs a chest that one press opens and a later press empties. Start fixes the reward number, the
 * trigger callbacks track whether the player is in the zone, and Update turns presses into the two
 * steps. Infunzione guards the opening, chiuso holds back the taking until the delayed Aperto has
 * run, and given_ limits the reward to one. A chest with BauleConArma set places the weapon offer
 * whatever number was drawn.
 */
#include "arena/Baule.hpp"

#include <string>

#include "arena/ChestRewards.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {
namespace {

constexpr float kChestNear = 5.0f;  // world units at which the indicator and the map marker show

}  // namespace

void Baule::Describe(ComponentInfo<Baule>& info) {
  info.field("BauleConArma", &Baule::BauleConArma)
      .field("anim", &Baule::anim)
      .field("Dentro", &Baule::Dentro)
      .field("Segnalatare", &Baule::Segnalatare)
      .field("SpriteSegnalatore", &Baule::SpriteSegnalatore)
      .field("chiuso", &Baule::chiuso)
      .field("Audio", &Baule::Audio)
      .field("Infunzione", &Baule::Infunzione)
      .field("Player", &Baule::Player)
      .field("QuestoBaule", &Baule::QuestoBaule)
      .field("SegnalatoreMappa", &Baule::SegnalatoreMappa)
      .field("Light", &Baule::Light)
      .field("Press", &Baule::Press)
      .field("PlayerScript", &Baule::PlayerScript)
      .field("Dito", &Baule::Dito)
      .field("randomRicompensa", &Baule::randomRicompensa)
      .field("Manager", &Baule::Manager)
      .op("Aperto", &Baule::Aperto)
      .op("RicompensaRandom", &Baule::RicompensaRandom);
}

void Baule::Start() {
  anim = GetComponent<Animator>();
  Audio = GetComponent<AudioSource>();
  Player = FindWithTag(Tags::Player);
  PlayerScript = FindObjectOfType<PlayerMove>();
  Manager = FindObjectOfType<GameManager>();
  if (!QuestoBaule) QuestoBaule = &gameObject();
  if (GameObject* m = SegnalatoreMappa.Get()) m->SetActive(false);
  // All twelve draws are equally likely; how often a kind of reward turns up depends on how many
  // entries it fills in the chest table.
  randomRicompensa = Random::RangeInclusive(0, ChestRewards::kDraws - 1);
  if (GameObject* d = Dito.Get()) d->SetActive(false);
}

void Baule::Update() {
  GameObject* p = Player.Get();
  GameObject* here = QuestoBaule.Get();
  SpriteRenderer* sign = Segnalatare.Get();
  if (p && here && sign) {
    // Measured in the plane with an inclusive limit: an offset of (3, 4) is exactly 5.0 and still
    // shows the indicator.
    const bool near = Vec2::Distance(p->transform().Position().xy(),
                                     here->transform().Position().xy()) <= kChestNear;
    sign->SetEnabled(near);
    if (near)
      if (GameObject* m = SegnalatoreMappa.Get()) m->SetActive(true);
  }

  if (Press && Dentro && chiuso && Infunzione) {
    if (Animator* a = anim.Get()) a->SetBool("open", true);
    if (sign && SpriteSegnalatore.size() > 1) sign->sprite = SpriteSegnalatore[1];
    if (AudioSource* s = Audio.Get()) s->Play();
    Infunzione = false;
    // Keeps the opening press out of the take block below, which chiuso, still true at this point,
    // holds back as well. The last line of Update loads Press afresh for the next frame.
    Press = false;
    Invoke("Aperto", 0.2f);
    // Opening scores 10 to 49 points, both ends included. Infunzione is already false, so a chest
    // scores once.
    if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(Random::RangeInclusive(10, 49));
  }

  if (!chiuso && Press && Dentro && !given_) {
    given_ = true;
    // Removes this component and not its object, which is why the opened chest stays in the level.
    // The presses of the remaining 0.2 s are stopped by given_.
    Destroy(this, 0.2f);
    if (sign) Destroy(&sign->gameObject());
    if (GameObject* l = Light.Get()) Destroy(l);
    if (GameObject* d = Dito.Get()) Destroy(d);
    Press = false;
    Dentro = false;
    RicompensaRandom();
  }

  PlayerMove* pm = PlayerScript.Get();
  // Runs after both press blocks, so the action button takes effect one frame later. A tap sets
  // Press between updates and lasts for one pass through Update.
  Press = pm && pm->Azione;
}

void Baule::Aperto() {
  chiuso = false;
}

void Baule::RicompensaRandom() {
  // The draw is turned into a template here and not in Start, because two kinds of entry depend on
  // the player's health and drone at this moment.
  const std::string_view reward =
      BauleConArma ? TemplateNames::RiconpensaWeaponBaule
                   : ChestRewards::Chest(randomRicompensa,
                                         ChestRewards::Now(PlayerScript.Get(), Manager.Get()));
  Instantiate(reward);
}

// Shared by the enter and stay callbacks. The repeat on stay raises TastoAzioneOK again if another
// object's exit callback has cleared it while the player still stands here.
void Baule::PlayerAt() {
  Dentro = true;
  if (PlayerMove* pm = PlayerScript.Get()) pm->TastoAzioneOK = true;
  if (GameObject* d = Dito.Get()) d->SetActive(true);
}

void Baule::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) PlayerAt();
}

void Baule::OnTriggerStay(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) PlayerAt();
}

void Baule::OnTriggerExit(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  Dentro = false;
  if (PlayerMove* pm = PlayerScript.Get()) pm->TastoAzioneOK = false;
  if (GameObject* d = Dito.Get()) d->SetActive(false);
}

void Baule::OnPointerClick(PointerEventData&) {
  Press = true;
}

}  // namespace hb
