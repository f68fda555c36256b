/*
 * Checks that colliders take the shape their fields and transform scale describe, and that polygon
 * outlines are cut into pieces fit for physics. The fixture tests build objects, change a field or
 * scale, and run at least one step before looking, since the step is what brings an edit into the
 * contacts. They then read the result from the fixture's log of contact calls or from point
 * queries on the world and on single colliders. The splitter test needs no scene and calls the
 * splitter directly on plain outlines.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestScene.hpp"
#include "engine/physics/PolygonSplitter.hpp"

namespace hb::test {
namespace {

// Compares pointers, so a hit means this very collider and not another one of equal shape.
bool Contains(const std::vector<Collider2D*>& list, const Collider2D* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

TEST_F(PhysicsTest, GrowingBlastCatchesWhatItDidNotTouchBefore) {
  // A blast with no body grows its trigger by scale; the crate is static too.
  GameObject* blast = Object("Blast", {0, 0});
  Circle(blast, 0.5f, true);
  Probe(blast);
  GameObject* crate = Object("Crate", {2, 0});
  Box(crate, {1, 1});
  Probe(crate);
  // Set before the first step, so the world first sees the trigger with zero radius and must still
  // be able to grow it later.
  blast->transform().SetLocalScale({0, 0, 1});  // starts as nothing at all
  Steps(2);
  EXPECT_TRUE(log.empty());
  blast->transform().SetLocalScale({2, 1, 1});  // radius 1: still short of the crate at 1.5
  Steps(1);
  EXPECT_TRUE(log.empty());
  blast->transform().SetLocalScale({1, 4, 1});  // the larger scale counts: radius 2
  Steps(1);
  // The radius is now 0.5 * 4 = 2, past the crate's near edge at 2 - 0.5 = 1.5. Neither object has
  // a Rigidbody2D, yet both sides hear the begin.
  EXPECT_EQ(Count("Blast", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Crate", "TriggerEnter"), 1);
}

TEST_F(PhysicsTest, EditedFieldsReshapeTheCollider) {
  GameObject* zone = Object("Zone", {0, 0});
  BoxCollider2D* box = Box(zone, {1, 1}, true);
  GameObject* mover = Object("Mover", {1.5f, 0});
  Box(mover, {0.5f, 0.5f});
  Probe(mover);
  Steps(1);
  EXPECT_TRUE(log.empty());
  // The zone's right edge moves from 0.5 to 1.5, past the mover's left edge at 1.5 - 0.25 = 1.25.
  box->size = {3, 1};
  Steps(1);
  EXPECT_EQ(Count("Mover", "TriggerEnter"), 1);
  // The box now spans x from -4.5 to -1.5, so the overlap ends although neither object moved.
  box->offset = {-3, 0};
  Steps(1);
  EXPECT_EQ(Count("Mover", "TriggerExit"), 1);
  // Turning a trigger solid changes the kind of contact: a kinematic mover against a static
  // solid makes none, so nothing begins.
  box->offset = {};
  // Changed in the same step as the offset. The zone is back over the mover, but no step ever sees
  // it there as a trigger, so the enter count stays at 1.
  box->isTrigger = false;
  Steps(1);
  EXPECT_EQ(Count("Mover", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Mover", "CollisionEnter"), 0);
}

TEST_F(PhysicsTest, MirroringDuringContactsSendsNothingNewButMirrorsTheShapes) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {6, 6}, true);
  Probe(zone);
  GameObject* wall = Object("Wall", {0.9f, 0});
  Box(wall, {1, 1});
  Probe(wall);
  GameObject* hero = Object("Hero", {0, 0});
  // Without rotation the sword keeps its offset from the hero, which the point queries below rely
  // on.
  Body(hero, BodyType::Dynamic)->constraints = kFreezeRotation;
  Box(hero, {1, 1});
  CircleCollider2D* hand = Circle(hero, 0.2f, true);
  hand->offset = {0, 0.3f};
  GameObject* sword = Object("Sword", {-0.3f, -0.3f}, hero);
  Box(sword, {0.2f, 0.2f}, true);
  Probe(hero);
  Steps(3);
  // The wall's left edge is at 0.4 and the hero's right edge at 0.5, so they overlap from the
  // start.
  ASSERT_EQ(Count("Wall", "CollisionEnter"), 1);
  ASSERT_EQ(Count("Zone", "TriggerEnter"), 4) << "the hero's three colliders and the wall";
  size_t enters = 0, exits = 0;
  auto tally = [&] {
    enters = exits = 0;
    for (auto& r : log) {
      enters += r.what.ends_with("Enter");
      exits += r.what.ends_with("Exit");
    }
  };
  tally();
  size_t entersBefore = enters;
  // Read after the steps, because the wall may have pushed the hero away from the origin.
  Vec2 p = hero->transform().Position().xy();
  auto* swordBox = sword->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(Contains(physics().OverlapPoint(p + Vec2{-0.3f, -0.3f}), swordBox));

  // The hero's own box is symmetric about x, so flipping it leaves the contact with the wall as it
  // was. Only the off-centre sword changes sides.
  hero->transform().SetLocalScale({-1, 1, 1});
  Steps(3);
  tally();
  EXPECT_EQ(enters, entersBefore);
  EXPECT_EQ(exits, 0u);
  // Two stays from the first three steps, after the begin, and three more from the steps since the
  // flip. A contact that was rebuilt would break this run.
  EXPECT_EQ(Count("Wall", "CollisionStay"), 5);
  p = hero->transform().Position().xy();
  EXPECT_TRUE(Contains(physics().OverlapPoint(p + Vec2{0.3f, -0.3f}), swordBox))
      << "the child's fixture went to the other side";
  EXPECT_FALSE(Contains(physics().OverlapPoint(p + Vec2{-0.3f, -0.3f}), swordBox));
  EXPECT_TRUE(swordBox->OverlapPoint(p + Vec2{0.3f, -0.3f}));
}

TEST_F(PhysicsTest, ConcaveAndLargePolygonsAreCutIntoConvexPieces) {
  GameObject* l = Object("L", {0, 0});
  auto* poly = l->AddComponent<PolygonCollider2D>();
  poly->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // an L
  GameObject* ring = Object("Ring", {10, 0});
  auto* round = ring->AddComponent<PolygonCollider2D>();
  // The loop below only appends, so the list has to start empty.
  round->points.clear();
  for (int i = 0; i < 20; ++i) {  // clockwise on purpose
    float a = -static_cast<float>(i) * 2 * mathf::kPi / 20;
    round->points.push_back({std::cos(a), std::sin(a)});
  }
  Steps(1);
  EXPECT_TRUE(Contains(physics().OverlapPoint({2.5f, 0.5f}), poly));
  EXPECT_TRUE(Contains(physics().OverlapPoint({0.5f, 2.5f}), poly));
  EXPECT_FALSE(Contains(physics().OverlapPoint({2, 2}), poly)) << "the notch is empty";
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({2, 2}));
  EXPECT_TRUE(Contains(physics().OverlapPoint({10.9f, 0}), round));
  EXPECT_TRUE(Contains(physics().OverlapPoint({10, 0.9f}), round));
  // This point is about 1.06 from the centre, just outside the unit ring, but inside its bounding
  // box.
  EXPECT_FALSE(Contains(physics().OverlapPoint({10.75f, 0.75f}), round));
}

TEST(PolygonSplitterTest, PiecesAreConvexSmallEnoughAndCoverTheOutline) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
  };
  std::vector<Vec2> star, comb;
  for (int i = 0; i < 10; ++i) {
    // Even points lie at radius 1 and odd ones at 0.4, which makes every second corner concave.
    float a = static_cast<float>(i) * 2 * mathf::kPi / 10, r = i % 2 ? 0.4f : 1.0f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  for (int i = 0; i < 6; ++i) {  // teeth along the top of a bar
    float x = static_cast<float>(i);
    comb.insert(comb.end(), {{x + 0.5f, 1}, {x + 1, 3}});
  }
  comb.insert(comb.begin(), {{0, 0}, {6, 0}, {6, 3}});
  // The teeth were added left to right. Reversing them, but not the first three points, makes the
  // outline run back from (6, 3) to (0.5, 1) without crossing itself. The point (6, 3) then
  // appears twice in a row.
  std::reverse(comb.begin() + 3, comb.end());
  std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"collinear and repeated points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"star", star},
      {"comb", comb},
  };
  for (const Case& c : cases) {
    // Starts as the wrong answer, so the check passes only if Split writes the flag.
    bool crossing = true;
    auto pieces = PolygonSplitter::Split(c.outline, &crossing);
    EXPECT_FALSE(crossing) << c.name;
    ASSERT_FALSE(pieces.empty()) << c.name;
    float area = 0;
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u) << c.name;
      EXPECT_GT(PolygonSplitter::SignedArea(p), 0) << c.name;
      // A hull drops inward corners, so an equal point count means the piece has none.
      EXPECT_EQ(PolygonSplitter::ConvexHull(p, 0).size(), p.size()) << c.name << ": convex";
      area += PolygonSplitter::SignedArea(p);
    }
    // Lost or doubled parts would change the sum. The outline's area loses its sign because that
    // depends on the winding, while each piece must be positive.
    EXPECT_NEAR(area, std::fabs(PolygonSplitter::SignedArea(c.outline)), 1e-4f) << c.name;
  }
  EXPECT_EQ(PolygonSplitter::Split(cases[0].outline).size(), 1u);
  EXPECT_TRUE(PolygonSplitter::Split({{0, 0}, {1, 1}, {2, 2}}).empty()) << "flat";
  bool crossing = false;
  // The edges cross at (1, 1). The hull of the four points is the 2 by 2 square, hence the area of
  // 4.
  auto bowtie = PolygonSplitter::Split({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, &crossing);
  EXPECT_TRUE(crossing);
  ASSERT_EQ(bowtie.size(), 1u);
  EXPECT_NEAR(PolygonSplitter::SignedArea(bowtie[0]), 4, 1e-5) << "its hull stands in";
}

TEST_F(PhysicsTest, DegenerateShapesCollideWithNothingAndNeverReachBox2DAsserts) {
  // Created before the shapes, so it is already listening when their warnings are logged.
  LogCapture capture;
  GameObject* flat = Object("Flat", {0, 0});
  Box(flat, {0, 1});
  auto* line = flat->AddComponent<PolygonCollider2D>();
  line->points = {{0, 0}, {1, 0}, {2, 0}};
  auto* bow = flat->AddComponent<PolygonCollider2D>();
  bow->points = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  GameObject* tiny = Object("Tiny", {0, 0});
  Body(tiny, BodyType::Dynamic);
  Circle(tiny, 0);
  Box(tiny, {1, 1})->offset = {1e9f, 0};
  GameObject* squashed = Object("Squashed", {0, 0});
  Box(squashed, {1, 1});
  squashed->transform().SetLocalScale({1, 0, 1});
  Steps(3);
  EXPECT_TRUE(capture.Contains("crosses itself"));
  EXPECT_TRUE(capture.Contains("no area"));
  // Below the crossing point and outside both wings of the bow, so only the hull can contain it.
  EXPECT_TRUE(bow->OverlapPoint({1, 0.2f}));
  EXPECT_FALSE(line->OverlapPoint({1, 0}));
  EXPECT_EQ(physics().OverlapPoint({0.01f, 0.01f}).size(), 1u) << "only the bow tie's hull";
}

}  // namespace
}  // namespace hb::test
