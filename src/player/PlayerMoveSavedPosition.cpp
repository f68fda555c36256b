#include "player/PlayerMove.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"

namespace hb {

namespace {
/// The story level (1-10) of the scene, or 0 outside the story.
int StoryLevel(GameManager* gm) {
  return gm && gm->Level >= 1 && gm->Level <= 10 ? gm->Level : 0;
}
}  // namespace

void PlayerMove::SavedPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Collider2D* c = Coll.Get();
  Vec3 p = c ? c->transform().Position() : Body().Position();
  Store& store = Engine::Current().store();
  store.SetFloat("playersX" + std::to_string(n), p.x);
  store.SetFloat("playersY" + std::to_string(n), p.y);
  store.SetFloat("playersZ" + std::to_string(n), p.z);
}

void PlayerMove::LoadPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  Body().SetPosition({store.GetFloat("playersX" + std::to_string(n)),
                      store.GetFloat("playersY" + std::to_string(n)),
                      store.GetFloat("playersZ" + std::to_string(n))});
}

void PlayerMove::ResetPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  store.SetFloat("playersX" + std::to_string(n), 0.0f);
  store.SetFloat("playersY" + std::to_string(n), 0.0f);
  store.SetFloat("playersZ" + std::to_string(n), 0.0f);
}

}  // namespace hb
