#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

class AIPath;
class Animator;
class Collider2D;
class GameManager;
class Image;
class Rigidbody2D;
class SimpleFlash;
class SoundManager;

/// What every enemy that can be shot shares: its life and health bar, the hit rules with the
/// half-second hit pause, the death steps run once and the kill counting. The walking enemies,
/// the pig boss and the giant zombie derive from it; each declares the fields in its own table.
class EnemyLife : public Component {
 public:
  Handle<GameObject> Nemico;  // the body object; distances to the player are measured from it
  Handle<AIPath> aiPath;
  Handle<Animator> anim;
  float Health = 100;
  float Danno = 35;  // extra life lost on every projectile hit
  Handle<SimpleFlash> Flash;
  Handle<Image> HelthBar;
  Handle<GameObject> HelthBarGameobject;
  Handle<GameManager> Manager;
  bool morto = true;  // this death is still to be counted
  Handle<Rigidbody2D> Body;
  Handle<Collider2D> Coll;
  Handle<GameObject> Player;
  Handle<SoundManager> SManager;
  bool Colpito = false;  // hit within the last half second
  Handle<GameObject> segnalatoreMappa;
  bool Vivo = true;
  Handle<GameObject> EnemyMark;

  void OnCollisionEnter(Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;
  /// The end of the hit pause.
  void Restart() { Colpito = false; }
  /// Turns an animated look right (+1) or left (-1), keeping its size: every walker faces so.
  static void FaceLook(Animator& look, float sign);

 protected:
  /// What this kind loses to the hits that differ between kinds.
  struct Hits {
    float bulletAltri = 25;  // a shot of the drone or an ally, on top of Danno
    float collOcto = 0;      // the octopus boss's tentacle
    bool robotSound = false;
  };
  virtual Hits HitTable() const = 0;
  /// The kind's own death steps, run once between the common ones.
  virtual void OnDeath() {}
  /// A zombie also counts toward the zombie achievements.
  virtual bool CountsAsZombie() const { return false; }

  /// The common start: the bar hidden, the game state, body, collider, player, sounds found,
  /// the agent and the map marker off.
  void StartLife();
  /// Every frame: the bar's fill, then the death steps once life is gone.
  void Vita();
  /// Takes life: flash and bar always; a projectile also starts the hit pause.
  void Hit(float amount, bool projectile);
  /// Plane distance from the body object (or this one) to a point.
  float DistanceTo(Vec2 point) const;
  Vec2 BodyPosition() const;
  /// Turns the look left or right, the health bar the same way so it reads the same on screen.
  void Face(float sign);
  void SetCanMove(bool on);
  void AnimBool(std::string_view name, bool value);
  void ShowBar(bool on);
  void ShowMarker(bool on);
};

}  // namespace hb
