#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "story/StoryStep.hpp"

namespace hb {

struct StoryLines;

/// One scripted story sequence: the starter that the story's triggers and characters call, the
/// timed routine it launches, the steps of its block and the closing actions after them. The
/// lines themselves are in each language's texts; `lines` picks this sequence's array.
struct StorySequence {
  std::string_view starter, routine;
  bool idleOff = true;   // the starter switches the idle remarks off
  bool freezes = false;  // the starter holds the player once the first step has run
  std::span<const StoryStep> steps;
  /// A sequence with variants draws one when it starts and speaks only that one; its lines
  /// are the variants' lines one after the other.
  std::span<const std::span<const StoryStep>> variants;
  std::span<const StoryStep> closing;
  std::span<const std::string_view> (*lines)(const StoryLines&) = nullptr;
  uint8_t silentIn = 0;  // languages with no lines: the closing actions run at once
  /// Slots emptied at the end of the block, by speaker bit; all the sequence used by default.
  uint8_t clearAtEnd = 0xff;
  bool idleAtEnd = true;  // idle remarks allowed again at the end of the block
};

constexpr uint8_t SpeakerBit(Speaker s) {
  return static_cast<uint8_t>(1u << static_cast<int>(s));
}

}  // namespace hb
