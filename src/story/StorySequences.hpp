#pragma once
#include <span>
#include <string_view>

#include "story/StorySequence.hpp"

namespace hb {

/// The table of the game's 29 story sequences: who starts each, who speaks, how long each line
/// stays and what happens when it ends.
class StorySequences {
 public:
  static std::span<const StorySequence> All();
  static const StorySequence* ByStarter(std::string_view starter);
  static const StorySequence* ByRoutine(std::string_view routine);
  /// How many lines a sequence speaks in a language's block (pauses, holds and calls take
  /// none; a silent language has none).
  static int LineCount(const StorySequence& s, int language);
};

}  // namespace hb
