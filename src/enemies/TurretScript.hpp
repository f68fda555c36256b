#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/render/Sprite.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
class GameManager;
class Image;
class SimpleFlash;
class SpriteRenderer;

/// A fixed gun turret. It switches on when the player is inside its zone and within 7.5 units;
/// once its switch-on animation has armed it, it turns its head toward the player's hit box and
/// fires a random E-shot every `TempoShoot` seconds. It stands down at 18 units or more (and must
/// be armed again). Only the player's projectiles hurt it, each by its own `Danno`; at zero life
/// it explodes, leaves its wreck and gives 250 points.
class TurretScript : public Component {
 public:
  static void Describe(ComponentInfo<TurretScript>& info);

  /// The aim point the head turns toward; it sits on the player while the player is in zone.
  Handle<GameObject> PointFollow;
  /// Share of the remaining angle the head closes per second.
  float SpeedRotation = 0;
  /// Degrees between +x and the head sprite's drawn direction.
  float RotationModifer = 0;
  float Health = 500.0f;
  /// Where shots are placed, with its rotation.
  Handle<GameObject> PointShoot;
  /// A shot is due this frame.
  bool Shoot = false;
  /// Countdown to the next shot; its scene value is also the interval.
  float TimeShoot = 0;
  float TempoShoot = 0;
  /// The player's hit box.
  Handle<GameObject> Player;
  Handle<Animator> anim;
  /// The turning head.
  Handle<GameObject> Torretta;
  Vec3 PosizioneIniziale;
  /// The player is inside the turret's zone.
  bool FollowPlayer = false;
  Handle<SpriteRenderer> SpriteTorretta;
  /// Entry 0 the idle head, entry 1 the firing head.
  std::vector<const Sprite*> TorrettaImage;
  Handle<GameManager> Manager;
  /// Life lost per projectile hit, whatever the weapon.
  float Danno = 0;
  Handle<SimpleFlash> Flash;
  /// Armed by the switch-on animation; only an armed turret counts down.
  bool Active = false;
  /// Entry 0 the hit sound, entry 1 the switch-on sound.
  std::vector<AudioClip*> clip;
  Handle<AudioSource> ColpitoSound;
  Handle<Image> HelthBar;
  Handle<GameObject> HelthBarGameobject;
  /// The wreck, outside the turret so it stays when the turret goes.
  Handle<SpriteRenderer> TorrettaDistrutta;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
  void OnCollisionEnter(Collision2D& collision) override;

  /// Arms the turret and shows its health bar (the switch-on animation calls it).
  void attiva();
  void AttivaSound();
  /// Removes the turret.
  void Dex();

  /// Distance at or under which a switched-on turret fires.
  static constexpr float kFireDistance = 7.5f;
  /// Distance at or over which it stands down.
  static constexpr float kStandDownDistance = 18.0f;

 private:
  void Aim();
  void Life();
  void Fire(float distance);
  void StandDown(float distance);
  void HeadSprite(size_t index);
  void PlayClip(size_t index);
  void ShowBar(bool shown);
  bool dead_ = false;
};

}  // namespace hb
