#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class RectTransform;
class SoundManager;
class PressGameDoor;

/// A terminal's timing game: a white bar of random width slides along a track for one to two
/// seconds and stops; a press while the moving cursor is over it unlocks the terminal's door.
/// A press beside it does nothing, and the player may try again.
class PressGame : public Component {
 public:
  static void Describe(ComponentInfo<PressGame>& info);

  /// The game's root, removed once it is solved.
  Handle<GameObject> GamePress;
  /// The cursor is over the white bar.
  bool Dentro = false;
  /// The white bar's on-screen box.
  Handle<RectTransform> WhiteBarr;
  /// The white bar's horizontal scale, 0.15-0.3 of the track.
  float DimensioneBarra = 0;
  /// Seconds of physics steps left before the bar stops.
  float PosizioneBarra = 0;
  /// Slides the white bar; switched off to stop it where it is.
  Handle<Animator> AnimatorWhitebar;
  Handle<SoundManager> SManager;
  /// The door link the game unlocks: the one its terminal handed over, else the scene's.
  Handle<PressGameDoor> Porta;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  /// The press button (also Space and a controller's A).
  void Button();

 private:
  bool solved_ = false;
};

}  // namespace hb
