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

  /// The canvas reference space that positions in a script are in.
  static constexpr double kCanvasWidth = 1920.0;
  static constexpr double kCanvasHeight = 1080.0;

  struct Timed {
    int64_t frame;
    InputEvent event;
    bool canvasPosition;  // the position is in reference canvas space, not screen pixels
    /// The canvas position as written, kept in double so that a recorded position comes back
    /// to the very float it was on a screen of the recording's size.
    double canvasX = 0, canvasY = 0;
  };
  /// The events of one frame, in file order.
  std::vector<InputEvent> EventsFor(int64_t frame, float screenWidth, float screenHeight) const;
  const std::vector<Timed>& Events() const { return events_; }
  int64_t LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<Timed> events_;
};

}  // namespace hb
