#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Text;
class RectTransform;

/// A speaker's line label as the player set the subtitles: its letters scaled from the size
/// the template gives them, and, when asked for, a dark box (`Sfondo`, drawn under the label)
/// fitted around the line, shown only while there is a line.
class SubtitleStyle final : public Component {
 public:
  static void Describe(ComponentInfo<SubtitleStyle>& info);

  /// The label (default: the Text on this object).
  Handle<Text> Label;
  /// The box behind the line; may be absent.
  Handle<RectTransform> Sfondo;
  /// Room around the line inside the box, in canvas units.
  float Margine = 14;

  void Start() override;
  void LateUpdate() override;
  /// Scales the letters and turns the box on or off (the settings call it on every change).
  void Use(float scale, bool backdrop);

 private:
  int baseSize_ = 0;
  bool backdrop_ = false;
  std::string laidText_;
  int laidSize_ = 0;
  Vec2 laid_;  // the laid-out line's size in canvas units
};

}  // namespace hb
