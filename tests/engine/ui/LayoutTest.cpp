// Anchors, pivots and stretching on screens of several sizes, and the conversions between
// screen points, world points and an element's local space.
#include <cmath>

#include "engine/render/FollowCamera.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/UiFixture.hpp"

namespace hb::test {
namespace {

::testing::AssertionResult Near(Vec2 a, Vec2 b, float tol = 0.01f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << a.x << ", " << a.y << "), expected (" << b.x << ", " << b.y << ")";
}

struct ScreenCase {
  const char* name;
  float w, h;
  float match;
  float scale;  // what the canvas must compute
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutTest, AnchorsPivotsAndStretchLandInScreenPixels) {
  const ScreenCase& c = GetParam();
  SetScreen(c.w, c.h);
  canvas->matchWidthOrHeight = c.match;
  // Bottom-left corner, pivot at its own bottom left.
  RectTransform* a = Element("A", nullptr, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0});
  // Top-right corner, pivot at its own top right.
  RectTransform* b = Element("B", nullptr, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1, 1});
  // Stretched over the canvas, 20 units in from every edge.
  RectTransform* s = Element("S", nullptr, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  // Bottom centre of the stretched one, 5 units up.
  RectTransform* d =
      Element("D", &s->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 5}, {50, 50}, {0.5f, 0});
  Frame();

  const float k = c.scale;
  EXPECT_NEAR(canvas->ScaleFactor(), k, 1e-4f);
  Vec2 units{c.w / k, c.h / k};  // the canvas in canvas units
  EXPECT_TRUE(Near(canvas->rectTransform()->Size(), units, 0.05f));
  EXPECT_TRUE(Near(canvasObject->transform().Position().xy(), {c.w / 2, c.h / 2}));

  EXPECT_TRUE(Near(a->transform().Position().xy(), {10 * k, 20 * k}));
  auto ca = a->WorldCorners();
  EXPECT_TRUE(Near(ca[0], {10 * k, 20 * k}));
  EXPECT_TRUE(Near(ca[2], {110 * k, 70 * k}));

  EXPECT_TRUE(Near(b->transform().Position().xy(), {c.w - 10 * k, c.h - 10 * k}, 0.05f));
  EXPECT_TRUE(Near(b->WorldCorners()[0], {c.w - 210 * k, c.h - 110 * k}, 0.05f));

  EXPECT_TRUE(Near(s->Size(), units - Vec2{40, 40}, 0.05f));
  EXPECT_TRUE(Near(s->transform().Position().xy(), {c.w / 2, c.h / 2}, 0.05f));
  EXPECT_TRUE(Near(s->WorldCorners()[0], {20 * k, 20 * k}, 0.05f));
  EXPECT_TRUE(Near(s->WorldCorners()[2], {c.w - 20 * k, c.h - 20 * k}, 0.05f));

  EXPECT_TRUE(Near(d->transform().Position().xy(), {c.w / 2, 25 * k}, 0.05f));
  EXPECT_TRUE(Near(d->Rect().Min(), {-25, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    ::testing::Values(ScreenCase{"Reference", 1920, 1080, 1, 1.0f},
                      ScreenCase{"Phone720", 1280, 720, 1, 2.0f / 3.0f},
                      // Portrait, matching the height: 1920 / 1080 pixels a unit.
                      ScreenCase{"Portrait", 1080, 1920, 1, 1920.0f / 1080.0f},
                      ScreenCase{"PortraitMatchWidth", 1080, 1920, 0, 0.5625f},
                      // Halfway in log space between 2400 / 1920 and 1080 / 1080.
                      ScreenCase{"WideHalfMatch", 2400, 1080, 0.5f, 1.118034f}),
    [](const auto& p) { return std::string(p.param.name); });

class ConversionTest : public UiFixture {};

TEST_F(ConversionTest, ScreenPointsToLocalPointsOnAnOverlay) {
  SetScreen(1280, 720);  // scale 2/3
  RectTransform* b = Element("B", nullptr, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1, 1});
  Frame();
  Vec2 local;
  Vec2 pivot = b->transform().Position().xy();
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*b, pivot, nullptr, local));
  EXPECT_TRUE(Near(local, {0, 0}));
  // 100 x 50 units down and left of the pivot is 66.7 x 33.3 pixels.
  Vec2 p = pivot - Vec2{100, 50} * (2.0f / 3.0f);
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*b, p, nullptr, local));
  EXPECT_TRUE(Near(local, {-100, -50}, 0.02f));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*b, p, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*b, pivot + Vec2{1, 0}, nullptr));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*b, {std::nanf(""), 0},
                                                                        nullptr, local));
  // A quarter turn: the element's x axis points up the screen.
  b->transform().SetLocalRotation(90);
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*b, pivot + Vec2{0, 20},
                                                                       nullptr, local));
  EXPECT_TRUE(Near(local, {30, 0}, 0.02f));
  // Scaled to nothing there is no local point.
  b->transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*b, pivot, nullptr, local));
  // An overlay's world positions are screen pixels.
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, Vec2{12, 34}), (Vec2{12, 34}));
}

