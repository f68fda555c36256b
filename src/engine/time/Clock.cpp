#include "engine/time/Clock.hpp"

#include <algorithm>

namespace hb {

void Clock::BeginFrame(double realSeconds) {
  double real = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  unscaledDeltaTime_ = static_cast<float>(real);
  double scaled = real * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  unscaledTime_ += real;
  accumulator_ += scaled;
  ++frame_;
}

int Clock::TakeFixedSteps() {
  // The epsilon keeps exact sums such as six frames of 1/60 s from losing a step to rounding.
  int n = static_cast<int>((accumulator_ + 1e-9) / fixedDeltaTime_);
  if (n > kMaxFixedSteps) {
    n = kMaxFixedSteps;
    accumulator_ = 0;
  } else {
    accumulator_ = std::max(0.0, accumulator_ - n * static_cast<double>(fixedDeltaTime_));
  }
  return n;
}

void Clock::Reset() {
  timeScale_ = 1;
}

}  // namespace hb
