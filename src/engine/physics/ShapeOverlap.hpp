#pragma once

#include <box2d/box2d.h>

namespace hb {

/// Whether two shapes overlap, as b2TestOverlap rates it (skins within ten epsilons), worked out
/// directly for a circle against a circle or a polygon: the pairs the contact tracker checks by
/// the thousand (a stopped shot against what it hit, a zone around each zombie). Other pairs go
/// to b2TestOverlap.
class ShapeOverlap {
 public:
  static bool Test(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb);
};

}  // namespace hb
