#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/SdlEventTranslator.hpp"
#include "engine/render/SdlRenderBackend.hpp"

namespace hb {

class Display;
class Input;

/// The windowed game's SDL side: SDL itself, the window with its renderer, the game
/// controllers, and the events turned into input each frame.
class SdlPlatform {
 public:
  struct Options {
    int width = 1280;  // window size in window coordinates (more pixels on a HiDPI screen)
    int height = 720;
    std::string title = "Hullbreach";
    bool vsync = true;
    bool fullscreen = false;  // full screen on the desktop's own resolution
  };

  /// Starts SDL (video, events, game controllers) and opens a resizable HiDPI window with an
  /// accelerated, vsynced renderer, or a software one where there is none; null with a message
  /// on failure.
  static std::unique_ptr<SdlPlatform> Create(const Options& options, std::string& error);
  static std::unique_ptr<SdlPlatform> Create(std::string& error);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// Tells input the screen size and feeds it this frame's events. Call after
  /// Input::BeginFrame.
  void PollEvents(Input& input);
  /// Where the frames are drawn (RenderWorld::Render).
  SdlRenderBackend& Backend() { return *backend_; }
  /// Real seconds since the previous call. Without vsync (the software renderer), or while
  /// minimised, it first waits so frames come no faster than 60 a second.
  double FrameSeconds();
  SDL_Window* Window() const { return window_; }
  /// Makes the window follow the display's choice (full screen or a window of its size) and
  /// records a size the player gave the window by dragging its edge. Call after PollEvents.
  void Follow(Display& display);

 private:
  SdlPlatform() = default;
  void RefreshSizes(Input& input);
  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID instanceId);

  Uint32 initialised_ = 0;  // the SDL subsystems this object started
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  SdlEventTranslator translator_;
  std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers_;
  bool vsync_ = false;
  uint64_t lastCounter_ = 0;
  bool fullscreen_ = false;               // what the window is now
  int shownWidth_ = 0, shownHeight_ = 0;  // the window size last set or seen while windowed
  bool resized_ = false;                  // the player resized the window since the last Follow
};

}  // namespace hb
