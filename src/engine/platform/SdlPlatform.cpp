#include "engine/platform/SdlPlatform.hpp"

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Display.hpp"

namespace hb {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(std::string& error) {
  return Create(Options{}, error);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options, std::string& error) {
  // Hints take effect only when set before the window and renderer exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");  // a landscape game
  // Touches and the mouse are both input already; made-up copies of either would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  p->initialised_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  // The game plays without a controller; one missing subsystem is no reason to stop.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    p->initialised_ |= SDL_INIT_GAMECONTROLLER;
  else
    Log::Warn("no game controllers: ", SDL_GetError());

  p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!p->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(p->window_, -1, flags);
  if (!renderer) {
    Log::Warn("no accelerated renderer (", SDL_GetError(), "): drawing in software");
    renderer = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    p->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("renderer: ", info.name, p->vsync_ ? " (vsync)" : "");
  }
  p->backend_ = std::make_unique<SdlRenderBackend>(renderer);
  p->fullscreen_ = options.fullscreen;
  p->shownWidth_ = options.width;
  p->shownHeight_ = options.height;
  // No text is typed in this game; text input would bring up an on-screen keyboard or IME.
  SDL_StopTextInput();
  return p;
}

SdlPlatform::~SdlPlatform() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  backend_.reset();  // the renderer goes before its window
  if (window_) SDL_DestroyWindow(window_);
  if (initialised_) SDL_QuitSubSystem(initialised_);
}

void SdlPlatform::OpenController(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Log::Warn("cannot open game controller ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL may announce a controller twice (at start and on plug); it counts opens, so close one.
  if (!controllers_.emplace(id, c).second) {
    SDL_GameControllerClose(c);
    return;
  }
  const char* name = SDL_GameControllerName(c);
  Log::Info("game controller: ", name ? name : "(unnamed)");
}

void SdlPlatform::CloseController(SDL_JoystickID instanceId) {
  auto it = controllers_.find(instanceId);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
}

void SdlPlatform::RefreshSizes(Input& input) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 output = backend_->ViewSize();
  translator_.SetSizes({static_cast<float>(w), static_cast<float>(h)}, output);
  // A minimised window has no size; input keeps the last real one.
  if (output.x > 0 && output.y > 0) input.SetScreenSize(output);
}

void SdlPlatform::PollEvents(Input& input) {
  RefreshSizes(input);
  std::vector<InputEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        break;
      case SDL_RENDER_DEVICE_RESET:
        backend_->ReleaseTextures();
        break;  // all textures are gone
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSizes(input);
        if (e.window.event == SDL_WINDOWEVENT_RESIZED) resized_ = true;
        break;
      default:
        break;
    }
    events.clear();
    translator_.Translate(e, events);
    for (const InputEvent& ie : events) input.Apply(ie);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(e.cdevice.which);
  }
}

void SdlPlatform::Follow(Display& display) {
  if (display.Fullscreen() != fullscreen_) {
    if (SDL_SetWindowFullscreen(window_, display.Fullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))
      Log::Warn("cannot switch the window to full screen: ", SDL_GetError());
    fullscreen_ = display.Fullscreen();
    resized_ = false;  // the switch itself resizes; that is no choice of the player's
    if (!fullscreen_) SDL_SetWindowSize(window_, display.WindowWidth(), display.WindowHeight());
    shownWidth_ = display.WindowWidth();
    shownHeight_ = display.WindowHeight();
    return;
  }
  if (fullscreen_) return;
  Uint32 flags = SDL_GetWindowFlags(window_);
  bool maximised = (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0;
  if (resized_ && !maximised) {
    // The player dragged the window's edge: that size is kept for the next run.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    shownWidth_ = w;
    shownHeight_ = h;
    display.SetWindowSize(w, h);
  } else if (display.WindowWidth() != shownWidth_ || display.WindowHeight() != shownHeight_) {
    SDL_SetWindowSize(window_, display.WindowWidth(), display.WindowHeight());
    shownWidth_ = display.WindowWidth();
    shownHeight_ = display.WindowHeight();
  }
  resized_ = false;
}

double SdlPlatform::FrameSeconds() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  if (lastCounter_ == 0) {
    lastCounter_ = now;
    return 1.0 / 60.0;
  }
  bool minimised = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  if (!vsync_ || minimised) {
    constexpr double kMinFrame = 1.0 / 60.0;
    double elapsed = static_cast<double>(now - lastCounter_) / frequency;
    if (elapsed < kMinFrame) {
      SDL_Delay(static_cast<Uint32>((kMinFrame - elapsed) * 1000.0));
      now = SDL_GetPerformanceCounter();
    }
  }
  double seconds = static_cast<double>(now - lastCounter_) / frequency;
  lastCounter_ = now;
  return seconds;
}

}  // namespace hb
