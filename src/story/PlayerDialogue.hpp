#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class FollowCamera;
class Text;

/// Holds the label above the player in which his subtitles show. While a line shows, the label
/// is kept inside the camera's view: when a camera cut looks away from the player (to the first
/// zombie, to someone he talks to), what he says still reads at the view's edge.
class PlayerDialogue : public Component {
 public:
  static void Describe(ComponentInfo<PlayerDialogue>& info);
  Handle<Text> DialogueTxt;

  void Start() override;
  void LateUpdate() override;

 private:
  Handle<FollowCamera> camera_;
};

}  // namespace hb
