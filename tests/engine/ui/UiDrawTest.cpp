// What canvases draw: fills, tints, aspect, order, clipping and text in every language the
// game speaks, read back from an off-screen frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SdlRenderBackend.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFixture.hpp"

namespace hb::test {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255},
    kYellow{255, 255, 0};

::testing::AssertionResult Close(Rgb a, Rgb b, int tol = 4) {
  if (std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << a << ", expected " << b;
}

/// A 320 x 180 off-screen frame with the canvas's reference set to it (scale 1), so canvas
/// units are pixels; points are y up as everywhere in the interface.
class UiDrawTest : public UiFixture {
 protected:
  static constexpr int kW = 320, kH = 180;
  void SetUp() override {
    std::string error;
    backend = SdlRenderBackend::CreateOffscreen(kW, kH, error);
    ASSERT_TRUE(backend) << error;
    SetScreen(kW, kH);
    canvas->referenceResolution = {kW, kH};
    dir = std::filesystem::temp_directory_path() / ("hb_ui_draw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    backend.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  /// A plain image over a rect given by its bottom-left corner and size.
  Image* Rect(const std::string& name, Vec2 corner, Vec2 size, Color c,
              GameObject* parent = nullptr) {
    RectTransform* rt = Element(name, parent, {0, 0}, {0, 0}, corner, size, {0, 0});
    Image* img = rt->gameObject().AddComponent<Image>();
    img->color = c;
    return img;
  }
  void Draw() {
    Frame();
    scene->render().Render(*backend);
  }
  /// The pixel at x, y counted up from the bottom row.
  Rgb At(int x, int y) const {
    Uint8 p[4] = {0, 0, 0, 0};
    SDL_Rect r{x, kH - 1 - y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(backend->Renderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4), 0);
    return {p[0], p[1], p[2]};
  }
  /// Pixels brighter than the background in a box (y up), and their bounds.
  struct Ink {
    int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  };
  Ink InkIn(int x0, int y0, int x1, int y1) const {
    std::vector<Uint8> px(static_cast<size_t>(kW * kH * 4));
    SDL_RenderReadPixels(backend->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), kW * 4);
    Ink ink;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Uint8* p = &px[static_cast<size_t>(((kH - 1 - y) * kW + x) * 4)];
        if (p[0] + p[1] + p[2] < 3 * 60) continue;
        ++ink.count;
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
    return ink;
  }
  /// 8 x 8 pixels: red top left, green top right, blue bottom left, yellow bottom right.
  const Sprite* Quadrants() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        Rgb c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kYellow);
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
        p[0] = static_cast<Uint8>(c.r), p[1] = static_cast<Uint8>(c.g);
        p[2] = static_cast<Uint8>(c.b), p[3] = 255;
      }
    std::string file = (dir / "quadrants.png").string();
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    sprite.file = file;
    sprite.name = "quadrants";
    sprite.width = sprite.height = 8;
    return &sprite;
  }

  std::unique_ptr<SdlRenderBackend> backend;
  std::filesystem::path dir;
  Sprite sprite;
};

struct PixelProbe {
  int x, y;  // y up
  Rgb colour;
};
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  std::vector<PixelProbe> probes;
};

// The image covers x 100..200, y 40..140 (centre 150, 90); its quarters' centres are 25 in.
const std::vector<FillCase> kFills = {
    {"HorizontalFromLeft",
     FillMethod::Horizontal,
     0,
     0.5f,
     true,
     {{110, 90, kRed}, {145, 90, kRed}, {155, 90, kBlack}, {195, 90, kBlack}}},
    {"HorizontalFromRight",
     FillMethod::Horizontal,
     1,
     0.3f,
     true,
     {{165, 90, kBlack}, {175, 90, kRed}, {195, 90, kRed}}},
    {"VerticalFromBottom",
     FillMethod::Vertical,
     0,
     0.25f,
     true,
     {{150, 45, kRed}, {150, 60, kRed}, {150, 70, kBlack}}},
    {"VerticalFromTop",
     FillMethod::Vertical,
     1,
     0.5f,
     true,
     {{150, 135, kRed}, {150, 95, kRed}, {150, 85, kBlack}}},
    // From six o'clock clockwise a quarter turn: the lower left quarter.
    {"RadialQuarterFromBottom",
     FillMethod::Radial360,
     0,
     0.25f,
     true,
     {{125, 65, kRed}, {175, 65, kBlack}, {125, 115, kBlack}, {175, 115, kBlack}}},
    // From twelve o'clock clockwise three quarters: all but the upper left.
    {"RadialThreeQuartersFromTop",
     FillMethod::Radial360,
     2,
     0.75f,
     true,
     {{175, 115, kRed}, {175, 65, kRed}, {125, 65, kRed}, {125, 115, kBlack}}},
    // From three o'clock against the clock an eighth: the wedge just above the right middle.
    {"RadialEighthFromRightCounter",
     FillMethod::Radial360,
     1,
     0.125f,
     false,
     {{190, 100, kRed}, {190, 80, kBlack}, {160, 130, kBlack}}},
    {"Empty", FillMethod::Horizontal, 0, 0.0f, true, {{150, 90, kBlack}, {101, 41, kBlack}}},
};

