/*
 * Checks where a following camera's view ends up when tile layers limit it. A test lays out
 * layers, places the shared target, calls Step so that the camera catches up, and compares
 * ViewCentre with a centre worked out by hand. On an axis where the map is larger than the view,
 * the centre stays half a view away from the map's edges; where it is smaller, the view sits on
 * the map's middle. Changes to the target, the layers or the camera are followed by another Step
 * before the view is read.
 */
#include "engine/render/FollowCamera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {
namespace {

// On a 1920 x 1080 screen, size 5 shows 10 units top to bottom and 160/9 across.
constexpr float kHalfW = 5.0f * 1920.0f / 1080.0f, kHalfH = 5.0f;

class FollowCameraTest : public SceneFixture {
 protected:
  FollowCameraTest() : SceneFixture(EngineOptions{.sortingLayers = {"Default"}}) {
    // kHalfW is worked out for this screen's shape; with another aspect ratio the expected x
    // values no longer hold.
    engine.input().SetScreenSize({1920, 1080});
    target = scene->CreateObject("Target");
    camera = scene->CreateObject("Camera")->AddComponent<FollowCamera>();
    camera->Follow = target;
  }
  /// A tile layer of w x h one-unit cells whose top left corner is at topLeft.
  TileMapRenderer* Map(int w, int h, Vec2 topLeft) {
    auto* t = scene->CreateObject("Tiles")->AddComponent<TileMapRenderer>();
    t->width = w, t->height = h, t->topLeft = topLeft;
    // Every cell starts filled with gid 1. A test that needs empty cells sets them to 0 through
    // the returned renderer.
    t->gids.assign(static_cast<size_t>(w * h), 1);
    return t;
  }
  GameObject* target = nullptr;
  FollowCamera* camera = nullptr;
};

// Example, LeftEdge: centred on the target at x = 1 the view would start at about -7.89, so its
// centre is held at kHalfW, about 8.89. In the 40 x 6 map the height of 6 is less than the view's
// 10, so y is the map's middle, -3, while x is still held at the edge.
struct ViewCase {
  const char* name;
  int mapW, mapH;  // one-unit cells, top left corner at (0, 0), so y runs down to -mapH
  Vec2 target;
  Vec2 view;  // where the view's centre must be
};

// A 40 x 30 map is larger than the view both ways; 10 x 6 smaller both ways; 40 x 6 only across.
const ViewCase kViews[] = {
    {"Middle", 40, 30, {20, -15}, {20, -15}},
    {"LeftEdge", 40, 30, {1, -15}, {kHalfW, -15}},
    {"RightEdge", 40, 30, {39, -15}, {40 - kHalfW, -15}},
    {"TopEdge", 40, 30, {20, -0.5f}, {20, -kHalfH}},
    {"BottomEdge", 40, 30, {20, -29}, {20, -30 + kHalfH}},
    {"TopLeftCorner", 40, 30, {0.5f, -0.5f}, {kHalfW, -kHalfH}},
    {"TopRightCorner", 40, 30, {39.5f, -0.5f}, {40 - kHalfW, -kHalfH}},
    {"BottomLeftCorner", 40, 30, {0.5f, -29.5f}, {kHalfW, -30 + kHalfH}},
    {"BottomRightCorner", 40, 30, {39.5f, -29.5f}, {40 - kHalfW, -30 + kHalfH}},
    {"OutsideTheMap", 40, 30, {-10, 12}, {kHalfW, -kHalfH}},
    {"SmallerMapSitsInTheMiddle", 10, 6, {1, -1}, {5, -3}},
    {"NarrowMapCentredOnlyUpAndDown", 40, 6, {1, -1}, {kHalfW, -3}},
    {"MapExactlyAsTallAsTheView", 40, 10, {17, -9}, {17, -5}},
};

class KeepsTheViewInsideTheMap : public FollowCameraTest,
                                 public ::testing::WithParamInterface<ViewCase> {};

TEST_P(KeepsTheViewInsideTheMap, WhateverTheTargetNears) {
  const ViewCase& c = GetParam();
  Map(c.mapW, c.mapH, {0, 0});
  target->transform().SetPosition({c.target.x, c.target.y, 0});
  Step();
  EXPECT_NEAR(camera->ViewCentre().x, c.view.x, 1e-4f);
  EXPECT_NEAR(camera->ViewCentre().y, c.view.y, 1e-4f);
  EXPECT_EQ(camera->transform().Position().xy().x, c.target.x)
      << "the camera itself still follows, so the view moves as soon as the target turns back";
}

// GoogleTest builds test names from these, so each name in kViews must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, KeepsTheViewInsideTheMap, ::testing::ValuesIn(kViews),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FollowCameraTest, TheMapIsWhereTilesAreNotTheEmptyBorderOfTheGrid) {
  // 44 x 34 cells whose outer two rings are empty: the tiles cover x 2..42, y -32..-2.
  TileMapRenderer* t = Map(44, 34, {0, 0});
  // Rows count downwards from the top left corner, so cell (x, y) has index y * 44 + x and its top
  // edge at world y = -y.
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < 44; ++x)
      if (x < 2 || x >= 42 || y < 2 || y >= 32) t->gids[static_cast<size_t>(y * 44 + x)] = 0;
  t->gids[static_cast<size_t>(20 * 44 + 20)] = 0;  // a hole inside changes nothing
  // The target stands on the grid's own corner, inside the empty border. Measured from the tiles
  // the centre is about (10.89, -7); measured from the grid it would be (8.89, -5).
  target->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_NEAR(camera->ViewCentre().x, 2 + kHalfW, 1e-4f);
  EXPECT_NEAR(camera->ViewCentre().y, -2 - kHalfH, 1e-4f);
  target->transform().SetPosition({44, -34, 0});
  Step();
  EXPECT_NEAR(camera->ViewCentre().x, 42 - kHalfW, 1e-4f);
  EXPECT_NEAR(camera->ViewCentre().y, -32 + kHalfH, 1e-4f);
  // The same layer is emptied after it has already limited the view, so bounds from the earlier
  // steps must not linger.
  std::fill(t->gids.begin(), t->gids.end(), 0u);
  target->transform().SetPosition({-100, 50, 0});
  Step();
  EXPECT_EQ(camera->ViewCentre().x, -100.0f) << "a layer without tiles is no map";
}

