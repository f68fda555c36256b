#pragma once
#include <string>

#include "engine/data/LoadContext.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

/// Checks for fields whose type allows values the engine cannot use (a negative radius, an option
/// number no option has), declared with the field: `.field("radius", &C::radius,
/// &FieldChecks::NonNegative)`. Each fails through the load context, so the message names file,
/// object, component and field.
class FieldChecks {
 public:
  /// 0 or more.
  static void NonNegative(const float& value, LoadContext& ctx);
  /// Both parts 0 or more (a size).
  static void NonNegativeSize(const Vec2& value, LoadContext& ctx);
  /// An option from First to Last (an enumeration stored as its number).
  template <class E, E First, E Last>
  static void Option(const E& value, LoadContext& ctx) {
    const int v = static_cast<int>(value);
    if (v < static_cast<int>(First) || v > static_cast<int>(Last))
      ctx.Fail("no option " + std::to_string(v) +
               " (options: " + std::to_string(static_cast<int>(First)) + " to " +
               std::to_string(static_cast<int>(Last)) + ")");
  }
};

}  // namespace hb
