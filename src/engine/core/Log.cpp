/*
 * Sends each log line to the installed sink or, without one, to stderr, and remembers which keys
 * were already seen, all in one shared state made on first use.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace hb {
namespace {

struct LogState {
  Log::Sink sink;
  std::unordered_set<std::string> seen;
  bool quiet = false;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  LogState& s = State();
  // A sink receives every level, even Info while quiet; the quiet flag only filters stderr.
  if (s.sink) {
    s.sink(level, line);
    return;
  }
  if (s.quiet && level == Level::Info) return;
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warn ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(State().sink);
  State().sink = std::move(sink);
  return old;
}

bool Log::FirstTime(std::string_view key) {
  return State().seen.emplace(key).second;
}
void Log::ResetOnce() {
  State().seen.clear();
}
void Log::SetQuiet(bool quiet) {
  State().quiet = quiet;
}

}  // namespace hb
