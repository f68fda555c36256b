#include "story/SubtitleStyle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameSettings.hpp"

namespace hb {

void SubtitleStyle::Describe(ComponentInfo<SubtitleStyle>& info) {
  info.field("Label", &SubtitleStyle::Label)
      .field("Sfondo", &SubtitleStyle::Sfondo)
      .field("Margine", &SubtitleStyle::Margine);
}

void SubtitleStyle::Start() {
  if (!Label) Label = GetComponent<Text>();
  GameSettings settings(Engine::Current());
  Use(GameSettings::SubtitleScale(settings.SubtitleSize()), settings.SubtitleBackground());
}

void SubtitleStyle::Use(float scale, bool backdrop) {
  Text* label = Label.Get();
  if (!label) return;
  if (baseSize_ == 0) baseSize_ = label->fontSize;
  label->fontSize = std::max(1, static_cast<int>(std::lround(baseSize_ * scale)));
  backdrop_ = backdrop;
  LateUpdate();
}

void SubtitleStyle::LateUpdate() {
  RectTransform* box = Sfondo.Get();
  Text* label = Label.Get();
  if (!box || !label) return;
  bool show = backdrop_ && !label->text.empty() && label->gameObject().ActiveInHierarchy();
  if (box->gameObject().ActiveSelf() != show) box->gameObject().SetActive(show);
  if (!show) return;
  // The line wraps inside the label's width; the box covers the lines it takes.
  auto* rect = label->gameObject().GetComponent<RectTransform>();
  float width = rect ? rect->sizeDelta.x : 760.0f;
  Vec2 one = label->PreferredSize();
  float lines = std::max(1.0f, std::ceil(one.x / std::max(width, 1.0f)));
  float w = std::min(one.x, width);
  float h = lines > 1 ? one.y * lines : one.y;
  box->sizeDelta = {w + 2 * Margine, h + 2 * Margine};
  box->anchoredPosition = {0, -Margine};
}

}  // namespace hb
