#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioClip;
class AudioSource;
class GameManager;
class Text;

/// The intro's sounds, its way out and its skip button. The pictures' timeline plays the
/// sounds and leaves the intro at the end of the narration. A first tap on the skip button
/// shows the hint for three seconds; a second tap while it shows leaves at once.
class Introsound : public Component {
 public:
  static void Describe(ComponentInfo<Introsound>& info);

  /// The sounds the timeline plays by their index.
  std::vector<AudioClip*> clip;
  /// Plays them; this object's own source when left empty.
  Handle<AudioSource> Source;
  /// The game state: whether the intro was seen before, and the scene change.
  Handle<GameManager> Manager;
  /// The skip state: 0 nothing asked, 1 tapped once (the hint is about to show), 2 the hint
  /// shows and a tap leaves.
  int Timer = 0;
  /// Seconds the skip hint has left on screen.
  float TT = 3;
  /// The skip hint.
  Handle<Text> TestoSalta;

  void Start() override;
  void Update() override;

  /// Plays sound `clips` of the list.
  void Sound1(int clips);
  /// Leaves the intro: on to the first floor the first time it is seen, else to the menu.
  void ChangeLevel();
  /// The skip button (also Space, Enter, Escape and a controller's A or Start).
  void TastoSalta();

 private:
  void ShowHint(bool shown);
};

}  // namespace hb
