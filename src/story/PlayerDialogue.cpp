#include "story/PlayerDialogue.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"

namespace hb {

namespace {
// The room a subtitle of two rows needs above its anchor, and a margin from the view's edges,
// in world units.
constexpr float kRowsHeight = 1.2f;
constexpr float kMargin = 0.2f;
}  // namespace

void PlayerDialogue::Describe(ComponentInfo<PlayerDialogue>& info) {
  info.field("DialogueTxt", &PlayerDialogue::DialogueTxt);
}

void PlayerDialogue::Start() {
  camera_ = FindObjectOfType<FollowCamera>();
}

void PlayerDialogue::LateUpdate() {
  Text* text = DialogueTxt.Get();
  if (!text) return;
  Transform& label = text->gameObject().transform();
  // The label's own place is on its holder above the player's head.
  label.SetLocalPosition({0, 0, label.LocalPosition().z});
  if (text->text.empty()) return;
  if (!camera_) camera_ = FindObjectOfType<FollowCamera>();  // a camera placed after the player
  FollowCamera* camera = camera_.Get();
  if (!camera) return;
  const Vec2 screen = RectTransformUtility::ScreenSize();
  const float ppu = camera->PixelsPerUnit(screen);
  if (ppu <= 0) return;
  float halfWidth = 3.8f;  // the player's label: 760 px at a hundredth of a unit each
  if (auto* rect = text->gameObject().GetComponent<RectTransform>())
    halfWidth = rect->sizeDelta.x * std::abs(label.LossyScale().x) * 0.5f;
  const Vec2 half{screen.x * 0.5f / ppu, screen.y * 0.5f / ppu};
  const Vec2 centre = camera->ViewCentre();
  const Vec3 at = label.Position();
  // A view narrower than the label leaves it centred on the view.
  const float left = centre.x - half.x + halfWidth + kMargin;
  const float right = centre.x + half.x - halfWidth - kMargin;
  const float x = left <= right ? std::clamp(at.x, left, right) : centre.x;
  const float bottom = centre.y - half.y + kMargin;
  const float top = centre.y + half.y - kRowsHeight - kMargin;
  const float y = bottom <= top ? std::clamp(at.y, bottom, top) : centre.y;
  if (x != at.x || y != at.y) label.SetPosition({x, y, at.z});
}

}  // namespace hb
