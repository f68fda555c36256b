/*
 * Turns a scene name into a file, builds the scene from it and puts it in place of the running
 * one. Direct and background loads share one sequence: Build, then SwitchTo, then
 * TiledLoader::Activate on the new active scene. Outside a frame LoadScene does all three at once;
 * inside one it parks the result in prepared_ for AfterFrame. Background loads are stepped by
 * AfterFrame alone, so they stand still unless it is called.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/TiledLoader.hpp"
#include "engine/store/Store.hpp"

namespace hb {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

std::string SceneManager::ActiveSceneName() const {
  return active_ ? active_->Name() : "";
}

std::filesystem::path SceneManager::PathOf(std::string_view nameOrPath) const {
  std::filesystem::path p(nameOrPath);
  if (p.extension() == ".tmj") return p;
  // The ending is appended, not replaced, so a dotted name such as "cave.2" becomes "cave.2.tmj".
  return engine_.Options().assetDir / "scenes" / (std::string(nameOrPath) + ".tmj");
}

std::unique_ptr<Scene> SceneManager::Build(std::string_view nameOrPath, std::string* error) {
  std::filesystem::path file = PathOf(nameOrPath);
  std::string name = std::filesystem::path(nameOrPath).extension() == ".tmj"
                         ? file.stem().string()
                         : std::string(nameOrPath);
  // A scene name is a plain name; anything that could reach outside the scenes folder is
  // refused (paths must be given as paths to .tmj files).
  if (file.extension() != ".tmj" ||
      (std::filesystem::path(nameOrPath).extension() != ".tmj" &&
       (name.find('/') != std::string::npos || name.find("..") != std::string::npos))) {
    if (error) *error = "bad scene name \"" + std::string(nameOrPath) + "\"";
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(engine_, name);
  std::string err;
  if (!TiledLoader::Load(*scene, file, err)) {
    if (error) *error = err;
    return nullptr;
  }
  return scene;
}

// Does not activate the new scene; LoadScene and AfterFrame do that straight afterwards.
void SceneManager::SwitchTo(std::unique_ptr<Scene> scene) {
  engine_.store().Flush();
  active_.reset();  // the old scene goes first: nothing of it survives
  engine_.clock().Reset();
  active_ = std::move(scene);
}

void SceneManager::SetActive(std::unique_ptr<Scene> scene) {
  SwitchTo(std::move(scene));
}

bool SceneManager::LoadScene(std::string_view nameOrPath) {
  std::string error;
  // The objects are created now, but their Awake waits until the old scene is gone.
  auto scene = Build(nameOrPath, &error);
  if (!scene) {
    Log::Error("cannot load scene \"", nameOrPath, "\": ", error);
    return false;
  }
  if (inFrame_) {
    // A second direct load in the same frame replaces the first, so the last one wins.
    prepared_ = std::move(scene);
    switchAtFrameEnd_ = true;
    return true;
  }
  SwitchTo(std::move(scene));
  TiledLoader::Activate(*active_);
  return true;
}

std::string SceneManager::BusyWith() const {
  if (pending_) return pending_->name;
  if (switchAtFrameEnd_ && prepared_) return prepared_->Name();
  return "";
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
  if (Busy()) {
    Log::Warn("scene load of \"", nameOrPath, "\" ignored: \"", BusyWith(),
              "\" is already on its way");
    return nullptr;
  }
  // Nothing is read yet: a bad name shows up later as failed on the shared SceneLoad, not as null
  // here.
  pending_ = std::make_shared<SceneLoad>();
  pending_->name = std::string(nameOrPath);
  pendingFrames_ = 0;
  return pending_;
}

bool SceneManager::AfterFrame() {
  if (switchAtFrameEnd_) {
    switchAtFrameEnd_ = false;
    // A direct load overrides a background one, whose SceneLoad is dropped without done being set.
    pending_.reset();
    SwitchTo(std::move(prepared_));
    TiledLoader::Activate(*active_);
    return true;
  }
  if (!pending_) return false;
  ++pendingFrames_;
  if (pendingFrames_ == 1) {
    pending_->progress = 0.45f;
    return false;
  }
  // The whole build runs inside this one call, so this frame bears its full cost.
  if (pendingFrames_ == 2) {
    std::string error;
    prepared_ = Build(pending_->name, &error);
    if (!prepared_) {
      Log::Error("cannot load scene \"", pending_->name, "\": ", error);
      pending_->failed = true;
      pending_.reset();
      return false;
    }
    pending_->progress = 0.9f;  // shown for one whole frame before the switch
    return false;
  }
  // Set before the reset, as callers may still hold the SceneLoad; clearing pending_ before
  // activation lets the new scene request another load.
  pending_->done = true;
  pending_.reset();
  SwitchTo(std::move(prepared_));
  TiledLoader::Activate(*active_);
  return true;
}

}  // namespace hb
