// The player's straight projectile through its real template ("Bullet/0": 14 units a second,
// stops after 11 units).
#include "engine/physics/BoxCollider2D.hpp"
#include "support/GameFixture.hpp"
#include "weapons/Bullet2.hpp"

namespace hb {
namespace {

class Bullet2Test : public test::GameFixture {
 protected:
  // Fires from the origin; the angle is in degrees, 0 pointing along +x and 90 along +y.
  Bullet2* Fire(float rotation) {
    GameObject* b = scene->Instantiate("Bullet/0", {0, 0, 0}, rotation);
    return b ? b->GetComponent<Bullet2>() : nullptr;
  }
};

TEST_F(Bullet2Test, FliesStraightAlongItsRotation) {
  Build();
  Step();
  Bullet2* b = Fire(90);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->gameObject().CompareTag("Bullet"));
  StepSeconds(0.2);
  Vec3 p = b->transform().Position();
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  // 14 × 0.2 = 2.8 units up; the 0.35 of slack is 0.025 s of flight.
  EXPECT_NEAR(p.y, 14 * 0.2f, 0.35f);
}

TEST_F(Bullet2Test, StopsAtTheFirstWallAndIsRemovedAfterItsImpact) {
  Build();
  GameObject* wall = scene->CreateObject("Wall");
  wall->transform().SetPosition({3, 0, 0});
  // One unit wide and centred on x = 3, so its near face is at 2.5, reached after about 0.18 s.
  wall->AddComponent<BoxCollider2D>()->size = {1, 4};
  Step();
  Bullet2* b = Fire(0);
  // The handle tests false once the object is gone, when the raw pointer may no longer be read.
  Handle<GameObject> shot = &b->gameObject();
  StepSeconds(0.3);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(b->Stopped());
  EXPECT_LT(b->transform().Position().x, 2.6f) << "it never passes through";
  EXPECT_EQ(b->Speed, 0.0f);
  StepSeconds(0.4);
  EXPECT_FALSE(shot) << "the impact animation removes it";
}

TEST_F(Bullet2Test, StopsAtTheEndOfItsFlightAndGoesWithinItsLifetime) {
  Build();
  Step();
  Bullet2* b = Fire(0);
  Handle<GameObject> shot = &b->gameObject();
  // 0.7 s covers 9.8 units, short of the 11 reached at about 0.79 s; the next 0.15 s passes that
  // point.
  StepSeconds(0.7);
  EXPECT_FALSE(b->Stopped());
  StepSeconds(0.15);
  EXPECT_TRUE(b->Stopped()) << "11 units at 14 a second";
  EXPECT_NEAR(b->transform().Position().x, 11.0f, 0.4f);
  StepSeconds(1.2);
  EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace hb
