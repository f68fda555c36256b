#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hb {

/// The options of `hullbreach [--scene NAME] [--headless] [--frames N] [--seed N] [--input FILE]
/// [--store DIR] [--dump FILE] [--screenshot FILE] [--record FILE] [--bench] [--lang N]
/// [--continue]`.
struct CommandLine {
  std::string scene;
  bool headless = false;
  int64_t frames = 0;  // 0: run until quit (windowed) — headless runs need a count
  uint64_t seed = 1;
  std::string input;
  std::string store;
  std::string dump;
  std::string screenshot;
  std::string record;
  bool bench = false;
  std::optional<int> lang;
  /// Continue the saved floor from the save slot, as the menu's continue button does.
  bool continueGame = false;
  bool help = false;

  /// Parses argv; on a bad option returns false with a message.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace hb
