#include "player/DroneScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "ui/UI_script.hpp"

namespace hb {

namespace {
// The drone never chases a target more than this far from home.
constexpr float kLeash = 8.0f;
// Farther than this from home it reappears there.
constexpr float kTeleportDistance = 10.0f;
// It hovers this far from its target.
constexpr float kHover = 2.0f;
}  // namespace

void DroneScript::Describe(ComponentInfo<DroneScript>& info) {
  info.field("Health", &DroneScript::Health)
      .field("PointDrone", &DroneScript::PointDrone)
      .field("Anim", &DroneScript::Anim)
      .field("PointWeaponFollow", &DroneScript::PointWeaponFollow)
      .field("PointShoot", &DroneScript::PointShoot)
      .field("MiraAttiva", &DroneScript::MiraAttiva)
      .field("DistanzaMiraAssustita", &DroneScript::DistanzaMiraAssustita)
      .field("Weapon", &DroneScript::Weapon)
      .field("angolo", &DroneScript::angolo)
      .field("RotationModifer", &DroneScript::RotationModifer)
      .field("Shooting", &DroneScript::Shooting)
      .field("TimeShoting", &DroneScript::TimeShoting)
      .field("ShootTempo", &DroneScript::ShootTempo)
      .field("TipoBullet", &DroneScript::TipoBullet)
      .field("Destination", &DroneScript::Destination)
      .field("aiPath", &DroneScript::aiPath)
      .field("Sound", &DroneScript::Sound)
      .field("Clip", &DroneScript::Clip)
      .field("DUIScript", &DroneScript::DUIScript)
      .field("Resistenza", &DroneScript::Resistenza)
      .field("Manager", &DroneScript::Manager)
      .field("PlayerScript", &DroneScript::PlayerScript)
      .field("PosizionaDrone", &DroneScript::PosizionaDrone)
      .op("soundDex", &DroneScript::soundDex);
}

void DroneScript::Start() {
  PointDrone = FindWithTag(Tags::PointDrone);
  DUIScript = FindObjectOfType<UI_script>();
  if (UI_script* hud = DUIScript.Get())
    if (GameObject* group = hud->DroneGameobject.Get()) group->SetActive(true);
  Manager = FindObjectOfType<GameManager>();
  if (GameManager* gm = Manager.Get()) {
    gm->SalvaDrone = 1;
    gm->DroneSaved();
  }
  PlayerScript = FindObjectOfType<PlayerMove>();
  if (!aiPath) aiPath = GetComponent<AIPath>();
  if (!Destination) Destination = GetComponent<AIDestinationSetter>();
  if (!Anim) Anim = GetComponent<Animator>();
  if (!Sound) Sound = GetComponent<AudioSource>();
  // The marker sits on targets in the world; under the mirrored drone it would jump sides
  // whenever the drone turns.
  if (GameObject* marker = PointWeaponFollow.Get())
    if (marker->transform().IsChildOf(transform())) marker->transform().SetParent(nullptr, true);
  if (GameObject* muzzle = PointShoot.Get())
    muzzleFlash_ = muzzle->GetComponentInChildren<Animator>();
  Idle();
}

void DroneScript::OnDestroy() {
  if (GameObject* marker = PointWeaponFollow.Get())
    if (!marker->transform().IsChildOf(transform())) Destroy(marker);
}

Vec2 DroneScript::Position() const {
  return transform().Position().xy();
}

Vec2 DroneScript::Home() const {
  GameObject* home = PointDrone.Get();
  return home ? home->transform().Position().xy() : Position();
}

float DroneScript::DistanceToHome() const {
  return Vec2::Distance(Position(), Home());
}

void DroneScript::SetTarget(GameObject* target) {
  AIDestinationSetter* setter = Destination.Get();
  if (!setter || !target) return;
  setter->target = target;
  setter->Apply();
}

void DroneScript::SetMayMove(bool canMove) {
  if (AIPath* agent = aiPath.Get()) agent->canMove = canMove;
}

void DroneScript::Face(bool left) {
  // The drone's look faces left: unmirrored it looks left, mirrored right.
  transform().SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
}

void DroneScript::Update() {
  if (breakingDown_) return;
  PlayerMove* player = PlayerScript.Get();
  const bool held = player && player->StopPlayer;
  if (Health > 0 && !held) {
    Facing();
    Combat();
  }
  if (Health <= 0) {
    // A flat battery: the drone stops where it is and breaks down; its animation ends in
    // soundDex. Nothing brings it back, not even a battery filled meanwhile.
    breakingDown_ = true;
    if (AIPath* agent = aiPath.Get()) {
      agent->canMove = false;
      agent->isStopped = true;
    }
    Shooting = false;
    MiraAttiva = false;
    if (Animator* a = Anim.Get()) a->SetBool("dex", true);
    return;
  }
  if (UI_script* hud = DUIScript.Get())
    if (Image* line = hud->Line.Get()) Health = line->FillAmount() * 100.0f;
  if (held) {
    if (Animator* a = Anim.Get()) a->SetBool("run", false);
    SetTarget(PointDrone.Get());
    SetMayMove(true);
  }
  // Left far behind it reappears at home, at most once a second.
  if (PosizionaDrone && DistanceToHome() > kTeleportDistance) StartSequence(TeleportHome());
}

void DroneScript::Facing() {
  const Vec2 me = Position(), home = Home();
  if (me.x > home.x)
    Face(true);
  else if (me.x < home.x)
    Face(false);
  const Vec2 v = aiPath ? aiPath->desiredVelocity() : Vec2{};
  if (Animator* a = Anim.Get()) a->SetBool("run", std::abs(v.x) >= 0.5f || std::abs(v.y) >= 0.5f);
}

void DroneScript::Combat() {
  TurnGun();
  SearchTarget();
  if (Shooting) {
    TimeShoting -= Time::deltaTime();
    if (TimeShoting <= 0) {
      Fire();
      TimeShoting = ShootTempo;
    }
  }
}

void DroneScript::TurnGun() {
  GameObject* gun = Weapon.Get();
  if (!gun) return;
  Transform& t = gun->transform();
  const bool mirrored = transform().LocalScale().x < 0;
  float target;
  GameObject* marker = PointWeaponFollow.Get();
  if (MiraAttiva && marker) {
    const Vec2 pivot = t.Position().xy(), at = marker->transform().Position().xy();
    target = std::atan2(at.y - pivot.y, at.x - pivot.x) * mathf::kRad2Deg - RotationModifer;
  } else {
    target = mirrored ? 0.0f : 180.0f;  // at rest the gun points the way the drone looks
  }
  const float current = t.Rotation();
  const float delta = std::remainder(target - current, 360.0f);  // the short way round
  const float step = std::clamp(Time::deltaTime() * 8.0f, 0.0f, 1.0f);
  t.SetRotation(current + delta * step);
  // Keep the gun upright whichever way it points, and its muzzle at the barrel's end under the
  // mirrored drone too.
  const float up = std::cos(t.Rotation() * mathf::kDeg2Rad) < 0 ? -1.0f : 1.0f;
  t.SetLocalScale({mirrored ? -1.0f : 1.0f, up, 1});
}

void DroneScript::Idle() {
  MiraAttiva = false;
  Shooting = false;
  SetTarget(PointDrone.Get());
  SetMayMove(true);
}

void DroneScript::SearchTarget() {
  const float homeDistance = DistanceToHome();
  std::vector<GameObject*> enemies = scene().FindObjectsWithTag(Tags::Enemy);
  if (enemies.empty()) {
    Idle();  // near home or far from it, it flies home
    return;
  }
  const Vec3 me = transform().Position();
  GameObject* best = nullptr;
  float bestSq = 0;
  for (GameObject* e : enemies) {
    const Vec3 d = e->transform().Position() - me;
    const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || sq < bestSq) {  // on equal distances the first found stays
      best = e;
      bestSq = sq;
    }
  }
  const Vec3 at = best->transform().Position();
  if (GameObject* marker = PointWeaponFollow.Get()) marker->transform().SetPosition(at);
  const float d = Vec2::Distance(at.xy(), me.xy());
  if (d <= DistanzaMiraAssustita && homeDistance <= kLeash) {
    SetTarget(best);
    Shooting = true;
    MiraAttiva = true;
    Face(me.x > at.x);
    SetMayMove(d >= kHover);  // it hovers about two units from its target
  } else if (d > DistanzaMiraAssustita) {
    Idle();
  }
  // Never farther than the leash from the player's side, whatever it was after.
  if (homeDistance > kLeash) Idle();
}

