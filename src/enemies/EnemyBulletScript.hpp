#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;
class Animator;
class Collider2D;
class SpriteRenderer;
class AudioSource;

/// The aimed enemy shot: at start its aim point is put where the player stands, and it flies
/// there, facing the player. An aim point inside the shot travels with it, so the shot keeps
/// going straight through that spot; a free one makes it stop and rest there. It stops at any
/// solid contact, goes at once in a "BulletCamera" zone, and at the latest after 3 s.
class EnemyBulletScript : public Component {
 public:
  static void Describe(ComponentInfo<EnemyBulletScript>& info);

  bool LeftRight = false;  // kept for the templates; nothing reads it
  /// Units per second.
  float Speed = 0;
  /// The template speed, given back by Aumento.
  float velocity = 0;
  Handle<Rigidbody2D> body;
  Handle<Animator> anim;
  Handle<Collider2D> colid;
  Handle<SpriteRenderer> Render;
  Handle<GameObject> Player;
  /// Hidden object whose sound plays when it is shown.
  Handle<GameObject> RazzoExplosionSound;
  Handle<AudioSource> Sound;  // kept for the templates; nothing plays it
  /// The aim point, placed on the player at start.
  Handle<GameObject> Target;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  void Aumento();
  void Autodistruggi();
  void ExplosionSounds();
  /// Removes the shot.
  void Destroy();
  /// The impact: stopped, collider off, body frozen.
  void Dext();

 private:
  void Freeze();
  /// Where the shot flies when it has no Target object (the player's place at start).
  Vec3 aim_{};
};

}  // namespace hb
