// hb_spritegen: draws every sprite and tileset of the game from the recipes in assets/.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ContactSheet.h"
#include "PngFile.h"
#include "RecipeError.h"
#include "SpriteGenerator.h"
#include "TilesetGenerator.h"

#ifndef HB_DEFAULT_ASSET_DIR
// The build can define this path; the fallback is relative, so it resolves against the folder the
// tool is started in.
#define HB_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef HB_DEFAULT_GEN_DIR
#define HB_DEFAULT_GEN_DIR "gen"
#endif

namespace {

void usage() {
  std::fprintf(
      stderr,
      "usage: hb_spritegen [--assets DIR] [--out DIR] [--art DIR] [--tsj-dir DIR]\n"
      "                    [--sheet FILE.png] [--sheet-scale N] [--sheet-filter TEXT]\n"
      "                    [--quiet]\n"
      "  --assets   recipe root with sprites/ and tilesets/ (default %s)\n"
      "  --out      output root; writes sprites/ and tilesets/ (default %s)\n"
      "  --art      hand-made overrides with sprites/ and tilesets/ (default ASSETS/art)\n"
      "  --tsj-dir  also keep each tileset's .tsj here, rewritten only when it changes\n"
      "  --sheet    write a labelled contact sheet of everything to FILE.png\n"
      "  --sheet-scale   enlarge the sheet N times; --sheet-filter: only names with TEXT\n",
      HB_DEFAULT_ASSET_DIR, HB_DEFAULT_GEN_DIR);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path assets = HB_DEFAULT_ASSET_DIR;
  fs::path out = HB_DEFAULT_GEN_DIR;
  fs::path art;
  fs::path tsjDir;
  fs::path sheet;
  int sheetScale = 1;
  std::string sheetFilter;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Returns the argument after the current option. It captures i by reference and advances it,
    // so the loop's own ++i then moves past the value: with "--out gen" at positions 1 and 2, the
    // next option is read at 3. An option at the end of the line has no value and ends the program
    // with status 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--assets") {
      assets = value();
    } else if (a == "--out") {
      out = value();
    } else if (a == "--art") {
      art = value();
    } else if (a == "--tsj-dir") {
      tsjDir = value();
    } else if (a == "--sheet") {
      sheet = value();
    } else if (a == "--sheet-scale") {
      // std::stoi throws for text that is no number and for one too large for int; both end like
      // other usage mistakes, with status 2.
      try {
        sheetScale = std::stoi(value());
      } catch (const std::exception&) {
        usage();
        return 2;
      }
    } else if (a == "--sheet-filter") {
      sheetFilter = value();
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "hb_spritegen: unknown argument %s\n", a.c_str());
      usage();
      return 2;
    }
  }
  // Filled in after the loop so the default follows --assets wherever that option stands on the
  // command line.
  if (art.empty()) art = assets / "art";
  try {
    auto start = std::chrono::steady_clock::now();
    hb::tools::SpriteGenerator sprites({assets / "sprites", art / "sprites", out / "sprites"});
    auto spriteList = sprites.run();
    hb::tools::TilesetGenerator tilesets(
        {assets / "tilesets", art / "tilesets", out / "tilesets", tsjDir});
    auto tilesetList = tilesets.run();
    if (!sheet.empty()) {
      // Filtering works on copies, because the summary below counts the full lists.
      auto shown = spriteList;
      auto shownTilesets = tilesetList;
      if (!sheetFilter.empty()) {
        // Keeps the names that contain the text; the match is case-sensitive and may sit anywhere
        // in the name.
        std::erase_if(shown,
                      [&](const auto& s) { return s.name.find(sheetFilter) == std::string::npos; });
        std::erase_if(shownTilesets,
                      [&](const auto& t) { return t.name.find(sheetFilter) == std::string::npos; });
      }
      hb::tools::PngFile::save(sheet,
                               hb::tools::ContactSheet::build(shown, shownTilesets, sheetScale));
    }
    if (!quiet) {
      // The time covers both generators and, when asked for, the sheet.
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      std::printf("hb_spritegen: %zu sprites, %zu tilesets in %.0f ms -> %s\n", spriteList.size(),
                  tilesetList.size(), ms, out.string().c_str());
    }
  } catch (const hb::tools::RecipeError& e) {
    // Failures while generating end with status 1, apart from the 2 used for a bad command line;
    // the prefix tells recipe mistakes from other errors.
    std::fprintf(stderr, "hb_spritegen: recipe error: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hb_spritegen: %s\n", e.what());
    return 1;
  }
  return 0;
}
