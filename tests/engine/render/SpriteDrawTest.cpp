#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderFixture.hpp"

namespace hb::test {
namespace {

class SpriteDrawTest : public RenderFixture {};

struct Probe {
  int x, y;
  Rgba colour;
};

/// One placement of the quadrant sprite and the pixels it must cover.
struct PlacementCase {
  std::string name;
  Vec2 cameraAt;
  float orthographicSize;
  Vec2 spriteAt;
  Vec2 pivot;
  float rotation;
  Vec2 scale;
  bool flipX, flipY;
  std::vector<Probe> probes;
};

// With the camera at the origin a unit is 16 pixels and (0, 0) is pixel (80, 60); world y
// grows up, screen y down. The sprite at (2, 1) with a centred pivot covers x 104..120,
// y 36..52, each quadrant 8 x 8 pixels.
const std::vector<PlacementCase> kPlacements = {
    {"CentredPivot",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {1, 1},
     false,
     false,
     {{108, 40, kRed},
      {116, 40, kGreen},
      {108, 48, kBlue},
      {116, 48, kYellow},
      {101, 44, kBlack},
      {123, 44, kBlack},
      {112, 33, kBlack},
      {112, 55, kBlack}}},
    {"BottomLeftPivot",
     {0, 0},
     3.75f,
     {2, 1},
     {0, 0},
     0,
     {1, 1},
     false,
     false,
     {{116, 32, kRed}, {124, 40, kYellow}, {108, 40, kBlack}, {116, 47, kBlack}}},
    {"CameraMoved",
     {1, -1},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {1, 1},
     false,
     false,
     {{92, 24, kRed}, {100, 32, kYellow}, {108, 40, kBlack}}},
    // Orthographic size 7.5 shows 15 units top to bottom: 8 pixels a unit, the art at 1:1.
    {"ZoomedOut",
     {0, 0},
     7.5f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {1, 1},
     false,
     false,
     {{94, 50, kRed}, {98, 50, kGreen}, {94, 54, kBlue}, {98, 54, kYellow}, {104, 52, kBlack}}},
    {"FlipX",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {1, 1},
     true,
     false,
     {{108, 40, kGreen}, {116, 40, kRed}, {108, 48, kYellow}, {116, 48, kBlue}}},
    {"FlipY",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {1, 1},
     false,
     true,
     {{108, 40, kBlue}, {116, 40, kYellow}, {108, 48, kRed}, {116, 48, kGreen}}},
    // Flipping mirrors about the pivot, not about the image's centre.
    {"FlipXAboutPivot",
     {0, 0},
     3.75f,
     {2, 1},
     {0, 0},
     0,
     {1, 1},
     true,
     false,
     {{108, 32, kRed}, {100, 32, kGreen}, {116, 32, kBlack}}},
    {"NegativeScaleMirrors",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {-1, 1},
     false,
     false,
     {{108, 40, kGreen}, {116, 40, kRed}, {108, 48, kYellow}, {116, 48, kBlue}}},
    {"ScaledUp",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     0,
     {2, 2},
     false,
     false,
     {{100, 32, kRed}, {124, 56, kYellow}, {95, 44, kBlack}}},
    // A turn of 90 degrees counter-clockwise takes the top left corner to the bottom left.
    {"Rotated90",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     90,
     {1, 1},
     false,
     false,
     {{108, 40, kGreen}, {116, 40, kYellow}, {108, 48, kRed}, {116, 48, kBlue}}},
    // At 45 degrees the corners point up, down and to the sides; the sides' centres stay.
    {"Rotated45",
     {0, 0},
     3.75f,
     {2, 1},
     {0.5f, 0.5f},
     45,
     {1, 1},
     false,
     false,
     {{112, 36, kGreen},
      {104, 44, kRed},
      {120, 44, kYellow},
      {112, 52, kBlue},
      {105, 37, kBlack},
      {119, 51, kBlack}}},
};

class SpritePlacementTest : public RenderFixture,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, LandsWhereTheCameraPutsIt) {
  const PlacementCase& c = GetParam();
  camera->transform().SetPosition({c.cameraAt, 0});
  camera->orthographicSize = c.orthographicSize;
  SpriteRenderer* r = AddSprite(MakeSprite(Quadrants(), c.pivot), c.spriteAt);
  r->transform().SetRotation(c.rotation);
  r->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
  r->flipX = c.flipX;
  r->flipY = c.flipY;
  Draw();
  for (const Probe& p : c.probes)
    EXPECT_TRUE(Near(Pixel(p.x, p.y), p.colour)) << "at pixel (" << p.x << ", " << p.y << ")";
  // The camera maths the game uses for pointing agrees with what is drawn.
  float ppu = kHeight / (2 * c.orthographicSize);
  Vec2 centre = camera->WorldToScreen(c.spriteAt, backend->ViewSize());
  EXPECT_FLOAT_EQ(centre.x, 80 + (c.spriteAt.x - c.cameraAt.x) * ppu);
  EXPECT_FLOAT_EQ(centre.y, 60 - (c.spriteAt.y - c.cameraAt.y) * ppu);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpritePlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& p) { return p.param.name; });

