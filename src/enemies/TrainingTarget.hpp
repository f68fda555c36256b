#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class Animator;
class Image;
class SimpleFlash;

/// A standing training target tagged "Enemy": player shots take the weapon's damage from it,
/// blasts a fixed amount; it flashes and shows its health bar when hit, and at zero life it
/// breaks, drops its reward and counts as a kill.
class TrainingTarget : public Component {
 public:
  static void Describe(ComponentInfo<TrainingTarget>& info);

  float Vita = 60.0f;
  float VitaMassima = 60.0f;
  float DannoEsplosione = 40.0f;  // a blast ("Explosion")
  float DannoBomba = 100.0f;      // the player's bomb or EMP ("Bomba") clears a target
  Handle<Image> BarraVita;
  Handle<GameObject> BarraVitaCompleta;
  Handle<Animator> anim;
  Handle<SimpleFlash> flash;
  Handle<GameManager> Manager;
  float barTime = 2.0f;  // seconds the bar stays after a hit

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;
  /// The end of the break animation: the drop, then the wreck goes.
  void SpwnObject();
  void Dext();
  bool Dead() const { return dead_; }

 private:
  void Hit(float damage);
  bool dead_ = false;
  float barLeft_ = 0;
};

}  // namespace hb
