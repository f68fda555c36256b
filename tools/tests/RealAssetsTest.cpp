// Runs the generators on the game's real recipes into a scratch folder and checks what the
// game relies on: every named asset exists with the agreed size, format and behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "FileUtil.h"
#include "PngFile.h"
#include "SoundGenerator.h"
#include "SpriteGenerator.h"
#include "TempDir.h"
#include "TilesetGenerator.h"
#include "WavFile.h"

namespace hb::tools {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kAssets = HB_TOOLS_ASSET_DIR;

/// Generated once for the whole suite: drawing everything takes a moment.
class RealAssets : public ::testing::Test {
 protected:
  // googletest calls this once before the first test of the suite. dir_ has to be made first,
  // since out() reads it for each generator's output path.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir();
    sprites_ = new std::vector<GeneratedSprite>(
        SpriteGenerator({kAssets / "sprites", kAssets / "art/sprites", out() / "sprites"}).run());
    // The empty fourth path turns off the extra .tsj copy, so the run leaves the source tree
    // alone. Otherwise it could update the very file that the station test compares with the fresh
    // output.
    tilesets_ = new std::vector<GeneratedTileset>(
        TilesetGenerator({kAssets / "tilesets", kAssets / "art/tilesets", out() / "tilesets", {}})
            .run());
    sounds_ = new std::vector<GeneratedSound>(
        SoundGenerator({kAssets / "sounds", kAssets / "art/sounds", out() / "sounds"}).run());
  }
  // Runs once after the last test. The folder goes last; until then tests still read the written
  // files from it.
  static void TearDownTestSuite() {
    delete sounds_;
    delete tilesets_;
    delete sprites_;
    delete dir_;
  }
  static fs::path out() { return dir_->path(); }
  // Searches by exact name and returns nullptr when there is none, which the size test also uses
  // to prove that a frame is absent. The pointer leads into *sprites_ and stays valid until the
  // suite is torn down.
  static const GeneratedSprite* sprite(const std::string& name) {
    for (const auto& s : *sprites_) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }
  // Adds up the alpha bytes, found at offsets 3, 7, 11 and so on, and scales them so that one
  // opaque pixel counts as 1. Two pixels of alpha 128 give about 1.004.
  static double alphaSum(const RgbaImage& img) {
    double sum = 0.0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) sum += img.pixels[i];
    return sum / 255.0;
  }

  static test::TempDir* dir_;
  static std::vector<GeneratedSprite>* sprites_;
  static std::vector<GeneratedTileset>* tilesets_;
  static std::vector<GeneratedSound>* sounds_;
};

test::TempDir* RealAssets::dir_ = nullptr;
std::vector<GeneratedSprite>* RealAssets::sprites_ = nullptr;
std::vector<GeneratedTileset>* RealAssets::tilesets_ = nullptr;
std::vector<GeneratedSound>* RealAssets::sounds_ = nullptr;

