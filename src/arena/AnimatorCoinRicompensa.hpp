#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
class UI_script;

/// The coin-reward animation: raised by Attiva, it plays (bool "attiva") and, when it ends
/// (event "Disattiva"), pays `ricompensa` coins into the HUD's purse and stores them. The level
/// end's advert bonus and the 150-coin adverts pay through it.
class AnimatorCoinRicompensa : public Component {
 public:
  static void Describe(ComponentInfo<AnimatorCoinRicompensa>& info);

  /// Its own animator (bool "attiva").
  Handle<Animator> anim;
  /// Start the animation on the next frame.
  bool Attiva = false;
  /// Its own sound source.
  Handle<AudioSource> Sources;
  Handle<UI_script> UI;
  /// Coins paid when the animation ends.
  int ricompensa = 150;

  void Start() override;
  void Update() override;

  /// Animation event: the reward's sound.
  void SoundOn();
  /// Animation event at the end: pays the coins, stores them and stops the animation.
  void Disattiva();
};

}  // namespace hb
