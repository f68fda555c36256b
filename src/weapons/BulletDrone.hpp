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

/// The drone's (and allies') projectile: flies straight along its own right direction without a
/// firing sound of its own (the drone plays it), stops at its first solid contact or when its
/// flight time runs out, plays its impact and goes two seconds after the impact ends.
class BulletDrone final : public Component {
 public:
  static void Describe(ComponentInfo<BulletDrone>& info);

  AudioClip* SoundShot = nullptr;  // kept for the data; the drone plays the shot
  /// World units a second.
  float Speed = 10.0f;
  /// Seconds until it is removed, wherever it is.
  float bulletLifeTime = 2.0f;
  /// Seconds since it was placed.
  float timePassedSinceBorn = 0;
  Handle<Rigidbody2D> body;
  Handle<Animator> anim;
  Handle<Collider2D> colid;
  Handle<SpriteRenderer> Render;
  Handle<GameObject> Player;
  /// Seconds of flight before it stops by itself.
  float Timer_ = 1.0f;
  /// The object tagged "DronePointShoot" (the drone's muzzle), found at start.
  Handle<GameObject> DronePointShoot;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;

  /// Stops the projectile and removes it two seconds later (the end of its impact calls this).
  void Destroy();
  bool Stopped() const { return stopped_; }

 private:
  void Stop();
  bool stopped_ = false;
};

}  // namespace hb
