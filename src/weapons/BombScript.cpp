#include "weapons/BombScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void BombScript::Describe(ComponentInfo<BombScript>& info) {
  info.field("Explode", &BombScript::Explode)
      .field("anim", &BombScript::anim)
      .field("coll", &BombScript::coll)
      .field("Player", &BombScript::Player)
      .field("PlayerScript", &BombScript::PlayerScript)
      .field("Manager", &BombScript::Manager)
      .op("TimeTwo", &BombScript::TimeTwo)
      .op("TimeTree", &BombScript::TimeTree)
      .op("dex", &BombScript::dex);
}

void BombScript::Start() {
  if (!Player) Player = FindWithTag(Tags::Player);
  if (!PlayerScript) PlayerScript = FindObjectOfType<PlayerMove>();
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  if (!anim) anim = GetComponent<Animator>();
  if (GameObject* blast = coll.Get()) blast->SetActive(false);
  if (Explode) MoveToPlayer();
}

void BombScript::Update() {
  if (Explode) GoOff();
}

void BombScript::OnTriggerEnter(Collider2D& other) {
  // A bomb goes off once: walking out and back in during the blast does not start another.
  if (fired_ || !other.gameObject().CompareTag(Tags::Player)) return;
  MoveToPlayer();
  Explode = true;
}

void BombScript::MoveToPlayer() {
  if (GameObject* p = Player.Get()) transform().SetPosition(p->transform().Position());
}

void BombScript::GoOff() {
  Explode = false;
  fired_ = true;
  blasting_ = true;
  Time::SetTimeScale(0.2f);
  if (Animator* a = anim.Get()) a->SetBool("explode", true);
  if (GameObject* blast = coll.Get()) blast->SetActive(true);
  if (PlayerMove* p = PlayerScript.Get()) p->DisattivaExpDeath = true;
  if (GameManager* m = Manager.Get()) m->IncrementaPunti(Random::RangeInclusive(75, 249));
}

void BombScript::TimeTwo() {
  Time::SetTimeScale(0.4f);
}

void BombScript::TimeTree() {
  Time::SetTimeScale(0.6f);
}

void BombScript::dex() {
  EndBlast();
  Destroy(&gameObject());
}

void BombScript::OnDisable() {
  // Hidden or removed before its end (removal runs OnDisable too): nothing may stay slowed
  // down or immune. A blast cut short is over; the bomb does not wait hidden to go off again.
  if (!blasting_) return;
  EndBlast();
  if (!IsBeingDestroyed()) Destroy(&gameObject());
}

void BombScript::EndBlast() {
  if (!blasting_) return;
  blasting_ = false;
  if (PlayerMove* p = PlayerScript.Get()) p->DisattivaExpDeath = false;
  Time::SetTimeScale(1.0f);
}

}  // namespace hb
