// hb_soundgen: synthesises every sound effect and music loop of the game from assets/sounds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "RecipeError.h"
#include "SoundGenerator.h"

#ifndef HB_DEFAULT_ASSET_DIR
// Fallback for builds that do not define the directory; being relative, it depends on the working
// directory.
#define HB_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef HB_DEFAULT_GEN_DIR
#define HB_DEFAULT_GEN_DIR "gen"
#endif

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: hb_soundgen [--assets DIR] [--out DIR] [--art DIR] [--quiet] [--levels]\n"
               "  --assets  recipe root with sounds/ (default %s)\n"
               "  --out     output root; writes sounds/ (default %s)\n"
               "  --art     hand-made overrides with sounds/ (default ASSETS/art)\n"
               "  --levels  prints each sound's kind, length, peak and loudness (LUFS)\n",
               HB_DEFAULT_ASSET_DIR, HB_DEFAULT_GEN_DIR);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path assets = HB_DEFAULT_ASSET_DIR;
  fs::path out = HB_DEFAULT_GEN_DIR;
  fs::path art;
  bool quiet = false, levels = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A value option given last fails this test, falls through to the bad argument branch and
    // exits with 2.
    bool hasValue = i + 1 < argc;
    if (a == "--assets" && hasValue) {
      // The increment consumes the value, so the loop does not read it as an option.
      assets = argv[++i];
    } else if (a == "--out" && hasValue) {
      out = argv[++i];
    } else if (a == "--art" && hasValue) {
      art = argv[++i];
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--levels") {
      levels = true;
    } else if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "hb_soundgen: bad argument %s\n", a.c_str());
      usage();
      return 2;
    }
  }
  // Resolved after the loop so the default follows --assets wherever it stands: "--assets x" looks
  // for overrides in x/art/sounds.
  if (art.empty()) art = assets / "art";
  try {
    auto start = std::chrono::steady_clock::now();
    // Options is filled by position, so the order must stay recipes, art, output.
    hb::tools::SoundGenerator gen({assets / "sounds", art / "sounds", out / "sounds"});
    auto sounds = gen.run();
    if (!quiet) {
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      std::printf("hb_soundgen: %zu sounds in %.0f ms -> %s\n", sounds.size(), ms,
                  (out / "sounds").string().c_str());
    }
    // Independent of --quiet: giving both prints the table without the summary line.
    if (levels) {
      for (const auto& s : sounds) {
        // A peak of 0.5 prints as -6.0 dBFS. The 1e-6 floor keeps log10 away from zero, so a
        // silent file shows -120.0 instead of minus infinity.
        std::printf("%-24s %-12s %7.3f s  peak %6.1f dBFS  %6.1f LUFS\n", s.name.c_str(),
                    s.category.empty() ? "-" : s.category.c_str(), s.seconds,
                    20.0 * std::log10(std::max(s.peak, 1e-6)), s.lufs);
      }
    }
  } catch (const hb::tools::RecipeError& e) {
    std::fprintf(stderr, "hb_soundgen: recipe error: %s\n", e.what());
    // Failures while generating exit with 1, which a calling script can tell from the 2 of a bad
    // command line.
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hb_soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
