#include "weapons/ColliderAutomira.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void ColliderAutomira::Describe(ComponentInfo<ColliderAutomira>& info) {
  info.field("playerScript", &ColliderAutomira::playerScript)
      .field("triggered", &ColliderAutomira::triggered)
      .field("other", &ColliderAutomira::other);
}

void ColliderAutomira::Start() {
  if (!playerScript) playerScript = gameObject().GetComponentInParent<PlayerMove>();
  if (!playerScript) playerScript = FindObjectOfType<PlayerMove>();
}

void ColliderAutomira::OnTriggerEnter(Collider2D& c) {
  if (!c.gameObject().CompareTag(Tags::Enemy)) return;
  Handle<GameObject> h = &c.gameObject();
  for (auto& e : inside_)
    if (e == h) return;
  inside_.push_back(h);
}

void ColliderAutomira::OnTriggerExit(Collider2D& c) {
  Handle<GameObject> h = &c.gameObject();
  std::erase_if(inside_, [&](const Handle<GameObject>& e) { return e == h; });
  if (!c.gameObject().CompareTag(Tags::Enemy)) return;
  if (PlayerMove* p = playerScript.Get()) {
    p->MiraAttiva = false;
    p->MiraAssistita = false;
  }
}

void ColliderAutomira::Update() {
  // The lock holds only while an enemy is really inside (a flag that is never lowered would
  // keep it on for the whole scene); enemies that died or went are dropped.
  std::erase_if(inside_, [](const Handle<GameObject>& e) {
    return !e || !e->ActiveInHierarchy() || !e->CompareTag(Tags::Enemy);
  });
  triggered = !inside_.empty();
  if (PlayerMove* p = playerScript.Get(); p && triggered && !other) {
    p->MiraAttiva = true;
    p->MiraAssistita = true;
  }
}

}  // namespace hb
