#pragma once
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

class RenderBackend;
class RectTransform;
class CanvasView;

/// Something an interface draws inside its rect transform: an image or a text. Drawn after
/// the world, parents before children; with raycastTarget it also catches pointers (even at
/// zero alpha, so an invisible image can be a touch area).
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  /// A run-time colour multiplied over color when drawn (buttons tint their target graphic by
  /// state with it, leaving the data's colour alone). Not data.
  Color tint;

  /// The rect transform on the same object; null when it has none (then nothing is drawn).
  RectTransform* rectTransform() const;
  /// Draws through the canvas's view; alpha is the product of the CanvasGroups above.
  virtual void Draw(RenderBackend& backend, const CanvasView& view, float alpha) = 0;
  /// Whether a point in the graphic's local space (relative to the pivot) hits it.
  virtual bool HitLocal(Vec2 local) const;
  /// color times tint times alpha.
  Color DrawColor(float alpha) const;
};

}  // namespace hb
