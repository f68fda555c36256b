#pragma once
#include "engine/math/Color.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiRect.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// An interface image: a sprite (or, with none, a plain colour) stretched over its rect,
/// tinted by its colour, with a fill amount that shows only part of it, filled from an origin
/// in a direction (health and battery bars, round cooldown dials). The fill always reads
/// within 0..1, whatever was written.
class Image final : public Graphic {
 public:
  static void Describe(ComponentInfo<Image>& info);

  const Sprite* sprite = nullptr;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
  /// top. Radial360: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  /// Radial360 only: the sweep runs clockwise from its origin.
  bool fillClockwise = true;
  /// Keeps the sprite's shape inside the rect (fitted, placed by the pivot) instead of
  /// stretching it.
  bool preserveAspect = false;

  float FillAmount() const;
  void SetFillAmount(float v);

  /// The rect the image covers in local units: the whole rect, or the fitted one when
  /// preserving the sprite's aspect.
  UiRect DrawnRect() const;
  void Draw(RenderBackend& backend, const CanvasView& view, float alpha) override;
};

}  // namespace hb
