#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/TemplateRef.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

/// How a field type reads from data and writes to the state dump. One specialisation per
/// type; lists and enums are built from the others.
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr const char* kExpected = "true or false";
  static void Load(bool& v, const Json& j, LoadContext& ctx) {
    if (j.is_boolean())
      v = j.get<bool>();
    else if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1))
      v = j.get<int64_t>() == 1;
    else
      ctx.Expected(kExpected, j);
  }
  static Json Dump(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
  static constexpr const char* kExpected = "a whole number";
  static void Load(int& v, const Json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
      int64_t x = j.get<int64_t>();
      if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
        ctx.Expected("a whole number within 32 bits", j);
      v = static_cast<int>(x);
    } else if (j.is_number_float() && std::nearbyint(j.get<double>()) == j.get<double>() &&
               std::fabs(j.get<double>()) < 2147483647.0) {
      v = static_cast<int>(j.get<double>());
    } else {
      ctx.Expected(kExpected, j);
    }
  }
  static Json Dump(const int& v) { return v; }
};

namespace codec_detail {
template <class V>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
/// The largest magnitude a number field takes from data.
constexpr double kMaxNumber = 1e9;
/// A JSON number that fits a float (finite, within +-kMaxNumber); false otherwise.
bool ToFloat(const Json& j, float& out);
/// Numbers from an array [a, b, ...] or a text "a,b,..." (what a Tiled string property holds).
bool ReadNumbers(const Json& j, float* out, size_t min, size_t max);
bool ParseColor(const std::string& s, Color& c);
std::string ObjectRefText(const GameObject* o);
/// "" is the root itself, "A/B" a descendant; null when absent.
GameObject* FindByPath(GameObject* root, const std::string& path);
}  // namespace codec_detail

