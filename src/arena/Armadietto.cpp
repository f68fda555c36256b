/*
 * Runs a locker through three stages: shut, opened, and emptied after handing out one reward.
 * Start looks up the player and the game manager and draws the reward number; the trigger
 * callbacks keep Dentro current, and Update does the rest. The first press clears Infunzione, a
 * delayed Aperto then clears chiuso, and a later press sets given_ and places the reward. Press
 * links the player's action button and taps on the locker to Update, which reloads it at the end
 * of each frame.
 */
#include "arena/Armadietto.hpp"

#include "arena/ChestRewards.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"

namespace hb {
namespace {

constexpr float kLockerNear = 4.0f;  // world units at which the indicator and the map marker show

}  // namespace

void Armadietto::Describe(ComponentInfo<Armadietto>& info) {
  info.field("Segnalatare", &Armadietto::Segnalatare)
      .field("SpriteSegnalatore", &Armadietto::SpriteSegnalatore)
      .field("ArmadiettoRender", &Armadietto::ArmadiettoRender)
      .field("ArmadiettoApertoSprite", &Armadietto::ArmadiettoApertoSprite)
      .field("chiuso", &Armadietto::chiuso)
      .field("Audio", &Armadietto::Audio)
      .field("Infunzione", &Armadietto::Infunzione)
      .field("Dentro", &Armadietto::Dentro)
      .field("Player", &Armadietto::Player)
      .field("SegnalatoreMappa", &Armadietto::SegnalatoreMappa)
      .field("light", &Armadietto::light)
      .field("Dito", &Armadietto::Dito)
      .field("QuestoArmadietto", &Armadietto::QuestoArmadietto)
      .field("PlayerScript", &Armadietto::PlayerScript)
      .field("Press", &Armadietto::Press)
      .field("randomRicompensa", &Armadietto::randomRicompensa)
      .field("Manager", &Armadietto::Manager)
      .field("Scudo", &Armadietto::Scudo)
      .op("Aperto", &Armadietto::Aperto)
      .op("RicompensaRandom", &Armadietto::RicompensaRandom);
}

void Armadietto::Start() {
  if (!ArmadiettoRender) ArmadiettoRender = GetComponent<SpriteRenderer>();
  Audio = GetComponent<AudioSource>();
  Player = FindWithTag(Tags::Player);
  PlayerScript = FindObjectOfType<PlayerMove>();
  Manager = FindObjectOfType<GameManager>();
  if (!QuestoArmadietto) QuestoArmadietto = &gameObject();
  if (GameObject* m = SegnalatoreMappa.Get()) m->SetActive(false);
  // A shield locker skips the draw and takes 11, the entry that holds the shield in the locker
  // table. The others draw 0 to 11, so they can land on it too.
  randomRicompensa =
      Scudo ? ChestRewards::kShieldDraw : Random::RangeInclusive(0, ChestRewards::kDraws - 1);
  if (GameObject* d = Dito.Get()) d->SetActive(false);
}

void Armadietto::Update() {
  GameObject* p = Player.Get();
  GameObject* here = QuestoArmadietto.Get();
  SpriteRenderer* sign = Segnalatare.Get();
  if (p && here) {
    // Depth is left out of the distance and the limit is inclusive: an offset of (3, 2) is about
    // 3.6 and counts as near, (3, 3) is about 4.24 and does not.
    const bool near = Vec2::Distance(p->transform().Position().xy(),
                                     here->transform().Position().xy()) <= kLockerNear;
    if (sign) sign->SetEnabled(near);
    if (near)
      if (GameObject* m = SegnalatoreMappa.Get()) m->SetActive(true);
  }

  // Unlike a chest's, the opening press is not cleared: the 0.2 s the door takes keeps it from
  // also taking the reward.
  if (Press && Dentro && chiuso && Infunzione) {
    if (SpriteRenderer* r = ArmadiettoRender.Get(); r && ArmadiettoApertoSprite)
      r->sprite = ArmadiettoApertoSprite;
    if (sign && SpriteSegnalatore.size() > 1) sign->sprite = SpriteSegnalatore[1];
    if (AudioSource* s = Audio.Get()) s->Play();
    Infunzione = false;
    // Until Aperto runs, Infunzione is already false and chiuso still true, so neither press block
    // can run: a press 0.1 s after opening does nothing. Describe registers Aperto under this same
    // string, so change both together.
    Invoke("Aperto", 0.2f);
    if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(Random::RangeInclusive(10, 49));
  }

  if (!chiuso && Press && Dentro && !given_) {
    // The component lives on for 0.2 s and the stay callback can set Dentro again in that time;
    // given_ is what stops a second reward.
    given_ = true;
    Destroy(this, 0.2f);
    if (GameObject* l = light.Get()) Destroy(l);
    if (sign) Destroy(&sign->gameObject());
    Press = false;
    Dentro = false;
    RicompensaRandom();
  }

  PlayerMove* pm = PlayerScript.Get();
  // Read last, so an action press is acted on in the next frame. This also wipes a tap that went
  // unused, so tapping from afar is not saved up until the player arrives.
  Press = pm && pm->Azione;
}

void Armadietto::Aperto() {
  chiuso = false;
}

void Armadietto::RicompensaRandom() {
  // The number dates from Start, but the player's state is read now: a player hurt since then gets
  // health from a "heart or coin" entry.
  Instantiate(
      ChestRewards::Locker(randomRicompensa, ChestRewards::Now(PlayerScript.Get(), Manager.Get())));
}

void Armadietto::PlayerAt() {
  Dentro = true;
  if (PlayerMove* pm = PlayerScript.Get()) pm->TastoAzioneOK = true;
  if (GameObject* d = Dito.Get()) d->SetActive(true);
}

void Armadietto::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) PlayerAt();
}

void Armadietto::OnTriggerStay(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) PlayerAt();
}

void Armadietto::OnTriggerExit(Collider2D& other) {
  // Other colliders leaving the zone must not clear Dentro while the player still stands in it.
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  Dentro = false;
  if (PlayerMove* pm = PlayerScript.Get()) pm->TastoAzioneOK = false;
}

void Armadietto::OnPointerClick(PointerEventData&) {
  Press = true;
}

}  // namespace hb
