#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class DialogueManager;
class GameManager;
class SavedSystem;
class Slider;
class Text;

/// The pause menu: it freezes the game while it is open and offers the master volume, resume,
/// restart the level and back to the main menu; the last two ask first. Its own animations and
/// sounds run on real time, so they play while the game stands still.
class Menu_Pause_Script : public Component {
 public:
  static void Describe(ComponentInfo<Menu_Pause_Script>& info);

  /// The master volume slider, 0-1.
  Handle<Slider> Volumeslider;
  /// The volume the menu shows and applies.
  float volumeValue = 1.0f;
  /// The keeper of the stored volume, found at start.
  Handle<SavedSystem> SSystem;
  /// Found at start.
  Handle<GameManager> Manager;
  /// Found at start: the confirmation's question in the game's language.
  Handle<DialogueManager> DManager;
  /// The confirmation box's question.
  Handle<Text> TextNotifica;
  /// What the confirmation answers: 0 restart, 1 back to the main menu.
  int SelectButton = 0;
  /// The confirmation box.
  Handle<GameObject> Notification;
  /// 0 select or confirm, 1 back.
  std::vector<AudioClip*> Clip;
  Handle<AudioSource> Sound;
  /// The slider's own sound.
  Handle<AudioSource> SoundBarraVolume;
  /// The slider's sound may still play in this opening.
  bool SoundAttivo = true;
  /// The game's time scale while the menu is open (0 freezes it).
  float TimeScaled = 0.0f;

  void Start() override;
  void OnDestroy() override;

  /// Asks for confirmation before restarting the level.
  void restartLevel();
  /// Asks for confirmation before going back to the main menu.
  void Menu();
  /// Closes the confirmation box; the menu stays open and the game frozen.
  void NotificationExit();
  /// The confirmation's yes: restarts the running scene or loads the main menu.
  void Selected();
  /// Resume: the game runs again, the volume is stored and the menu goes half a second later.
  void ExitMenu();
  /// Removes the menu.
  void Disattiva();
  /// Takes the slider's value as the stored master volume.
  void SaveVolumeButton();
  /// Shows and applies the stored master volume.
  void LoadVolumeValue();
  /// The slider moved: its sound, once per opening.
  void SoundBarraV();
  /// A controller's B steps back: out of the confirmation, or out of the menu (resume), so a
  /// player with only a controller is never left in it.
  void Update() override;

  /// Places the pause menu from `from`'s scene unless one is open already (a second press
  /// while it is open does nothing). Returns the menu placed, or null.
  static GameObject* Open(Component& from);

 private:
  void PlayClip(int index);
  bool frozen_ = false;   // this menu stopped the game and has not given it back
  bool closing_ = false;  // resumed: fading out
};

}  // namespace hb
