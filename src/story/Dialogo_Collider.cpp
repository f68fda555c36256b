#include "story/Dialogo_Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void Dialogo_Collider::Describe(ComponentInfo<Dialogo_Collider>& info) {
  info.field("DManager", &Dialogo_Collider::DManager)
      .field("Equipaggiati", &Dialogo_Collider::Equipaggiati)
      .field("Serra", &Dialogo_Collider::Serra);
}

void Dialogo_Collider::Start() {
  DManager = FindObjectOfType<DialogueManager>();
}

void Dialogo_Collider::OnTriggerEnter(Collider2D& other) {
  // Gone already: a second report in the same step must not start the lines twice.
  if (IsBeingDestroyed() || gameObject().IsBeingDestroyed()) return;
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (Equipaggiati) Say("Equip");
  if (Serra) Say("SerraD");
}

void Dialogo_Collider::Say(const char* routine) {
  // The zone starts the routine itself, without its starter, and keeps the idle remarks quiet.
  if (DialogueManager* dm = DManager.Get()) {
    dm->StartRoutine(routine);
    dm->DialogueIdle = false;
  }
  Destroy(&gameObject());
}

}  // namespace hb
