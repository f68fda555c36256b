// Maps as Tiled saves them by default: tilesets as XML (.tsx) and tile layers compressed with
// zlib, gzip or zstd load like CSV layers and .tsj tilesets; bad ones fail with one message.
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/TiledLoader.hpp"
#include "engine/data/TsxReader.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;

// Standard Base64: three bytes form a 24-bit number that is cut into four 6-bit indexes into the
// alphabet. The casts to uint8_t keep bytes from 0x80 up from sign-extending over their
// neighbours. The single byte 0x01 gives indexes 0 and 16, so "AQ==".
std::string Base64(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    // A last group of one byte ends in "==" and one of two bytes in "=", so the length is a
    // multiple of four.
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

// windowBits selects the wrapper as well as the window: 15 writes a zlib stream, and 31 (15 + 16)
// a gzip stream with the same 32 KiB window.
std::string Deflate(const std::string& raw, int windowBits) {
  z_stream s{};
  deflateInit2(&s, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // deflateBound needs the initialised stream, since the bound depends on its settings. With that
  // much room a single Z_FINISH call writes the whole stream, so no loop is needed.
  std::vector<char> out(deflateBound(&s, raw.size()) + 32);
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  s.avail_in = static_cast<uInt>(raw.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  const size_t n = out.size() - s.avail_out;
  deflateEnd(&s);
  // The length is passed explicitly because compressed bytes may contain zeros.
  return std::string(out.data(), n);
}

std::string Zstd(const std::string& raw) {
  std::vector<char> out(ZSTD_compressBound(raw.size()));
  const size_t n = ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), 3);
  // ZSTD_compress returns either a size or an error code in the same size_t, so it must be tested
  // before it is used as a length. A failure gives an empty string.
  return ZSTD_isError(n) ? std::string() : std::string(out.data(), n);
}

/// Cells as the little-endian bytes Tiled packs.
std::string Packed(const std::vector<uint32_t>& gids) {
  std::string out;
  // Shifting puts the lowest byte first whatever the host's byte order: 0x80000001 becomes 01 00
  // 00 80. Six cells make 24 bytes.
  for (uint32_t g : gids)
    for (int b = 0; b < 4; ++b) out += static_cast<char>((g >> (8 * b)) & 0xFF);
  return out;
}

// Tile ids count from 0 within the tileset, so with firstgid 1 the solid tile 1 is gid 2 in the
// map. The property "kind" has no type attribute, which in Tiled means a string.
const char* kTsx = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="desert" tilewidth="64" tileheight="64"
         tilecount="4" columns="2">
 <image source="desert.png" width="128" height="128"/>
 <tile id="1">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="kind" value="rock"/>
  </properties>
 </tile>
</tileset>
)";

// Gives each test a scratch folder that holds desert.tsx. The maps themselves are passed as text
// and never written; only the tilesets they name are read from disk.
class TiledFormatsTest : public test::SceneFixture {
 protected:
  TiledFormatsTest() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The temporary stream closes at the end of the statement, so the tileset is complete on disk
    // before a test body runs.
    std::ofstream(dir_ / "desert.tsx") << kTsx;
  }
  ~TiledFormatsTest() override { fs::remove_all(dir_); }
  /// A 3 x 2 map on desert.tsx with one tile layer.
  std::string Map(const std::string& layerData) const {
    // layerData is pasted in as raw JSON members after "height", so it must bring its own quotes
    // and have no trailing comma. A matching layer holds 3 x 2 = 6 cells.
    return R"({"orientation": "orthogonal", "infinite": false, "tilewidth": 64,
      "tileheight": 64, "tilesets": [{"firstgid": 1, "source": "desert.tsx"}],
      "layers": [{"type": "tilelayer", "name": "Ground", "width": 3, "height": 2, )" +
           layerData + "}]}";
  }
  // The process id keeps test processes running side by side out of each other's folder. As a
  // member initialiser it is set before the constructor body uses it.
  const fs::path dir_ = fs::temp_directory_path() / ("hb-tiled-" + std::to_string(::getpid()));
};

