/*
 * Saves a drawn frame as a PNG and checks the result on disk, for saves that succeed and for saves
 * that must fail. Draw has to come first, since the screenshot is compared with what that frame
 * shows.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/RenderFixture.hpp"

namespace hb::test {
namespace {

class ScreenshotTest : public RenderFixture {
 protected:
  /// Reads back a saved PNG's pixel.
  static Rgba PngPixel(SDL_Surface* png, int x, int y) {
    // Converting first puts the bytes in r, g, b, a order whatever format the PNG was loaded in.
    // The copy is freed here; png stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    Rgba c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
  }
};

TEST_F(ScreenshotTest, WritesTheFrameAsAPngInANewFolder) {
  camera->backgroundColor = {0, 0, 1, 1};
  // At 16 pixels a unit the sprite's centre is pixel (112, 44) and it covers x 104..120, y 36..52.
  // So (108, 40) lies in its red quarter and (116, 48) in the yellow one.
  AddSprite(MakeSprite(Quadrants()), {2, 1});
  Draw();
  const auto file = dir / "shots" / "deep" / "frame.png";
  std::string error = "stale";
  for (int round = 0; round < 2; ++round) {  // the second one replaces the first
    ASSERT_TRUE(backend->SaveScreenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, kWidth);
    EXPECT_EQ(png->h, kHeight);
    EXPECT_TRUE(Near(PngPixel(png, 108, 40), kRed));
    EXPECT_TRUE(Near(PngPixel(png, 116, 48), kYellow));
    EXPECT_TRUE(Near(PngPixel(png, 10, 10), kBlue));
    EXPECT_EQ(PngPixel(png, 10, 10).a, 255) << "a screenshot is opaque";
    SDL_FreeSurface(png);
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(ScreenshotTest, FailuresSayWhyAndLeaveNothingBehind) {
  Draw();
  // A plain file where a folder should be, and a folder where the file should be.
  std::ofstream(dir / "blocker") << "x";
  std::filesystem::create_directories(dir / "taken.png");
  // The first path fails because its parent is a file, the second because a folder already has its
  // name.
  for (const auto& file : {dir / "blocker" / "frame.png", dir / "taken.png"}) {
    std::string error;
    EXPECT_FALSE(backend->SaveScreenshot(file, error)) << file;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << file;
  }
  // The failed save must not have replaced or removed the folder.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png"));
}

}  // namespace
}  // namespace hb::test
