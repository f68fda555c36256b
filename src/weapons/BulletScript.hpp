#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;
class Animator;
class Collider2D;
class SpriteRenderer;
class AudioSource;

/// A projectile that turns back toward the player: it flies along its own right direction, or
/// against it while the player is on its right, so it keeps crossing the player's side. It
/// stops at its first solid contact, goes at once on meeting a "BulletCamera" zone and by
/// itself after three seconds.
class BulletScript : public Component {
 public:
  static void Describe(ComponentInfo<BulletScript>& info);

  /// Flies against its right direction (and is drawn mirrored).
  bool LeftRight = false;
  float Speed = 0;
  /// The speed it started with, given back by Aumento after the animation slowed it.
  float velocity = 0;
  Handle<Rigidbody2D> body;
  Handle<Animator> anim;
  Handle<Collider2D> colid;
  Handle<SpriteRenderer> Render;
  Handle<GameObject> Player;
  /// Hidden object whose sound plays when it is shown.
  Handle<GameObject> RazzoExplosionSound;
  Handle<AudioSource> Sound;  // kept for the templates; nothing plays it

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  void Aumento();
  void Autodistruggi();
  void ExplosionSounds();
  /// Removes the projectile.
  void Destroy();

 private:
  void Freeze();
};

}  // namespace hb
