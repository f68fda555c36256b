/*
 * Update turns the one-shot flag Attiva into the animator's bool, and the animation calls back
 * into SoundOn and Disattiva, which lowers that bool again.
 */
#include "arena/AnimatorCoinRicompensa.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void AnimatorCoinRicompensa::Describe(ComponentInfo<AnimatorCoinRicompensa>& info) {
  info.field("anim", &AnimatorCoinRicompensa::anim)
      .field("Attiva", &AnimatorCoinRicompensa::Attiva)
      .field("Sources", &AnimatorCoinRicompensa::Sources)
      .field("UI", &AnimatorCoinRicompensa::UI)
      .field("ricompensa", &AnimatorCoinRicompensa::ricompensa)
      .op("SoundOn", &AnimatorCoinRicompensa::SoundOn)
      .op("Disattiva", &AnimatorCoinRicompensa::Disattiva);
}

void AnimatorCoinRicompensa::Start() {
  anim = GetComponent<Animator>();
  Sources = GetComponent<AudioSource>();
  UI = FindObjectOfType<UI_script>();
}

void AnimatorCoinRicompensa::Update() {
  if (!Attiva) return;
  if (Animator* a = anim.Get()) a->SetBool("attiva", true);
  // Lowered at once, so one raise starts one run; the animator's bool stays set until Disattiva.
  Attiva = false;
}

void AnimatorCoinRicompensa::SoundOn() {
  if (AudioSource* s = Sources.Get()) s->Play();
}

void AnimatorCoinRicompensa::Disattiva() {
  if (UI_script* hud = UI.Get()) {
    // Added before SavedCoin is called, so the stored purse includes them. Without a HUD nothing
    // is paid, but the animation still stops.
    hud->NumberCoin += ricompensa;
    hud->SavedCoin();
  }
  if (Animator* a = anim.Get()) a->SetBool("attiva", false);
}

}  // namespace hb
