#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimProbe.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hb::test {

/// An engine whose assets are the fixtures under tests/data/anim (a sprite index with the
/// player's frames, controllers under anims/), and an empty scene stepped at 60 frames a second.
class AnimTestScene : public ::testing::Test {
 protected:
  AnimTestScene()
      : engine(EngineOptions{.assetDir = HB_TEST_DATA_DIR "/anim",
                             .genDir = HB_TEST_DATA_DIR "/anim/gen",
                             .sortingLayers = {"Default"}}) {
    RegisterEngineComponents();
    ComponentRegistry::Global().Add<AnimProbe>("AnimProbe");
    Log::ResetOnce();
    scene = std::make_unique<Scene>(engine, "AnimTest");
  }
  ~AnimTestScene() override { scene.reset(); }

  /// Parses a controller written in the test; fails the test when it does not parse.
  const AnimatorController* Controller(const std::string& text) {
    std::string error;
    auto c = AnimatorController::Parse(Json::parse(text), "test.json", engine.assets(), error);
    EXPECT_TRUE(c) << error;
    controllers.push_back(std::move(c));
    return controllers.back().get();
  }

  /// An object with a sprite renderer, a probe and an animator playing the controller.
  Animator* Animated(const AnimatorController* c, const std::string& name = "Player") {
    GameObject* o = scene->CreateObject(name);
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<AnimProbe>();
    Animator* a = o->AddComponent<Animator>();
    a->controller = c;
    return a;
  }

  static AnimProbe& Probe(Animator* a) { return *a->GetComponent<AnimProbe>(); }
  static std::string Frame(Animator* a) {
    const Sprite* s = a->GetComponent<SpriteRenderer>()->sprite;
    return s ? s->name : "";
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.clock().BeginFrame(1.0 / 60.0);
      scene->Frame();
    }
  }

  Engine engine;
  std::vector<std::unique_ptr<AnimatorController>> controllers;  // outlive the scene
  std::unique_ptr<Scene> scene;
};

}  // namespace hb::test
