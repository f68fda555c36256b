#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class Animator;
class SpriteRenderer;
class Final_Boss;
class Turret_Boss;
class PlayerMove;
class GameManager;

/// A boss's targeting crosshair: it glides after the player for a while, then locks where it
/// is and its animation plays the lock-on and the explosion. It gives up early when the player
/// dies or is teleported away, or when its boss is beaten. The boss that places it hands it a
/// reference to itself (the final boss below level 20, the turret boss at level 20) so the
/// crosshair can tell it when it is gone; with no boss given it leaves bosses alone.
class Mirino_Script : public Component {
 public:
  static void Describe(ComponentInfo<Mirino_Script>& info);

  /// Seconds it chases the player before locking.
  float Timer_ = 3.0f;
  /// The crosshair's beep, the explosion.
  std::vector<AudioClip*> Clip;
  Handle<AudioSource> Sources;
  Handle<GameObject> Player;
  /// How fast it closes in: the share of the remaining distance covered per second.
  float Speed = 3.0f;
  Handle<Animator> Anim;
  Handle<SpriteRenderer> Render;
  /// The final boss that placed it (levels below 20).
  Handle<Final_Boss> BossScript;
  /// The turret boss that placed it (level 20).
  Handle<Turret_Boss> TurretBoss;
  Handle<PlayerMove> PlayerScript;
  Handle<GameManager> Manager;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Explosion();
  void DisattiveRender();
  void soundMirino() { PlayClip(0); }
  void soundExplosion() { PlayClip(1); }

 private:
  int Level() const;
  /// The responsible boss is beaten, or was given and is gone.
  bool BossBeaten() const;
  /// Tells the responsible boss that it may place a new crosshair.
  void ReleaseBoss();
  void PlayClip(size_t i);

  bool leaving_ = false;
};

}  // namespace hb