/// Two overlapping sprites and which one must end on top.
struct SortCase {
  std::string name;
  std::string firstLayer;
  int firstOrder;
  std::string secondLayer;  // the second is created after the first
  int secondOrder;
  bool firstOnTop;
};

class SpriteSortTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSortTest, LayerThenOrderThenCreation) {
  const SortCase& c = GetParam();
  SpriteRenderer* first = AddSprite(MakeSprite(Solid("red.png", kRed)), {0, 0}, "First");
  SpriteRenderer* second = AddSprite(MakeSprite(Solid("blue.png", kBlue)), {0, 0}, "Second");
  first->sortingLayer = c.firstLayer;
  first->sortingOrder = c.firstOrder;
  second->sortingLayer = c.secondLayer;
  second->sortingOrder = c.secondOrder;
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), c.firstOnTop ? kRed : kBlue));
}

const std::vector<SortCase> kSorts = {
    {"LayerBeatsOrder", "Player", 0, "Default", 100, true},
    {"LaterLayerOnTop", "BackGround", 5, "Floor", -5, false},
    {"HigherOrderOnTop", "Default", 1, "Default", 0, true},
    {"NegativeOrderBelow", "Default", -1, "Default", 0, false},
    {"TieGoesToTheLaterObject", "Default", 3, "Default", 3, false},
    {"UnknownLayerSortsAsDefault", "Default", 1, "NoSuchLayer", 0, true},
    {"UiAboveEffects", "UI", 0, "Effects", 50, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpriteSortTest, ::testing::ValuesIn(kSorts),
                         [](const auto& p) { return p.param.name; });

/// A tint, an image alpha and a background, and the colour they blend to.
struct TintCase {
  std::string name;
  Color tint;
  int imageAlpha;
  Color background;
  Rgba expected;
};

class SpriteTintTest : public RenderFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTintTest, TintAndAlphaBlend) {
  const TintCase& c = GetParam();
  camera->backgroundColor = c.background;
  SpriteRenderer* r =
      AddSprite(MakeSprite(Solid("white.png", {255, 255, 255, c.imageAlpha})), {0, 0});
  r->color = c.tint;
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), c.expected));
  EXPECT_TRUE(Near(Pixel(60, 60), Rgba{static_cast<int>(c.background.r * 255 + 0.5f),
                                       static_cast<int>(c.background.g * 255 + 0.5f),
                                       static_cast<int>(c.background.b * 255 + 0.5f)}));
}

const std::vector<TintCase> kTints = {
    {"Untinted", {1, 1, 1, 1}, 255, {0, 0, 0, 1}, kWhite},
    {"RedTint", {1, 0, 0, 1}, 255, {0, 0, 0, 1}, kRed},
    {"HalfAlphaOverBlue", {1, 1, 1, 0.5f}, 255, {0, 0, 1, 1}, {128, 128, 255}},
    {"QuarterGreen", {0, 1, 0, 0.25f}, 255, {0, 0, 0, 1}, {0, 64, 0}},
    {"ImageAlphaTimesTintAlpha", {1, 1, 1, 0.5f}, 128, {0, 0, 0, 1}, {64, 64, 64}},
    {"TransparentImage", {1, 0, 0, 1}, 0, {0, 1, 0, 1}, kGreen},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpriteTintTest, ::testing::ValuesIn(kTints),
                         [](const auto& p) { return p.param.name; });

TEST_F(SpriteDrawTest, FlashWhiteShowsWhiteWhereTheSpriteIsOpaque) {
  camera->backgroundColor = {0, 0, 1, 1};
  // Left half red and opaque, right half transparent.
  std::string file = WritePng("half.png", 8, 8, [](int x, int) { return x < 4 ? kRed : kClear; });
  SpriteRenderer* flashing = AddSprite(MakeSprite(file), {-2, 0});
  flashing->material = SpriteMaterial::FlashWhite;
  flashing->color = {1, 1, 0, 1};  // the flash is white whatever the tint
  SpriteRenderer* faded = AddSprite(MakeSprite(file), {2, 0});
  faded->material = SpriteMaterial::FlashWhite;
  faded->color = {1, 1, 1, 0.5f};  // but the tint's alpha still fades it
  SpriteRenderer* normal = AddSprite(MakeSprite(file), {0, 2});
  Draw();
  EXPECT_TRUE(Near(Pixel(44, 60), kWhite));  // (-2, 0): x 40..56, opaque part 40..48
  EXPECT_TRUE(Near(Pixel(52, 60), kBlue));
  EXPECT_TRUE(Near(Pixel(108, 60), {128, 128, 255}));  // (2, 0): x 104..120
  EXPECT_TRUE(Near(Pixel(116, 60), kBlue));
  EXPECT_TRUE(Near(Pixel(76, 28), kRed));  // (0, 2): the same image in its own colours

  // Back to normal the next frame: the flash is a material, not a change of the image.
  flashing->material = SpriteMaterial::Normal;
  normal->material = SpriteMaterial::FlashWhite;
  Draw();
  EXPECT_TRUE(Near(Pixel(44, 60), kRed));
  EXPECT_TRUE(Near(Pixel(76, 28), kWhite));
}

