/*
 * Gives graphics a shared hit test, which fails without a rect transform on the object, and a draw
 * colour whose alpha alone takes the group fade.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hb {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

bool Graphic::HitLocal(Vec2 local) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->Rect().Contains(local);
}

Color Graphic::DrawColor(float alpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

}  // namespace hb
