/*
 * Range checks run on a field's value after it is read, failing through the load context; zero
 * passes.
 */
#include "engine/data/FieldChecks.hpp"

namespace hb {

void FieldChecks::NonNegative(const float& value, LoadContext& ctx) {
  if (value < 0) ctx.Expected("a number of 0 or more", value);
}

void FieldChecks::NonNegativeSize(const Vec2& value, LoadContext& ctx) {
  if (value.x < 0 || value.y < 0)
    ctx.Expected("a size of 0 or more", Json::array({value.x, value.y}));
}

}  // namespace hb
