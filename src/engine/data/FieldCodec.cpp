/*
 * Turns JSON values into numbers, colours, objects and asset pointers for the field codecs, and
 * writes asset references back as prefixed text. The helpers answer false or null on a bad shape,
 * and the Load functions turn that into an error on the load context. Sprite, sound and animator
 * fields share one path: AssetName strips the prefix, Catalog supplies the catalogue, and the
 * pointer found there remains the catalogue's. A template reference keeps just its name.
 */
#include "engine/data/FieldCodec.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/render/AnimatorController.hpp"

namespace hb {
namespace codec_detail {

bool ToFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // Beyond a billion a value is a data mistake (a speed of 1e30, a size of 1e308): physics and
  // drawing lose all precision there long before a float overflows.
  if (!std::isfinite(v) || std::fabs(v) > kMaxNumber) return false;
  out = static_cast<float>(v);
  return true;
}

// `out` needs room for `max` floats, and `max` may not exceed 4, the number of key names below.
// Entries the data leaves out keep the caller's defaults, so [1, 2] read as a Vec3 leaves z at 0.
bool ReadNumbers(const Json& j, float* out, size_t min, size_t max) {
  if (j.is_array()) {
    if (j.size() < min || j.size() > max) return false;
    for (size_t i = 0; i < j.size(); ++i) {
      if (!ToFloat(j[i], out[i])) return false;
    }
    return true;
  }
  if (j.is_object()) {
    static const char* kNames[] = {"x", "y", "z", "w"};
    size_t n = 0;
    for (size_t i = 0; i < max; ++i) {
      if (!j.contains(kNames[i])) break;
      if (!ToFloat(j[kNames[i]], out[i])) return false;
      ++n;
    }
    // Comparing with the object's size refuses unknown keys and gaps: {"x":1,"y":2,"r":3} reads 2
    // numbers but has 3 members.
    return n >= min && n == j.size();
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    size_t n = 0;
    const char* p = s.c_str();
    while (*p) {
      while (*p == ' ' || *p == ',') ++p;
      if (!*p) break;
      // Tested before strtof stores its result, so one number too many cannot write past the end
      // of `out`.
      if (n >= max) return false;
      char* end = nullptr;
      out[n] = std::strtof(p, &end);
      // On text that is no number strtof leaves `end` at `p`; without this test the loop would
      // never advance.
      if (end == p || !std::isfinite(out[n])) return false;
      ++n;
      p = end;
    }
    return n >= min;
  }
  return false;
}

bool ParseColor(const std::string& s, Color& c) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v[4] = {255, 255, 255, 255};
  auto hex = [&](size_t at, unsigned& out) {
    auto r = std::from_chars(s.data() + at, s.data() + at + 2, out, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "1g" would pass
    // as 1 without the end check.
    return r.ec == std::errc() && r.ptr == s.data() + at + 2;
  };
  if (s.size() == 7) {
    if (!hex(1, v[0]) || !hex(3, v[1]) || !hex(5, v[2])) return false;
  } else {  // Tiled writes "#aarrggbb"
    if (!hex(1, v[3]) || !hex(3, v[0]) || !hex(5, v[1]) || !hex(7, v[2])) return false;
  }
  // "#80ff0000" gives red 1, green and blue 0 and alpha 128/255, about 0.5. The six-digit form
  // keeps the alpha of 255 set above, so it is opaque.
  c = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

std::string ObjectRefText(const GameObject* o) {
  return o->Path();
}

GameObject* FindByPath(GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty()) return root;
  Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

namespace {
/// Reads "prefix:name" (or null / ""); returns false on any other shape.
bool AssetName(const Json& j, const char* prefix, std::string& name) {
  // Null and "" succeed with an empty name, which the callers take as "no asset".
  name.clear();
  if (j.is_null()) return true;
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  if (s.empty()) return true;
  std::string p = std::string(prefix) + ":";
  // A bare "sprite:" is refused, since its empty name would otherwise read as a cleared reference.
  if (!s.starts_with(p) || s.size() == p.size()) return false;
  name = s.substr(p.size());
  return true;
}
AssetCatalog& Catalog(LoadContext& ctx) {
  // Relies on Fail not returning, as the next line dereferences the pointer.
  if (!ctx.assets()) ctx.Fail("asset references cannot be loaded here (no asset catalogue)");
  return *ctx.assets();
}
}  // namespace
}  // namespace codec_detail

using codec_detail::AssetName;
using codec_detail::Catalog;

void FieldCodec<const Sprite*>::Load(const Sprite*& v, const Json& j, LoadContext& ctx) {
  std::string name;
  if (!AssetName(j, "sprite", name)) ctx.Expected(kExpected, j);
  v = name.empty() ? nullptr : Catalog(ctx).GetSprite(name);
}
Json FieldCodec<const Sprite*>::Dump(const Sprite* const& v) {
  return v ? Json("sprite:" + v->name) : Json(nullptr);
}

void FieldCodec<AudioClip*>::Load(AudioClip*& v, const Json& j, LoadContext& ctx) {
  std::string name;
  if (!AssetName(j, "sound", name)) ctx.Expected(kExpected, j);
  v = name.empty() ? nullptr : Catalog(ctx).GetSound(name);
}
Json FieldCodec<AudioClip*>::Dump(AudioClip* const& v) {
  return v ? Json("sound:" + v->name) : Json(nullptr);
}

void FieldCodec<const AnimatorController*>::Load(const AnimatorController*& v, const Json& j,
                                                 LoadContext& ctx) {
  std::string name;
  if (!AssetName(j, "anim", name)) ctx.Expected(kExpected, j);
  v = nullptr;
  if (name.empty()) return;
  v = Catalog(ctx).GetAnimator(name);
  // Sprites and sounds fall back to a placeholder, but GetAnimator gives null for a missing or
  // broken file, so here the load fails.
  if (!v) ctx.Fail("the animation controller \"" + name + "\" is missing or broken");
}
Json FieldCodec<const AnimatorController*>::Dump(const AnimatorController* const& v) {
  return v ? Json("anim:" + v->name) : Json(nullptr);
}

void FieldCodec<TemplateRef>::Load(TemplateRef& v, const Json& j, LoadContext& ctx) {
  // Only the form of the text is checked here, not whether such a template exists.
  if (!AssetName(j, "template", v.name)) ctx.Expected(kExpected, j);
}
Json FieldCodec<TemplateRef>::Dump(const TemplateRef& v) {
  return v.name.empty() ? Json(nullptr) : Json("template:" + v.name);
}

}  // namespace hb
