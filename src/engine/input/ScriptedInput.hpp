#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputEvent.hpp"

namespace hb {

/// Timed input events from a text file, one per line ("60 key up Right", "90 touch down 1 300
/// 800" with canvas positions in the 1920 x 1080 reference space), fed into the same path as
/// real input. '#' starts a comment.
class ScriptedInput {
 public:
  /// Parses a script; on a bad line returns false with a message naming file and line.
  bool Parse(const std::string& text, const std::string& fileName, std::string& error);
  bool Load(const std::filesystem::path& file, std::string& error);

  struct Timed {
    int64_t frame;
    InputEvent event;
    bool canvasPosition;  // the position is in reference canvas space, not screen pixels
  };
  /// The events of one frame, in file order.
  std::vector<InputEvent> EventsFor(int64_t frame, float screenWidth, float screenHeight) const;
  const std::vector<Timed>& Events() const { return events_; }
  int64_t LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<Timed> events_;
};

}  // namespace hb
