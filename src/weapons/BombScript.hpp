#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class PlayerMove;
class GameManager;

/// A bomb lying in a level, and the EMP the player sets off: it goes off at the player's
/// position (at once for the EMP, when the player walks onto a bomb), slows the whole game
/// down while its blast grows, keeps the player safe from explosions meanwhile, and puts
/// everything back when the blast ends or the bomb goes early.
class BombScript : public Component {
 public:
  static void Describe(ComponentInfo<BombScript>& info);

  /// Goes off in the next frame (set in the EMP template, and by the player's contact).
  bool Explode = false;
  Handle<Animator> anim;
  /// The blast, whose tagged trigger hurts enemies; hidden until the bomb goes off.
  Handle<GameObject> coll;
  Handle<GameObject> Player;
  Handle<PlayerMove> PlayerScript;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnDisable() override;

  void TimeTwo();
  void TimeTree();
  /// The end of the blast: time runs normally again, the player is vulnerable, the bomb goes.
  void dex();

  /// The blast is playing (between going off and its end).
  bool Blasting() const { return blasting_; }

 private:
  void MoveToPlayer();
  void GoOff();
  /// Time scale 1 and the player's explosion immunity off, once per blast.
  void EndBlast();

  bool fired_ = false;
  bool blasting_ = false;
};

}  // namespace hb
