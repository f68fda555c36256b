/*
 * Checks how a training target loses health to shots and that a bomb breaks it only once, by
 * calling its collision and trigger handlers directly instead of letting bodies meet.
 */
#include "enemies/TrainingTarget.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

class TargetTest : public test::GameFixture {
 protected:
  TrainingTarget* Ready() {
    Build();
    Template("Cuore");
    Template("CoinReward");
    GameObject* t = scene->CreateObject("Target");
    t->SetTag("Enemy");
    t->AddComponent<BoxCollider2D>();
    TrainingTarget* target = t->AddComponent<TrainingTarget>();
    StepSeconds(0.25);
    return target;
  }
  void Shoot(TrainingTarget* t) {
    Collision2D c;
    c.collider = &Toucher("Bullet");
    t->OnCollisionEnter(c);
  }
};

TEST_F(TargetTest, ShotsTakeTheDamageOfTheWeaponActiveAtImpact) {
  TrainingTarget* t = Ready();
  gm->numeroArma = 8;  // the railgun: 50 a hit
  // The weapon's damage is refreshed by the frame, so one must run between switching weapon and
  // shooting: 60 - 50 leaves 10, then 10 - 5 leaves 5.
  Step();
  Shoot(t);
  EXPECT_EQ(t->Vita, 10.0f);
  gm->numeroArma = 1;  // 5 a hit
  Step();
  Shoot(t);
  EXPECT_EQ(t->Vita, 5.0f);
  EXPECT_FALSE(t->Dead());
}

TEST_F(TargetTest, BreaksOnceCountsTheKillAndDrops) {
  TrainingTarget* t = Ready();
  t->OnTriggerEnter(Toucher("Bomba"));
  EXPECT_TRUE(t->Dead());
  EXPECT_EQ(gm->EnemyConteggio, 1);
  EXPECT_EQ(t->gameObject().Tag(), "Untagged") << "no longer a target for aim assist";
  t->OnTriggerEnter(Toucher("Bomba"));
  EXPECT_EQ(gm->EnemyConteggio, 1) << "a broken target dies once";
  Step();
  // Adding the two counts accepts either drop, whichever is chosen, but fails on none or on both.
  EXPECT_EQ(Count("Cuore") + Count("CoinReward"), 1)
      << "without a break animation it drops at once";
}

}  // namespace
}  // namespace hb
