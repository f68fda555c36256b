#include "engine/core/Engine.hpp"

#include <SDL.h>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Device.hpp"
#include "engine/store/Store.hpp"

namespace hb {
namespace {
Engine* g_current = nullptr;

std::filesystem::path UserDataFolder() {
  char* pref = SDL_GetPrefPath("Hullbreach", "hullbreach");
  if (!pref) return {};
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), rng_(options_.seed) {
  if (options_.assetDir.empty()) options_.assetDir = HB_ASSET_DIR;
  if (options_.genDir.empty()) options_.genDir = HB_GEN_DIR;
  previous_ = g_current;
  g_current = this;
  input_ = std::make_unique<Input>();
  std::filesystem::path storeDir = options_.storeDir;
  if (storeDir.empty() && options_.persistentStore) storeDir = UserDataFolder();
  if (storeDir.empty()) {
    if (options_.persistentStore) Log::Warn("no user data folder: progress is kept in memory only");
    store_ = std::make_unique<Store>();
  } else {
    store_ = std::make_unique<Store>(storeDir, [](const std::string& m) { Log::Warn("store: ", m); });
  }
  assets_ = std::make_unique<AssetCatalog>(options_.assetDir, options_.genDir);
  templates_ = std::make_unique<TemplateLibrary>(options_.assetDir / "templates", *assets_);
  audio_ = std::make_unique<AudioSystem>();
  device_ = std::make_unique<Device>();
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  scenes_.reset();  // the scene's components may still reach the engine while they go
  store_->Flush();
  g_current = previous_;
}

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
