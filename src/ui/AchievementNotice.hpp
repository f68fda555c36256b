#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class RectTransform;
class Text;

/// The small banner that says an achievement was unlocked: a heading and the achievement's name
/// in the game's language. Its animation fades it in and out and then removes it.
class AchievementNotice : public Component {
 public:
  static void Describe(ComponentInfo<AchievementNotice>& info);

  Handle<Text> Titolo;             // "Achievement unlocked"
  Handle<Text> Nome;               // the achievement's name
  Handle<RectTransform> Pannello;  // the banner, moved a row for each notice still showing
  float Riga = -118;               // canvas units from one stacked notice to the next (down)

  /// Fills the texts for the report's achievement ("TroveoPrimoOmicidio"); row 0 is the first.
  void Show(int language, std::string_view report, int row = 0);
};

}  // namespace hb
