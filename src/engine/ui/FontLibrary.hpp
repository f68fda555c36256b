#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace hb {

/// The open TrueType fonts, by file and pixel size, shared by text layout and the renderer so
/// both measure with the same font. Opened on first use and kept until the program ends; a
/// font that does not open logs once and is never retried.
class FontLibrary {
 public:
  /// DejaVu Sans, regular and bold (fonts-dejavu-core).
  static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  /// Sizes are clamped to this range so a huge scale cannot ask for an enormous font.
  static constexpr int kMinPixels = 1, kMaxPixels = 512;

  /// The font at a pixel size, or null (logged once per file) when it cannot be opened.
  static TTF_Font* Get(const std::string& file, int pixelSize);
  /// The file used for a style: 0 regular, 1 bold. Tests may point a style elsewhere.
  static const std::string& FileFor(int style);
  static void SetFileFor(int style, std::string file);
  /// Closes every font (they reopen on next use).
  static void CloseAll();

 private:
  static FontLibrary& Instance();
  ~FontLibrary();
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> failed_;
  std::string files_[2] = {kRegular, kBold};
  bool initTried_ = false;
  bool initOk_ = false;
};

}  // namespace hb