TEST_F(RealAssets, EveryNamedSpriteExistsWithItsSize) {
  struct Want {
    const char* base;
    int frames;  // 0: a single sprite without a frame suffix
    // 0 leaves the size unchecked.
    int w, h;
  };
  const Want wants[] = {
      {"player_idle", 4, 80, 96},    {"player_walk", 6, 80, 96},     {"player_hit", 3, 80, 96},
      {"player_shock", 6, 80, 96},   {"player_teleport", 8, 80, 96}, {"shield", 4, 0, 0},
      {"shield_break", 4, 0, 0},     {"shield_gift", 6, 0, 0},       {"blood_player", 5, 64, 64},
      {"blood", 5, 64, 64},          {"fade_white", 0, 16, 16},      {"hazard_electric", 4, 64, 64},
      {"hazard_saw", 4, 64, 64},     {"hazard_vent", 2, 64, 64},     {"explosion", 8, 128, 128},
      {"plasma_ball", 4, 24, 24},    {"droid", 4, 64, 64},           {"tentacle", 6, 64, 96},
      {"checkpoint_off", 0, 64, 64}, {"checkpoint_on", 4, 64, 64},   {"missing", 0, 64, 64},
      {"ui_heart_full", 0, 48, 48},  {"ui_heart_half", 0, 48, 48},   {"ui_heart_empty", 0, 48, 48},
      {"ui_shield", 0, 48, 48},
  };
  for (const auto& w : wants) {
    // A single sprite still needs one pass of the loop. For player_idle the names run from
    // player_idle_0 to player_idle_3; for missing, with frames 0, the bare name is looked up.
    int n = std::max(1, w.frames);
    for (int f = 0; f < n; ++f) {
      std::string name = w.frames == 0 ? w.base : std::string(w.base) + "_" + std::to_string(f);
      const GeneratedSprite* s = sprite(name);
      ASSERT_NE(s, nullptr) << name;
      if (w.w > 0) {
        EXPECT_EQ(s->image.width, w.w) << name;
        EXPECT_EQ(s->image.height, w.h) << name;
      }
      EXPECT_GT(alphaSum(s->image), 0.0) << name << " is blank";
    }
    // The name one past the end must not exist, so an extra frame fails as well: player_idle_4 for
    // four frames, or missing_1 for a single sprite.
    EXPECT_EQ(sprite(std::string(w.base) + "_" + std::to_string(n)), nullptr) << w.base;
  }
  EXPECT_DOUBLE_EQ(sprite("player_idle_0")->pivot.y, 0.15);
  EXPECT_DOUBLE_EQ(sprite("tentacle_0")->pivot.y, 0.1);
}

TEST_F(RealAssets, IndexMatchesTheFilesOnDisk) {
  Json index = Json::parse(FileUtil::readText(out() / "sprites/index.json"));
  // Equal counts catch sprites left out of the index, while loading each listed file below catches
  // entries without a picture.
  EXPECT_EQ(index.size(), sprites_->size());
  for (const auto& [name, entry] : index.items()) {
    // Reading the PNG back compares the index with the disk rather than with the images in memory.
    RgbaImage img = PngFile::load(out() / "sprites" / entry["file"].get<std::string>());
    EXPECT_EQ(entry["size"], Json::array({img.width, img.height})) << name;
    EXPECT_EQ(entry["ppu"], 64) << name;
    for (const auto& p : entry["pivot"]) {
      EXPECT_GE(p.get<double>(), 0.0) << name;
      EXPECT_LE(p.get<double>(), 1.0) << name;
    }
  }
}

TEST_F(RealAssets, AnimationsDoWhatTheirNamesSay) {
  // The teleport dissolves the player: the last frame is nearly empty.
  double first = alphaSum(sprite("player_teleport_0")->image);
  EXPECT_LT(alphaSum(sprite("player_teleport_7")->image), first * 0.15);
  // Hit frames are tinted red.
  const RgbaImage& hit = sprite("player_hit_0")->image;
  double r = 0, g = 0;
  for (size_t i = 0; i < hit.pixels.size(); i += 4) {
    // Weighting by alpha keeps the colour stored in transparent pixels from counting.
    r += hit.pixels[i] * hit.pixels[i + 3];
    g += hit.pixels[i + 1] * hit.pixels[i + 3];
  }
  EXPECT_GT(r, g * 1.5);
  // Frames of a walk cycle differ from each other.
  EXPECT_NE(sprite("player_walk_0")->image.pixels, sprite("player_walk_3")->image.pixels);
  // The placeholder is a magenta and black checker.
  const RgbaImage& missing = sprite("missing")->image;
  // Width 64 is fixed in this index, matching the size that the first test demands of missing.
  // Each pixel takes four bytes: (10, 2) starts at (2 * 64 + 10) * 4 = 552.
  auto at = [&](int x, int y) { return &missing.pixels[(static_cast<size_t>(y) * 64 + x) * 4]; };
  EXPECT_EQ(at(2, 2)[0], 255);
  EXPECT_EQ(at(2, 2)[1], 0);
  EXPECT_EQ(at(2, 2)[2], 255);
  EXPECT_EQ(at(10, 2)[0], 0);
  EXPECT_EQ(at(10, 2)[3], 255);
  // fade_white is plain opaque white.
  for (uint8_t v : sprite("fade_white")->image.pixels) EXPECT_EQ(v, 255);
}

