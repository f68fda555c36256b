/*
 * Drives the engine frame by frame. Run checks the options, then alternates NextFrameSeconds and
 * Frame until the frame count is reached or a quit is requested, and Finish writes the recording,
 * screenshot, state dump, store and timings. The counter frame_ ties these together: scripted
 * events are looked up by it, the recorder is told it, and the dump and the recording's header
 * state it. Run returns 2 when the run could not start, 1 when an output failed and 0 otherwise.
 */
#include "engine/platform/Runner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <thread>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/StateDump.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Display.hpp"
#include "engine/platform/ProcessInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Selectable.hpp"

namespace hb {

Runner::Runner(Engine& engine, Options options, Platform platform)
    : engine_(engine), options_(std::move(options)), platform_(std::move(platform)) {}

// Input is gathered before the scene's first step, so all the steps of a frame work from it. Scene
// changes wait for AfterFrame, once the scene has ended its frame, so no scene is replaced halfway
// through its steps.
void Runner::Frame(double seconds) {
  auto frameStart = std::chrono::steady_clock::now();
  Input& input = engine_.input();
  input.BeginFrame();
  recorder_.SetFrame(frame_);
  if (platform_.poll) platform_.poll(input);
  Vec2 screen = input.ScreenSize();
  // Scripted events are added to what the platform polled and chosen by frame number, not by time,
  // so a slow machine gets them in the same frames.
  for (const InputEvent& e : script_.EventsFor(frame_, screen.x, screen.y)) input.Apply(e);
  engine_.display().HandleKeys(input);

  Clock& clock = engine_.clock();
  clock.BeginFrame(seconds);
  if (Scene* scene = engine_.ActiveScene()) {
    engine_.scenes().SetInFrame(true);
    scene->BeginFrame();
    scene->FixedStep();
    scene->UpdateStep();
    scene->TimerStep();
    scene->AnimateStep();
    scene->LateStep();
    // The listener stands where the camera is, after the late updates moved it.
    if (FollowCamera* camera = scene->render().MainCamera())
      engine_.audio().SetListener(camera->transform().Position().xy());
    else
      engine_.audio().ClearListener();
    engine_.audio().Tick(clock.UnscaledDeltaTime());
    if (platform_.window) {
      scene->render().Render(*platform_.window);
      if (options_.bench) NoteStartFrames(*scene);
    }
    scene->EndFrame();
    engine_.scenes().SetInFrame(false);
  }
  // A scene change costs the background build, the switch (the old scene torn down, the new
  // one woken) and the new scene's first frame; the old scene's frames in between do not count.
  bool loading = engine_.scenes().Pending() != nullptr;
  auto afterStart = std::chrono::steady_clock::now();
  bool changed = engine_.scenes().AfterFrame();
  // Adds up over the frames of one change: three frames with 4 ms of loading, a switch of 30 ms
  // and a first frame of 20 ms are reported as 62 ms.
  if (loading || changed) changeMs_ += MsSince(afterStart);
  Store& store = engine_.store();
  if (input.FocusLostThisFrame())
    store.Flush();  // the app may be killed in the background
  else
    store.FlushIfDue(clock.UnscaledTime());
  // Tested before the flag is set below, so the frame that made the switch is not taken for the
  // new scene's first one.
  if (firstFrameOfNewScene_) {
    firstFrameOfNewScene_ = false;
    sceneChangesMs_.push_back(changeMs_ + MsSince(frameStart));
    changeMs_ = 0;
  }
  if (changed) firstFrameOfNewScene_ = true;
  if (!loading && !changed) changeMs_ = 0;  // a load that failed costs nothing to report
  ++frame_;
}

bool Runner::TakesInput(const Scene& scene) {
  for (const Selectable* s : scene.FindObjectsOfType<Selectable>())
    if (s->IsActiveAndEnabled() && s->IsInteractable()) return true;
  return false;
}

// Notes each of the two times once, the first time its condition holds; after that the search for
// something to press is skipped as well. Without a known process start both stay empty, and Finish
// leaves their lines out.
void Runner::NoteStartFrames(const Scene& scene) {
  if (!processStart_) return;
  if (!firstFrameMs_) {
    // The window may have shown its backdrop before the loop began.
    auto shown = options_.firstShown.value_or(std::chrono::steady_clock::now());
    firstFrameMs_ = std::chrono::duration<double, std::milli>(shown - *processStart_).count();
  }
  if (!menuReadyMs_ && TakesInput(scene)) menuReadyMs_ = MsSince(*processStart_);
}

double Runner::MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

bool Runner::LoadInput() {
  if (options_.inputFile.empty()) return true;
  std::string error;
  if (!script_.Load(options_.inputFile, error)) {
    Log::Error(error);
    return false;
  }
  return true;
}

double Runner::NextFrameSeconds() {
  constexpr double kFrame = 1.0 / 60.0;
  if (options_.headless || !platform_.frameSeconds) return kFrame;
  double real = platform_.frameSeconds();
  if (options_.inputFile.empty() && options_.recordFile.empty()) return real;
  // A replay must step as its recording did, so both take exact frames; the wait keeps them at
  // real speed on a fast screen, and a slow machine plays slower rather than differently.
  lag_ = std::clamp(lag_ + kFrame - real, -0.25, 0.25);
  if (lag_ > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(lag_));
  return kFrame;
}

// The input file, the frame count and the recording's path are checked before the first frame, so
// a run that cannot do its job ends at once.
int Runner::Run() {
  if (!LoadInput()) return 2;
  if (options_.headless && options_.frames <= 0) {
    Log::Error("a headless run needs --frames N");
    return 2;
  }
  if (!options_.recordFile.empty()) {
    std::string error;
    if (!InputRecorder::CanWrite(options_.recordFile, error)) {
      Log::Error("record: ", error);
      return 2;
    }
    engine_.input().SetRecorder(&recorder_);
  }
  using Clock = std::chrono::steady_clock;
  if (options_.bench) processStart_ = ProcessInfo::StartTime();
  while (options_.frames <= 0 || frame_ < options_.frames) {
    double dt = NextFrameSeconds();
    // Started after NextFrameSeconds, so its sleep does not count in the frame times.
    auto t0 = Clock::now();
    Frame(dt);
    auto t1 = Clock::now();
    if (options_.bench)
      frameMs_.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    // Asked after the frame, so the frame in which the quit came is finished and counted.
    if (engine_.input().QuitRequested()) break;
  }
  // recorder_ belongs to this object while the engine is only referenced, so the pointer must not
  // stay behind in the input.
  engine_.input().SetRecorder(nullptr);
  return Finish() ? 0 : 1;
}

bool Runner::SaveRecording() {
  if (options_.recordFile.empty()) return true;
  Vec2 screen = engine_.input().ScreenSize();
  std::string header = options_.recordNote;
  if (!header.empty() && header.back() != '\n') header += '\n';
  // Adds a line such as "600 frames on a 1280 x 720 screen" below the note. The size is worth
  // keeping because playback hands the screen's size to the script.
  header += std::to_string(frame_) + " frames on a " + std::to_string(static_cast<int>(screen.x)) +
            " x " + std::to_string(static_cast<int>(screen.y)) + " screen";
  std::string error;
  if (!recorder_.Save(options_.recordFile, header, error)) {
    Log::Error("record: ", error);
    return false;
  }
  return true;
}

// A failed output does not stop the ones after it: each is still tried, and ok remembers the
// failure for the exit code.
bool Runner::Finish() {
  bool ok = SaveRecording();
  Scene* scene = engine_.ActiveScene();
  if (!options_.screenshotFile.empty() && scene) {
    std::unique_ptr<RenderBackend> offscreen;
    RenderBackend* backend = platform_.window;
    // The window's renderer is preferred; an offscreen one is made only when there is none, and
    // offscreen keeps it alive until the picture is saved.
    if (!backend && platform_.offscreen) {
      offscreen = platform_.offscreen();
      backend = offscreen.get();
    }
    std::string error;
    if (!backend) {
      Log::Error("no renderer for the screenshot");
      ok = false;
    } else {
      // Drawn again for the picture, as a renderer made just now has drawn nothing yet.
      scene->render().Render(*backend);
      if (!backend->SaveScreenshot(options_.screenshotFile, error)) {
        Log::Error("screenshot: ", error);
        ok = false;
      }
    }
  }
  if (!options_.dumpFile.empty() && scene) {
    std::string error;
    if (!StateDump::Write(*scene, frame_, options_.dumpFile, error)) {
      Log::Error("dump: ", error);
      ok = false;
    }
  }
  if (!engine_.store().Flush()) {
    Log::Error("the store could not be saved: ", engine_.store().LastError());
    ok = false;
  }
  if (options_.bench) {
    // The start as the player sees it: the window's first frame, then the first one with
    // something to press (a window run only: a headless one presents nothing).
    if (firstFrameMs_) std::printf("first_frame_ms: %.1f\n", *firstFrameMs_);
    if (menuReadyMs_) std::printf("menu_ready_ms: %.1f\n", *menuReadyMs_);
    if (std::optional<double> peak = ProcessInfo::PeakMemoryMiB())
      std::printf("peak_memory_mib: %.1f\n", *peak);
  }
  if (options_.bench && !frameMs_.empty()) {
    std::vector<double> v = frameMs_;
    std::sort(v.begin(), v.end());
    double sum = std::accumulate(v.begin(), v.end(), 0.0);
    auto pct = [&](double p) {
      // Rounds to the nearest place in the sorted list: with 10 frames the median is at 0.5 * 9 +
      // 0.5 = 5, the sixth value.
      size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
      return v[std::min(i, v.size() - 1)];
    };
    double mean = sum / static_cast<double>(v.size());
    // sim_fps comes from the time spent inside Frame: 100 frames that took 500 ms in all give 200,
    // however long the run waited between them.
    std::printf(
        "frames: %zu\nmean_ms: %.4f\np50_ms: %.4f\np99_ms: %.4f\nmax_ms: %.4f\n"
        "sim_fps: %.1f\n",
        v.size(), mean, pct(0.5), pct(0.99), v.back(),
        sum > 0 ? 1000.0 * static_cast<double>(v.size()) / sum : 0.0);
    // The longest change of the run, when there was one.
    if (!sceneChangesMs_.empty())
      std::printf("scene_change_ms: %.4f\n",
                  *std::max_element(sceneChangesMs_.begin(), sceneChangesMs_.end()));
  }
  return ok;
}

}  // namespace hb