TEST_F(SpriteDrawTest, MissingImageDrawsTheCheckerAndLogsOnce) {
  camera->backgroundColor = {0, 0, 1, 1};
  LogCapture log;
  const std::string missing = (dir / "nowhere.png").string();
  AddSprite(MakeSprite(missing), {-2, 0});
  AddSprite(MakeSprite(missing), {2, 0});  // the same file again: still one line
  auto* placeholder = new Sprite();
  sprites.emplace_back(placeholder);
  placeholder->name = "missing";
  placeholder->placeholder = true;  // the catalogue's stand-in when nothing was generated
  AddSprite(placeholder, {0, 2});
  Draw();
  Draw();

  // Each 16 x 16 pixel quad holds only checker cells, about as many magenta as black.
  for (auto [x0, y0] : {std::pair{40, 52}, std::pair{104, 52}, std::pair{72, 20}}) {
    int magenta = 0, black = 0, other = 0;
    for (int y = y0; y < y0 + 16; ++y) {
      for (int x = x0; x < x0 + 16; ++x) {
        Rgba c = Pixel(x, y);
        if (Near(c, kMagenta, 1))
          ++magenta;
        else if (Near(c, kBlack, 1))
          ++black;
        else
          ++other;
      }
    }
    EXPECT_GT(magenta, 64) << "at " << x0 << ", " << y0;
    EXPECT_GT(black, 64) << "at " << x0 << ", " << y0;
    EXPECT_EQ(other, 0) << "at " << x0 << ", " << y0;
  }
  int lines = 0;
  for (const std::string& l : log.lines)
    if (l.find("nowhere.png") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(SpriteDrawTest, PlaceholderWithAnImageShowsTheImage) {
  // The catalogue hands out the generated "missing" sprite as its placeholder when it exists.
  auto* s = const_cast<Sprite*>(MakeSprite(Solid("missing.png", kGreen)));
  s->placeholder = true;
  AddSprite(s, {0, 0});
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kGreen));
}

TEST_F(SpriteDrawTest, DisabledSpritesHideAndLargeOnesReachIntoTheView) {
  SpriteRenderer* hidden = AddSprite(MakeSprite(Solid("red.png", kRed)), {0, 0});
  hidden->SetEnabled(false);
  // Centred off screen (x 6 of a view reaching to 5), but ten units wide: x 1 to 11.
  SpriteRenderer* wide = AddSprite(MakeSprite(Solid("green.png", kGreen)), {6, 0});
  wide->transform().SetLocalScale({10, 1, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kBlack));
  EXPECT_TRUE(Near(Pixel(150, 60), kGreen));
  EXPECT_TRUE(Near(Pixel(90, 60), kBlack));
  hidden->SetEnabled(true);
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kRed));
}

TEST_F(SpriteDrawTest, ReleasedTexturesReloadFromDisk) {
  std::string file = Solid("changing.png", kRed);
  AddSprite(MakeSprite(file), {0, 0});
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kRed));
  Solid("changing.png", kBlue);
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kRed)) << "images are cached by file";
  backend->ReleaseTextures();
  Draw();
  EXPECT_TRUE(Near(Pixel(80, 60), kBlue));
}

TEST_F(SpriteDrawTest, FillRectBlendsOverTheFrame) {
  backend->Begin({0, 0, 1, 1});
  backend->FillRect({10, 20}, {30, 10}, {1, 0, 0, 1});
  backend->FillRect({20, 20}, {30, 10}, {0, 1, 0, 0.5f});
  backend->End();
  EXPECT_TRUE(Near(Pixel(15, 25), kRed));
  EXPECT_TRUE(Near(Pixel(30, 25), {128, 128, 0}));
  EXPECT_TRUE(Near(Pixel(45, 25), {0, 128, 128}));
  EXPECT_TRUE(Near(Pixel(15, 35), kBlue));
}

TEST_F(SpriteDrawTest, ViewSizeIsTheFrameSize) {
  Vec2 v = backend->ViewSize();
  EXPECT_EQ(v.x, kWidth);
  EXPECT_EQ(v.y, kHeight);
  std::string error;
  EXPECT_FALSE(SdlRenderBackend::CreateOffscreen(0, 10, error));
  EXPECT_NE(error.find("positive"), std::string::npos) << error;
}

}  // namespace
}  // namespace hb::test
