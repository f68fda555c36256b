#include "game/SavedCollider.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "game/GameManager.hpp"
#include "game/SavedSystem.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

namespace {
constexpr int kSavePoints = 500;
}  // namespace

void SavedCollider::Describe(ComponentInfo<SavedCollider>& info) {
  info.field("Player", &SavedCollider::Player)
      .field("Playerscript", &SavedCollider::Playerscript)
      .field("AnimaFaded", &SavedCollider::AnimaFaded)
      .field("Manager", &SavedCollider::Manager)
      .field("SSystem", &SavedCollider::SSystem)
      .op("Destroy", static_cast<void (SavedCollider::*)()>(&SavedCollider::Destroy));
}

void SavedCollider::Start() {
  Player = FindWithTag(Tags::Player);
  if (GameObject* p = Player.Get()) Playerscript = p->GetComponent<PlayerMove>();
  Manager = FindObjectOfType<GameManager>();
  SSystem = FindObjectOfType<SavedSystem>();
}

void SavedCollider::Update() {
  // A continue from this station: the player beams in where he saved. The save system lowers
  // Load in its own step and removes the station at the end of the first frame, so this runs
  // only when the station's step comes first, and is cut off with the station.
  SavedSystem* s = SSystem.Get();
  if (continuing_ || !s || !s->Load) return;
  continuing_ = true;
  if (Collider2D* c = GetComponent<Collider2D>()) Component::Destroy(c);
  StartSequence(ContinueSequence());
}

void SavedCollider::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().Tag() != Tags::Player) return;
  Collider2D* own = GetComponent<Collider2D>();
  if (own && !own->Enabled()) return;
  StartSequence(SaveSequence());
  if (own) own->SetEnabled(false);  // one save per visit of the floor
  if (SavedSystem* s = SSystem.Get()) s->Salva();
  if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(kSavePoints);
}

Sequence SavedCollider::SaveSequence() {
  if (PlayerMove* p = Playerscript.Get()) {
    p->DisaibleDPlayer();
    p->AnimationTeleportAndata();
  }
  co_await Wait(1.0f);
  if (Animator* a = AnimaFaded.Get()) a->SetBool("salva", true);
  co_await Wait(0.2f);
  if (GameManager* gm = Manager.Get())
    gm->Messaggio(std::string(Texts::For(gm->SavedLanguage).SaveGame));
  co_await Wait(1.0f);
  // The end of the player's beam-in animation releases him.
  if (PlayerMove* p = Playerscript.Get()) p->AnimationTeleportRitorno();
  RemoveOverlay();
}

Sequence SavedCollider::ContinueSequence() {
  RemoveOverlay();
  if (PlayerMove* p = Playerscript.Get()) {
    p->DisaibleDPlayer();
    p->AnimationTeleportAndata();
  }
  co_await Wait(2.0f);
  if (PlayerMove* p = Playerscript.Get()) p->AnimationTeleportRitorno();
}

void SavedCollider::Destroy() {
  RemoveOverlay();
  Component::Destroy(this);
}

void SavedCollider::RemoveOverlay() {
  if (Animator* a = AnimaFaded.Get()) Component::Destroy(&a->gameObject());
}

}  // namespace hb
