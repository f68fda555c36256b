/*
 * Builds the engine's subsystems in dependency order, makes the engine reachable through a global
 * pointer, and takes it all down again. The store folder is settled first because the store and
 * the local game services both depend on it. The message queue comes before the services that hold
 * a reference to it, and the scene manager comes last and goes first. Services can be swapped
 * while running, but never for null.
 */
#include "engine/core/Engine.hpp"

#include <SDL.h>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Display.hpp"
#include "engine/services/LocalAuthService.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/services/LocalRewardedAds.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/store/Store.hpp"

namespace hb {
namespace {
Engine* g_current = nullptr;

EngineOptions WithDefaults(EngineOptions options) {
  if (options.assetDir.empty()) options.assetDir = HB_ASSET_DIR;
  if (options.genDir.empty()) options.genDir = HB_GEN_DIR;
  return options;
}

// Names given in the options win over the config file. This reads options_ during construction, so
// options_ must be declared before sortingLayers_ in the class.
SortingLayers SortingLayersFor(const EngineOptions& options) {
  if (!options.sortingLayers.empty())
    return SortingLayers::FromNames(options.sortingLayers, "EngineOptions::sortingLayers");
  return SortingLayers::Load(options.assetDir / "config" / "sorting_layers.json");
}

std::filesystem::path UserDataFolder() {
  // SDL allocates the returned string, so it is copied into a path before being freed; on failure
  // the result is an empty path.
  char* pref = SDL_GetPrefPath("Hullbreach", "hullbreach");
  if (!pref) return {};
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
}
}  // namespace

// The sorting layers are read before anything else, so a bad list stops the start before this
// engine becomes the current one.
Engine::Engine(EngineOptions options)
    : options_(WithDefaults(std::move(options))),
      sortingLayers_(SortingLayersFor(options_)),
      rng_(options_.seed) {
  // The engine that was current is remembered so the destructor can put it back. Engines must
  // therefore go in the reverse order of their creation.
  previous_ = g_current;
  g_current = this;
  input_ = std::make_unique<Input>();
  std::filesystem::path storeDir = options_.storeDir;
  // An explicit storeDir is used even when persistentStore is off; the user folder is only looked
  // up when none was given and persistence is wanted.
  if (storeDir.empty() && options_.persistentStore) storeDir = UserDataFolder();
  if (storeDir.empty()) {
    if (options_.persistentStore) Log::Warn("no user data folder: progress is kept in memory only");
    store_ = std::make_unique<Store>();
  } else {
    store_ =
        std::make_unique<Store>(storeDir, [](const std::string& m) { Log::Warn("store: ", m); });
  }
  assets_ = std::make_unique<AssetCatalog>(options_.assetDir, options_.genDir);
  // The template library is handed the catalog by reference, so the catalog has to exist first.
  templates_ = std::make_unique<TemplateLibrary>(options_.assetDir / "templates", *assets_);
  audio_ = std::make_unique<AudioSystem>();
  device_ = std::make_unique<Device>();
  display_ = std::make_unique<Display>();
  mainThread_ = std::make_unique<MainThreadQueue>();
  // storeDir is empty exactly when the store lives in memory; the services follow it.
  gameServices_ =
      std::make_unique<LocalGameServices>(*mainThread_, storeDir, LocalGameServices::Settings{});
  authService_ = std::make_unique<LocalAuthService>(*mainThread_);
  rewardedAds_ = std::make_unique<LocalRewardedAds>(*mainThread_);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  scenes_.reset();  // the scene's components may still reach the engine while they go
  // Flushed after the scenes are gone, so whatever components store while being destroyed is still
  // included.
  store_->Flush();
  // Services go before their queue, and the queue drops what is left unrun: the game that would
  // read those answers is gone.
  rewardedAds_.reset();
  authService_.reset();
  gameServices_.reset();
  mainThread_.reset();
  g_current = previous_;
}

void Engine::SetGameServices(std::unique_ptr<GameServices> services) {
  if (!services) {
    Log::Warn("refused to replace the game services with none; the current ones stay");
    return;
  }
  // The old services are destroyed here, so references to them taken earlier no longer hold.
  gameServices_ = std::move(services);
}

void Engine::SetAuthService(std::unique_ptr<AuthService> service) {
  if (!service) {
    Log::Warn("refused to replace the authentication service with none; the current one stays");
    return;
  }
  authService_ = std::move(service);
}

void Engine::SetRewardedAds(std::unique_ptr<RewardedAds> service) {
  if (!service) {
    Log::Warn("refused to replace the advertising service with none; the current one stays");
    return;
  }
  rewardedAds_ = std::move(service);
}

// Needs a living engine, as the pointer is not checked; ask HasCurrent first where there may be
// none.
Engine& Engine::Current() {
  return *g_current;
}
bool Engine::HasCurrent() {
  return g_current != nullptr;
}
Scene* Engine::ActiveScene() {
  return scenes_->Active();
}

}  // namespace hb
