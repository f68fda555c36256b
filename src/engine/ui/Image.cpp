#include "engine/ui/Image.hpp"

#include <cmath>

#include "engine/data/ComponentInfo.hpp"
#include "engine/math/Mathf.hpp"

namespace hb {

void Image::Describe(ComponentInfo<Image>& info) {
  info.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("raycastTarget", &Image::raycastTarget);
}

float Image::FillAmount() const {
  return std::isnan(fillAmount) ? 0.0f : mathf::Clamp01(fillAmount);
}
void Image::SetFillAmount(float v) {
  fillAmount = std::isnan(v) ? 0.0f : mathf::Clamp01(v);
}

}  // namespace hb