class FillTest : public UiDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsTheFilledPartOnly) {
  const FillCase& c = GetParam();
  Image* img = Rect("Bar", {100, 40}, {100, 100}, {1, 0, 0, 1});
  img->fillMethod = c.method;
  img->fillOrigin = c.origin;
  img->fillClockwise = c.clockwise;
  img->SetFillAmount(c.amount);
  Draw();
  for (const PixelProbe& p : c.probes)
    EXPECT_TRUE(Close(At(p.x, p.y), p.colour)) << "at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest, ::testing::ValuesIn(kFills),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiDrawTest, SpriteFillCutsTheImageInsteadOfSqueezingIt) {
  Image* img = Rect("Bar", {100, 40}, {80, 80}, {1, 1, 1, 1});
  img->sprite = Quadrants();
  img->fillAmount = 0.5f;
  Draw();
  EXPECT_TRUE(Close(At(120, 100), kRed));
  EXPECT_TRUE(Close(At(120, 60), kBlue));
  EXPECT_TRUE(Close(At(160, 100), kBlack));
  // Kept to its shape in a wide rect: a square in the middle (the pivot's share of the room).
  img->fillAmount = 1;
  img->preserveAspect = true;
  img->rectTransform()->sizeDelta = {160, 80};
  img->rectTransform()->pivot = {0.5f, 0.5f};
  img->rectTransform()->anchoredPosition = {180, 80};
  Draw();
  EXPECT_TRUE(Close(At(110, 100), kBlack));
  EXPECT_TRUE(Close(At(150, 100), kRed));
  EXPECT_TRUE(Close(At(210, 60), kYellow));
  EXPECT_TRUE(Close(At(250, 60), kBlack));
}

TEST_F(UiDrawTest, AlphaOrderAndClipping) {
  // A half-transparent white over black, and a full one faded by its group.
  Rect("Half", {10, 10}, {40, 40}, {1, 1, 1, 0.5f});
  Image* faded = Rect("Faded", {60, 10}, {40, 40}, {1, 1, 1, 1});
  faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Children draw over parents; a later sibling over an earlier one.
  Image* parent = Rect("Parent", {120, 10}, {60, 60}, {1, 0, 0, 1});
  Rect("Child", {10, 10}, {20, 20}, {0, 1, 0, 1}, &parent->gameObject());
  Rect("Sibling", {170, 10}, {30, 30}, {0, 0, 1, 1});
  // A mask cuts its children to its own rect.
  Image* mask = Rect("Mask", {220, 10}, {40, 40}, {0, 0, 0, 0});
  mask->gameObject().AddComponent<RectMask2D>();
  Rect("Wide", {-20, 10}, {90, 20}, {1, 1, 0, 1}, &mask->gameObject());
  // A canvas with a higher order draws over this one.
  GameObject* top = scene->CreateObject("Top");
  top->AddComponent<Canvas>()->referenceResolution = {kW, kH};
  Rect("Over", {10, 100}, {20, 20}, {0, 0, 1, 1}, top);
  Rect("Under", {10, 100}, {40, 40}, {1, 0, 0, 1});
  top->GetComponent<Canvas>()->sortingOrder = 1;
  Draw();
  EXPECT_TRUE(Close(At(30, 30), {128, 128, 128}));
  EXPECT_TRUE(Close(At(80, 30), {128, 128, 128}));
  EXPECT_TRUE(Close(At(125, 15), kRed));
  EXPECT_TRUE(Close(At(140, 30), kGreen));
  EXPECT_TRUE(Close(At(175, 15), kBlue));
  EXPECT_TRUE(Close(At(240, 20), kYellow));
  EXPECT_TRUE(Close(At(215, 20), kBlack));
  EXPECT_TRUE(Close(At(265, 20), kBlack));
  EXPECT_TRUE(Close(At(15, 105), kBlue));
  EXPECT_TRUE(Close(At(45, 135), kRed));
}

/// Code points of UTF-8 text.
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

