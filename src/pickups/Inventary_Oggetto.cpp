/*
 * Places one item in the level and moves it into the inventory when the player touches it. The
 * four flags set in the data are reduced by Kind to one number, which has the same meaning as the
 * inventory's Count, so the two can be compared and assigned directly. Start removes a card that
 * is already held or picks its look, Update reveals a marker when the player comes near, and the
 * trigger handler does the hand-over and the scoring.
 */
#include "pickups/Inventary_Oggetto.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "pickups/Invetario.hpp"
#include "story/Door.hpp"

namespace hb {

void Inventary_Oggetto::Describe(ComponentInfo<Inventary_Oggetto>& info) {
  info.field("Markatore", &Inventary_Oggetto::Markatore)
      .field("IDSaveGame", &Inventary_Oggetto::IDSaveGame)
      .field("Card1", &Inventary_Oggetto::Card1)
      .field("Card2", &Inventary_Oggetto::Card2)
      .field("Card3", &Inventary_Oggetto::Card3)
      .field("SecretKey", &Inventary_Oggetto::SecretKey)
      .field("Card1_Gameobject", &Inventary_Oggetto::Card1_Gameobject)
      .field("Card2_Gameobject", &Inventary_Oggetto::Card2_Gameobject)
      .field("Card3_Gameobject", &Inventary_Oggetto::Card3_Gameobject)
      .field("InventatrioScript", &Inventary_Oggetto::InventatrioScript)
      .field("Manager", &Inventary_Oggetto::Manager)
      .field("SManager", &Inventary_Oggetto::SManager)
      .field("Segnalatore", &Inventary_Oggetto::Segnalatore)
      .field("Player", &Inventary_Oggetto::Player);
}

// The flags are tested in order and the first one set wins: with Card1 and Card3 both set the
// result is 1.
int Inventary_Oggetto::Kind() const {
  if (Card1) return 1;
  if (Card2) return 2;
  if (Card3) return 3;
  if (SecretKey) return 4;
  return 0;
}

void Inventary_Oggetto::Start() {
  // An inventory already assigned is kept; the search only fills an empty handle.
  if (!InventatrioScript) InventatrioScript = FindObjectOfType<Invetario>();
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  Player = FindWithTag(Tags::Player);
  if (GameObject* marker = Segnalatore.Get()) marker->SetActive(false);
  int kind = Kind();
  Invetario* inv = InventatrioScript.Get();
  // Only the same card counts as held: with Count 1 a card 1 goes, while a card 2 stays. The
  // secret key, kind 4, is outside the range and is not removed here.
  if (kind >= 1 && kind <= 3 && inv && inv->Count == kind) {
    Destroy(&gameObject());  // the player holds this card already
    return;
  }
  if (kind >= 1 && kind <= 3) {
    // Exactly one of the three looks; the secret key keeps its own.
    Handle<SpriteRenderer> looks[] = {Card1_Gameobject, Card2_Gameobject, Card3_Gameobject};
    // Kind 2 activates index 1 and switches indexes 0 and 2 off.
    for (int i = 0; i < 3; ++i)
      if (SpriteRenderer* r = looks[i].Get()) r->gameObject().SetActive(i == kind - 1);
  }
}

void Inventary_Oggetto::Update() {
  GameObject* p = Player.Get();
  GameObject* marker = Segnalatore.Get();
  if (!p || !marker || marker->ActiveSelf()) return;  // once shown it stays
  // Distance is measured in x and y only, so a difference in depth does not matter; exactly 5
  // units is already near enough.
  if (Vec2::Distance(p->transform().Position().xy(), transform().Position().xy()) <= 5)
    marker->SetActive(true);
}

void Inventary_Oggetto::OnTriggerEnter(Collider2D& other) {
  if (taken_ || !other.gameObject().CompareTag(Tags::Player)) return;
  Invetario* inv = InventatrioScript.Get();
  int kind = Kind();
  // The hand is free at a Count of 0 or less; an item of kind 0 can't be taken, since it would
  // leave the inventory empty.
  if (inv && inv->Count <= 0 && kind > 0) {
    taken_ = true;
    inv->Count = kind;
    if (SoundManager* sm = SManager.Get()) sm->KeySoundE();
    // The code below still reads this object's handles, so it relies on the object outliving the
    // Destroy call.
    Destroy(&gameObject());
    if (Door* door = Markatore.Get()) door->MarkaPorta();
  }
  // Taken or not, finding it scores.
  if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(Random::RangeInclusive(50, 99));
}

}  // namespace hb
