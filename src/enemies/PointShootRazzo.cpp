/*
 * Counts TimeShoot down while the player is near, then launches, reloads and clears Shoot within
 * the same frame. TimeShoot is both the running countdown and, at Start, the base for the fixed
 * reload time in Timer_. Setting Shoot from elsewhere launches on the next Update, whatever the
 * range.
 */
#include "enemies/PointShootRazzo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void PointShootRazzo::Describe(ComponentInfo<PointShootRazzo>& info) {
  info.field("Shoot", &PointShootRazzo::Shoot)
      .field("PosShoot", &PointShootRazzo::PosShoot)
      .field("Player", &PointShootRazzo::Player)
      .field("TimeShoot", &PointShootRazzo::TimeShoot)
      .field("Timer_", &PointShootRazzo::Timer_);
}

void PointShootRazzo::Start() {
  if (!Player) Player = FindWithTag(Tags::Player);
  // Must be drawn before Update begins to lower TimeShoot; a base of 2 gives a reload between 1.8
  // and 2.2 s.
  Timer_ = Random::Range(TimeShoot - 0.2f, TimeShoot + 0.2f);
}

void PointShootRazzo::Update() {
  if (GameObject* p = Player.Get()) {
    if (Vec2::Distance(p->transform().Position().xy(), transform().Position().xy()) <= kRange) {
      TimeShoot -= Time::deltaTime();
      if (TimeShoot <= 0) Shoot = true;
    }
  }
  if (!Shoot) return;
  TimeShoot = Timer_;
  GameObject* from = PosShoot.Get();
  Vec3 at = from ? from->transform().Position() : transform().Position();
  Instantiate(TemplateNames::RazzoNemico, at, transform().Rotation());
  Shoot = false;
}

}  // namespace hb
