#include "game/CeckPointScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/Caricamento.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void CeckPointScript::Describe(ComponentInfo<CeckPointScript>& info) {
  info.field("ImmagineCaricamento", &CeckPointScript::ImmagineCaricamento)
      .field("Coll", &CeckPointScript::Coll);
}

void CeckPointScript::Start() {
  if (!Coll) Coll = GetComponent<Collider2D>();
  // The indicator lives in the HUD, which a map places apart from its checkpoints.
  if (!ImmagineCaricamento) ImmagineCaricamento = FindObjectOfType<Caricamento>(true);
}

void CeckPointScript::OnTriggerEnter(Collider2D& other) {
  // Only the player uses a checkpoint: shots, enemies and allies pass through it.
  if (other.gameObject().Tag() != Tags::Player) return;
  if (Collider2D* c = Coll.Get()) {
    if (!c->Enabled()) return;
    c->SetEnabled(false);
  }
  if (Caricamento* img = ImmagineCaricamento.Get()) img->LoadingCeckpoint = true;
}

}  // namespace hb
