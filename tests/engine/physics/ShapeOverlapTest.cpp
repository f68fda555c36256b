// The direct overlap tests for circles must give b2TestOverlap's answer.
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/ShapeOverlap.hpp"

namespace hb {
namespace {

b2Transform Placement(float x, float y, float angle) {
  b2Transform t;
  t.Set(b2Vec2(x, y), angle);
  return t;
}

// The fixed seed repeats the same placements from run to run, so the index printed on a failure
// leads back to its case. Each round tests two circles, then one polygon against circle b in both
// argument orders, with b2TestOverlap as the reference.
TEST(ShapeOverlapTest, AgreesWithBox2DForCirclesAndPolygonsInEveryPlacement) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-1.2f, 1.2f), angle(-3.2f, 3.2f), size(0.05f, 1.2f);
  b2PolygonShape box, tri, pentagon;
  // SetAsBox takes half sizes, so this box covers x -0.3..0.3 and y 0..0.9. Its origin lies on an
  // edge, and a turn swings the whole box round it.
  box.SetAsBox(0.3f, 0.45f, b2Vec2(0, 0.45f), 0);
  b2Vec2 t[3] = {{0, 0}, {1, 0}, {0.2f, 0.8f}};
  tri.Set(t, 3);
  b2Vec2 p[5] = {{1, 0}, {0.31f, 0.95f}, {-0.81f, 0.59f}, {-0.81f, -0.59f}, {0.31f, -0.95f}};
  pentagon.Set(p, 5);
  pentagon.m_radius = 0.05f;  // a rounded one
  const b2PolygonShape* polygons[] = {&box, &tri, &pentagon};
  int overlaps = 0, checked = 0;
  for (int i = 0; i < 20000; ++i) {
    b2CircleShape a, b;
    a.m_radius = size(rng) * 0.5f;
    // Circle a sits up to 0.24 off its origin on each axis, so the angle in xa matters to it; b
    // stays centred on its own.
    a.m_p.Set(pos(rng) * 0.2f, pos(rng) * 0.2f);
    b.m_radius = size(rng) * 0.5f;
    b2Transform xa = Placement(pos(rng), pos(rng), angle(rng));
    b2Transform xb = Placement(pos(rng), pos(rng), angle(rng));
    const b2PolygonShape& poly = *polygons[i % 3];
    bool circles = b2TestOverlap(&a, 0, &b, 0, xa, xb);
    bool mixed = b2TestOverlap(&poly, 0, &b, 0, xa, xb);
    EXPECT_EQ(ShapeOverlap::Test(a, xa, b, xb), circles) << i;
    EXPECT_EQ(ShapeOverlap::Test(poly, xa, b, xb), mixed) << i;
    EXPECT_EQ(ShapeOverlap::Test(b, xb, poly, xa), mixed) << i << " (either order)";
    overlaps += circles + mixed;
    checked += 2;
  }
  // Both answers are well represented, so neither side of the test goes untried.
  EXPECT_GT(overlaps, checked / 5);
  // With 40000 answers checked, the overlaps must lie strictly between 8000 and 32000.
  EXPECT_LT(overlaps, checked * 4 / 5);
}

TEST(ShapeOverlapTest, TouchingIsOverlappingWithinTheSameTolerance) {
  b2CircleShape a, b;
  a.m_radius = b.m_radius = 0.5f;
  b2PolygonShape box;
  box.SetAsBox(1, 1);
  // b2TestOverlap counts a distance below 10 * b2_epsilon as overlap, so a gap of half eps still
  // overlaps and one of twice eps does not.
  const float eps = 10.0f * b2_epsilon;
  struct Case {
    float gap;
    bool overlaps;
  };
  for (Case c : {Case{-0.01f, true}, Case{0.0f, true}, Case{eps * 0.5f, true},
                 Case{eps * 2.0f, false}, Case{0.01f, false}}) {
    b2Transform here = Placement(0, 0, 0), there = Placement(1.0f + c.gap, 0, 0);
    EXPECT_EQ(ShapeOverlap::Test(a, here, b, there), c.overlaps) << "circles, gap " << c.gap;
    EXPECT_EQ(b2TestOverlap(&a, 0, &b, 0, here, there), c.overlaps) << "Box2D agrees";
    // A polygon has its skin (b2_polygonRadius) around its corners.
    const float skin = box.m_radius;
    b2Transform side = Placement(1.5f + skin + c.gap, 0, 0), corner = Placement(1, 1, 0);
    EXPECT_EQ(ShapeOverlap::Test(box, here, b, side), c.overlaps) << "face, gap " << c.gap;
    // The direction has length 1, so the circle's centre ends up its radius, the skin and the gap
    // away from the corner (1, 1).
    b2Vec2 out = b2Vec2(1, 1) + (0.5f + skin + c.gap) * b2Vec2(0.70710678f, 0.70710678f);
    corner.p = out;
    EXPECT_EQ(ShapeOverlap::Test(box, here, b, corner), c.overlaps) << "corner, gap " << c.gap;
  }
}

}  // namespace
}  // namespace hb
