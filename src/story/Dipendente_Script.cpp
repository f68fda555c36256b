/*
 * Stages a single meeting in which the player's arrival starts a camera cut and a talk, after
 * which the employee walks off and is destroyed. OnTriggerEnter leads to Talk, which launches the
 * lines through the DialogueManager; StartDip1 and then Restart are registered as ops so that they
 * can be called by name when the talk ends. Update meanwhile copies his speaker slot to his
 * subtitle and turns his sprite. The cut opened in Talk is closed by Restart, or by OnDisable if
 * he goes early.
 */
#include "story/Dipendente_Script.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"
#include "story/DialogueManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {

namespace {
constexpr int kEmployeePoints = 250;
}  // namespace

void Dipendente_Script::Describe(ComponentInfo<Dipendente_Script>& info) {
  info.field("Dipendente", &Dipendente_Script::Dipendente)
      .field("AnimDip", &Dipendente_Script::AnimDip)
      .field("Path", &Dipendente_Script::Path)
      .field("PlayerCamera", &Dipendente_Script::PlayerCamera)
      .field("PointCam", &Dipendente_Script::PointCam)
      .field("ui", &Dipendente_Script::ui)
      .field("Player", &Dipendente_Script::Player)
      .field("Sources", &Dipendente_Script::Sources)
      .field("PlayerScript", &Dipendente_Script::PlayerScript)
      .field("DManager", &Dipendente_Script::DManager)
      .field("SoundTrack", &Dipendente_Script::SoundTrack)
      .field("Dialogue", &Dipendente_Script::Dialogue)
      .field("Donna1", &Dipendente_Script::Donna1)
      .field("Uomo", &Dipendente_Script::Uomo)
      .field("Manager", &Dipendente_Script::Manager)
      .op("StartDip1", &Dipendente_Script::StartDip1)
      .op("Restart", &Dipendente_Script::Restart);
}

void Dipendente_Script::Start() {
  Player = FindWithTag(Tags::Player);
  PlayerScript = FindObjectOfType<PlayerMove>();
  Sources = GetComponent<AudioSource>();
  DManager = FindObjectOfType<DialogueManager>();
  Manager = FindObjectOfType<GameManager>();
  if (!Dipendente) Dipendente = &gameObject();
  // The camera and the HUD are placed apart from the employee; a map need not name them.
  if (!PlayerCamera) PlayerCamera = FindObjectOfType<FollowCamera>();
  if (!ui)
    if (UI_script* hud = FindObjectOfType<UI_script>(true)) ui = &hud->gameObject();
  // He hides where he is until the talk is over.
  if (AIPath* path = Path.Get()) path->canMove = false;
}

void Dipendente_Script::Update() {
  DialogueManager* dm = DManager.Get();
  Text* t = Dialogue.Get();
  if (dm && t) t->SetText(dm->DialogueDipendenteLV3);
  // Walking off, he faces where he goes, and stands once he is there.
  AIPath* path = Path.Get();
  GameObject* who = Dipendente.Get();
  // canMove is false from Start until StartDip1, so nothing here touches his sprite or animation
  // during the talk.
  if (path && who && path->canMove) {
    const float vx = path->velocity().x;
    // A horizontal speed of exactly 0 keeps the last facing, so walking straight up or down does
    // not turn him.
    if (auto* sprite = who->GetComponent<SpriteRenderer>(); sprite && vx != 0)
      sprite->flipX = vx < 0;
    if (Animator* a = AnimDip.Get(); a && path->reachedEndOfPath()) a->SetBool("walk", false);
  }
}

void Dipendente_Script::OnTriggerEnter(Collider2D& other) {
  if (met_ || !other.gameObject().CompareTag(Tags::Player)) return;
  // Set before Talk, so a second report is refused even if it comes before the collider is gone.
  met_ = true;
  // The flags are tested separately and Donna1 is true by default, so the man's object needs
  // Donna1 switched off as well as Uomo on.
  if (Donna1) Talk("Dipendente1LV3", &GameManager::TrofeoDir1);
  if (Uomo) Talk("Dipendente2V7", &GameManager::TrofeoDir2);
}

void Dipendente_Script::Talk(const char* starter, void (GameManager::*trophy)()) {
  // Must come before Tell, which runs the sequence's first step at once: StartDip1 moves the
  // camera only while the cut is running.
  cut_.Begin(PlayerCamera.Get(), PointCam.Get(), ui.Get(), PlayerScript.Get());
  if (Collider2D* c = GetComponent<Collider2D>()) Destroy(c);
  if (DialogueManager* dm = DManager.Get()) dm->Tell(starter);
  if (AudioSource* s = Sources.Get()) s->Play();
  if (AudioSource* s = SoundTrack.Get()) s->Play();
  if (GameManager* gm = Manager.Get()) {
    (gm->*trophy)();
    gm->IncrementaPunti(kEmployeePoints);
  }
}

void Dipendente_Script::StartDip1() {
  if (AudioSource* s = SoundTrack.Get()) s->Stop();
  // Outside a cut the camera keeps its own target.
  if (FollowCamera* camera = PlayerCamera.Get(); camera && cut_.Running())
    camera->Follow = Dipendente.Get();
  if (Animator* a = AnimDip.Get()) a->SetBool("walk", true);
  if (AIPath* path = Path.Get()) path->canMove = true;
}

void Dipendente_Script::Restart() {
  cut_.End(PlayerCamera.Get(), Player.Get(), ui.Get(), PlayerScript.Get());
  // The player is already free here; the delay lets the employee keep walking for 2 s more.
  Destroy(&gameObject(), 2.0f);
}

// An employee removed mid-talk (a scene change drops everything anyway) never reaches the end
// of the talk: he gives the player and the HUD back as he goes.
void Dipendente_Script::OnDisable() {
  // This can also run with no talk begun or after Restart has ended the cut, so End has to accept
  // a call when no cut is running.
  cut_.End(PlayerCamera.Get(), Player.Get(), ui.Get(), PlayerScript.Get());
}

}  // namespace hb
