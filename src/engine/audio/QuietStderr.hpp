#pragma once

namespace hb {

/// While alive, the process's standard error goes nowhere. Opening a sound device on a machine
/// without one makes the system's sound libraries print a screenful of errors; the game says it
/// in one line of its own instead.
class QuietStderr {
 public:
  explicit QuietStderr(bool enabled = true);
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real stderr while silenced
};

}  // namespace hb
