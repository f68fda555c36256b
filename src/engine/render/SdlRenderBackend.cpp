#include "engine/render/SdlRenderBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/files/FileReader.hpp"
#include "engine/files/OutputFile.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/FontLibrary.hpp"

namespace hb {
namespace {

Uint8 Channel(float v) {
  if (!(v > 0.0f)) return 0;  // NaN reads as 0
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

/// SDL wants UTF-8 paths on every system.
std::string Utf8(const std::filesystem::path& p) {
  std::u8string s = p.u8string();
  return {s.begin(), s.end()};
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Loads an image file as RGBA32 (bytes R, G, B, A in memory on every system), or null with
/// the reason in why.
SurfacePtr LoadRgba(const std::string& file, std::string& why) {
  // SDL would open a FIFO and wait on it, or take a folder for an empty file.
  if (std::string problem = FileReader::CheckRegular(file); !problem.empty()) {
    why = problem;
    return nullptr;
  }
  SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) {
    why = IMG_GetError();
    return nullptr;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) why = SDL_GetError();
  return rgba;
}

/// Calls f(pixel) for every pixel of an RGBA32 surface.
template <class F>
void ForEachPixel(SDL_Surface* s, F f) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) f(row + 4 * x);
  }
  SDL_UnlockSurface(s);
}

/// Gives each fully transparent pixel next to a visible one the average colour of its visible
/// neighbours. Linear filtering blends an outline toward its transparent surroundings; with
/// their usual black RGB every scaled sprite would get a dark fringe.
void BleedIntoTransparent(SDL_Surface* s) {
  SDL_LockSurface(s);
  const int w = s->w, h = s->h;
  auto at = [s](Uint8* base, int x, int y) {
    return base + static_cast<ptrdiff_t>(y) * s->pitch + 4 * x;
  };
  Uint8* pixels = static_cast<Uint8*>(s->pixels);
  std::vector<Uint8> copy(pixels, pixels + static_cast<ptrdiff_t>(h) * s->pitch);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(copy.data(), x, y)[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const Uint8* q = at(copy.data(), nx, ny);
          if (q[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += q[c];
          ++n;
        }
      }
      if (n == 0) continue;
      Uint8* p = at(pixels, x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(sum[c] / n);
    }
  }
  SDL_UnlockSurface(s);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* s, SDL_ScaleMode scale) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, scale);
  return t;
}

constexpr int kCheckerCells = 8;

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* windowRenderer)
    : SdlRenderBackend(windowRenderer, nullptr) {}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "an off-screen frame needs a positive size, not " + std::to_string(width) + " x " +
            std::to_string(height);
    return nullptr;
  }
  // Opaque like a window's frame buffer, so a screenshot looks like the screen.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::~SdlRenderBackend() {
  ReleaseTextures();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderBackend::ReleaseTextures() {
  for (auto& [file, image] : images_) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (image.white) SDL_DestroyTexture(image.white);
  }
  images_.clear();
  for (auto& [key, line] : texts_)
    if (line.texture) SDL_DestroyTexture(line.texture);
  texts_.clear();
  for (SDL_Texture** t : {&checker_, &plainWhite_, &plainSquare_, &frame_}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
  frameW_ = frameH_ = 0;
  frameTried_ = false;
  frameReady_ = false;
}

Vec2 SdlRenderBackend::ViewSize() const {
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::Begin(Color clear) {
  drawing_ = true;
  frameReady_ = false;
  ++frameCount_;
  if (frameCount_ % 60 == 0) EvictTexts();
  if (!surface_) {
    // The window frame goes into a texture of the output size, remade when the size changes.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != frameW_ || h != frameH_) {
      if (frame_) SDL_DestroyTexture(frame_);
      frame_ = nullptr;
      frameW_ = w, frameH_ = h;
      frameTried_ = false;
    }
    // Tried once per size: a renderer that cannot make it will not manage on the next frame.
    if (!frame_ && !frameTried_ && w > 0 && h > 0 && SDL_RenderTargetSupported(renderer_)) {
      frameTried_ = true;
      frame_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!frame_) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0)
          frame_ =
              SDL_CreateTexture(renderer_, info.texture_formats[0], SDL_TEXTUREACCESS_TARGET, w, h);
      }
      if (!frame_) {
        Log::WarnOnce("render:frame-texture", "cannot keep the window frame in a texture (",
                      SDL_GetError(), "): screenshots of the window will fail");
      } else {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);  // copied 1:1
      }
    }
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);  // a clip left over must not cut the clear
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::End() {
  drawing_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (surface_) {
    SDL_RenderFlush(renderer_);
    frameReady_ = true;
    return;
  }
  if (frame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    frameReady_ = true;
  }
  SDL_RenderPresent(renderer_);
}