void DroneScript::Fire() {
  GameObject* muzzle = PointShoot.Get();
  if (muzzle)
    Instantiate(TemplateNames::DroneShot(TipoBullet), muzzle->transform().Position(),
                muzzle->transform().Rotation());
  PlayClip(0);
  if (Animator* flash = muzzleFlash_.Get()) flash->SetTrigger("shoot");
  if (UI_script* hud = DUIScript.Get())
    if (Image* line = hud->Line.Get()) line->SetFillAmount(line->FillAmount() - Resistenza);
}

void DroneScript::PlayClip(size_t i) {
  AudioSource* s = Sound.Get();
  if (!s || i >= Clip.size() || !Clip[i]) return;
  s->clip = Clip[i];
  s->Play();
}

Sequence DroneScript::TeleportHome() {
  // Only the start that teleports waits out the second: later starts within it do nothing,
  // so the drone reappears at most once a second however long it stays too far.
  if (!PosizionaDrone) co_return;
  const Vec3 home{Home(), transform().Position().z};
  Instantiate(TemplateNames::Part, home, 0.0f);
  PosizionaDrone = false;
  if (AIPath* agent = aiPath.Get()) {
    agent->canMove = false;
    agent->Teleport(home.xy());
  } else {
    transform().SetPosition(home);
  }
  co_await Wait(1.0f);
  SetMayMove(true);
  PosizionaDrone = true;
}

void DroneScript::soundDex() {
  PlayClip(1);
  if (UI_script* hud = DUIScript.Get())
    if (GameObject* group = hud->DroneGameobject.Get()) group->SetActive(false);
  if (GameManager* gm = Manager.Get()) {
    gm->SalvaDrone = 0;
    gm->DroneSaved();
  }
  Destroy(&gameObject(), 0.7f);
}

}  // namespace hb
