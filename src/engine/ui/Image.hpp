#pragma once
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// An interface image: a sprite with a colour and a fill amount that shows only part of it,
/// filled from an origin in a direction (health and battery bars). The fill always reads
/// within 0..1, whatever was written.
class Image : public Component {
 public:
  static void Describe(ComponentInfo<Image>& info);

  const Sprite* sprite = nullptr;
  Color color;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: from the left (or bottom); 1: from the right (or top)
  float fillAmount = 1.0f;
  bool raycastTarget = true;

  float FillAmount() const;
  void SetFillAmount(float v);
};

}  // namespace hb
