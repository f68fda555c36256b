#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Text;

/// Holds the label above the player in which his subtitles show.
class PlayerDialogue : public Component {
 public:
  static void Describe(ComponentInfo<PlayerDialogue>& info);
  Handle<Text> DialogueTxt;
};

}  // namespace hb
