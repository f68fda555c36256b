#pragma once

#include <filesystem>

#include "RgbaImage.h"

namespace hb::tools {

/// Reads and writes RGBA PNG files through SDL2_image.
class PngFile {
 public:
  /// Writes atomically (temp file + rename); throws std::runtime_error on failure.
  static void save(const std::filesystem::path& path, const RgbaImage& image);
  /// Throws std::runtime_error if the file is missing or not a readable image.
  static RgbaImage load(const std::filesystem::path& path);
};

}  // namespace hb::tools
