/*
 * Fills outlines with Rasterizer::fill and compares the resulting coverage with areas worked out
 * by hand. Geometry supplies the outlines, either as plain shapes or as strokes turned into
 * fillable contours. Summed coverage checks the area, while single pixels check edges and holes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Geometry.h"
#include "Rasterizer.h"

namespace hb::tools {
namespace {

// A fully covered pixel adds 1, so the sum is the filled area in pixels.
double totalCoverage(const CoverageMask& m) {
  double sum = 0.0;
  for (float c : m.coverage) sum += c;
  return sum;
}

TEST(Rasterizer, RectangleWithFractionalEdgesCoversExactArea) {
  Contours rect = {Geometry::rect(2.25, 3.5, 8.5, 4.5, 0, 1)};
  CoverageMask m = Rasterizer::fill(rect, 16, 16);
  EXPECT_NEAR(totalCoverage(m), 8.5 * 4.5, 1e-3);
  EXPECT_NEAR(m.at(2, 4), 0.75, 1e-3);   // left edge pixel, a quarter outside
  EXPECT_NEAR(m.at(5, 3), 0.5, 1e-3);    // top edge pixel, half outside
  EXPECT_NEAR(m.at(10, 7), 0.75, 1e-3);  // right edge
  EXPECT_NEAR(m.at(6, 5), 1.0, 1e-6);    // inside
  EXPECT_EQ(m.at(1, 5), 0.0f);           // outside
  // The bounds are half open: x runs from 2.25 to 10.75, giving floor 2 and ceiling 11. The bottom
  // edge falls on 8.0 exactly and adds no extra row.
  EXPECT_EQ(m.x0, 2);
  EXPECT_EQ(m.x1, 11);
  EXPECT_EQ(m.y0, 3);
  EXPECT_EQ(m.y1, 8);
}

TEST(Rasterizer, CircleAreaMatchesPiRSquared) {
  const double r = 20.0;
  Contours circle = {Geometry::ellipse({32, 32}, r, r, 1.0)};
  CoverageMask m = Rasterizer::fill(circle, 64, 64);
  double area = std::numbers::pi * r * r;
  EXPECT_NEAR(totalCoverage(m), area, area * 0.005);
}

TEST(Rasterizer, FillRulesDifferForNestedOutlines) {
  // Two squares wound the same way: non-zero fills the middle, even-odd leaves a hole.
  Contours nested = {Geometry::rect(0, 0, 20, 20, 0, 1), Geometry::rect(5, 5, 10, 10, 0, 1)};
  EXPECT_NEAR(Rasterizer::fill(nested, 20, 20, FillRule::NonZero).at(10, 10), 1.0, 1e-6);
  EXPECT_NEAR(Rasterizer::fill(nested, 20, 20, FillRule::EvenOdd).at(10, 10), 0.0, 1e-6);
  // Between the squares a pixel lies inside one outline, an odd count, so it is filled.
  EXPECT_NEAR(Rasterizer::fill(nested, 20, 20, FillRule::EvenOdd).at(2, 2), 1.0, 1e-6);
}

TEST(Rasterizer, ShapesBeyondTheCanvasAreClipped) {
  Contours half = {Geometry::rect(-10, -10, 20, 20, 0, 1)};
  CoverageMask m = Rasterizer::fill(half, 8, 8);
  EXPECT_NEAR(totalCoverage(m), 64.0, 1e-3);  // all of the 8 x 8 canvas
  Contours away = {Geometry::rect(100, 100, 5, 5, 0, 1)};
  EXPECT_TRUE(Rasterizer::fill(away, 8, 8).empty());
  Contours nan = {{{0, 0}, {NAN, 3}, {4, 4}}};
  EXPECT_TRUE(Rasterizer::fill(nan, 8, 8).empty());
}

TEST(Geometry, MiterStrokeOfSquareCoversTheRing) {
  Geometry::Points square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  Contours ring = Geometry::stroke(square, true, 2.0, LineCap::Butt, LineJoin::Miter);
  CoverageMask m = Rasterizer::fill(ring, 40, 40);
  // A stroke of 2 centred on a 20-pixel square reaches 1 to each side: 22 outside, 18 inside, so
  // 484 - 324 = 160.
  EXPECT_NEAR(totalCoverage(m), 22.0 * 22.0 - 18.0 * 18.0, 0.5);
  EXPECT_NEAR(m.at(20, 20), 0.0, 1e-6);  // the middle stays empty
}

TEST(Geometry, RoundCappedLineIsACapsule) {
  Contours capsule =
      Geometry::stroke({{10, 20}, {30, 20}}, false, 8.0, LineCap::Round, LineJoin::Round, 4.0);
  CoverageMask m = Rasterizer::fill(capsule, 48, 48);
  // The 20 by 8 body plus two half discs of radius 4, about 210.3.
  double area = 20.0 * 8.0 + std::numbers::pi * 16.0;
  EXPECT_NEAR(totalCoverage(m), area, area * 0.01);
}

}  // namespace
}  // namespace hb::tools
