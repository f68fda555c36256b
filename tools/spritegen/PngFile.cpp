/*
 * Moves images between memory and PNG files by way of SDL surfaces. Both directions run ensureInit
 * first and use SDL's RGBA32 format, whose bytes lie in the order R, G, B, A on any platform,
 * matching four bytes per pixel in RgbaImage.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace hb::tools {
namespace {

/// SDL_image keeps global state for its codecs; set it up once before threads use it.
void ensureInit() {
  // Threads that arrive during the first call wait until it has finished.
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

void PngFile::save(const std::filesystem::path& path, const RgbaImage& image) {
  ensureInit();
  // SDL gets a bare pointer and trusts the dimensions, so the buffer must match them exactly: 16
  // by 16 pixels need 1024 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    throw std::runtime_error("refusing to write an empty or inconsistent image to " +
                             path.string());
  }
  // A bare file name has no parent path, and there is then no directory to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // SDL only reads the pixels, but its API takes a non-const pointer.
  void* data = const_cast<uint8_t*>(image.pixels.data());
  // The surface borrows the pixels without copying them, so the image must outlive it; freeing the
  // surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      data, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  // The temporary file sits next to the target, so the rename stays within one directory and
  // readers do not see a half-written image.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int rc = IMG_SavePNG(surface, tmp.string().c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    throw std::runtime_error("cannot replace " + path.string());
  }
}

RgbaImage PngFile::load(const std::filesystem::path& path) {
  ensureInit();
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr)
    throw std::runtime_error("cannot read image " + path.string() + ": " + IMG_GetError());
  // Files may hold palette, grey or RGB data; converting gives the copy below a fixed four bytes
  // per pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) throw std::runtime_error("cannot convert " + path.string());
  RgbaImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Rows are copied one at a time because the surface's pitch may be larger than width times 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace hb::tools
