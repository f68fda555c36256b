/*
 * Runs a timing game whose hit test is physics overlap: the trigger callbacks keep Dentro up to
 * date, and Button reads it at the moment of a press. Start draws the bar's width and running
 * time, and Update applies the width, counts the time down and turns the keys into presses. A hit
 * is final, guarded by solved_.
 */
#include "story/PressGame.hpp"

#include "audio/SoundManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/names/Tags.hpp"
#include "story/PressGameDoor.hpp"

namespace hb {

void PressGame::Describe(ComponentInfo<PressGame>& info) {
  info.field("GamePress", &PressGame::GamePress)
      .field("Dentro", &PressGame::Dentro)
      .field("WhiteBarr", &PressGame::WhiteBarr)
      .field("DimensioneBarra", &PressGame::DimensioneBarra)
      .field("PosizioneBarra", &PressGame::PosizioneBarra)
      .field("AnimatorWhitebar", &PressGame::AnimatorWhitebar)
      .field("SManager", &PressGame::SManager)
      .field("Porta", &PressGame::Porta)
      .op("Button", &PressGame::Button);
}

void PressGame::Start() {
  DimensioneBarra = Random::Range(0.15f, 0.3f);
  PosizioneBarra = Random::Range(1.0f, 2.0f);
  SManager = FindObjectOfType<SoundManager>();
  // A door link assigned before Start is kept; the scene search is only the fallback.
  if (!Porta) Porta = FindObjectOfType<PressGameDoor>();
}

void PressGame::Update() {
  if (RectTransform* bar = WhiteBarr.Get()) {
    // Only x is replaced, every frame; y and z keep their current scale.
    Vec3 s = bar->transform().LocalScale();
    bar->transform().SetLocalScale({DimensioneBarra, s.y, s.z});
  }
  // The bar runs on physics steps, not frame time: one step's length off every frame.
  PosizioneBarra -= Time::fixedDeltaTime();
  // At a fixed step of 0.02, a start of 1.0 lasts about 50 frames, however long each one takes.
  // Clamping to 0 means later frames land here again and just switch the animator off once more.
  if (PosizioneBarra < 0) {
    PosizioneBarra = 0;
    if (Animator* a = AnimatorWhitebar.Get()) a->SetEnabled(false);
  }
  const Input& in = Engine::Current().input();
  if (in.GetButtonDown("Space") || in.GetButtonDown("PadAction")) Button();
}

void PressGame::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::BarraBianca)) Dentro = true;
}

// Repeats what entering does, so Dentro stays true for as long as the overlap is reported.
void PressGame::OnTriggerStay(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::BarraBianca)) Dentro = true;
}

void PressGame::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::BarraBianca)) Dentro = false;
}

void PressGame::Button() {
  if (!Dentro || solved_) return;  // a miss: nothing happens, press again
  // Set before the effects, so a key and a tap in the same frame cannot unlock the door twice.
  solved_ = true;
  if (PressGameDoor* door = Porta.Get()) door->Action();
  if (SoundManager* sm = SManager.Get()) sm->SbloccaPortaSound();
  // The game is removed even when no door link was found.
  if (GameObject* root = GamePress.Get()) Destroy(root);
}

}  // namespace hb
