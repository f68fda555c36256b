// The game executable: parses the command line, picks the window or the headless backend and
// runs the main loop on the first scene.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/OpenAlBackend.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/DataError.hpp"
#include "engine/platform/CommandLine.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Display.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/platform/SdlPlatform.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/SdlRenderBackend.hpp"
#include "game/ContinueGame.hpp"
#include "game/GameComponents.hpp"
#include "game/GameSettings.hpp"

namespace {
/// The scene a run opens with when --scene names none: the main menu.
const std::string kFirstScene = "Menu";
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  hb::CommandLine cli;
  std::string error;
  if (!cli.Parse(args, error)) {
    std::fprintf(stderr, "hullbreach: %s\n%s", error.c_str(), hb::CommandLine::Usage());
    return 2;
  }
  if (cli.help) {
    std::fputs(hb::CommandLine::Usage(), stdout);
    return 0;
  }
  hb::RegisterGameComponents();
  hb::EngineOptions options;
  options.seed = cli.seed;
  options.headless = cli.headless;
  options.storeDir = cli.store;
  options.persistentStore = true;
  std::unique_ptr<hb::Engine> started;
  try {
    started = std::make_unique<hb::Engine>(options);
  } catch (const hb::DataError& e) {
    // The data every scene needs (the sorting layers) is missing or bad.
    std::fprintf(stderr, "hullbreach: %s\n", e.what());
    return 2;
  }
  hb::Engine& engine = *started;
  if (cli.lang) engine.device().ForceLanguage(*cli.lang);
  // The stored settings first, so the window opens as the player left it.
  hb::GameSettings(engine).Apply();
  // Sound in windowed runs only; without a device the game goes on silent (one log line).
  if (!cli.headless) engine.audio().SetBackend(hb::OpenAlBackend::OpenOrWarn());
  if (cli.continueGame && !hb::ContinueGame::SavedFloor(engine.store())) {
    std::fprintf(stderr, "hullbreach: --continue: there is no saved game to continue\n");
    return 2;
  }
  hb::Runner::Options run;
  run.frames = cli.frames;
  run.headless = cli.headless;
  run.inputFile = cli.input;
  run.dumpFile = cli.dump;
  run.screenshotFile = cli.screenshot;
  run.recordFile = cli.record;
  run.recordNote = "recorded with: --scene " + (cli.scene.empty() ? kFirstScene : cli.scene) +
                   " --seed " + std::to_string(cli.seed) +
                   (cli.lang ? " --lang " + std::to_string(*cli.lang) : "");
  run.bench = cli.bench;
  hb::Runner::Platform platform;
  // Headless screenshots render off-screen at the canvas's reference size.
  platform.offscreen = [] {
    std::string err;
    auto backend = hb::SdlRenderBackend::CreateOffscreen(1920, 1080, err);
    if (!backend) hb::Log::Error("no off-screen renderer: ", err);
    return std::unique_ptr<hb::RenderBackend>(std::move(backend));
  };
  std::unique_ptr<hb::SdlPlatform> window;
  if (!cli.headless) {
    hb::SdlPlatform::Options shown;
    shown.width = engine.display().WindowWidth();
    shown.height = engine.display().WindowHeight();
    shown.fullscreen = engine.display().Fullscreen();
    window = hb::SdlPlatform::Create(shown, error);
    if (!window) {
      std::fprintf(stderr, "hullbreach: cannot open a window: %s\n", error.c_str());
      return 1;
    }
    hb::SdlPlatform* w = window.get();
    hb::Display* display = &engine.display();
    platform.poll = [w, display](hb::Input& input) {
      w->PollEvents(input);
      w->Follow(*display);
    };
    platform.window = &w->Backend();
    platform.frameSeconds = [w] { return w->FrameSeconds(); };
    // The window shows the camera's dark backdrop at once, before the scene is built: a player
    // sees the game starting rather than an empty window.
    w->Backend().Begin(hb::FollowCamera::kBackdrop);
    w->Backend().End();
    if (run.bench) run.firstShown = std::chrono::steady_clock::now();
  }
  if (cli.continueGame) {
    // The run starts in the main menu and presses its continue button: it goes through the
    // loading screen into the saved floor (or into --scene, which then stands for the saved
    // floor).
    if (!engine.scenes().LoadScene(kFirstScene)) return 2;
    if (!hb::ContinueGame::Press(*engine.ActiveScene(), cli.scene, error)) {
      std::fprintf(stderr, "hullbreach: --continue: %s\n", error.c_str());
      return 2;
    }
  } else if (!engine.scenes().LoadScene(cli.scene.empty() ? kFirstScene : cli.scene)) {
    return 2;
  }

  hb::Runner runner(engine, run, platform);
  return runner.Run();
}
