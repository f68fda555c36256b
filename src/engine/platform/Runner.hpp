#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputRecorder.hpp"
#include "engine/input/ScriptedInput.hpp"

namespace hb {

class Engine;
class Input;
class RenderBackend;
class Scene;

/// The main loop, the same for the window and for headless runs: input (platform events and
/// scripted input) -> the scene's frame -> audio -> render -> removals -> scene switch -> store
/// flush when due. Headless runs use exact 1/60 s frames; so do window runs that replay or record
/// input, paced to the clock, so that a replay steps exactly as the run it replays.
class Runner {
 public:
  struct Options {
    int64_t frames = 0;  // 0: until quit
    bool headless = true;
    std::string inputFile;
    std::string dumpFile;
    std::string screenshotFile;
    /// Where to write what the run's input did (--record); empty: nowhere.
    std::string recordFile;
    /// Comment lines at the top of the recording (how the run was started).
    std::string recordNote;
    bool bench = false;
    /// When the window first showed a frame, if that was before the loop (for --bench).
    std::optional<std::chrono::steady_clock::time_point> firstShown;
  };
  struct Platform {
    /// Feeds this frame's events into input; sets the screen size.
    std::function<void(Input&)> poll;
    /// The window's backend, or null when headless.
    RenderBackend* window = nullptr;
    /// Makes an off-screen backend for a headless screenshot (may be empty).
    std::function<std::unique_ptr<RenderBackend>()> offscreen;
    /// Real seconds since the last call (window runs).
    std::function<double()> frameSeconds;
  };

  Runner(Engine& engine, Options options, Platform platform);
  /// Runs the loop on the engine's running scene; returns the process exit code.
  int Run();
  /// One frame (exposed for tests and benchmarks).
  void Frame(double seconds);
  /// Reads the input script of the options (Run does it first); false with the error logged.
  bool LoadInput();
  int64_t FramesRun() const { return frame_; }
  const std::vector<double>& FrameTimesMs() const { return frameMs_; }
  /// Each scene change of the run, in ms: the background build, the switch and the new
  /// scene's first frame.
  const std::vector<double>& SceneChangesMs() const { return sceneChangesMs_; }

 private:
  bool Finish();
  /// The seconds the next frame simulates; in a window it also keeps scripted and recorded
  /// runs at real speed.
  double NextFrameSeconds();
  bool SaveRecording();
  /// Notes the first presented frame and the first one with a control that takes a press.
  void NoteStartFrames(const Scene& scene);
  /// Whether the scene shows a control that takes input (an interactable button or slider).
  static bool TakesInput(const Scene& scene);
  Engine& engine_;
  Options options_;
  Platform platform_;
  ScriptedInput script_;
  InputRecorder recorder_;
  double lag_ = 0;  // simulated minus real seconds of a paced window run
  int64_t frame_ = 0;
  std::vector<double> frameMs_;
  std::vector<double> sceneChangesMs_;
  double changeMs_ = 0;
  bool firstFrameOfNewScene_ = false;
  std::optional<std::chrono::steady_clock::time_point> processStart_;
  std::optional<double> firstFrameMs_;  // process start to the first presented frame
  std::optional<double> menuReadyMs_;   // to the first presented frame that takes input
  static double MsSince(std::chrono::steady_clock::time_point t);
};

}  // namespace hb
