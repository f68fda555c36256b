/*
 * Keeps one position per story level in the store, as three floats under keys built from the level
 * number, and leaves both store and character untouched when StoryLevel answers 0.
 */
#include "player/PlayerMove.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"
#include "game/names/StoreKeys.hpp"

namespace hb {

namespace {
/// The story level (1-10) of the scene, or 0 outside the story.
int StoryLevel(GameManager* gm) {
  // A null game state also gives 0, as does a level of 0 or 11.
  return gm && gm->Level >= 1 && gm->Level <= 10 ? gm->Level : 0;
}
}  // namespace

void PlayerMove::SavedPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Collider2D* c = Coll.Get();
  Vec3 p = c ? c->transform().Position() : Body().Position();
  Store& store = Engine::Current().store();
  store.SetFloat(StoreKeys::PlayerX(n), p.x);
  store.SetFloat(StoreKeys::PlayerY(n), p.y);
  store.SetFloat(StoreKeys::PlayerZ(n), p.z);
}

void PlayerMove::LoadPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  Body().SetPosition({store.GetFloat(StoreKeys::PlayerX(n)), store.GetFloat(StoreKeys::PlayerY(n)),
                      store.GetFloat(StoreKeys::PlayerZ(n))});
}

void PlayerMove::ResetPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  // Zeros are written rather than the keys removed, so a LoadPosition before the next save puts
  // the character at 0, 0, 0.
  store.SetFloat(StoreKeys::PlayerX(n), 0.0f);
  store.SetFloat(StoreKeys::PlayerY(n), 0.0f);
  store.SetFloat(StoreKeys::PlayerZ(n), 0.0f);
}

}  // namespace hb
