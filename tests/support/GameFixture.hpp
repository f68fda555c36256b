#pragma once
#include <string>

#include "engine/data/TemplateLibrary.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/store/Store.hpp"
#include "game/GameComponents.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "services/PlayGameService.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

/// A level scene with the game state, the service stand-in and the player, built like a loaded
/// scene (everything created first, then woken in execution order).
class GameFixture : public SceneFixture {
 protected:
  GameFixture() { RegisterGameComponents(); }

  /// Builds the scene; `before` may fill the store or set fields before anything wakes.
  template <class F>
  void Build(F&& before) {
    scene->BeginBuild();
    GameObject* p = scene->CreateObject("Player");
    p->SetTag("Player");
    player = p->AddComponent<PlayerMove>();
    service = scene->CreateObject("Services")->AddComponent<PlayGameService>();
    gm = scene->CreateObject("GameManager")->AddComponent<GameManager>();
    before();
    scene->EndBuild();
  }
  void Build() {
    Build([] {});
  }

  /// A tagged object whose collider can be handed to the contact callbacks.
  Collider2D& Toucher(const std::string& tag) {
    GameObject* o = scene->CreateObject(tag);
    o->SetTag(tag);
    return *o->AddComponent<BoxCollider2D>();
  }

  /// Registers an empty template so placing it can be counted.
  void Template(const std::string& name) { engine.templates().Add(name, Json{{"name", name}}); }
  int Count(const std::string& name) const {
    int n = 0;
    for (auto& o : scene->Objects())
      if (o->Name() == name && !o->IsBeingDestroyed()) ++n;
    return n;
  }

  Store& store() { return engine.store(); }

  PlayerMove* player = nullptr;
  GameManager* gm = nullptr;
  PlayGameService* service = nullptr;
};

}  // namespace hb::test
