#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/Store.hpp"
#include "game/GameComponents.hpp"

namespace hb::test {

/// One of the small maps under tests/data/scenes, loaded the way the game loads a floor and
/// stepped in exact 1/60 s frames, on a store of its own. Every warning or error logged while
/// it lives fails the test that made it.
class MapRun {
  std::filesystem::path store_;  // first: the engine is made on it

 public:
  MapRun(const std::string& name, const std::filesystem::path& map)
      : store_(std::filesystem::temp_directory_path() / ("hb-map-" + name + "-" + TestName())),
        engine(Options(store_)) {
    old_ = Log::SetSink([this](Log::Level level, const std::string& line) {
      if (level != Log::Level::Info) complaints_.push_back(line);
    });
    // The layout was chosen before: its panel, which holds the game still, stays away.
    engine.store().SetInt("SelectJoypad", 1);
    loaded = engine.scenes().LoadScene(map.string());
  }
  ~MapRun() {
    Log::SetSink(std::move(old_));
    for (const std::string& line : complaints_) ADD_FAILURE() << line;
    std::error_code gone;
    std::filesystem::remove_all(store_, gone);  // a store already gone is no fault
  }

  Scene& scene() { return *engine.ActiveScene(); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine.clock().BeginFrame(1.0 / 60.0);
      scene().Frame();
    }
  }

 private:
  /// The running test's own name: tests run side by side by CTest never share a store, even
  /// when they play the same map.
  static std::string TestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "outside-a-test";
    std::string n = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : n)
      if (c == '/') c = '_';
    return n;
  }
  static EngineOptions Options(const std::filesystem::path& store) {
    RegisterEngineComponents();
    RegisterGameComponents();
    std::error_code gone;
    std::filesystem::remove_all(store, gone);
    EngineOptions options;
    options.storeDir = store;
    return options;
  }

  Log::Sink old_;
  std::vector<std::string> complaints_;

 public:
  Engine engine;
  bool loaded = false;
};

}  // namespace hb::test
