#include "story/Terminalescript.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "story/PressGame.hpp"
#include "story/PressGameDoor.hpp"

namespace hb {

void Terminalescript::Describe(ComponentInfo<Terminalescript>& info) {
  info.field("Dentro", &Terminalescript::Dentro)
      .field("TermilalePiccolo", &Terminalescript::TermilalePiccolo)
      .field("segnalatore", &Terminalescript::segnalatore)
      .field("Player", &Terminalescript::Player);
}

void Terminalescript::Start() {
  Player = FindWithTag(Tags::Player);
  playerMove_ = FindObjectOfType<PlayerMove>();
}

void Terminalescript::Update() {
  // Fire1 (mouse button, left Ctrl) or the player's action pulse: the action button, Space, a
  // controller's A or X, so touch, keyboard and controller players can all use it.
  bool pressed = Engine::Current().input().GetButtonDown("Fire1");
  if (PlayerMove* p = playerMove_.Get(); p && p->Azione) pressed = true;
  if (pressed && Dentro) {
    PlaceGame();
    Destroy(this);
    if (TermilalePiccolo) Destroy(&gameObject());
  }
  GameObject* p = Player.Get();
  GameObject* marker = segnalatore.Get();
  if (p && marker && TermilalePiccolo &&
      Vec2::Distance(p->transform().Position().xy(), transform().Position().xy()) <= 6)
    marker->SetActive(true);
}

void Terminalescript::PlaceGame() {
  GameObject* game = Instantiate(TemplateNames::PressGame);
  PressGameDoor* link = GetComponent<PressGameDoor>();
  if (!game || !link) return;  // no link of its own: the game finds the scene's
  // The game gets its own copy of this terminal's door, which outlives a small terminal.
  PressGameDoor* copy = game->GetComponent<PressGameDoor>();
  if (!copy) copy = game->AddComponent<PressGameDoor>();
  copy->Markatore = link->Markatore;
  if (PressGame* pg = game->GetComponentInChildren<PressGame>(true)) pg->Porta = copy;
}

void Terminalescript::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) Dentro = true;
}

void Terminalescript::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) Dentro = false;
}

}  // namespace hb
