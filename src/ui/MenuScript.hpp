#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class SoundManager;
class AudioSource;

/// The main menu: start, options, level and arena lists, and the control layout choice.
class MenuScript : public Component {
 public:
  static void Describe(ComponentInfo<MenuScript>& info);

  Handle<GameManager> Manager;
  Handle<SoundManager> SManager;
  std::vector<AudioClip*> Clip;  // 0 open, 1 close-all, 2 back, 3 layout chosen, 4 toggle
  Handle<AudioSource> Sources;
  std::vector<AudioClip*> SoundTrack;  // 0 menu music, 1 selection music
  Handle<AudioSource> SoundTrackAudiosources;
  int selectPlayer = 0;
  bool levelPanelOpen = false;

  void Start() override;
  /// Opens the level-select panel.
  void SelectLevel();
  /// The one-joystick or the two-joystick layout chosen, and stored.
  void SelectJ1() { SelectJoypad(1); }
  void SelectJ2() { SelectJoypad(2); }
  /// The layout choice closed without choosing: the menu music again.
  void selectJoypadExit();

 private:
  void SelectJoypad(int layout);
  void PlayClip(size_t i);
  void PlayTrack(size_t i);
};

}  // namespace hb
