#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace hb {

class Engine;
class Scene;

/// A background scene load: progress runs 0 to 0.9 while loading, shows 0.9 for at least one
/// frame, then done; the switch happens at the end of that frame.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool done = false;
  bool failed = false;  // the scene could not be loaded; the running scene stays
};

/// The running scene and scene changes. Names map to assets/scenes/<name>.tmj; a path to a
/// .tmj file is accepted too.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  Scene* Active() const { return active_.get(); }
  std::string ActiveSceneName() const;
  /// Loads now and makes it the running scene; false (old scene kept) with the error logged.
  /// Called during a frame (from game code), the switch waits for the end of that frame.
  bool LoadScene(std::string_view nameOrPath);
  /// Set by the runner while a frame's steps run: a scene must not vanish under them.
  void SetInFrame(bool in) { inFrame_ = in; }
  /// Starts a background load; a second request while one is under way (or while a switch waits
  /// for the end of the frame) is ignored with one log line, and gives null.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view nameOrPath);
  std::shared_ptr<const SceneLoad> Pending() const { return pending_; }
  /// A scene is on its way: a background load runs or a switch waits for the frame's end.
  bool Busy() const { return pending_ || switchAtFrameEnd_; }
  /// The scene on its way ("" when none).
  std::string BusyWith() const;
  /// Called once a frame after the frame's removals: advances a pending load and switches.
  /// Returns true when the scene changed.
  bool AfterFrame();
  /// Builds a scene without making it active (tests and tools). Null on a load error.
  std::unique_ptr<Scene> Build(std::string_view nameOrPath, std::string* error = nullptr);
  std::filesystem::path PathOf(std::string_view nameOrPath) const;
  /// Replaces the running scene by one built elsewhere (tests).
  void SetActive(std::unique_ptr<Scene> scene);
  /// Called whenever the running scene changes (the store flushes, the time scale resets).
  void SwitchTo(std::unique_ptr<Scene> scene);

 private:
  Engine& engine_;
  std::unique_ptr<Scene> active_;
  std::shared_ptr<SceneLoad> pending_;
  std::unique_ptr<Scene> prepared_;
  int pendingFrames_ = 0;
  bool inFrame_ = false;
  bool switchAtFrameEnd_ = false;
};

}  // namespace hb
