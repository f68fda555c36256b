#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Mathf.hpp"
#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

/// The unit vector at an angle in degrees.
Vec2 Direction(float degrees) {
  float a = degrees * mathf::kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

/// Shots are dynamic bodies flagged projectile; everything else is built as in the other
/// physics tests.
class ProjectileTest : public PhysicsTest {
 protected:
  Rigidbody2D* Shot(GameObject* o, Vec2 velocity) {
    Rigidbody2D* rb = Body(o, BodyType::Dynamic);
    rb->projectile = true;
    rb->SetVelocity(velocity);
    return rb;
  }
  /// A long wall whose face towards the origin side lies on the plane through `face` with
  /// normal -d, d being the direction at `degrees`.
  BoxCollider2D* Wall(const std::string& name, Vec2 face, float degrees, float thickness,
                      float length = 8) {
    GameObject* w = Object(name, face + Direction(degrees) * (thickness / 2));
    w->transform().SetRotation(degrees);
    return Box(w, {thickness, length});
  }
  Vec2 Where(GameObject* o) const { return o->transform().Position().xy(); }
  const ContactRecord* First(const std::string& who, const std::string& what) const {
    for (auto& r : log)
      if (r.who == who && r.what == what) return &r;
    return nullptr;
  }
  bool Mentions(const std::string& name) const {
    for (auto& r : log)
      if (r.who == name || r.other == name) return true;
    return false;
  }
};

struct WallCase {
  const char* name;
  float speed;
  float thickness;
  float degrees;     // the direction it is fired in; the wall faces it square on
  float distance;    // from the muzzle to the wall's face
  bool boxShot;      // a 0.5 square turned to the direction, else a circle of radius 0.25
  bool wallBody;     // the wall has a static Rigidbody2D, else a static body of its own
  bool fartherWall;  // a second wall one unit behind, registered first, must hear nothing
};

class ProjectileAtWall : public ProjectileTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(ProjectileAtWall, StopsAtTheSurfaceBothSidesHearOneBeginAndItCanLeaveAgain) {
  const WallCase& wc = GetParam();
  const Vec2 d = Direction(wc.degrees);
  if (wc.fartherWall) Wall("Behind", d * (wc.distance + 1), wc.degrees, wc.thickness);
  BoxCollider2D* wall = Wall("Wall", d * wc.distance, wc.degrees, wc.thickness);
  if (wc.wallBody) Body(&wall->gameObject(), BodyType::Static);
  Probe(&wall->gameObject());
  GameObject* shot = Object("Shot", {0, 0});
  shot->transform().SetRotation(wc.degrees);
  Rigidbody2D* rb = Shot(shot, d * wc.speed);
  Collider2D* own = wc.boxShot ? static_cast<Collider2D*>(Box(shot, {0.5f, 0.5f}))
                               : static_cast<Collider2D*>(Circle(shot, 0.25f));
  Vec2 atBegin;
  Probe(shot)->onContact = [&](const std::string& what, Collider2D&) {
    if (what == "CollisionEnter") atBegin = Where(shot);
  };

  int flight = static_cast<int>(std::ceil(wc.distance / (wc.speed * 0.02f)));
  Steps(flight + 5);
  // At the face: the shot's half width short of it, give or take Box2D's skins (a few
  // thousandths), and neither inside nor through.
  float along = Vec2::Dot(Where(shot), d);
  float across = Vec2::Dot(Where(shot), {-d.y, d.x});
  float contact = wc.distance - 0.25f;
  EXPECT_LE(along, contact + 0.005f) << "not inside the wall";
  EXPECT_GE(along, contact - 0.03f) << "not stopped short of it";
  EXPECT_NEAR(across, 0, 1e-3);
  // Box2D's cast finds the normal to a few hundred-thousandths: so much may be left over.
  EXPECT_NEAR(rb->Velocity().Magnitude(), 0, 1e-4f * wc.speed) << "the part into the wall is gone";

  ASSERT_EQ(Count("Shot", "CollisionEnter"), 1);
  ASSERT_EQ(Count("Wall", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Shot", "CollisionExit"), 0);
  EXPECT_FALSE(Mentions("Behind"));
  EXPECT_NEAR(Vec2::Dot(atBegin, d), along, 1e-4) << "heard in the step it hit, not later";
  const Collision2D& heard = First("Shot", "CollisionEnter")->collision;
  EXPECT_EQ(heard.collider, wall);
  EXPECT_EQ(heard.otherCollider, own);
  EXPECT_NEAR(heard.normal.x, -d.x, 1e-3) << "back out of the wall";
  EXPECT_NEAR(heard.normal.y, -d.y, 1e-3);
  EXPECT_NEAR(Vec2::Dot(heard.point, d), wc.distance, 0.02f) << "on the face";
  EXPECT_NEAR(heard.relativeVelocity.x, d.x * wc.speed, 1e-2) << "how fast it came in";
  EXPECT_NEAR(heard.relativeVelocity.y, d.y * wc.speed, 1e-2);
  const Collision2D& felt = First("Wall", "CollisionEnter")->collision;
  EXPECT_EQ(felt.collider, own);
  EXPECT_EQ(felt.rigidbody(), rb);
  EXPECT_NEAR(felt.normal.x, d.x, 1e-3);
  EXPECT_NEAR(felt.normal.y, d.y, 1e-3);
  EXPECT_NEAR(felt.relativeVelocity.x, -d.x * wc.speed, 1e-2);

  // Resting against it: one stay a step on each side, then an end as soon as it flies off.
  int stays = Count("Shot", "CollisionStay");
  Steps(5);
  EXPECT_EQ(Count("Shot", "CollisionStay"), stays + 5);
  EXPECT_EQ(Count("Wall", "CollisionStay"), stays + 5);
  rb->SetVelocity(d * -wc.speed);
  Steps(1);
  EXPECT_EQ(Count("Shot", "CollisionExit"), 1);
  EXPECT_EQ(Count("Wall", "CollisionExit"), 1);
  EXPECT_NEAR(Vec2::Dot(Where(shot), d), along - wc.speed * 0.02f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Projectile, ProjectileAtWall,
    ::testing::Values(WallCase{"Slow", 10, 1, 0, 5, false, false, false},
                      WallCase{"FastThinWall", 100, 0.2f, 0, 5, false, false, false},
                      WallCase{"FastThinWallBoxShot", 100, 0.2f, 0, 5.3f, true, false, false},
                      WallCase{"FastThinWallSlanted", 100, 0.2f, 135, 5.1f, false, true, false},
                      WallCase{"FastBoxShotSlanted", 100, 0.2f, -60, 4.7f, true, false, false},
                      // Faster than Box2D moves anything, and a wall behind in the same step.
                      WallCase{"NearerOfTwoWalls", 250, 0.2f, 0, 5.3f, false, false, true},
                      WallCase{"NearerOfTwoWallsBoxShot", 250, 0.2f, 20, 5.3f, true, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A shape set off from its body's origin meets walls where the shape is: ahead of the origin,
// or beside it on a wall the origin passes by.
TEST_F(ProjectileTest, AShapeSetOffFromItsBodyMeetsWallsWhereTheShapeIs) {
  struct Case {
    Vec2 offset;
    bool circle;
    float wallY;    // a short wall across y = wallY
    float stopsAt;  // the origin's x when it stops
  };
  for (Case c : {Case{{1.5f, 0}, false, 0, 5 - 1.5f - 0.25f}, Case{{0, 2}, false, 2, 5 - 0.25f},
                 Case{{0, 2}, true, 2, 5 - 0.25f}, Case{{-1, 2}, true, 2, 5 + 1 - 0.25f}}) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    scene = std::make_unique<Scene>(engine, "Offset");
    log.clear();
    // One unit long: a wall beside the origin's line (y = 0) is met only by the shape.
    Wall("Wall", {5, c.wallY}, 0, 1, 1);
    GameObject* shot = Object("Shot", {0, 0});
    Shot(shot, {30, 0});
    Collider2D* own = c.circle ? static_cast<Collider2D*>(Circle(shot, 0.25f))
                               : static_cast<Collider2D*>(Box(shot, {0.5f, 0.5f}));
    own->offset = c.offset;
    Probe(shot);
    Steps(20);
    EXPECT_EQ(Count("Shot", "CollisionEnter"), 1);
    EXPECT_NEAR(Where(shot).x, c.stopsAt, 0.03f);
  }
}

TEST_F(ProjectileTest, PushesNoBodyAndNoBodyPushesIt) {
  GameObject* crate = Object("Crate", {5.5f, 0});
  Rigidbody2D* crateBody = Body(crate, BodyType::Dynamic);
  Box(crate, {1, 1});
  Probe(crate);
  GameObject* shot = Object("Shot", {0, 0});
  Rigidbody2D* rb = Shot(shot, {20, 0});
  Circle(shot, 0.25f);
  Probe(shot);
  Steps(30);
  EXPECT_EQ(Count("Shot", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Crate", "CollisionEnter"), 1);
  EXPECT_NEAR(Where(shot).x, 4.75f, 0.03f) << "stopped at the crate";
  EXPECT_NEAR(rb->Velocity().x, 0, 1e-3);
  EXPECT_EQ(crateBody->Velocity().x, 0) << "not pushed";
  EXPECT_EQ(crateBody->Velocity().y, 0);
  EXPECT_EQ(crateBody->AngularVelocity(), 0);
  EXPECT_EQ(Where(crate).x, 5.5f);
  EXPECT_EQ(Where(crate).y, 0);
  EXPECT_EQ(crate->transform().Rotation(), 0);
  const Collision2D& felt = First("Crate", "CollisionEnter")->collision;
  EXPECT_NEAR(felt.normal.x, 1, 1e-3) << "from the shot towards the crate";
  EXPECT_NEAR(felt.relativeVelocity.x, -20, 1e-2);

  // A body driven through a resting shot goes straight on and leaves it where it was.
  log.clear();
  GameObject* cart = Object("Cart", {0, 5});
  Rigidbody2D* cartBody = Body(cart, BodyType::Dynamic);
  Box(cart, {1, 1});
  Probe(cart);
  GameObject* mine = Object("Mine", {3, 5});
  Rigidbody2D* mineBody = Shot(mine, {0, 0});
  Circle(mine, 0.25f);
  Probe(mine);
  cartBody->SetVelocity({5, 0});
  Steps(60);
  EXPECT_EQ(Where(mine).x, 3);
  EXPECT_EQ(Where(mine).y, 5);
  EXPECT_EQ(mineBody->Velocity().x, 0);
  EXPECT_NEAR(cartBody->Velocity().x, 5, 1e-4);
  EXPECT_NEAR(Where(cart).x, 6, 1e-3);
  for (const char* who : {"Cart", "Mine"}) {
    EXPECT_EQ(Count(who, "CollisionEnter"), 1) << who;
    EXPECT_EQ(Count(who, "CollisionExit"), 1) << who;
  }
}

// A shot placed at a muzzle ahead of the grip it is fired from, sweeping its first move from
// the grip: what stands between is what it hits, and with nothing between it flies on as if
// it had simply been placed there.
TEST_F(ProjectileTest, SweptFromTheGripItHitsWhatStandsBetweenGripAndMuzzle) {
  struct Case {
    const char* name;
    const char* between;  // "Wall", "Enemy" or none
    float from, to;       // the solid's extent along x
  } cases[] = {{"MuzzlePastAThinWall", "Wall", 0.5f, 0.7f},
               {"MuzzleInsideAWall", "Wall", 0.5f, 2.5f},
               {"MuzzlePastAnEnemy", "Enemy", 0.45f, 0.75f},
               {"NothingBetween", nullptr, 0, 0}};
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    y += 10;
    GameObject* solid = nullptr;
    if (c.between) {
      solid = Object(c.between, {(c.from + c.to) / 2, y});
      if (std::string(c.between) == "Enemy") Body(solid, BodyType::Dynamic);
      Box(solid, {c.to - c.from, 2});
      Probe(solid);
    }
    GameObject* shot = Object("Shot", {1.0f, y});
    Rigidbody2D* rb = Shot(shot, {10, 0});
    Circle(shot, 0.1f);
    Probe(shot);
    rb->SweepFrom({0, y});
    Steps(1);
    if (!c.between) {
      EXPECT_NEAR(Where(shot).x, 1.2f, 1e-4);
      Steps(1);
      EXPECT_NEAR(Where(shot).x, 1.4f, 1e-4) << "only the first move is swept from the grip";
      EXPECT_EQ(Count("Shot", "CollisionEnter"), 0);
      continue;
    }
    EXPECT_EQ(Count("Shot", "CollisionEnter"), 1);
    EXPECT_EQ(Count(c.between, "CollisionEnter"), 1);
    EXPECT_EQ(First("Shot", "CollisionEnter")->other, c.between);
    EXPECT_NEAR(Where(shot).x, c.from - 0.1f, 0.02f) << "at the near face, neither in nor past";
    EXPECT_NEAR(First("Shot", "CollisionEnter")->collision.normal.x, -1, 1e-3);
    solid->transform().SetPosition({-50, y});  // out of the way of the next round
    shot->transform().SetPosition({-60, y});
    Steps(1);
  }
}

// A body that stops or starts being a projectile mid-flight moves to the other world with its
// place and speed, keeps its contacts, and still stops at the wall.
TEST_F(ProjectileTest, SwitchingTheFlagInFlightKeepsPlaceSpeedAndContacts) {
  for (bool startsAsProjectile : {true, false}) {
    SCOPED_TRACE(startsAsProjectile ? "projectile first" : "body first");
    log.clear();
    const float y = startsAsProjectile ? 0.0f : 20.0f;
    Wall(startsAsProjectile ? "WallA" : "WallB", {6, y}, 0, 1);
    GameObject* zone = Object(startsAsProjectile ? "ZoneA" : "ZoneB", {2.5f, y});
    Box(zone, {2, 2})->isTrigger = true;
    Probe(zone);
    GameObject* shot = Object("Shot", {0, y});
    Rigidbody2D* rb = Shot(shot, {10, 0});
    rb->projectile = startsAsProjectile;
    Circle(shot, 0.25f);
    Probe(shot);
    Steps(15);  // 1.5 units in: inside the zone
    ASSERT_EQ(Count("Shot", "TriggerEnter"), 1);
    const float before = Where(shot).x;
    rb->projectile = !startsAsProjectile;
    Steps(1);
    EXPECT_NEAR(Where(shot).x, before + 0.2f, 1e-3) << "same place, same speed";
    EXPECT_NEAR(rb->Velocity().x, 10, 1e-3);
    EXPECT_EQ(Count("Shot", "TriggerEnter"), 1) << "the zone contact went on without a new begin";
    Steps(40);
    EXPECT_EQ(Count("Shot", "TriggerExit"), 1);
    EXPECT_EQ(Count("Shot", "CollisionEnter"), 1);
    EXPECT_NEAR(Where(shot).x, 5.75f, 0.03f) << "stopped at the wall's face";
    shot->transform().SetPosition({-50, y});  // out of the way of the next round
    Steps(1);
  }
}

TEST_F(ProjectileTest, ShotsRemovedOnTheirHitCleanUpAfterThemselves) {
  GameObject* wall = Object("Wall", {10, 0});
  Box(wall, {1, 40});
  Probe(wall);
  Steps(1);
  size_t baseline = physics().BodyCount();
  int hits = 0;
  for (int i = 0; i < 60; ++i) {
    GameObject* shot = Object("Shot", {0, static_cast<float>(i % 30) - 15});
    // Solid shots up to 160 units a second; trigger shots are only seen where a step ends,
    // so they fly slowly enough to end one inside the wall.
    bool trigger = i % 3 == 0;
    float speed = trigger ? 30.0f + static_cast<float>(i % 4) * 5 : 40.0f + (i % 7) * 20.0f;
    Shot(shot, {speed, 0});
    if (i % 2)
      Circle(shot, 0.1f, trigger);
    else
      Box(shot, {0.2f, 0.1f}, trigger);
    Probe(shot)->onContact = [this, shot, &hits](const std::string&, Collider2D&) {
      if (shot->IsBeingDestroyed()) return;
      ++hits;
      scene->Destroy(shot);
    };
  }
  Steps(30);
  EXPECT_EQ(hits, 60);
  EXPECT_EQ(Count("Wall", "CollisionEnter") + Count("Wall", "TriggerEnter"), 60);
  EXPECT_EQ(Count("Wall", "CollisionExit") + Count("Wall", "TriggerExit"), 60)
      << "each removal ends its contact for the wall";
  EXPECT_EQ(Count("Wall", "CollisionStay") + Count("Wall", "TriggerStay"), 0);
  EXPECT_EQ(physics().BodyCount(), baseline);
  EXPECT_EQ(physics().ContactCount(), 0u);
}

struct ZoneCase {
  const char* name;
  bool zoneHasBody;  // false: a collider with no Rigidbody2D
  BodyType zoneBody;
  bool zoneTrigger;  // false: a solid wall, which only a trigger shot flies through
  bool shotTrigger;
};

class ProjectileThroughZone : public ProjectileTest,
                              public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ProjectileThroughZone, EntersAndLeavesWithoutSlowingDown) {
  const ZoneCase& zc = GetParam();
  GameObject* zone = Object("Zone", {6, 0});  // from x = 5 to 7
  if (zc.zoneHasBody) Body(zone, zc.zoneBody);
  Box(zone, {2, 4}, zc.zoneTrigger);
  Probe(zone);
  GameObject* shot = Object("Shot", {0, 0});
  Rigidbody2D* rb = Shot(shot, {10, 0});
  Circle(shot, 0.25f, zc.shotTrigger);
  float enteredAt = -1, leftAt = -1;
  Probe(shot)->onContact = [&](const std::string& what, Collider2D&) {
    if (what == "TriggerEnter") enteredAt = Where(shot).x;
    if (what == "TriggerExit") leftAt = Where(shot).x;
  };
  Steps(60);
  for (const char* who : {"Zone", "Shot"}) {
    EXPECT_EQ(Count(who, "TriggerEnter"), 1) << who;
    EXPECT_EQ(Count(who, "TriggerExit"), 1) << who;
    EXPECT_GT(Count(who, "TriggerStay"), 5) << who;
    EXPECT_EQ(Count(who, "CollisionEnter"), 0) << who;
  }
  // Heard in the first step that ends overlapping (0.2 units a step; radius and skin 0.26),
  // and in the first that ends clear of it.
  EXPECT_GE(enteredAt, 5 - 0.26f - 1e-3f);
  EXPECT_LE(enteredAt, 5 - 0.26f + 0.2f + 1e-3f);
  EXPECT_GE(leftAt, 7 + 0.26f - 1e-3f);
  EXPECT_LE(leftAt, 7 + 0.26f + 0.2f + 1e-3f);
  EXPECT_NEAR(Where(shot).x, 12, 1e-3) << "flew on at full speed";
  EXPECT_EQ(rb->Velocity().x, 10);
  EXPECT_EQ(rb->Velocity().y, 0);
  EXPECT_EQ(physics().ContactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Projectile, ProjectileThroughZone,
    ::testing::Values(ZoneCase{"ZoneWithoutBody", false, BodyType::Static, true, false},
                      ZoneCase{"StaticBodyZone", true, BodyType::Static, true, false},
                      ZoneCase{"KinematicZone", true, BodyType::Kinematic, true, false},
                      ZoneCase{"TriggerShotThroughZone", false, BodyType::Static, true, true},
                      ZoneCase{"TriggerShotThroughWall", false, BodyType::Static, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProjectileTest, IgnoredLayersLetItPassWithoutAWord) {
  physics().IgnoreLayerCollision(3, 5);
  for (auto [name, x, trigger] :
       {std::tuple{"Zone", 2.5f, true}, std::tuple{"Wall", 5.5f, false}}) {
    GameObject* o = Object(name, {x, 0});
    o->SetLayer(5);
    Box(o, {1, 6}, trigger);
    Probe(o);
  }
  GameObject* crate = Object("Crate", {7.5f, 0});
  crate->SetLayer(5);
  Body(crate, BodyType::Dynamic);
  Box(crate, {1, 1});
  Probe(crate);
  GameObject* ghost = Object("Ghost", {0, 0});
  ghost->SetLayer(3);
  Rigidbody2D* rb = Shot(ghost, {10, 0});
  Circle(ghost, 0.25f);
  Probe(ghost);
  // The same shot on another layer stops at the wall.
  GameObject* real = Object("Real", {0, 2});
  Shot(real, {10, 0});
  Circle(real, 0.25f);
  Steps(50);
  EXPECT_FALSE(Mentions("Ghost"));
  EXPECT_NEAR(Where(ghost).x, 10, 1e-3);
  EXPECT_EQ(rb->Velocity().x, 10);
  EXPECT_NEAR(Where(real).x, 4.75f, 0.03f);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
}

TEST_F(ProjectileTest, ProjectilesNeverMeetEachOther) {
  struct Launch {
    const char* name;
    Vec2 from, velocity;
    bool box, trigger;
  };
  const std::vector<Launch> shots = {
      {"Right", {0, 0}, {10, 0}, false, false},  {"Left", {4, 0}, {-10, 0}, false, false},
      {"Up", {2, -2}, {0, 10}, true, false},     {"Resting", {2, 0}, {0, 0}, false, false},
      {"Spark", {2.2f, 0}, {0, 0}, false, true},
  };
  std::vector<GameObject*> objects;
  for (const Launch& l : shots) {
    GameObject* o = Object(l.name, l.from);
    Shot(o, l.velocity);
    if (l.box)
      Box(o, {0.5f, 0.5f}, l.trigger);
    else
      Circle(o, 0.25f, l.trigger);
    Probe(o);
    objects.push_back(o);
  }
  Steps(40);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(physics().ContactCount(), 0u);
  for (size_t i = 0; i < shots.size(); ++i) {
    Vec2 expected = shots[i].from + shots[i].velocity * 0.8f;
    EXPECT_NEAR(Where(objects[i]).x, expected.x, 1e-3) << shots[i].name;
    EXPECT_NEAR(Where(objects[i]).y, expected.y, 1e-3) << shots[i].name;
  }
}

struct SlideCase {
  const char* name;
  float degrees;  // the wall's normal into it
  float into;     // the speed along that normal
  float along;    // the speed along the face, kept
};

class ProjectileSlide : public ProjectileTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ProjectileSlide, KeepsTheSpeedAlongTheWallAndLosesTheRest) {
  const SlideCase& sc = GetParam();
  const Vec2 d = Direction(sc.degrees), t{-d.y, d.x};
  const Vec2 face = d * 2;                   // the shot starts two units off the face
  Wall("Wall", face, sc.degrees, 0.5f, 40);  // as long as an arena's side
  GameObject* shot = Object("Shot", {0, 0});
  Rigidbody2D* rb = Shot(shot, d * sc.into + t * sc.along);
  Circle(shot, 0.25f);
  Probe(shot);
  auto gap = [&] { return Vec2::Dot(face - Where(shot), d); };
  Steps(static_cast<int>(std::ceil(1.75f / (sc.into * 0.02f))) + 2);
  ASSERT_EQ(Count("Shot", "CollisionEnter"), 1);
  EXPECT_NEAR(gap(), 0.25f, 0.01f);
  Vec2 v = rb->Velocity();
  EXPECT_NEAR(Vec2::Dot(v, d), 0, 1e-3) << "nothing left into the wall";
  EXPECT_NEAR(Vec2::Dot(v, t), sc.along, 1e-3 * (1 + std::fabs(sc.along)));

  Vec2 before = Where(shot);
  Steps(10);
  Vec2 moved = Where(shot) - before;
  EXPECT_NEAR(Vec2::Dot(moved, t), sc.along * 0.2f, 2e-3 * (1 + std::fabs(sc.along)))
      << "slid the whole way";
  EXPECT_NEAR(gap(), 0.25f, 0.01f) << "neither into the wall nor off it";
  EXPECT_EQ(Count("Shot", "CollisionEnter"), 1) << "one touch all along the wall";
  EXPECT_EQ(Count("Shot", "CollisionExit"), 0);
  EXPECT_EQ(Count("Shot", "CollisionStay"), static_cast<int>(log.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Projectile, ProjectileSlide,
                         ::testing::Values(SlideCase{"DiagonalIntoUprightWall", 0, 10, 6},
                                           SlideCase{"LevelIntoSlantedWall", 30, 8.66f, -5},
                                           SlideCase{"GlancingFast", -50, 5, 30},
                                           SlideCase{"SteepIntoSlantedWall", 135, 40, -3}),
                         [](const auto& param) { return std::string(param.param.name); });

struct OffCase {
  const char* name;
  bool hideObject;  // else the Rigidbody2D is disabled
};

class ProjectileSwitchedOff : public ProjectileTest, public ::testing::WithParamInterface<OffCase> {
 protected:
  void Switch(GameObject* shot, Rigidbody2D* rb, bool on) {
    if (GetParam().hideObject)
      shot->SetActive(on);
    else
      rb->SetEnabled(on);
  }
};

TEST_P(ProjectileSwitchedOff, StaysPutAndSilentUntilSwitchedOnAgain) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  Probe(zone);
  GameObject* wall = Object("Wall", {3.5f, 0});
  Box(wall, {1, 4});
  Probe(wall);
  GameObject* shot = Object("Shot", {0, 0});  // inside the zone, two units from the wall
  Rigidbody2D* rb = Shot(shot, {10, 0});
  Circle(shot, 0.25f);
  Probe(shot);
  Switch(shot, rb, false);
  Steps(20);
  EXPECT_EQ(Where(shot).x, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(physics().OverlapPoint({0.1f, 0}).size(), 1u) << "only the zone is found";

  Switch(shot, rb, true);
  Steps(1);
  EXPECT_NEAR(Where(shot).x, 0.2f, 1e-4) << "carries on with its velocity";
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  Steps(20);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
  float rest = Where(shot).x;
  EXPECT_NEAR(rest, 2.75f, 0.03f);

  // Switched off against the wall: no stays and no end while it still overlaps the face.
  log.clear();
  Switch(shot, rb, false);
  Steps(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Where(shot).x, rest);
  Switch(shot, rb, true);
  Steps(2);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 0) << "the contact goes on";
  EXPECT_EQ(Count("Wall", "CollisionStay"), 2);
  EXPECT_EQ(Count("Shot", "CollisionStay"), 2);
}

INSTANTIATE_TEST_SUITE_P(Projectile, ProjectileSwitchedOff,
                         ::testing::Values(OffCase{"DisabledBody", false},
                                           OffCase{"HiddenObject", true}),
                         [](const auto& param) { return std::string(param.param.name); });

/// A wall, a resting shot in front of it, a flying one and a trigger shot.
class ProjectileQueryTest : public ProjectileTest {
 protected:
  ProjectileQueryTest() {
    wall = Box(Object("Wall", {6, 0}), {1, 1});
    GameObject* s = Object("Shot", {3, 0});
    Shot(s, {0, 0});
    shot = Circle(s, 0.5f);
    GameObject* f = Object("Flying", {0, 4});
    Shot(f, {10, 0});
    flying = Circle(f, 0.5f);
    GameObject* k = Object("Spark", {0, -3});
    Shot(k, {0, 0});
    spark = Circle(k, 0.5f, true);
    Steps(1);
  }
  BoxCollider2D* wall;
  CircleCollider2D* shot;
  CircleCollider2D* flying;
  CircleCollider2D* spark;
};

TEST_F(ProjectileQueryTest, OverlapsFindProjectilesWhereTheLastStepLeftThem) {
  EXPECT_EQ(physics().OverlapPoint({3.2f, 0.1f}), (std::vector<Collider2D*>{shot}));
  EXPECT_EQ(physics().OverlapPoint({0.6f, 4}), (std::vector<Collider2D*>{flying}));
  EXPECT_TRUE(physics().OverlapPoint({-0.4f, 4}).empty()) << "where it was before the step";
  EXPECT_EQ(physics().OverlapCircle({0, -3.8f}, 0.4f), (std::vector<Collider2D*>{spark}));
  EXPECT_EQ(physics().OverlapCircle({4.5f, 0}, 1.1f), (std::vector<Collider2D*>{wall, shot}));
  shot->SetEnabled(false);
  EXPECT_EQ(physics().OverlapCircle({4.5f, 0}, 1.1f), (std::vector<Collider2D*>{wall}));
  flying->gameObject().SetActive(false);
  EXPECT_TRUE(physics().OverlapPoint({0.6f, 4}).empty());
}

TEST_F(ProjectileQueryTest, RaycastHitsTheNearestProjectileOrWall) {
  PhysicsWorld::RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({0, 0}, {1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, shot) << "in front of the wall";
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  ASSERT_TRUE(physics().Raycast({10, 0}, {-1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, wall) << "behind it";
  ASSERT_TRUE(physics().Raycast({3, 0}, {1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, wall) << "a ray from inside the shot does not hit it";
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3);
  EXPECT_FALSE(physics().Raycast({0, 0}, {1, 0}, 2, hit)) << "too short";
  EXPECT_FALSE(physics().Raycast({-2, -3}, {1, 0}, 10, hit)) << "a trigger shot is skipped";
  ASSERT_TRUE(physics().Raycast({-2, -3}, {1, 0}, 10, hit, true));
  EXPECT_EQ(hit.collider, spark);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3);
  ASSERT_TRUE(physics().Raycast({0.6f, 8}, {0, -1}, 10, hit));
  EXPECT_EQ(hit.collider, flying) << "where the step left it";
  shot->SetEnabled(false);
  ASSERT_TRUE(physics().Raycast({0, 0}, {1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, wall);
}

/// A projectile and an ordinary dynamic body given the same start, forces and drag.
struct ForceCase {
  const char* name;
  float mass;
  Vec2 start;
  Vec2 push;
  bool impulse;
  bool beforeBodyExists;  // given right after AddComponent
  bool everyStep;
  float drag;
  int steps;
  Vec2 expect;  // the velocity after the steps
};

class ProjectileForces : public ProjectileTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ProjectileForces, MoveItAsTheyMoveASimulatedBody) {
  const ForceCase& fc = GetParam();
  GameObject* shotObject = Object("Shot", {0, 0});
  Rigidbody2D* shot = Shot(shotObject, fc.start);
  Circle(shotObject, 0.25f);
  GameObject* twinObject = Object("Twin", {0, 50});
  Rigidbody2D* twin = Body(twinObject, BodyType::Dynamic);
  twin->SetVelocity(fc.start);
  Circle(twinObject, 0.25f);
  for (Rigidbody2D* rb : {shot, twin}) rb->mass = fc.mass;
  if (!fc.beforeBodyExists) Steps(1);
  for (Rigidbody2D* rb : {shot, twin}) rb->linearDrag = fc.drag;  // from the counted steps on
  Vec2 shotFrom = Where(shotObject), twinFrom = Where(twinObject);
  for (int i = 0; i < fc.steps; ++i) {
    if (i == 0 || fc.everyStep) {
      shot->AddForce(fc.push, fc.impulse);
      twin->AddForce(fc.push, fc.impulse);
    }
    Steps(1);
  }
  EXPECT_NEAR(shot->Velocity().x, fc.expect.x, 1e-3);
  EXPECT_NEAR(shot->Velocity().y, fc.expect.y, 1e-3);
  EXPECT_NEAR(twin->Velocity().x, fc.expect.x, 1e-3) << "the simulated body agrees";
  EXPECT_NEAR(twin->Velocity().y, fc.expect.y, 1e-3);
  Vec2 shotMoved = Where(shotObject) - shotFrom, twinMoved = Where(twinObject) - twinFrom;
  EXPECT_NEAR(shotMoved.x, twinMoved.x, 1e-3) << "and both went as far";
  EXPECT_NEAR(shotMoved.y, twinMoved.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Projectile, ProjectileForces,
    ::testing::Values(
        // 100 N over 0.02 s on 2 kg.
        ForceCase{"ForceOverOneStep", 2, {0, 0}, {100, 0}, false, false, false, 0, 1, {1, 0}},
        ForceCase{
            "ForceBeforeTheBodyExists", 2, {0, 0}, {0, 50}, false, true, false, 0, 1, {0, 0.5f}},
        ForceCase{"ImpulseAtOnce", 4, {1, 0}, {8, -4}, true, false, false, 0, 1, {3, -1}},
        ForceCase{
            "ImpulseBeforeTheBodyExists", 4, {0, 0}, {8, -4}, true, true, false, 0, 1, {2, -1}},
        ForceCase{"SteadyForce", 1, {0, 0}, {10, 0}, false, false, true, 0, 25, {5, 0}},
        // Each step keeps 1 / (1 + 0.02 * 5) of the speed: 10 / 1.1^10.
        ForceCase{"DragSlows", 1, {10, 0}, {0, 0}, false, false, false, 5, 10, {3.8554f, 0}},
        // Towards 20 N / 2 drag = 10 units a second: 10 * (1 - 1.04^-50).
        ForceCase{"ForceAgainstDrag", 1, {0, 0}, {20, 0}, false, false, true, 2, 50, {8.5929f, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hb::test