SdlRenderBackend::Image& SdlRenderBackend::Load(const std::string& file) {
  Image& image = images_[file];
  if (image.texture || image.failed) return image;
  std::string why;
  SurfacePtr rgba = LoadRgba(file, why);
  if (rgba) {
    BleedIntoTransparent(rgba.get());
    image.texture = MakeTexture(renderer_, rgba.get(), SDL_ScaleModeLinear);
    if (!image.texture) why = SDL_GetError();
    image.width = rgba->w;
    image.height = rgba->h;
  }
  if (!image.texture) {
    image.failed = true;
    Log::WarnOnce("image:" + file, "cannot load the image \"", file, "\": ", why,
                  " (drawn as a placeholder)");
  }
  return image;
}

SDL_Texture* SdlRenderBackend::WhiteOf(const std::string& file, Image& image) {
  if (image.white || image.whiteFailed) return image.white;
  // Read again from the file: keeping every image's pixels in memory for the few that ever
  // flash would double the memory of all of them.
  std::string why;
  SurfacePtr rgba = LoadRgba(file, why);
  if (rgba) {
    ForEachPixel(rgba.get(), [](Uint8* p) { p[0] = p[1] = p[2] = 255; });
    image.white = MakeTexture(renderer_, rgba.get(), SDL_ScaleModeLinear);
    if (!image.white) why = SDL_GetError();
  }
  if (!image.white) {
    image.whiteFailed = true;
    Log::WarnOnce("image-white:" + file, "cannot make the white flash of \"", file, "\": ", why,
                  " (it flashes in its own colours)");
  }
  return image.white;
}

SDL_Texture* SdlRenderBackend::Checker() {
  if (checker_) return checker_;
  SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, kCheckerCells, kCheckerCells, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return nullptr;
  int i = 0;
  ForEachPixel(s.get(), [&i](Uint8* p) {
    bool magenta = ((i % kCheckerCells) + (i / kCheckerCells)) % 2 == 0;
    p[0] = magenta ? 255 : 0, p[1] = 0, p[2] = magenta ? 255 : 0, p[3] = 255;
    ++i;
  });
  // Nearest filtering keeps the cells crisp at any size.
  checker_ = MakeTexture(renderer_, s.get(), SDL_ScaleModeNearest);
  return checker_;
}

SDL_Texture* SdlRenderBackend::PlainWhite() {
  if (plainWhite_) return plainWhite_;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return nullptr;
  ForEachPixel(s.get(), [](Uint8* p) { p[0] = p[1] = p[2] = p[3] = 255; });
  plainWhite_ = MakeTexture(renderer_, s.get(), SDL_ScaleModeNearest);
  return plainWhite_;
}

void SdlRenderBackend::Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0,
                            float u1, float v1, Color tint) {
  if (!texture) return;
  SDL_Color c = ToSdl(tint);
  if (c.a == 0) return;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, uv[i]};
  // SDL's software renderer draws an upright rectangle as a plain copy that can only mirror,
  // so an image turned a quarter (its top edge running down the screen) would come out
  // unturned. A nudge far below a pixel makes it draw the two triangles instead.
  if (software_ && std::fabs(corners[1].x - corners[0].x) < std::fabs(corners[1].y - corners[0].y))
    v[1].position.x += 1.0f / 1024.0f;
  // Two triangles sharing the top-left to bottom-right diagonal.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6) != 0)
    Log::WarnOnce("render:geometry", "cannot draw a textured quad: ", SDL_GetError());
}

