#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/input/InputEvent.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

/// Writes down the input events a run applied, frame by frame, as a scripted-input file
/// (docs/scripted-input.md), so that `--input` with the same seed replays the run. Positions
/// go into the 1920 x 1080 canvas reference space with every digit a float needs, so a replay
/// on a screen of the same size gets back the very same pixel positions.
class InputRecorder {
 public:
  /// The frame the next events belong to.
  void SetFrame(int64_t frame) { frame_ = frame; }
  /// Adds one event as Input applies it: positions in screen pixels (y down) of a screen of
  /// this size.
  void Add(const InputEvent& e, Vec2 screenSize);
  /// The script so far, one line an event.
  const std::string& Text() const { return text_; }
  /// Events that could not be written (a key name the format cannot hold, such as "#").
  int Skipped() const { return skipped_; }
  /// Writes the header (comment lines, '#' added) and the script to file.tmp beside the file,
  /// then renames it over the file, so a failed write never leaves half a recording; false with
  /// a message naming the file.
  bool Save(const std::filesystem::path& file, const std::string& header, std::string& error) const;

  /// Whether the recording can be written there (its temporary file can be made beside it),
  /// asked before a run so a long game is not recorded into a folder that is not there.
  static bool CanWrite(const std::filesystem::path& file, std::string& error);

  /// One script line for an event ("60 key up Right", "90 touch down 1 300 800"), without
  /// the line end; empty when the event cannot be written.
  static std::string Line(int64_t frame, const InputEvent& e, Vec2 screenSize);

 private:
  int64_t frame_ = 0;
  std::string text_;
  int skipped_ = 0;
};

}  // namespace hb
