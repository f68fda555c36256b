/*
 * Registers no fields, so the mask has no settings in data.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void RectMask2D::Describe(ComponentInfo<RectMask2D>&) {}

}  // namespace hb
