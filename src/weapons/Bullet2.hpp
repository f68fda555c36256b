#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;
class Animator;
class Collider2D;
class SpriteRenderer;
class SoundManager;
class AudioSource;

/// The straight projectile of the player, enemies and bosses: flies along its own right
/// direction, and at its first solid contact (or when its flight time runs out) it stops, plays
/// its impact and is removed.
class Bullet2 final : public Component {
 public:
  static void Describe(ComponentInfo<Bullet2>& info);

  AudioClip* SoundShot = nullptr;
  bool ProiettileNemico = false;
  bool RazzoNemico = false;
  float Speed = 10.0f;
  float bulletLifeTime = 2.0f;
  float timePassedSinceBorn = 0;
  Handle<Rigidbody2D> body;
  Handle<Animator> anim;
  Handle<Collider2D> colid;
  Handle<SpriteRenderer> Render;
  Handle<GameObject> Player;
  Handle<SoundManager> Smanager;
  float Timer_ = 1.0f;
  Handle<AudioSource> AudioS;
  bool Drone = false;
  bool BulletBoss = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;

  /// Removes the projectile (the end of its impact animation calls this).
  void Destroy();
  void RazzoSoundExploded();
  bool Stopped() const { return stopped_; }

 private:
  void Stop();
  bool stopped_ = false;
};

}  // namespace hb