TEST_F(TiledFormatsTest, TsxTilesetsAndEveryLayerEncodingLoadTheSameTiles) {
  // The rows are 1 2 2 and 0 2 1, where 0 is an empty cell. The last value has the top bit set,
  // Tiled's horizontal flip flag, and reads 2147483649 in the CSV case.
  const std::vector<uint32_t> gids = {1, 2, 2, 0, 2, 0x80000001u};  // the last one flipped
  const std::string raw = Packed(gids);
  struct Case {
    const char* name;
    std::string data;
  } cases[] = {
      {"csv", R"("data": [1, 2, 2, 0, 2, 2147483649])"},
      {"base64", R"("encoding": "base64", "data": ")" + Base64(raw) + "\""},
      {"zlib", R"("encoding": "base64", "compression": "zlib", "data": ")" +
                   Base64(Deflate(raw, 15)) + "\""},
      {"gzip", R"("encoding": "base64", "compression": "gzip", "data": ")" +
                   Base64(Deflate(raw, 31)) + "\""},
      {"zstd",
       R"("encoding": "base64", "compression": "zstd", "data": ")" + Base64(Zstd(raw)) + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(engine, c.name);
    std::string error;
    // m.tmj does not exist; its path gives the folder where desert.tsx is looked up, and so the
    // image path expected below.
    ASSERT_TRUE(TiledLoader::LoadText(s, Map(c.data), dir_ / "m.tmj", error)) << error;
    GameObject* ground = s.Find("Ground");
    ASSERT_NE(ground, nullptr);
    const auto* tm = ground->GetComponent<TileMapRenderer>();
    ASSERT_NE(tm, nullptr);
    // The flip bit must survive loading, as the gids are compared unmasked.
    EXPECT_EQ(tm->gids, gids);
    ASSERT_EQ(tm->tilesets.size(), 1u);
    EXPECT_EQ(tm->tilesets[0]->name, "desert");
    EXPECT_EQ(tm->tilesets[0]->columns, 2);
    EXPECT_EQ(tm->tilesets[0]->image, (dir_ / "desert.png").string());
    // Tile 1 of the tileset (gid 2) is solid: three cells, in two walls.
    size_t boxes = 0;
    // The solid cells are the last two of the top row and the middle one below, an L that no
    // single rectangle covers. Without a "Walls" object the count stays 0 and the check fails.
    for (const auto& o : s.Objects())
      if (o->Name() == "Walls") boxes = o->GetComponents<BoxCollider2D>().size();
    EXPECT_EQ(boxes, 2u);
  }
}

TEST_F(TiledFormatsTest, BrokenCompressedLayersAndTilesetsFailNamingTheProblem) {
  const std::string raw = Packed({1, 1, 1, 1, 1, 1});
  std::ofstream(dir_ / "bad.tsx") << "<tileset name=\"x\" tilecount=\"many\"/>";
  std::ofstream(dir_ / "broken.tsx") << "<tileset name=\"x\">\n<image source=\"a.png\"\n";
  // 0xE9 opens a three-byte sequence in UTF-8, but a quote follows it, so the bytes of the file
  // are already invalid.
  std::ofstream(dir_ / "latin1.tsx") << "<tileset name=\"caf\xe9\"/>";
  // Here the file is plain ASCII; the bad text appears only once the reference is decoded, because
  // U+D800 is a surrogate that UTF-8 cannot encode.
  std::ofstream(dir_ / "surrogate.tsx") << "<tileset name=\"&#xD800;\"/>";
  std::ofstream(dir_ / "images.tsx") << "<tileset name=\"x\"><tile id=\"0\"><image "
                                        "source=\"a.png\"/></tile></tileset>";
  struct Case {
    std::string map;
    // A part of the expected error, so the text around it may change. The oversized cases
    // decompress properly, to 48 bytes and to 1 MiB, where the layer needs only 24.
    const char* message;
  } cases[] = {
      {Map(R"("encoding": "base64", "compression": "zlib", "data": ")" + Base64("not zlib") + "\""),
       "layer Ground\": bad compressed tile data"},
      {Map(R"("encoding": "base64", "compression": "zstd", "data": ")" + Base64("not zstd") + "\""),
       "bad zstd tile data"},
      {Map(R"("encoding": "base64", "compression": "gzip", "data": ")" +
           Base64(Deflate(raw + raw, 31)) + "\""),
       "the compressed tile data holds more than the layer's cells"},
      {Map(R"("encoding": "base64", "compression": "zstd", "data": ")" +
           Base64(Zstd(std::string(1 << 20, '\0'))) + "\""),
       "the compressed tile data holds more than the layer's cells"},
      {Map(R"("encoding": "base64", "compression": "lz4", "data": "AAAA")"),
       "unknown compression \"lz4\" (known: zlib, gzip, zstd)"},
      {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "bad.tsx"}],
          "layers": []})",
       "bad.tsx: the attribute tilecount of <tileset> is not a whole number: \"many\""},
      {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "broken.tsx"}],
          "layers": []})",
       "broken.tsx: line 2: not valid XML"},
      {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "images.tsx"}],
          "layers": []})",
       "images.tsx: tilesets of separate images per tile are not supported"},
      {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "latin1.tsx"}],
          "layers": []})",
       "latin1.tsx: not UTF-8 text"},
      {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "surrogate.tsx"}],
          "layers": []})",
       "surrogate.tsx: a character reference makes a text that is not UTF-8"},
      {R"({"orientation": "isometric", "layers": []})",
       "only orthogonal maps are supported, this one is \"isometric\" (isometric, staggered and "
       "hexagonal maps and infinite maps are not)"},
  };
  // The checks do not stop the loop, so one wrong message still lets the other cases run. The
  // error must name the map even when the fault lies in a tileset.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Scene s(engine, "Broken");
    std::string error;
    EXPECT_FALSE(TiledLoader::LoadText(s, c.map, dir_ / "m.tmj", error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("m.tmj"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hb
