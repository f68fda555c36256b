#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class DialogueManager;
class Text;

/// A hint panel that holds the game still until it is closed: the map tutorial (its text is
/// the dialogue manager's `TutoMap`) and the zone hint's panel (a label of its own). Its close
/// button, or Space, Enter or a controller's A, calls `Exit`.
class TutorialScript : public Component {
 public:
  static void Describe(ComponentInfo<TutorialScript>& info);

  Handle<GameObject> MappaTuto;  ///< the panel removed on closing; this object when left empty
  Handle<Text> Testo;            ///< takes the map tutorial's text; none for a panel with its own
  Handle<DialogueManager> DManager;

  void Start() override;
  void Update() override;
  /// The game goes on and the panel goes.
  void Exit();

 private:
  bool closed_ = false;
};

}  // namespace hb
