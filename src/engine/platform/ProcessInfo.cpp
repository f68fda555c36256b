/*
 * Reads two figures from the text files in /proc and gives an empty answer when a file, a field or
 * a clock cannot be read. The start time is worked out as an age and taken off the steady clock,
 * because the two clocks need not share a zero.
 */
#include "engine/platform/ProcessInfo.hpp"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace hb {

std::optional<std::chrono::steady_clock::time_point> ProcessInfo::StartTime() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name (field 2) may hold spaces and brackets: count fields after its last ')'.
  size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  // Fields 3 (state) to 21 come first; field 22 is the start, in ticks since boot.
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long startTicks = 0;
  long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (!(fields >> startTicks) || ticksPerSecond <= 0) return std::nullopt;
  timespec boot{};
  if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return std::nullopt;
  auto steadyNow = std::chrono::steady_clock::now();
  // With 500 s since boot and a start at tick 49800, at 100 ticks a second, the age is 500 - 498 =
  // 2 s.
  double age = static_cast<double>(boot.tv_sec) + 1e-9 * static_cast<double>(boot.tv_nsec) -
               static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
  return steadyNow - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(age));
}

std::optional<double> ProcessInfo::PeakMemoryMiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    // Skips the six characters of the label; reading stops before the unit, so "204800 kB" gives
    // 200 MiB.
    std::istringstream value(line.substr(6));
    double kib = 0;
    if (value >> kib) return kib / 1024.0;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace hb
