#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class GameManager;

/// A security camera that cannot be destroyed. It sweeps by animation; when the player walks
/// into its view cone it freezes, sounds the alarm and, 0.2 s later, brings its guns to bear:
/// two (or three) guns track the player and fire random E-shots together every `TempoShoot`
/// seconds. The guns stop the moment the player leaves; the alarm and the frozen sweep hold
/// `tempo` seconds more.
class VideoCameraScript : public Component {
 public:
  static void Describe(ComponentInfo<VideoCameraScript>& info);

  /// Share of the remaining angle the guns close per second.
  float SpeedRotation = 0;
  /// Degrees between +x and the guns' drawn direction.
  float RotationModifer = 0;
  /// The guns' aim point; on the player while they aim at him.
  Handle<GameObject> PointFollow;
  Handle<GameObject> MItra;
  Handle<GameObject> Mitra2;
  /// The third gun; may be absent.
  Handle<GameObject> Mitra3;
  /// The alarm was raised in the last frame (the player is in view).
  bool Attiva = false;
  /// The guns aim at the player.
  bool punta = false;
  Handle<GameObject> Player;
  Vec3 PosizioneIniziale;
  /// Guns and alarm light; bool "on".
  Handle<Animator> Anim;
  /// The guns may fire.
  bool Shoots = false;
  /// A volley is due.
  bool Shoot = false;
  /// Countdown to the next volley; its scene value is also the interval.
  float TimeShoot = 0;
  float TempoShoot = 0;
  Handle<GameObject> PointShoot1;
  Handle<GameObject> PointShoot2;
  Handle<GameObject> PointShoot3;
  /// Carries the alarm sound; shown while the alarm holds.
  Handle<GameObject> AudioAlarrm;
  /// The camera's sweep.
  Handle<Animator> VideoCameraAnimator;
  /// The player is inside the view cone.
  bool Dentro = false;
  /// The third gun exists and fires.
  bool TerzoMitra = false;
  /// Alarm hold countdown; its scene value is the hold time.
  float Timer = 0;
  float tempo = 0;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  /// The guns come to bear (0.2 s after the alarm is raised).
  void puntas();

  static constexpr float kAimDelay = 0.2f;

 private:
  void TurnGun(GameObject* gun);
  void FireFrom(GameObject* point);
  void Alarm();
  /// The sweep speed this camera drew at start, given back when the alarm ends.
  float sweepSpeed_ = 1.0f;
};

}  // namespace hb
