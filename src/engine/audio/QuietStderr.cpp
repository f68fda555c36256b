/*
 * Points standard error at /dev/null, keeping a duplicate descriptor from which the destructor
 * restores it.
 */
#include "engine/audio/QuietStderr.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace hb {

QuietStderr::QuietStderr(bool enabled) {
  if (!enabled) return;
  std::fflush(stderr);
  int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0 && dup2(sink, STDERR_FILENO) < 0) {
    close(saved_);
    // Back to -1, so the destructor restores nothing.
    saved_ = -1;
  }
  close(sink);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Flushed before the switch back, so text buffered while silenced is dropped too.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace hb
