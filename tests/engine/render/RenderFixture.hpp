#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SdlRenderBackend.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kBlack{0, 0, 0}, kMagenta{255, 0, 255}, kClear{0, 0, 0, 0};

/// Whether two colours match within a rounding tolerance (alpha ignored: frames are opaque).
inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 3) {
  if (std::abs(actual.r - expected.r) <= tolerance &&
      std::abs(actual.g - expected.g) <= tolerance && std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

/// A scene drawn into a 160 x 120 off-screen frame through a camera at the origin that shows
/// 16 pixels per world unit, the screen centre being pixel (80, 60). Images are written into a
/// fresh temp folder per test.
class RenderFixture : public SceneFixture {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  /// The render tests' own sorting layers, back to front: the sort cases do not depend on the
  /// game's list.
  RenderFixture()
      : SceneFixture(EngineOptions{.sortingLayers = {"BackGround", "Floor", "Default", "Player",
                                                     "Foreground", "Effects", "UI"}}) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() /
          ("hb_render_" + std::to_string(::getpid()) + "_" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    std::string error;
    backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, error);
    ASSERT_TRUE(backend) << error;
    GameObject* cam = scene->CreateObject("Camera");
    camera = cam->AddComponent<FollowCamera>();
    camera->orthographicSize = kHeight / (2.0f * 16.0f);
    camera->backgroundColor = {0, 0, 0, 1};
    camera->confineToMap = false;  // the view stays where each test puts it, maps or not
  }
  void TearDown() override {
    backend.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  /// Writes a PNG of w x h pixels coloured by pixel(x, y), y down from the top row.
  std::string WritePng(const std::string& name, int w, int h,
                       const std::function<Rgba(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_TRUE(s);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Rgba c = pixel(x, y);
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
        p[0] = static_cast<Uint8>(c.r), p[1] = static_cast<Uint8>(c.g);
        p[2] = static_cast<Uint8>(c.b), p[3] = static_cast<Uint8>(c.a);
      }
    }
    std::string file = (dir / name).string();
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return file;
  }
  std::string Solid(const std::string& name, Rgba c, int size = 8) {
    return WritePng(name, size, size, [c](int, int) { return c; });
  }
  /// 8 x 8 pixels: red top left, green top right, blue bottom left, yellow bottom right.
  std::string Quadrants() {
    return WritePng("quadrants.png", 8, 8, [](int x, int y) {
      if (y < 4) return x < 4 ? kRed : kGreen;
      return x < 4 ? kBlue : kYellow;
    });
  }

  /// A sprite of one world unit (8 pixels at 8 per unit) unless told otherwise.
  const Sprite* MakeSprite(const std::string& file, Vec2 pivot = {0.5f, 0.5f}, int size = 8) {
    auto s = std::make_unique<Sprite>();
    s->name = std::filesystem::path(file).stem().string();
    s->file = file;
    s->width = s->height = size;
    s->ppu = 8;
    s->pivot = pivot;
    sprites.push_back(std::move(s));
    return sprites.back().get();
  }
  SpriteRenderer* AddSprite(const Sprite* sprite, Vec2 position, const std::string& name = "S") {
    GameObject* o = scene->CreateObject(name);
    o->transform().SetPosition({position, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }

  /// Runs a frame and draws it.
  void Draw() {
    Step();
    scene->render().Render(*backend);
  }
  Rgba Pixel(int x, int y) const {
    Uint8 p[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(backend->Renderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4), 0)
        << SDL_GetError();
    return {p[0], p[1], p[2], p[3]};
  }

  std::filesystem::path dir;
  std::unique_ptr<SdlRenderBackend> backend;
  FollowCamera* camera = nullptr;
  std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace hb::test
