#pragma once
#include <chrono>
#include <optional>

namespace hb {

/// What the system knows of this process, for `--bench`: when it started and the most memory
/// it has held. Both are read from /proc; where there is none, the answers are empty.
class ProcessInfo {
 public:
  /// When the kernel started the process, on the steady clock. The kernel keeps it in clock
  /// ticks (10 ms here), rounded down, so times measured from it err long by up to a tick.
  static std::optional<std::chrono::steady_clock::time_point> StartTime();
  /// The peak resident memory (VmHWM), in MiB.
  static std::optional<double> PeakMemoryMiB();
};

}  // namespace hb
