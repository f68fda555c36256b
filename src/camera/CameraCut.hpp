#pragma once

namespace hb {

class FollowCamera;
class GameObject;
class PlayerMove;

/// A camera cut to a story moment: hides the HUD, points the follow camera at something and
/// holds the player; `End` points the camera back at the player, releases him and shows the
/// HUD. Each `Begin` is given back once: an owner ends the cut from its sequence and again
/// when it goes away mid-cut, and only the first does anything, so the player is never left
/// held behind a hidden HUD. What is missing (no HUD, no camera, a removed target) is skipped.
class CameraCut {
 public:
  void Begin(FollowCamera* camera, GameObject* target, GameObject* hud, PlayerMove* player);
  /// `playerObject` is what the camera follows again.
  void End(FollowCamera* camera, GameObject* playerObject, GameObject* hud, PlayerMove* player);
  /// Between a Begin and its End.
  bool Running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace hb
