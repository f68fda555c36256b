/*
 * Turns trigger contacts into a door's movement and lock state. The trigger callbacks set Opening,
 * and Update derives Open from it, tries the key and feeds the animator's "open" bool. The
 * animator is written before Open is recomputed, so the door reacts one Update after the contact
 * is seen. SoloPlayer keeps enemies from opening the door until it is cleared.
 */
#include "story/Door.hpp"

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "game/names/Tags.hpp"
#include "pickups/Invetario.hpp"
#include "ui/ObjectivePosition.hpp"

namespace hb {

void Door::Describe(ComponentInfo<Door>& info) {
  info.field("NumeroChiave", &Door::NumeroChiave)
      .field("ChiusaAChiave", &Door::ChiusaAChiave)
      .field("Open", &Door::Open)
      .field("Anim", &Door::Anim)
      .field("Inventary", &Door::Inventary)
      .field("Audio", &Door::Audio)
      .field("sources", &Door::sources)
      .field("KeySprite", &Door::KeySprite)
      .field("SManager", &Door::SManager)
      .field("Markatore", &Door::Markatore)
      .field("Chiusaachivasound", &Door::Chiusaachivasound)
      .field("SecondaPorta", &Door::SecondaPorta)
      .field("SecondaPortaScript", &Door::SecondaPortaScript)
      .field("Opening", &Door::Opening)
      .field("SoloPlayer", &Door::SoloPlayer)
      .op("MarkaPorta", &Door::MarkaPorta)
      .op("Chiudi", &Door::Chiudi)
      .op("OpenSound", &Door::OpenSound)
      .op("ClosedSound", &Door::ClosedSound);
}

void Door::Start() {
  if (!Anim) Anim = GetComponent<Animator>();
  if (!sources) sources = GetComponent<AudioSource>();
  if (!Inventary) Inventary = FindObjectOfType<Invetario>();
  SManager = FindObjectOfType<SoundManager>();
  // A door that starts unlocked is open to enemies at once; a locked one waits until another
  // accepted visitor clears SoloPlayer.
  if (!ChiusaAChiave) SoloPlayer = false;
}

void Door::Update() {
  Animator* anim = Anim.Get();
  // 1-2. Only an unlocked door follows Open.
  if (!ChiusaAChiave) {
    if (anim) anim->SetBool("open", Open);
  } else {
    // Drops an Open set by an enemy's contact or by the previous Update, so neither carries over
    // on a locked door.
    Open = false;
  }
  bool wasLocked = ChiusaAChiave;
  if (Opening) {
    Open = true;
    Invetario* inv = Inventary.Get();
    // With NumeroChiave 2 and Count 2, Count becomes 0 and the lock is cleared. The animator step
    // above has already been passed, so the door starts to slide on the next Update.
    if (wasLocked && inv && inv->Count == NumeroChiave) {
      inv->Count = 0;  // the card is used up
      ChiusaAChiave = false;
      Open = true;
      if (SoundManager* sm = SManager.Get()) sm->SbloccaPortaSound();
      if (GameObject* key = KeySprite.Get()) Destroy(key);
      if (SecondaPorta)
        if (Door* other = SecondaPortaScript.Get()) {
          // The paired door is only unlocked, not opened; it still needs its own contact.
          other->ChiusaAChiave = false;
          other->NumeroChiave = 0;
        }
    }
    if (ChiusaAChiave) {
      if (GameObject* key = KeySprite.Get()) key->SetActive(true);
      // The refusal sound plays once per approach: the flag is cleared here and set again only in
      // an Update where Opening is false.
      if (Chiusaachivasound) {
        if (SoundManager* sm = SManager.Get()) sm->ClosedSound();
        Chiusaachivasound = false;
      }
    }
  } else {
    Open = false;
    Chiusaachivasound = true;
  }
}

void Door::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  if (tag == Tags::Player || tag == Tags::FinalBoss || tag == Tags::Altri || tag == Tags::Open) {
    Opening = true;
    SoloPlayer = false;
  } else if (tag == Tags::Enemy && !SoloPlayer) {
    Open = true;  // only for this frame: nothing keeps it open
  }
}

void Door::OnTriggerStay(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  if (tag != Tags::Player && tag != Tags::FinalBoss && tag != Tags::Altri) return;
  Opening = true;
  SoloPlayer = false;
  // UnlockByAlly clears ChiusaAChiave, so the test lets it run once although this callback repeats
  // during the contact.
  if (tag == Tags::Altri && ChiusaAChiave) UnlockByAlly();
}

void Door::UnlockByAlly() {
  ChiusaAChiave = false;
  NumeroChiave = 0;
  if (SoundManager* sm = SManager.Get()) sm->SbloccaPortaSound();
  if (GameObject* key = KeySprite.Get()) Destroy(key);
}

// Opening is one flag shared by all visitors. If an enemy leaves while the player still stands in
// the door, this clears it and the player's next OnTriggerStay sets it again.
void Door::OnTriggerExit(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  if (tag == Tags::Player || tag == Tags::Enemy || tag == Tags::Altri || tag == Tags::Open)
    Opening = false;
}

// The hidden icon is not gone for good: Update shows it again when someone tries the door while it
// is locked.
void Door::MarkaPorta() {
  if (ObjectivePosition* m = Markatore.Get()) m->Marka = true;
  if (GameObject* key = KeySprite.Get()) key->SetActive(false);
}

// Changes only the animator, so on an unlocked door the next Update writes Open over it.
void Door::Chiudi() {
  if (Animator* a = Anim.Get()) a->SetBool("open", false);
}

// A missing source, index or clip stays silent. With one clip in Audio, Play(1) returns because 1
// >= 1.
void Door::Play(size_t i) {
  AudioSource* s = sources.Get();
  if (!s || i >= Audio.size() || !Audio[i]) return;
  s->clip = Audio[i];
  s->Play();
}

}  // namespace hb
