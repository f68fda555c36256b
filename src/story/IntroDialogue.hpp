#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class DialogueManager;
class Text;

/// The intro's narrator: a second after the scene starts it begins the narration, shows the
/// narrator's line on its label every frame, and moves the intro's pictures on when the
/// narration (or the pictures' own timeline) asks for the next one.
class IntroDialogue : public Component {
 public:
  static void Describe(ComponentInfo<IntroDialogue>& info);

  /// The scene's dialogue manager, which runs the narration and holds its line.
  Handle<DialogueManager> DManager;
  /// The narration label.
  Handle<hb::Text> Text;
  /// The intro pictures' animator; its bools "1", "2" and "3" move on to the next picture.
  Handle<Animator> Anim;

  void Start() override;
  void Update() override;

  /// Starts the narration.
  void Starting();
  /// Move the pictures on: the scout sets off, the landing, the end.
  void Anim1();
  void Anim2();
  void Anim3();
};

}  // namespace hb
