/*
 * Opens fonts through SDL_ttf on demand and keeps them by file and pixel size in one shared
 * instance. Get starts the library on first use and remembers files that failed; the instance owns
 * the fonts, so callers must not close them.
 */
#include "engine/ui/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/files/FileReader.hpp"

namespace hb {

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (initOk_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize) {
  FontLibrary& lib = Instance();
  if (!lib.initTried_) {
    // Set before the attempt, so a failed start is not retried.
    lib.initTried_ = true;
    lib.initOk_ = TTF_Init() == 0;
    if (!lib.initOk_) Log::Error("cannot start the font library: ", TTF_GetError());
  }
  if (!lib.initOk_ || file.empty()) return nullptr;
  // Clamped before the key is made, so sizes beyond a limit share one font.
  int size = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  auto key = std::make_pair(file, size);
  if (auto it = lib.fonts_.find(key); it != lib.fonts_.end()) return it->second;
  // Failure is kept per file, so one bad size blocks new sizes until CloseAll, while sizes already
  // open are still found above.
  if (lib.failed_.count(file)) return nullptr;
  std::string problem = FileReader::CheckRegular(file);
  TTF_Font* font = problem.empty() ? TTF_OpenFont(file.c_str(), size) : nullptr;
  if (!font) {
    lib.failed_[file] = true;
    Log::WarnOnce("font:" + file, "cannot open the font \"", file,
                  "\": ", problem.empty() ? TTF_GetError() : problem, " (its text is not drawn)");
    return nullptr;
  }
  lib.fonts_[key] = font;
  return font;
}

const std::string& FontLibrary::FileFor(int style) {
  return Instance().files_[style == 1 ? 1 : 0];
}

void FontLibrary::SetFileFor(int style, std::string file) {
  Instance().files_[style == 1 ? 1 : 0] = std::move(file);
}

void FontLibrary::CloseAll() {
  FontLibrary& lib = Instance();
  // Font pointers handed out earlier are invalid after this.
  for (auto& [key, font] : lib.fonts_) TTF_CloseFont(font);
  lib.fonts_.clear();
  lib.failed_.clear();
}

}  // namespace hb
