#pragma once

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hb::tools {

/// Plays note sequences with instruments: the music and jingle form of a sound recipe.
/// Notes are written as text, e.g. "C4:2 E4 G4:0.5@0.7 r:1 C3+G3+E4:4 |" — pitch (or r for a
/// rest, + joins a chord), then :beats (default 1) and @velocity (default 1); | is ignored.
class Sequencer {
 public:
  using Json = nlohmann::ordered_json;
  using Instruments = std::map<std::string, Json>;

  struct Note {
    double beat = 0.0;            ///< start, in beats from the track start
    double beats = 1.0;           ///< length in beats
    std::vector<double> pitches;  ///< MIDI numbers; empty for a rest
    double velocity = 1.0;
  };

  static std::vector<Note> parseNotes(const std::string& text);
  /// "C4" = 60, "A4" = 69, sharps '#', flats 'b'; throws RecipeError.
  static int parsePitch(const std::string& text);
  static double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

  /// Length in beats of the longest track (including repeats and start offsets).
  static double lengthBeats(const Json& tracks);
  /// Mixes every track of `tracks` into `buffer` (grown as needed) at `tempo` beats a minute.
  static void render(const Json& tracks, double tempo, const Instruments& instruments,
                     double sampleRate, std::vector<float>& buffer);
};

}  // namespace hb::tools