TEST_F(FollowCameraTest, TheMapIsEveryTileLayerTogetherWhereverItsObjectStands) {
  Map(20, 10, {0, 0});
  // This layer has the same topLeft as the first one; only its object's position moves it east, so
  // the bounds must take the transform into account.
  TileMapRenderer* east = Map(20, 30, {0, 0});
  east->transform().SetPosition({20, 0, 0});  // x 20..40, y -30..0
  target->transform().SetPosition({39, -29, 0});
  Step();
  EXPECT_NEAR(camera->ViewCentre().x, 40 - kHalfW, 1e-4f);
  EXPECT_NEAR(camera->ViewCentre().y, -30 + kHalfH, 1e-4f);
  // What remains is the 20 x 10 layer, exactly as tall as the view, so y can only be -5.
  east->SetEnabled(false);
  Step();
  EXPECT_NEAR(camera->ViewCentre().y, -10 + kHalfH, 1e-4f) << "a disabled layer is no map";
}

TEST_F(FollowCameraTest, WithoutTileLayersOrConfinementTheViewGoesAnywhereAndAShakeStillMovesIt) {
  target->transform().SetPosition({-100, 50, 0});
  Step();
  EXPECT_EQ(camera->ViewCentre().x, -100.0f);
  EXPECT_EQ(camera->ViewCentre().y, 50.0f);
  Map(40, 30, {0, 0});
  // The target is still at (-100, 50), far outside the new map, so an unmoved view shows that the
  // limit is off.
  camera->confineToMap = false;
  Step();
  EXPECT_EQ(camera->ViewCentre().x, -100.0f);
  camera->confineToMap = true;

  target->transform().SetPosition({0, 0, 0});
  camera->noiseAmplitude = 2;
  float moved = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    // With the target at (0, 0) the view is held at the top left corner, (kHalfW, -kHalfH).
    // Subtracting that leaves just the shake, which may carry the view slightly past the edge.
    Vec2 off = camera->ViewCentre() - Vec2{kHalfW, -kHalfH};
    EXPECT_LE(std::abs(off.x), 0.25f);
    EXPECT_LE(std::abs(off.y), 0.25f);
    // The largest offset of the 30 frames is kept, so single frames without a visible shake do not
    // fail the test.
    moved = std::max(moved, std::abs(off.x) + std::abs(off.y));
  }
  EXPECT_GT(moved, 0.0f) << "a shake at the edge still shakes";
}

}  // namespace
}  // namespace hb::test
