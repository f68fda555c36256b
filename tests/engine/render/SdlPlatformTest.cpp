/*
 * Checks a platform object from its window down to its pixels. The fixture picks SDL's dummy
 * driver and then creates one platform for the test to work on. Events go in through SDL's own
 * queue and come out as input state once PollEvents has run, while drawing goes through the
 * window's backend and is judged from the PNG it saves.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/platform/SdlPlatform.hpp"
#include "engine/render/RenderFixture.hpp"

namespace hb::test {
namespace {

/// The real window path on SDL's dummy video driver: no display needed, but the same window,
/// renderer and event queue code as on a desktop.
class SdlPlatformTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // SDL reads this hint when its video subsystem starts, so it is set ahead of Create.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    platform = SdlPlatform::Create(error);
    ASSERT_TRUE(platform) << error;
  }
  void TearDown() override {
    platform.reset();
    RenderFixture::TearDown();
  }
  // SDL copies the event, so the address of a parameter will do. SDL_PushEvent returns 1 for a
  // queued event, 0 for a filtered one and a negative number on error. A failed assertion here
  // leaves only Push, not the calling test.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, OpensAResizableHighDpiWindow) {
  SDL_Window* w = platform->Window();
  ASSERT_TRUE(w);
  EXPECT_STREQ(SDL_GetWindowTitle(w), "Hullbreach");
  Uint32 flags = SDL_GetWindowFlags(w);
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_TRUE(flags & SDL_WINDOW_ALLOW_HIGHDPI);
  Vec2 view = platform->Backend().ViewSize();
  EXPECT_EQ(view.x, 1280);
  EXPECT_EQ(view.y, 720);
  EXPECT_FALSE(platform->Backend().IsOffscreen());
}

TEST_F(SdlPlatformTest, PollEventsFeedsInput) {
  Input input;
  // A size the window does not have, so the 1280 x 720 expected below can only come from
  // PollEvents.
  input.SetScreenSize({1, 1});
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  Push(key);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 3;
  finger.tfinger.fingerId = 11;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  SDL_Event fromTouch{};  // SDL's mouse copy of that touch
  fromTouch.type = SDL_MOUSEBUTTONDOWN;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Push(fromTouch);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);

  input.BeginFrame();
  platform->PollEvents(input);
  EXPECT_EQ(input.ScreenSize().x, 1280);
  EXPECT_EQ(input.ScreenSize().y, 720);
  EXPECT_TRUE(input.GetKeyDown("Right"));
  ASSERT_EQ(input.TouchCount(), 1) << "one finger, not also the mouse's copy";
  // SDL's finger id 11 comes out as 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  // SDL gives touches as fractions of the window from its top left: 0.5 * 1280 = 640 across, 0.25
  // * 720 = 180 down.
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 640);
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 720 - 180);  // touches count y up
  EXPECT_FALSE(input.GetMouseButton(1));
  EXPECT_TRUE(input.QuitRequested());
}

TEST_F(SdlPlatformTest, WindowFrameCanBeSavedAfterItWasPresented) {
  std::string error;
  // No frame has been presented yet, so there is nothing to save, and the error has to name the
  // file.
  EXPECT_FALSE(platform->Backend().SaveScreenshot(dir / "early.png", error));
  EXPECT_NE(error.find("early.png"), std::string::npos) << error;

  camera->backgroundColor = {0, 0, 1, 1};
  AddSprite(MakeSprite(Quadrants()), {0, 0});
  Step();
  // 720 pixels show 7.5 units: 96 pixels a unit around the window's centre (640, 360).
  scene->render().Render(platform->Backend());
  scene->render().Render(platform->Backend());  // frames keep coming; the last one is saved
  const auto file = dir / "window.png";
  ASSERT_TRUE(platform->Backend().SaveScreenshot(file, error)) << error;
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on every platform, which the lookup
  // below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [rgba](int x, int y) {
    // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond 4 * w.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(rgba->w, 1280);
  EXPECT_EQ(rgba->h, 720);
  // The sprite is one unit wide, so it covers x 592 to 688 and y 312 to 408. Each probe lies 24
  // pixels from the centre both ways, the middle of a 48 pixel quadrant.
  EXPECT_TRUE(Near(at(616, 336), kRed));
  EXPECT_TRUE(Near(at(664, 336), kGreen));
  EXPECT_TRUE(Near(at(616, 384), kBlue));
  EXPECT_TRUE(Near(at(664, 384), kYellow));
  EXPECT_TRUE(Near(at(100, 100), kBlue));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace hb::test