const char* const kLanguages[] = {
    "Shop: café, naïve, résumé, coöperate",
    "Città, perché, più, là, così, È, Ò, Ù, Ì, À",
    "¿Dónde está el niño? ¡Señor! Á É Í Ó Ú Ñ ü",
    "Où est l'œuf ? Ça, Noël, cœur, æ, Œ, Æ, Â Ê Î Ô Û Ë Ï Ÿ ÿ",
    "Größe, Äpfel, Übung, Straße, Öl, ẞ",
};

TEST_F(UiDrawTest, EveryLanguageHasItsLettersAndTheyDraw) {
  for (int style : {0, 1}) {
    TTF_Font* font = FontLibrary::Get(FontLibrary::FileFor(style), 20);
    ASSERT_NE(font, nullptr) << FontLibrary::FileFor(style);
    for (const char* sample : kLanguages)
      for (uint32_t cp : CodePoints(sample))
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp << " in " << sample;
  }
  for (const char* sample : kLanguages) {
    Text* t = Element("Line", nullptr, {0, 0}, {0, 0}, {0, 90}, {kW, 40}, {0, 0.5f})
                  ->gameObject()
                  .AddComponent<Text>();
    t->text = sample;
    t->fontSize = 12;
    Draw();
    EXPECT_GT(InkIn(0, 70, kW, 110).count, 300) << sample;
    scene->Destroy(&t->gameObject());
  }
  // An accent adds ink above the capital it sits on.
  auto inkOf = [&](const char* s) {
    Text* t = Element("Letter", nullptr, {0, 0}, {0, 0}, {100, 50}, {100, 100})
                  ->gameObject()
                  .AddComponent<Text>();
    t->text = s;
    t->fontSize = 60;
    t->alignment = TextAnchor::MiddleCenter;
    Draw();
    Ink ink = InkIn(0, 0, kW, kH);
    scene->Destroy(&t->gameObject());
    return ink;
  };
  Ink plain = inkOf("E"), accented = inkOf("É");
  EXPECT_GT(accented.count, plain.count + 20);
  EXPECT_GT(accented.maxY, plain.maxY + 5);
}

TEST_F(UiDrawTest, TextWrapsAlignsAndExpandsTabs) {
  Text* t = Element("Box", nullptr, {0, 0}, {0, 0}, {20, 20}, {120, 140}, {0, 0})
                ->gameObject()
                .AddComponent<Text>();
  t->text = "one two three four five six seven";
  t->fontSize = 16;
  t->alignment = TextAnchor::LowerRight;
  t->raycastTarget = false;
  Draw();
  const TextLayout::Result& layout = t->LastLayout();
  ASSERT_GE(layout.lines.size(), 3u);
  for (const TextLayout::Line& line : layout.lines) EXPECT_LE(line.width, 120.0f);
  Ink ink = InkIn(0, 0, kW, kH);
  EXPECT_GE(ink.minX, 20);
  EXPECT_LE(ink.maxX, 140);
  EXPECT_GE(ink.maxX, 134);  // right aligned
  EXPECT_LE(ink.minY, 26);   // sits on the bottom
  EXPECT_LT(ink.maxY, 120);

  // A tab splits the line at the next stop of four spaces, never drawn as a letter.
  t->text = "a\tb";
  Draw();
  ASSERT_EQ(t->LastLayout().lines.size(), 1u);
  const auto& runs = t->LastLayout().lines[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  float stop = TextLayout::Measure(FontLibrary::FileFor(0), 16, "    ");
  EXPECT_FLOAT_EQ(runs[1].x, stop);

  // Best fit shrinks a long text until it fits its box.
  t->text = "a long line of words that cannot fit at the largest size";
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 6;
  t->resizeTextMaxSize = 60;
  Draw();
  EXPECT_LT(t->CachedFontSize(), 60);
  EXPECT_GE(t->CachedFontSize(), 6);
  EXPECT_LE(t->LastLayout().HeightOf(t->LastLayout().lines.size()), 140.5f);
}

TEST_F(UiDrawTest, MissingFontLogsOnceAndDrawsNothing) {
  FontLibrary::CloseAll();
  FontLibrary::SetFileFor(0, "/nonexistent/NoSuchFont.ttf");
  Text* t = Element("Box", nullptr, {0, 0}, {0, 0}, {20, 20}, {200, 100}, {0, 0})
                ->gameObject()
                .AddComponent<Text>();
  t->text = "Hello";
  t->fontSize = 30;
  LogCapture capture;
  Draw();
  Draw();
  FontLibrary::SetFileFor(0, FontLibrary::kRegular);
  EXPECT_EQ(InkIn(0, 0, kW, kH).count, 0);
  EXPECT_EQ(capture.lines.size(), 1u);
  EXPECT_TRUE(capture.Contains("NoSuchFont.ttf"));
}

}  // namespace
}  // namespace hb::test
