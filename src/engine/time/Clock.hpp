#pragma once
#include <cstdint>

namespace hb {

/// The one clock of the game: scaled and unscaled frame time, the fixed step and its
/// accumulator. Timers, delayed calls and sequences read only this, so pause and slow motion
/// work everywhere.
class Clock {
 public:
  /// Starts a frame that took realSeconds of real time (capped so a stall never spirals).
  void BeginFrame(double realSeconds);
  /// How many fixed steps this frame runs (zero or more), taken from the accumulator.
  int TakeFixedSteps();

  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  int64_t FrameCount() const { return frame_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  void SetInFixedStep(bool in) { inFixedStep_ = in; }
  bool InFixedStep() const { return inFixedStep_; }
  /// Back to a fresh start (time scale 1); the fixed step stays.
  void Reset();

  static constexpr double kMaxFrameSeconds = 0.1;
  static constexpr int kMaxFixedSteps = 8;

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, accumulator_ = 0;
  int64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace hb
