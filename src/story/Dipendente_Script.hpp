#pragma once
#include "camera/CameraCut.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AIPath;
class Animator;
class AudioSource;
class DialogueManager;
class FollowCamera;
class GameManager;
class PlayerMove;
class Text;

/// The employee hiding on floor 3 (the woman, `Donna1`) or floor 7 (the man, `Uomo`): when the
/// player reaches him the HUD goes, the camera turns to the pair and the player is held while
/// they talk over the talk's music. At the talk's end (`StartDip1`) the camera follows the
/// employee as he walks off along his path; 5 s later (`Restart`) the camera comes back, the
/// player is freed, the HUD returns and the employee is gone 2 s after.
class Dipendente_Script : public Component {
 public:
  static void Describe(ComponentInfo<Dipendente_Script>& info);

  Handle<GameObject> Dipendente;      ///< the employee, who walks away; this object when empty
  Handle<Animator> AnimDip;           ///< his animator (bool "walk")
  Handle<AIPath> Path;                ///< his path agent, still until the talk ends
  Handle<FollowCamera> PlayerCamera;  ///< the follow camera; the scene's when left empty
  Handle<GameObject> PointCam;        ///< what the camera looks at during the talk
  Handle<GameObject> ui;              ///< the HUD root; the scene's HUD when left empty
  Handle<GameObject> Player;          ///< the player, found by his tag
  Handle<AudioSource> Sources;        ///< the employee's voice, on this object
  Handle<PlayerMove> PlayerScript;
  Handle<DialogueManager> DManager;
  Handle<AudioSource> SoundTrack;  ///< the talk's music
  Handle<Text> Dialogue;           ///< his subtitle, above him
  bool Donna1 = true;              ///< the floor-3 employee: her talk
  bool Uomo = false;               ///< the floor-7 employee: his talk
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider2D& other) override;

  /// The talk is over: the music stops and he walks away, the camera on him.
  void StartDip1();
  /// Everything back to the player; the employee goes 2 s later.
  void Restart();

 private:
  void Talk(const char* starter, void (GameManager::*trophy)());
  CameraCut cut_;
  bool met_ = false;
};

}  // namespace hb