TEST_F(ConversionTest, AChangeIsSeenBeforeTheNextFrame) {
  RectTransform* a = Element("A", nullptr, {0, 0}, {0, 0}, {100, 100}, {50, 50});
  Frame();
  a->anchoredPosition = {300, 200};
  a->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
  auto c = a->WorldCorners();
  EXPECT_TRUE(Near(c[0], {260, 175}));
  EXPECT_TRUE(Near(c[2], {340, 225}));
  // With stretched anchors the size keeps them: sizeDelta takes the difference.
  RectTransform* s = Element("S", nullptr, {0, 0}, {1, 0}, {0, 0}, {0, 10});
  s->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
  EXPECT_FLOAT_EQ(s->sizeDelta.x, -920);
  EXPECT_FLOAT_EQ(s->Size().x, 1000);
}

TEST_F(ConversionTest, CameraCanvasCoversTheViewAndConvertsThroughTheCamera) {
  SetScreen(1280, 720);
  GameObject* camObject = scene->CreateObject("Camera");
  camObject->transform().SetPosition({10, 5, 0});
  auto* cam = camObject->AddComponent<FollowCamera>();
  cam->orthographicSize = 5;  // 72 pixels a unit on 720 lines
  canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  RectTransform* a = Element("A", nullptr, {0, 0}, {0, 0}, {30, 60}, {60, 60}, {0, 0});
  Frame();
  EXPECT_EQ(canvas->EventCamera(), cam);
  // The canvas's centre is the view's centre; the element's pivot sits over its pixel.
  EXPECT_TRUE(Near(canvasObject->transform().Position().xy(), {10, 5}));
  Vec2 pixel{30 * (2.0f / 3.0f), 60 * (2.0f / 3.0f)};
  EXPECT_TRUE(Near(a->transform().Position().xy(), cam->ScreenPointToWorld(pixel, {1280, 720})));
  EXPECT_TRUE(
      Near(RectTransformUtility::WorldToScreenPoint(cam, a->transform().Position()), pixel, 0.02f));
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*a, pixel + Vec2{20, 20},
                                                                       cam, local));
  EXPECT_TRUE(Near(local, {30, 30}, 0.02f));
  // A camera that shows nothing converts nothing.
  cam->orthographicSize = 0;
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*a, pixel, cam, local));
}

TEST_F(ConversionTest, WorldCanvasFollowsItsRootTransform) {
  canvas->renderMode = CanvasRenderMode::WorldSpace;
  canvasObject->transform().SetPosition({3, 4, 0});
  canvasObject->transform().SetLocalScale({0.01f, 0.01f, 1});
  canvas->rectTransform()->sizeDelta = {200, 100};
  RectTransform* a = Element("A", nullptr, {1, 1}, {1, 1}, {0, 0}, {20, 20});
  Frame();
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_TRUE(Near(canvasObject->transform().Position().xy(), {3, 4}));
  EXPECT_TRUE(Near(a->transform().Position().xy(), {4, 4.5f}));
  EXPECT_TRUE(Near(a->WorldCorners()[2], {4.1f, 4.6f}));
}

}  // namespace
}  // namespace hb::test
