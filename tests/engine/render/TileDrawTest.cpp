#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderFixture.hpp"
#include "engine/render/TileMapRenderer.hpp"

namespace hb::test {
namespace {

/// A tileset of three 4 x 4 pixel tiles in a row, with a 1 pixel margin and spacing drawn in
/// magenta, so a tile cut from the wrong place shows: red, green, then blue on the left half
/// and yellow on the right.
class TileDrawTest : public RenderFixture {
 protected:
  std::shared_ptr<Tileset> MakeTileset(const std::string& image) {
    auto ts = std::make_shared<Tileset>();
    ts->name = "test";
    ts->image = image;
    ts->firstGid = 1;
    ts->columns = 3;
    ts->tileCount = 3;
    ts->tileWidth = ts->tileHeight = 4;
    ts->margin = 1;
    ts->spacing = 1;
    return ts;
  }
  std::string TilesetImage() {
    return WritePng("tiles.png", 16, 6, [](int x, int y) {
      if (y < 1 || y >= 5) return kMagenta;
      int k = (x - 1) / 5, in = (x - 1) % 5;
      if (x < 1 || in == 4 || k > 2) return kMagenta;
      if (k == 0) return kRed;
      if (k == 1) return kGreen;
      return in < 2 ? kBlue : kYellow;
    });
  }
  TileMapRenderer* AddMap(std::shared_ptr<Tileset> ts, int width, int height,
                          std::vector<uint32_t> gids) {
    GameObject* o = scene->CreateObject("Map");
    auto* map = o->AddComponent<TileMapRenderer>();
    map->tilesets.push_back(std::move(ts));
    map->width = width;
    map->height = height;
    map->gids = std::move(gids);
    map->topLeft = {-2, 0.5f};
    map->tileSize = 1;
    return map;
  }
};

TEST_F(TileDrawTest, TilesComeFromTheirCellOfTheTileset) {
  // A sprite on the Default layer, made before the map, still covers the background tiles.
  AddSprite(MakeSprite(Solid("blue.png", kBlue)), {2.5f, 0});
  // Tiled's flags: horizontal, vertical and anti-diagonal flips (the last turns a tile a
  // quarter together with one of the others).
  const uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u;
  // Cells are 16 pixels: columns at x 48, 64, 80, 96, 112; rows at y 52 and 68.
  AddMap(MakeTileset(TilesetImage()), 5, 2,
         {2, 3, 3 | kFlipH, 0, 1,  //
          1, 3 | kFlipD, 3 | kFlipD | kFlipV, 3 | kFlipD | kFlipH, 0});
  Draw();
  EXPECT_TRUE(Near(Pixel(56, 60), kGreen));
  EXPECT_TRUE(Near(Pixel(68, 60), kBlue));
  EXPECT_TRUE(Near(Pixel(76, 60), kYellow));
  EXPECT_TRUE(Near(Pixel(84, 60), kYellow)) << "flipped horizontally";
  EXPECT_TRUE(Near(Pixel(92, 60), kBlue)) << "flipped horizontally";
  EXPECT_TRUE(Near(Pixel(104, 60), kBlack)) << "gid 0 is an empty cell";
  EXPECT_TRUE(Near(Pixel(120, 60), kBlue)) << "the sprite is above the background layer";
  EXPECT_TRUE(Near(Pixel(56, 76), kRed)) << "the second row lies below the first";
  // The tile's left half (blue) comes out on top when flipped across its diagonal...
  EXPECT_TRUE(Near(Pixel(68, 70), kBlue)) << "diagonal flip";
  EXPECT_TRUE(Near(Pixel(68, 81), kYellow)) << "diagonal flip";
  // ...at the bottom with a vertical flip as well (a quarter turn counter-clockwise)...
  EXPECT_TRUE(Near(Pixel(84, 70), kYellow)) << "diagonal and vertical flip";
  EXPECT_TRUE(Near(Pixel(84, 81), kBlue)) << "diagonal and vertical flip";
  // ...and on top with a horizontal one (a quarter turn clockwise).
  EXPECT_TRUE(Near(Pixel(100, 70), kBlue)) << "diagonal and horizontal flip";
  EXPECT_TRUE(Near(Pixel(100, 81), kYellow)) << "diagonal and horizontal flip";
  EXPECT_TRUE(Near(Pixel(120, 76), kBlack));
  // No magenta anywhere: no tile was cut across the margin or spacing.
  for (int y = 52; y < 84; y += 2)
    for (int x = 48; x < 128; x += 2)
      ASSERT_FALSE(Near(Pixel(x, y), kMagenta, 40)) << x << "," << y;
}

TEST_F(TileDrawTest, BadTilesetsDrawTheCheckerAndLogOnce) {
  LogCapture log;
  camera->backgroundColor = {0, 0, 1, 1};
  AddMap(MakeTileset((dir / "gone.png").string()), 1, 1, {1});
  // A tileset that claims more tiles than its image holds.
  auto big = MakeTileset(TilesetImage());
  big->columns = 4;
  big->tileCount = 4;
  AddMap(big, 5, 1, {0, 0, 0, 4, 0});
  Draw();
  Draw();
  auto isChecker = [](Rgba c) { return Near(c, kMagenta, 1) || Near(c, kBlack, 1); };
  for (int y = 53; y < 68; y += 3) {
    for (int x = 49; x < 64; x += 3) EXPECT_TRUE(isChecker(Pixel(x, y))) << x << "," << y;
    for (int x = 97; x < 112; x += 3) EXPECT_TRUE(isChecker(Pixel(x, y))) << x << "," << y;
  }
  EXPECT_TRUE(Near(Pixel(80, 60), kBlue));
  int gone = 0, outside = 0;
  for (const std::string& l : log.lines) {
    gone += l.find("gone.png") != std::string::npos;
    outside += l.find("outside") != std::string::npos;
  }
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(outside, 1);
}

}  // namespace
}  // namespace hb::test
