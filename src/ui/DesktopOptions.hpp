#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
struct AudioClip;
class Button;
class Slider;
class Text;

/// The options' desktop page: window or full screen, the music and effects volumes, the
/// subtitles' size and background, and the bindings of every action (two keys, two controller
/// buttons). A slot is bound by clicking it and pressing a key or a controller button; Escape
/// gives up. Every change goes through GameSettings, so it is stored and works at once.
class DesktopOptions : public Component {
 public:
  static void Describe(ComponentInfo<DesktopOptions>& info);

  /// The options' button that opens the page, and the page's own close.
  Handle<Button> OpenButton, CloseButton;
  /// The page's animator ("on").
  Handle<Animator> Page;
  Handle<Button> FullscreenButton, BackdropButton, ResetButton;
  Handle<Text> FullscreenValue, BackdropValue;
  Handle<Slider> MusicSlider, EffectsSlider;
  /// Small, normal, large; the chosen one's label is gold.
  std::vector<Handle<Button>> SizeButtons;
  std::vector<Handle<Text>> SizeLabels;
  /// The actions' names, one a row.
  std::vector<Handle<Text>> ActionLabels;
  /// Four slots a row, row after row: key 1, key 2, controller button 1, controller button 2.
  std::vector<Handle<Button>> Slots;
  std::vector<Handle<Text>> SlotLabels;
  /// What the bindings list has to say: press a key, a refused binding.
  Handle<Text> Status;
  /// The page's sounds, on the menu's own source: a click for every press, a chime when a key
  /// is taken, the refusal when it is not.
  Handle<AudioSource> Sources;
  AudioClip* Clic = nullptr;
  AudioClip* Preso = nullptr;
  AudioClip* Rifiuto = nullptr;
  /// The slot waiting for a key or button, -1 none.
  int listening = -1;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Open();
  void Close();
  void ToggleFullscreen();
  void ToggleBackdrop();
  void SetSubtitleSize(int size);
  void ResetBindings();
  /// Starts waiting for a key (slots 0 and 1 of a row) or a controller button (2 and 3).
  void Listen(int slot);
  /// Writes every value and label the page shows from the stored settings.
  void Refresh();

 private:
  void Bound(bool ok, int heldBy, bool unknown);
  void Play(AudioClip* clip);
  void TakeKey();
  /// While a slot waits, keys and buttons are its own: the menu's keys stand still.
  void HoldMenuKeys();
  int64_t listenFrame_ = -1;  // the frame the wait began: its own key is not the answer
  int Language() const;
};

}  // namespace hb