TEST_F(RealAssets, StationTilesetIsTiledReadyAndInSync) {
  ASSERT_EQ(tilesets_->size(), 1U);
  const GeneratedTileset& ts = tilesets_->front();
  EXPECT_EQ(ts.name, "station");
  EXPECT_EQ(ts.columns, 8);
  Json tsj = Json::parse(FileUtil::readText(out() / "tilesets/station.tsj"));
  EXPECT_EQ(tsj["image"], "station.png");
  EXPECT_EQ(tsj["tilewidth"], 64);
  EXPECT_EQ(tsj["tileheight"], 64);
  EXPECT_EQ(tsj["imagewidth"], ts.image.width);
  EXPECT_EQ(tsj["imageheight"], ts.image.height);
  EXPECT_EQ(tsj["tilecount"].get<size_t>(), ts.tileNames.size());
  std::map<std::string, int> kinds;
  std::map<std::string, std::pair<std::string, bool>> byName;  // name -> kind, solid
  for (const auto& tile : tsj["tiles"]) {
    std::string kind, name;
    // Tiles that are not solid carry no such property, so the default has to be false.
    bool solid = false;
    for (const auto& p : tile["properties"]) {
      if (p["name"] == "kind") kind = p["value"];
      if (p["name"] == "name") name = p["value"];
      if (p["name"] == "solid") solid = p["value"];
    }
    EXPECT_FALSE(kind.empty()) << tile["id"];
    ++kinds[kind];
    byName[name] = {kind, solid};
    // Just walls and floors are tied to a value of solid; a decor tile may have either.
    if (kind == "wall") {
      EXPECT_TRUE(solid) << name;
    }
    if (kind == "floor") {
      EXPECT_FALSE(solid) << name;
    }
  }
  // operator[] yields 0 for a kind that did not appear, so a missing kind fails the comparison.
  EXPECT_GE(kinds["floor"], 8);
  EXPECT_GE(kinds["wall"], 16);
  EXPECT_GE(kinds["decor"], 3);
  // Ids the maps depend on (documented in docs/assets.md).
  EXPECT_EQ(ts.tileNames.at(0), "floor_a");
  EXPECT_EQ(ts.tileNames.at(4), "floor_grate");
  EXPECT_EQ(ts.tileNames.at(5), "floor_hazard");
  // Checking both ends of the wall_top run pins its place: number 0 at id 16 and number 15 at 16 +
  // 15 = 31, which with 8 columns fills the third and fourth rows.
  EXPECT_EQ(ts.tileNames.at(16), "wall_top_0");
  EXPECT_EQ(ts.tileNames.at(31), "wall_top_15");
  EXPECT_EQ(ts.tileNames.at(36), "wall_face");
  EXPECT_TRUE(byName["crate"].second);
  EXPECT_FALSE(byName["cables"].second);
  // The copy next to the maps matches what the recipes make (the build keeps it in sync).
  EXPECT_EQ(FileUtil::readText(kAssets / "tilesets/station.tsj"),
            FileUtil::readText(out() / "tilesets/station.tsj"));
}

