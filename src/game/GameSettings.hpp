#pragma once
#include <string_view>

#include "controls/KeyBindings.hpp"

namespace hb {

class Engine;

/// The desktop settings, for the options screen: each setter writes the store at once and puts
/// the value to work (the window, the sound buses, the subtitles of the running scene, the
/// bindings of the input). The store holds the truth; an object of this class keeps nothing.
class GameSettings {
 public:
  /// Subtitle sizes: 0 small, 1 normal, 2 large.
  static constexpr int kSubtitleSmall = 0, kSubtitleNormal = 1, kSubtitleLarge = 2;

  explicit GameSettings(Engine& engine) : engine_(engine) {}

  /// Puts every stored setting to work and has the display's changes (F11, Alt+Enter, a
  /// window resized by hand) stored from now on. The game calls it at its start and at every
  /// scene's start.
  void Apply() const;

  bool Fullscreen() const;
  void SetFullscreen(bool on) const;
  /// The window's size when not full screen (the default window when none was kept).
  int WindowWidth() const;
  int WindowHeight() const;

  /// 0..1 each; the music and the effects each sit under the master volume.
  float MasterVolume() const;
  float MusicVolume() const;
  float EffectsVolume() const;
  void SetMasterVolume(float v) const;
  void SetMusicVolume(float v) const;
  void SetEffectsVolume(float v) const;

  int SubtitleSize() const;
  void SetSubtitleSize(int size) const;
  /// A dark box behind the speakers' lines.
  bool SubtitleBackground() const;
  void SetSubtitleBackground(bool on) const;
  /// The font scale of a subtitle size (1 for normal).
  static float SubtitleScale(int size);

  /// The stored bindings.
  KeyBindings Bindings() const;
  /// Binds, stores and applies; a refused binding changes nothing and says why.
  KeyBindings::Answer BindKey(KeyBindings::Action a, int slot, std::string_view keyName) const;
  KeyBindings::Answer BindPad(KeyBindings::Action a, int slot, std::string_view button) const;
  void ClearKey(KeyBindings::Action a, int slot) const;
  void ClearPad(KeyBindings::Action a, int slot) const;
  void ResetBindings() const;
  /// The action's name in a language (0 English ... 4 German).
  static std::string_view ActionName(KeyBindings::Action a, int language);

 private:
  void ApplyDisplay() const;
  void ApplyAudio() const;
  void ApplySubtitles() const;
  void StoreDisplay() const;
  void Keep(const KeyBindings& b) const;
  Engine& engine_;
};

}  // namespace hb