void SdlRenderBackend::DrawChecker(const Vec2 corners[4], Color tint, bool flashWhite) {
  // The placeholder keeps only the tint's alpha: it must stay recognisable, yet still fade.
  Color c{1, 1, 1, tint.a};
  if (flashWhite)
    Quad(PlainWhite(), corners, 0, 0, 1, 1, c);
  else
    Quad(Checker(), corners, 0, 0, 1, 1, c);
}

void SdlRenderBackend::DrawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint,
                                  bool flashWhite) {
  // A placeholder with a file shows that file (the generated checker board, or an artist's).
  if (sprite.file.empty()) {
    if (!sprite.placeholder)
      Log::WarnOnce("sprite-file:" + sprite.name, "the sprite \"", sprite.name,
                    "\" names no image file (drawn as a placeholder)");
    DrawChecker(corners, tint, flashWhite);
    return;
  }
  Image& image = Load(sprite.file);
  if (image.failed) {
    DrawChecker(corners, tint, flashWhite);
    return;
  }
  SDL_Texture* texture = image.texture;
  if (flashWhite) {
    if (SDL_Texture* white = WhiteOf(sprite.file, image)) {
      texture = white;
      tint = {1, 1, 1, tint.a};  // white whatever the tint, which still fades it
    }
  }
  Quad(texture, corners, 0, 0, 1, 1, tint);
}

void SdlRenderBackend::DrawImageRegion(const std::string& imageFile, int sx, int sy, int sw, int sh,
                                       const Vec2 corners[4], Color tint) {
  Image& image = Load(imageFile);
  if (image.failed) {
    DrawChecker(corners, tint, false);
    return;
  }
  if (sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx > image.width - sw || sy > image.height - sh) {
    Log::WarnOnce("image-region:" + imageFile, "a tile of \"", imageFile, "\" (", sx, ", ", sy,
                  ", ", sw, " x ", sh, ") lies outside its ", image.width, " x ", image.height,
                  " image (drawn as a placeholder)");
    DrawChecker(corners, tint, false);
    return;
  }
  // With linear filtering, sampling at a tile's very edge blends in the next tile of the
  // sheet; stopping half a texel short keeps tiles apart. SDL's software renderer draws an
  // upright tile as a copy of a whole-pixel rectangle, filtered within it, and would cut the
  // inset down to a texel less, so it takes the exact edges.
  float inset = software_ ? 0.0f : 0.5f;
  float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  Quad(image.texture, corners, (static_cast<float>(sx) + inset) / w,
       (static_cast<float>(sy) + inset) / h, (static_cast<float>(sx + sw) - inset) / w,
       (static_cast<float>(sy + sh) - inset) / h, tint);
}

void SdlRenderBackend::FillRect(Vec2 topLeft, Vec2 size, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{topLeft.x, topLeft.y, size.x, size.y};
  SDL_RenderFillRectF(renderer_, &r);
}

SDL_Texture* SdlRenderBackend::PlainSquare() {
  if (plainSquare_) return plainSquare_;
  constexpr int kSize = 64;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return nullptr;
  ForEachPixel(s.get(), [](Uint8* p) { p[0] = p[1] = p[2] = p[3] = 255; });
  plainSquare_ = MakeTexture(renderer_, s.get(), SDL_ScaleModeNearest);
  return plainSquare_;
}

SDL_Texture* SdlRenderBackend::SpriteTexture(const Sprite& sprite, bool& checker) {
  checker = false;
  if (sprite.file.empty()) {
    if (!sprite.placeholder)
      Log::WarnOnce("sprite-file:" + sprite.name, "the sprite \"", sprite.name,
                    "\" names no image file (drawn as a placeholder)");
    checker = true;
    return Checker();
  }
  Image& image = Load(sprite.file);
  if (image.failed) {
    checker = true;
    return Checker();
  }
  return image.texture;
}

