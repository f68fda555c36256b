/*
 * Applies the player's subtitle settings to a Text and keeps a padded box behind it. Start reads
 * the settings and hands them to Use, which sets the font size, stores whether a box is wanted and
 * runs LateUpdate at once. LateUpdate shows or hides the box, then sizes and places it from the
 * label's present state. Two things are remembered between calls: the label's unscaled font size,
 * taken the first time Use finds a label, and the last layout together with the text and size it
 * was made from, so an unchanged line is not measured again.
 */
#include "story/SubtitleStyle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "game/GameSettings.hpp"

namespace hb {

void SubtitleStyle::Describe(ComponentInfo<SubtitleStyle>& info) {
  // The quoted names are separate from the C++ members, so renaming a member leaves the described
  // name as it was. The private state (base size, backdrop choice, last layout) is not described
  // here; it is rebuilt while the component runs.
  info.field("Label", &SubtitleStyle::Label)
      .field("Sfondo", &SubtitleStyle::Sfondo)
      .field("Margine", &SubtitleStyle::Margine);
}

void SubtitleStyle::Start() {
  // A label that is already set wins; the Text on this object is only the fallback.
  if (!Label) Label = GetComponent<Text>();
  GameSettings settings(Engine::Current());
  Use(GameSettings::SubtitleScale(settings.SubtitleSize()), settings.SubtitleBackground());
}

// Scaling starts from the stored base size, never from the current one, so repeated calls do not
// pile up: with a base of 30, a scale of 1.5 gives 45, and a later scale of 1 gives 30 again.
void SubtitleStyle::Use(float scale, bool backdrop) {
  Text* label = Label.Get();
  // Without a label nothing is stored, the backdrop choice included, so a later call has to bring
  // both values again.
  if (!label) return;
  // 0 means "not captured yet". This must run before fontSize is written below, or the base would
  // be a size that is already scaled.
  if (baseSize_ == 0) baseSize_ = label->fontSize;
  // Rounds to the nearest whole size and keeps at least 1: a base of 15 at 0.9 is 13.5 and becomes
  // 14, while a tiny scale cannot bring the letters down to 0.
  label->fontSize = std::max(1, static_cast<int>(std::lround(baseSize_ * scale)));
  backdrop_ = backdrop;
  // Brings the box in line with the new size and choice at once instead of waiting for the next
  // LateUpdate.
  LateUpdate();
}

void SubtitleStyle::LateUpdate() {
  RectTransform* box = Sfondo.Get();
  Text* label = Label.Get();
  if (!box || !label) return;
  // All three must hold: a box was asked for, there is a line to cover, and the label is itself
  // active through all its parents. The last matters because the box is switched on its own and
  // may not sit under the same parent as the label.
  bool show = backdrop_ && !label->text.empty() && label->gameObject().ActiveInHierarchy();
  // SetActive is called only on a real change, not on each pass.
  if (box->gameObject().ActiveSelf() != show) box->gameObject().SetActive(show);
  // The stored layout is left alone while the box is hidden, so the same line shown again at the
  // same size reuses it.
  if (!show) return;
  // The box covers the line as it wraps inside the label's width; laid out again only when
  // the line or the size changes.
  if (label->text != laidText_ || label->fontSize != laidSize_) {
    // The request copies the label's own font, size, spacing and wrap width, so the measured lines
    // break as the label's do. The first line shown always gets here: laidText_ starts empty, and
    // an empty text has already returned above.
    auto* rect = label->gameObject().GetComponent<RectTransform>();
    TextLayout::Request req;
    req.fontFile = FontLibrary::FileFor(static_cast<int>(label->fontStyle));
    // fontSize is a public field that can be set without going through Use, so the minimum of 1 is
    // applied here again.
    req.pixelSize = std::max(1, label->fontSize);
    req.text = label->text;
    req.wrap = true;
    // The label's sizeDelta.x is taken as its width; 760 stands in when the label has no
    // RectTransform.
    req.maxWidth = rect ? rect->sizeDelta.x : 760.0f;
    req.lineSpacing = label->lineSpacing;
    TextLayout::Result r = TextLayout::Lay(req);
    // The height comes from the number of lines after wrapping, so a line that breaks in two gets
    // a taller box.
    laid_ = {r.width, r.HeightOf(r.lines.size())};
    // Text and size are stored together with the result they belong to; leaving either out would
    // make the test above lay the line out again on each pass.
    laidText_ = label->text;
    laidSize_ = label->fontSize;
  }
  // The margin counts twice on each axis, once per side: a line of 400 by 60 with a margin of 14
  // gives a box of 428 by 88. This is set on each pass, so a changed Margine takes effect without
  // a new layout.
  box->sizeDelta = {laid_.x + 2 * Margine, laid_.y + 2 * Margine};
  // The box stands where the label is, also when the label was moved to stay in view.
  const Transform& at = label->transform();
  Transform& boxAt = box->transform();
  // Local positions can be carried over only between children of the same parent, where they share
  // one coordinate space.
  if (boxAt.Parent() == at.Parent()) {
    const Vec3 p = at.LocalPosition();
    const float s = at.LocalScale().y;
    // The margin is multiplied by the label's vertical scale, because the position is in the
    // parent's units: a margin of 14 at scale 0.5 lowers the box by 7. The box keeps its own z, so
    // following the label does not change its depth.
    boxAt.SetLocalPosition({p.x, p.y - Margine * s, boxAt.LocalPosition().z});
  } else {
    // Under another parent the label's local position means nothing for the box, so it gets a
    // fixed place one margin below its anchor.
    box->anchoredPosition = {0, -Margine};
  }
}

}  // namespace hb
