#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace hb {

/// Draws frames with an SDL_Renderer: into a window, or into an off-screen software surface so
/// headless runs can still render a frame and save it. Images load on first use and stay cached
/// by file; a missing image draws a magenta and black checker and logs once.
class SdlRenderBackend : public RenderBackend {
 public:
  /// Draws into a window's renderer and takes ownership of it. A window frame is drawn into a
  /// texture first and then copied to the screen, so it can still be saved after End presented.
  explicit SdlRenderBackend(SDL_Renderer* windowRenderer);
  /// An off-screen software surface of width x height pixels; null with a message on failure.
  /// Needs no window and no video subsystem.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height,
                                                           std::string& error);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  /// The renderer's output size in pixels (on a HiDPI screen, more than the window's size).
  Vec2 ViewSize() const override;
  void Begin(Color clear) override;
  void DrawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint,
                  bool flashWhite) override;
  void DrawImageRegion(const std::string& imageFile, int sx, int sy, int sw, int sh,
                       const Vec2 corners[4], Color tint) override;
  void FillRect(Vec2 topLeft, Vec2 size, Color color) override;
  void DrawTriangles(const Sprite* sprite, const TexturedVertex* vertices, size_t count,
                     Color tint) override;
  /// Each line is rendered once into a texture, kept while it is drawn; lines not drawn for a
  /// few seconds are dropped, so a changing score does not pile up textures.
  void DrawText(const std::string& fontFile, int pixelSize, const std::string& utf8,
                const Vec2 corners[4], Color color) override;
  void SetClipRect(Vec2 topLeft, Vec2 size) override;
  void ClearClipRect() override;
  void End() override;
  /// Writes the last drawn frame as an opaque PNG, creating the folder; the file is replaced
  /// only once the new one is complete.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

  /// Forgets every texture (they reload on next use): after the GPU device was reset, or to
  /// pick up images changed on disk.
  void ReleaseTextures();
  /// Lines of text kept as textures right now.
  size_t TextCacheSize() const { return texts_.size(); }
  bool IsOffscreen() const { return surface_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  /// One image file's textures; failed is set once loading did not work (never retried).
  struct Image {
    SDL_Texture* texture = nullptr;
    SDL_Texture* white = nullptr;  // same alpha, RGB white; made on first flash
    int width = 0;
    int height = 0;
    bool failed = false;
    bool whiteFailed = false;
  };

  SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
  Image& Load(const std::string& file);
  SDL_Texture* WhiteOf(const std::string& file, Image& image);
  SDL_Texture* Checker();
  SDL_Texture* PlainWhite();
  /// A larger white square for plain-colour triangles: SDL's software renderer copies an
  /// upright quad as a whole-pixel rectangle of the texture, which a 1 x 1 texture cannot
  /// give for a part of it.
  SDL_Texture* PlainSquare();
  /// The texture (and its size) a sprite draws with; null with checker set for a placeholder.
  SDL_Texture* SpriteTexture(const Sprite& sprite, bool& checker);
  void EvictTexts();
  /// A textured quad from texture coordinates (u0, v0) top left to (u1, v1) bottom right.
  void Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
            Color tint);
  void DrawChecker(const Vec2 corners[4], Color tint, bool flashWhite);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off-screen only
  SDL_Texture* frame_ = nullptr;    // window only: the frame being drawn, kept for screenshots
  int frameW_ = 0, frameH_ = 0;
  bool frameTried_ = false;  // frame_ was made (or failed) for frameW_ x frameH_
  bool software_ = false;    // SDL's software renderer, with its own drawing quirks
  bool drawing_ = false;     // between Begin and End
  bool frameReady_ = false;  // frame_ holds a finished frame
  std::unordered_map<std::string, Image> images_;
  SDL_Texture* checker_ = nullptr;
  SDL_Texture* plainWhite_ = nullptr;
  SDL_Texture* plainSquare_ = nullptr;
  /// One rendered line of text.
  struct TextLine {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (the font failed, empty text)
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, TextLine> texts_;
  uint64_t frameCount_ = 0;
};

}  // namespace hb
