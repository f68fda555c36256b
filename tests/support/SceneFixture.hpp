#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace hb::test {

/// An engine and an empty scene, stepped in exact 1/60 s frames. The engine reads the game's
/// assets unless the options say otherwise.
class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(EngineOptions options = {}) : engine(std::move(options)) {
    RegisterEngineComponents();
    Log::ResetOnce();
    scene = std::make_unique<Scene>(engine, "Test");
  }
  ~SceneFixture() override { scene.reset(); }

  /// Runs frames the way the game loop does (minus rendering).
  void Step(int frames = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) {
      engine.clock().BeginFrame(seconds);
      scene->Frame();
    }
  }
  /// Steps until the scaled clock passed t more seconds.
  void StepSeconds(double t) { Step(static_cast<int>(t * 60.0 + 0.5)); }

  Engine engine;
  std::unique_ptr<Scene> scene;
};

/// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    old_ = Log::SetSink([this](Log::Level, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { Log::SetSink(std::move(old_)); }
  bool Contains(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink old_;
};

}  // namespace hb::test