template <>
struct FieldCodec<float> {
  static constexpr const char* kExpected = "a number";
  static void Load(float& v, const Json& j, LoadContext& ctx) {
    if (!codec_detail::ToFloat(j, v))
      ctx.Expected(j.is_number() ? "a number from -1e9 to 1e9" : kExpected, j);
  }
  static Json Dump(const float& v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kExpected = "a text";
  static void Load(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Expected(kExpected, j);
    v = j.get<std::string>();
  }
  static Json Dump(const std::string& v) { return v; }
};

/// Enumerations are stored as their number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kExpected = "a whole number (an option)";
  static void Load(E& v, const Json& j, LoadContext& ctx) {
    int x = 0;
    FieldCodec<int>::Load(x, j, ctx);
    v = static_cast<E>(x);
  }
  static Json Dump(const E& v) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kExpected = "two numbers [x, y]";
  static void Load(Vec2& v, const Json& j, LoadContext& ctx) {
    float n[2] = {0, 0};
    if (!codec_detail::ReadNumbers(j, n, 2, 2)) ctx.Expected(kExpected, j);
    v = {n[0], n[1]};
  }
  static Json Dump(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kExpected = "two or three numbers [x, y, z]";
  static void Load(Vec3& v, const Json& j, LoadContext& ctx) {
    float n[3] = {0, 0, 0};
    if (!codec_detail::ReadNumbers(j, n, 2, 3)) ctx.Expected(kExpected, j);
    v = {n[0], n[1], n[2]};
  }
  static Json Dump(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* kExpected = "a colour (\"#rrggbb\", \"#aarrggbb\" or [r, g, b, a])";
  static void Load(Color& v, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
      if (!codec_detail::ParseColor(j.get<std::string>(), v)) ctx.Expected(kExpected, j);
      return;
    }
    float n[4] = {1, 1, 1, 1};
    if (!codec_detail::ReadNumbers(j, n, 3, 4)) ctx.Expected(kExpected, j);
    v = {n[0], n[1], n[2], n[3]};
  }
  static Json Dump(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

/// A reference to an object: "@Path/Inside" the template or map, a Tiled object id, or null.
/// Resolved once every object of the template or map exists.
template <class T>
struct FieldCodec<Handle<T>> {
  static constexpr const char* kExpected =
      "a reference (\"@Path/To/Object\", a map object id, or null)";
  static void Load(Handle<T>& v, const Json& j, LoadContext& ctx) {
    Handle<T>* field = &v;
    LoadAt([field]() -> Handle<T>* { return field; }, j, ctx);
  }
  /// As Load, for a handle that may move before references resolve (an entry of a list that a
  /// later "Field[5]" grows): `locate` finds where it is at that moment, or null when a later
  /// entry made the list shorter.
  template <class Locate>
  static void LoadAt(Locate locate, const Json& j, LoadContext& ctx) {
    locate()->Reset();
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty()) ||
        (j.is_number_integer() && j.get<int64_t>() == 0)) {
      // Cleared in its turn too: a map's empty reference must not lose to the template's,
      // which resolves later.
      ctx.Defer([locate](LoadContext&) {
        if (Handle<T>* h = locate()) h->Reset();
      });
      return;
    }
    bool byPath = j.is_string() && j.get<std::string>().starts_with("@");
    if (!byPath && !j.is_number_integer()) ctx.Expected(kExpected, j);
    Json ref = j;
    ctx.Defer([locate, ref](LoadContext& c) {
      Handle<T>* at = locate();
      if (!at) return;
      GameObject* target = nullptr;
      if (ref.is_string()) {
        target = codec_detail::FindByPath(c.root, ref.get<std::string>().substr(1));
      } else if (c.resolveMapObject) {
        target = c.resolveMapObject(ref.get<int64_t>());
      }
      if (!target) c.Fail("the reference " + ref.dump() + " names no object");
      if constexpr (std::is_same_v<T, GameObject>) {
        *at = target;
      } else {
        T* comp = target->GetComponent<T>();
        if (!comp)
          c.Fail("the object \"" + target->Path() + "\" named by " + ref.dump() +
                 " has no component of the expected type");
        *at = comp;
      }
    });
  }
  static Json Dump(const Handle<T>& v) {
    T* t = v.Get();
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
      return codec_detail::ObjectRefText(t);
    else
      return codec_detail::ObjectRefText(&t->gameObject());
  }
};

template <>
struct FieldCodec<const Sprite*> {
  static constexpr const char* kExpected = "a sprite (\"sprite:name\") or null";
  static void Load(const Sprite*& v, const Json& j, LoadContext& ctx);
  static Json Dump(const Sprite* const& v);
};

template <>
struct FieldCodec<AudioClip*> {
  static constexpr const char* kExpected = "a sound (\"sound:name\") or null";
  static void Load(AudioClip*& v, const Json& j, LoadContext& ctx);
  static Json Dump(AudioClip* const& v);
};

template <>
struct FieldCodec<const AnimatorController*> {
  static constexpr const char* kExpected = "an animation controller (\"anim:name\") or null";
  static void Load(const AnimatorController*& v, const Json& j, LoadContext& ctx);
  static Json Dump(const AnimatorController* const& v);
};

template <>
struct FieldCodec<TemplateRef> {
  static constexpr const char* kExpected = "a template (\"template:name\") or null";
  static void Load(TemplateRef& v, const Json& j, LoadContext& ctx);
  static Json Dump(const TemplateRef& v);
};

/// A list: a JSON array, element by element ("Field[2]" in messages).
template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr const char* kExpected = "a list [ ... ]";
  static void Load(std::vector<V>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Expected(kExpected, j);
    v.clear();
    v.resize(j.size());
    std::string base = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = base + "[" + std::to_string(i) + "]";
      LoadEntry(v, i, j[i], ctx);
    }
    ctx.field = base;
  }
  static void LoadElement(std::vector<V>& v, size_t i, const Json& j, LoadContext& ctx) {
    if (i >= 4096) ctx.Fail("list index " + std::to_string(i) + " is too large");
    if (v.size() <= i) v.resize(i + 1);
    LoadEntry(v, i, j, ctx);
  }
  /// A reference in a list resolves by its index, since the list may still grow meanwhile.
  static void LoadEntry(std::vector<V>& v, size_t i, const Json& j, LoadContext& ctx) {
    if constexpr (codec_detail::IsHandle<V>::value) {
      std::vector<V>* list = &v;
      FieldCodec<V>::LoadAt([list, i]() -> V* { return i < list->size() ? &(*list)[i] : nullptr; },
                            j, ctx);
    } else {
      FieldCodec<V>::Load(v[i], j, ctx);
    }
  }
  static Json Dump(const std::vector<V>& v) {
    Json out = Json::array();
    for (const V& e : v) out.push_back(FieldCodec<V>::Dump(e));
    return out;
  }
};

/// A fixed-size list: up to N entries, the rest keep their defaults.
template <class V, size_t N>
struct FieldCodec<std::array<V, N>> {
  static constexpr const char* kExpected = "a list [ ... ]";
  static void Load(std::array<V, N>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() > N)
      ctx.Expected("a list of at most " + std::to_string(N) + " entries", j);
    std::string base = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = base + "[" + std::to_string(i) + "]";
      FieldCodec<V>::Load(v[i], j[i], ctx);
    }
    ctx.field = base;
  }
  static void LoadElement(std::array<V, N>& v, size_t i, const Json& j, LoadContext& ctx) {
    if (i >= N)
      ctx.Fail("list index " + std::to_string(i) + " is beyond its " + std::to_string(N) +
               " entries");
    FieldCodec<V>::Load(v[i], j, ctx);
  }
  static Json Dump(const std::array<V, N>& v) {
    Json out = Json::array();
    for (const V& e : v) out.push_back(FieldCodec<V>::Dump(e));
    return out;
  }
};

template <class V>
concept ListField = requires(V& v, size_t i, const Json& j, LoadContext& c) {
  FieldCodec<V>::LoadElement(v, i, j, c);
};

}  // namespace hb
