/*
 * Heals the player on touch, with two other ways to disappear: a countdown that runs only when
 * Sparacuore is set, and contact with a collider tagged Coll_Melma. Each of the three endings sets
 * gone_ first, and both Update and the trigger handler check it, so a heart ends only once.
 */
#include "pickups/RipristinoVita.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void RipristinoVita::Describe(ComponentInfo<RipristinoVita>& info) {
  info.field("Playerscript", &RipristinoVita::Playerscript)
      .field("VitaDaRicaricare", &RipristinoVita::VitaDaRicaricare)
      .field("SManager", &RipristinoVita::SManager)
      .field("Sparacuore", &RipristinoVita::Sparacuore)
      .field("timer", &RipristinoVita::timer)
      .field("Manager", &RipristinoVita::Manager);
}

void RipristinoVita::Start() {
  Playerscript = FindObjectOfType<PlayerMove>();
  SManager = FindObjectOfType<SoundManager>();
  Manager = FindObjectOfType<GameManager>();
}

void RipristinoVita::Update() {
  if (!Sparacuore || gone_) return;
  timer -= Time::deltaTime();
  if (timer <= 0) {
    gone_ = true;
    // The object lives on briefly after its time is up; gone_ keeps it from healing or spawning
    // the effect again meanwhile.
    Destroy(&gameObject(), 0.01f);
    Instantiate(TemplateNames::Part, transform().Position(), 0.0f);
  }
}

void RipristinoVita::OnTriggerEnter(Collider2D& other) {
  if (gone_) return;
  // Tested before the player's tag, as this contact removes the heart without healing or points.
  if (other.gameObject().CompareTag(Tags::Coll_Melma)) {
    gone_ = true;
    Destroy(&gameObject());
    return;
  }
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  PlayerMove* p = Playerscript.Get();
  // Returning before gone_ is set keeps the heart usable: at 3 of 3 it stays, at 2 of 3 it is
  // taken.
  if (!p || p->Health >= p->VitaMassima) return;  // at full health the heart waits
  gone_ = true;
  p->Health += VitaDaRicaricare;
  if (SoundManager* sm = SManager.Get()) sm->SoundCuore();
  Destroy(&gameObject());
  if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(50);
}

}  // namespace hb
