#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Clips the drawing and the pointer hits of everything below its object to its rect (the
/// screen-aligned bounds of it, if turned). Masks nest by intersecting.
class RectMask2D final : public Component {
 public:
  static void Describe(ComponentInfo<RectMask2D>& info);
};

}  // namespace hb