void SdlRenderBackend::DrawTriangles(const Sprite* sprite, const TexturedVertex* vertices,
                                     size_t count, Color tint) {
  count -= count % 3;
  if (!vertices || count == 0 || count > 1u << 20) return;
  SDL_Color c = ToSdl(tint);
  bool checker = false;
  SDL_Texture* texture = sprite ? SpriteTexture(*sprite, checker) : PlainSquare();
  if (checker) c = {255, 255, 255, c.a};  // the placeholder keeps only the tint's alpha
  if (!texture || c.a == 0) return;
  std::vector<SDL_Vertex> v(count);
  for (size_t i = 0; i < count; ++i)
    v[i] = {
        {vertices[i].position.x, vertices[i].position.y}, c, {vertices[i].uv.x, vertices[i].uv.y}};
  if (!sprite) {
    // Plain colour samples white anywhere; spreading the coordinates over the whole square
    // keeps an upright quad from becoming a copy of less than a pixel in the software path.
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& p : v) {
      x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
      y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    for (SDL_Vertex& p : v)
      p.tex_coord = {x1 > x0 ? (p.position.x - x0) / (x1 - x0) : 0.0f,
                     y1 > y0 ? (p.position.y - y0) / (y1 - y0) : 0.0f};
  }
  if (SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(count), nullptr, 0) != 0)
    Log::WarnOnce("render:triangles", "cannot draw triangles: ", SDL_GetError());
}

void SdlRenderBackend::DrawText(const std::string& fontFile, int pixelSize, const std::string& utf8,
                                const Vec2 corners[4], Color color) {
  if (utf8.empty() || ToSdl(color).a == 0) return;
  std::string key = fontFile;
  key += '\x1f';
  key += std::to_string(pixelSize);
  key += '\x1f';
  key += utf8;
  auto [it, added] = texts_.try_emplace(std::move(key));
  TextLine& line = it->second;
  line.lastUsed = frameCount_;
  if (added) {
    if (TTF_Font* font = FontLibrary::Get(fontFile, pixelSize)) {
      SurfacePtr s(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
      if (s) line.texture = MakeTexture(renderer_, s.get(), SDL_ScaleModeLinear);
      if (!line.texture)
        Log::WarnOnce("render:text", "cannot draw a line of text: ", SDL_GetError());
    }
  }
  if (line.texture) Quad(line.texture, corners, 0, 0, 1, 1, color);
}

void SdlRenderBackend::EvictTexts() {
  // Lines unused for about two seconds go; a cap keeps a flood of new lines bounded.
  constexpr uint64_t kKeepFrames = 120;
  constexpr size_t kMaxLines = 4096;
  for (auto it = texts_.begin(); it != texts_.end();) {
    bool old = frameCount_ - it->second.lastUsed > kKeepFrames;
    if (old || texts_.size() > kMaxLines) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::SetClipRect(Vec2 topLeft, Vec2 size) {
  // Whole pixels that lie mostly inside the rectangle.
  int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  int x1 = static_cast<int>(std::lround(topLeft.x + size.x));
  int y1 = static_cast<int>(std::lround(topLeft.y + size.y));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // SDL takes an empty rectangle as "no clip"; one pixel far off screen clips everything.
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearClipRect() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  const std::string name = Utf8(file);
  if (!surface_ && (!frame_ || !(frameReady_ || drawing_))) {
    error = "cannot save " + name + ": no window frame has been kept to save";
    return false;
  }
  int w = 0, h = 0;
  if (surface_) {
    w = surface_->w, h = surface_->h;
  } else {
    SDL_SetRenderTarget(renderer_, frame_);
    w = frameW_, h = frameH_;
  }
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  bool read = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                           shot->pitch) == 0;
  std::string why = read ? "" : SDL_GetError();
  if (!surface_ && !drawing_) SDL_SetRenderTarget(renderer_, nullptr);
  if (!read) {
    error = "cannot read the frame for " + name + ": " + why;
    return false;
  }

  std::error_code ec;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      error = "cannot make the folder of " + name + ": " + ec.message();
      return false;
    }
  }
  // Written beside the target and renamed over it, so a failed write never leaves half a file;
  // only a regular file is replaced, never a device or a link.
  OutputFile out;
  if (!out.Begin(file, error)) return false;
  if (IMG_SavePNG(shot.get(), Utf8(out.TempPath()).c_str()) != 0) {
    error = "cannot write " + name + ": " + IMG_GetError();
    return false;
  }
  return out.Commit(error);
}

}  // namespace hb
