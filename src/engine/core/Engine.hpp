#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SortingLayers.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Rng.hpp"

namespace hb {

class Input;
class Store;
class AssetCatalog;
class TemplateLibrary;
class SceneManager;
class AudioSystem;
class Device;
class Display;
class Scene;
class MainThreadQueue;
class GameServices;
class AuthService;
class RewardedAds;

/// How an engine is set up: where assets live, where the store is kept, the random seed.
struct EngineOptions {
  std::filesystem::path assetDir;  // source assets (scenes, templates, anims); default built in
  std::filesystem::path genDir;    // generated sprites and sounds; default built in
  std::filesystem::path storeDir;  // empty: the store lives in memory only
  bool persistentStore = false;    // true with an empty storeDir: the user's data folder
  uint64_t seed = 1;
  bool headless = true;
  /// The sorting layers, back to front, for an engine that runs without the game's data
  /// (tests); empty: read from config/sorting_layers.json under assetDir.
  std::vector<std::string> sortingLayers;
};

/// The running engine: the one clock, random generator, input, store, assets, audio, platform
/// services and the scene manager. One exists at a time; components reach it through
/// Engine::Current().
class Engine {
 public:
  /// Throws a DataError naming the file when the sorting layers are missing or bad: nothing
  /// can be drawn in order without them.
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  const EngineOptions& Options() const { return options_; }
  Clock& clock() { return clock_; }
  Rng& rng() { return rng_; }
  Input& input() { return *input_; }
  Store& store() { return *store_; }
  AssetCatalog& assets() { return *assets_; }
  TemplateLibrary& templates() { return *templates_; }
  SceneManager& scenes() { return *scenes_; }
  AudioSystem& audio() { return *audio_; }
  Device& device() { return *device_; }
  /// The window or full screen, and the window's size.
  Display& display() { return *display_; }
  /// The game's sorting layers, back to front, read once at the start.
  const SortingLayers& sortingLayers() const { return sortingLayers_; }
  /// Answers of the platform services, drained at the start of every frame.
  MainThreadQueue& mainThread() { return *mainThread_; }
  /// The local stand-ins unless replaced; they keep their file beside the store's.
  GameServices& gameServices() { return *gameServices_; }
  AuthService& authService() { return *authService_; }
  /// The rewarded-advert service; the local stand-in grants every reward at once.
  RewardedAds& rewardedAds() { return *rewardedAds_; }
  /// Replaces a service (tests, another back end). Answers the old one queued still arrive; a
  /// null service is refused with a log line and the current one stays.
  void SetGameServices(std::unique_ptr<GameServices> services);
  void SetAuthService(std::unique_ptr<AuthService> service);
  void SetRewardedAds(std::unique_ptr<RewardedAds> service);
  /// The running scene, or null before the first load.
  Scene* ActiveScene();

 private:
  EngineOptions options_;
  SortingLayers sortingLayers_;
  Clock clock_;
  Rng rng_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<AssetCatalog> assets_;
  std::unique_ptr<TemplateLibrary> templates_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Display> display_;
  // The queue outlives the services that post to it.
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<AuthService> authService_;
  std::unique_ptr<RewardedAds> rewardedAds_;
  std::unique_ptr<SceneManager> scenes_;
  Engine* previous_ = nullptr;
};

}  // namespace hb
