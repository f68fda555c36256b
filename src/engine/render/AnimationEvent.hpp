#pragma once
#include <string>

#include "engine/core/OpArg.hpp"

namespace hb {

/// An event at a clip time that calls a named operation, with its argument, on every component
/// of the animated object that has one of that name ("the hit lands on frame 3").
struct AnimationEvent {
  float time = 0;  // seconds from the start of the clip
  std::string function;
  OpArg arg;
};

}  // namespace hb