TEST_F(RealAssets, EveryNamedSoundIsPlayableAndLoopsAreSeamless) {
  const std::map<std::string, bool> wants = {
      {"shield_on", false},     {"shield_destroyed", false}, {"shield_hit", false},
      {"robot_hit", false},     {"player_hurt", false},      {"player_shock", false},
      {"teleport_away", false}, {"teleport_back", false},    {"checkpoint", false},
      {"explosion", false},     {"heart_gained", false},     {"saw_loop", true},
      {"electric_loop", true},  {"footstep", false},         {"ui_click", false},
      {"music_station", true}};
  std::map<std::string, const GeneratedSound*> made;
  for (const auto& s : *sounds_) made[s.name] = &s;
  for (const auto& [name, loop] : wants) {
    ASSERT_TRUE(made.contains(name)) << name;
    EXPECT_EQ(made[name]->loop, loop) << name;
    WavFile::Info info = WavFile::read(out() / "sounds" / (name + ".wav"));
    // Format 1 is plain PCM in a WAV header.
    EXPECT_EQ(info.format, 1) << name;
    EXPECT_EQ(info.channels, 1) << name;
    EXPECT_EQ(info.bitsPerSample, 16) << name;
    EXPECT_EQ(info.sampleRate, 44100) << name;
    int peak = 0;
    // Peaks are taken as int: the magnitude of -32768 does not fit int16_t.
    for (int16_t s : info.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767) << name << " clips";
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
    double seconds = static_cast<double>(info.frames) / info.sampleRate;
    if (name == "music_station") {
      EXPECT_GE(seconds, 20.0);
      EXPECT_LE(seconds, 40.0);
    } else {
      EXPECT_LE(seconds, 2.0) << name << " should be short";
    }
    if (loop) {
      const auto& s = info.samples;
      // The largest step between neighbours anywhere in the sound is the measure: a jump from the
      // last sample to the first that exceeds it counts as a click.
      int inner = 1;
      for (size_t i = 1; i < s.size(); ++i) inner = std::max(inner, std::abs(s[i] - s[i - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), inner) << name << " clicks at the loop point";
    }
  }
  Json index = Json::parse(FileUtil::readText(out() / "sounds/index.json"));
  EXPECT_EQ(index["music_station"]["loop"], true);
  EXPECT_EQ(index["footstep"]["file"], "footstep.wav");
}

TEST_F(RealAssets, MusicLoopsAreSeamlessUnclippedAndAsLoudAsTheStationTrack) {
  // The tracks the game's scenes name; every other music_* sound is held to the same measure.
  for (const char* name :
       {"music_station", "music_menu", "music_floors_a", "music_floors_b", "music_floors_c",
        "music_final", "music_arena", "music_boss", "music_credits"}) {
    EXPECT_TRUE(std::any_of(sounds_->begin(), sounds_->end(), [&](const GeneratedSound& s) {
      return s.name == name;
    })) << name;
  }
  // RMS level in dB relative to full scale. Taking 10 * log10 of the mean square saves the square
  // root; a constant 16384 gives 84.3 - 90.3 = -6 dB.
  auto rmsDb = [](const std::vector<int16_t>& s) {
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return 10.0 * std::log10(sum / static_cast<double>(s.size())) - 20.0 * std::log10(32768.0);
  };
  const double stationDb = rmsDb(WavFile::read(out() / "sounds/music_station.wav").samples);
  int tracks = 0;
  for (const auto& sound : *sounds_) {
    // Searching backwards from position 0 makes this a prefix test.
    if (sound.name.rfind("music_", 0) != 0) continue;
    ++tracks;
    const std::string& name = sound.name;
    EXPECT_TRUE(sound.loop) << name;
    WavFile::Info info = WavFile::read(out() / "sounds" / (name + ".wav"));
    // The seam check compares s[i] with s[i - 1]; with interleaved channels those would belong to
    // different channels.
    ASSERT_EQ(info.channels, 1) << name;
    EXPECT_EQ(info.sampleRate, 44100) << name;
    const auto& s = info.samples;
    double seconds = static_cast<double>(s.size()) / info.sampleRate;
    EXPECT_GE(seconds, 15.0) << name;
    EXPECT_LE(seconds, 60.0) << name;
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // 32768 * 10^(-1/20) is about 29204.
    EXPECT_LE(peak, 29204) << name << " peaks over -1 dBFS";  // head room under the effects
    // The step from the last sample to the first is no bigger than the track's own steps
    // between neighbours in the 10 ms either side of the seam: level and slope carry on.
    const size_t near = std::min<size_t>(441, s.size() / 2);
    int local = 1;
    // The two walks go inward from both ends: i = 1 compares samples 1 and 0, then the last and
    // the one before it. near is at most half the length, so neither index runs out of range. Big
    // steps in the middle of the track stay out of the measure, unlike in the sound test above.
    for (size_t i = 1; i < near; ++i) {
      local = std::max(local, std::abs(s[i] - s[i - 1]));
      local = std::max(local, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), local) << name << " clicks at the loop point";
    // The station track meets this with a difference of 0; the others may lie 3 dB to either side.
    EXPECT_NEAR(rmsDb(s), stationDb, 3.0) << name << " is not as loud as the station track";
  }
  EXPECT_GE(tracks, 9);
}

}  // namespace
}  // namespace hb::tools
