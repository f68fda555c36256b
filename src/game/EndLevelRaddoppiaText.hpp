#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class EndLevelScript;
class Text;

/// The level-end screen's label of the advert bonus: Selected (called by the screen, here by
/// the bonus button's pop-in) lights its highlight and shows "+" and the bonus.
class EndLevelRaddoppiaText : public Component {
 public:
  static void Describe(ComponentInfo<EndLevelRaddoppiaText>& info);

  Handle<Text> Texto;
  /// The screen, found at start.
  Handle<EndLevelScript> endscript;
  /// Hidden at start, shown by Selected.
  Handle<GameObject> ButtonActive;

  void Start() override;
  void Selected();
};

}  // namespace hb
