/*
 * Moves a camera towards its target and works out which part of the world is shown. While enabled
 * the camera is registered with the scene's render world, which calls Track each frame; Track
 * moves the transform, then derives the view centre from it by map confinement and shake. The
 * screen and world conversions read that stored centre, so they match the last Track or Warp.
 */
#include "engine/render/FollowCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/RenderWorld.hpp"

namespace hb {
namespace {

// Smooth value noise in [-1, 1], so a shake wobbles rather than jitters.
float Noise1(double t) {
  auto hash = [](int64_t i) {
    uint64_t x = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 32;
    // The low 16 bits run from 0 to 65535, which maps to -1 to 1.
    return static_cast<float>(x & 0xFFFF) / 32767.5f - 1.0f;
  };
  double f = std::floor(t);
  float u = static_cast<float>(t - f);
  // Smoothstep has zero slope at both ends, so neighbouring noise cells join without a kink; 0.25
  // becomes about 0.156.
  u = u * u * (3 - 2 * u);
  int64_t i = static_cast<int64_t>(f);
  return hash(i) * (1 - u) + hash(i + 1) * u;
}

// One unit of amplitude moves the view by this many world units at most.
constexpr float kShakeUnits = 0.12f;

}  // namespace

void FollowCamera::Describe(ComponentInfo<FollowCamera>& info) {
  info.field("Follow", &FollowCamera::Follow)
      .field("orthographicSize", &FollowCamera::orthographicSize)
      .field("noiseAmplitude", &FollowCamera::noiseAmplitude)
      .field("noiseFrequency", &FollowCamera::noiseFrequency)
      .field("damping", &FollowCamera::damping)
      .field("offset", &FollowCamera::offset)
      .field("confineToMap", &FollowCamera::confineToMap)
      .field("backgroundColor", &FollowCamera::backgroundColor);
}

void FollowCamera::OnEnable() {
  // The render world's camera list does not check for duplicates, so the flag keeps this camera in
  // it once.
  if (!registered_) scene().render().Add(*this);
  registered_ = true;
  viewCentre_ = transform().Position().xy();
}

void FollowCamera::OnDisable() {
  if (registered_) scene().render().Remove(*this);
  registered_ = false;
}

void FollowCamera::Warp(Vec2 position) {
  Vec3 p = transform().Position();
  transform().SetPosition({position, p.z});
  // Set here as well, so conversions made before the next Track already use the new place.
  viewCentre_ = position;
}

Vec2 FollowCamera::KeepViewInside(Vec2 centre, Vec2 halfView, const Bounds2& map) {
  auto axis = [](float c, float half, float lo, float hi) {
    // A map from 0 to 8 with a half view of 5 centres at 4. Returning early also keeps the clamp's
    // lower bound from exceeding its upper one.
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(c, lo + half, hi - half);
  };
  return {axis(centre.x, halfView.x, map.min.x, map.max.x),
          axis(centre.y, halfView.y, map.min.y, map.max.y)};
}

void FollowCamera::Track(float dt, double time, Vec2 viewSize, const Bounds2* map) {
  Vec3 p = transform().Position();
  if (GameObject* target = Follow.Get()) {
    Vec2 goal = target->transform().Position().xy() + offset;
    Vec2 now = p.xy();
    if (damping > 0 && dt > 0) {
      // Exponential decay makes the follow independent of frame rate: two half steps close the
      // same gap as one whole step. After damping seconds about 5% of the gap is left, since
      // exp(-3) is about 0.05.
      float k = 1.0f - std::exp(-dt * 3.0f / damping);
      now += (goal - now) * k;
    } else {
      now = goal;
    }
    transform().SetPosition({now, p.z});
    p = transform().Position();
  }
  // The camera itself follows the target everywhere; only what it shows is held inside the
  // map, so the view moves again the moment the target walks back from the edge.
  Vec2 centre = p.xy();
  // The half width comes from the aspect ratio: size 5 on 1920 x 1080 gives about 8.9 by 5 world
  // units.
  if (map && confineToMap && orthographicSize > 0 && viewSize.x > 0 && viewSize.y > 0)
    centre = KeepViewInside(centre, {orthographicSize * viewSize.x / viewSize.y, orthographicSize},
                            *map);
  Vec2 shake;
  if (noiseAmplitude > 0) {
    double t = time * noiseFrequency * 10.0;
    // The second sample is taken far along the same noise, so x and y do not move in step.
    shake = Vec2{Noise1(t), Noise1(t + 101.3)} * (noiseAmplitude * kShakeUnits);
  }
  // Shake goes into the view centre only, never the transform, so it cannot build up between
  // frames.
  viewCentre_ = centre + shake;
}

Vec2 FollowCamera::ScreenToWorld(Vec2 screen, Vec2 viewSize) const {
  // Size 5 on a 1080 pixel high view gives 108 pixels per unit. Both sizes must be above zero, as
  // nothing here checks them.
  float ppu = viewSize.y / (2.0f * orthographicSize);
  return {viewCentre_.x + (screen.x - viewSize.x * 0.5f) / ppu,
          viewCentre_.y - (screen.y - viewSize.y * 0.5f) / ppu};
}

Vec2 FollowCamera::WorldToScreen(Vec2 world, Vec2 viewSize) const {
  float ppu = viewSize.y / (2.0f * orthographicSize);
  return {(world.x - viewCentre_.x) * ppu + viewSize.x * 0.5f,
          viewSize.y * 0.5f - (world.y - viewCentre_.y) * ppu};
}

Vec2 FollowCamera::ScreenPointToWorld(Vec2 screenPoint, Vec2 viewSize) const {
  return ScreenToWorld({screenPoint.x, viewSize.y - screenPoint.y}, viewSize);
}

Vec2 FollowCamera::WorldToScreenPoint(Vec2 world, Vec2 viewSize) const {
  Vec2 down = WorldToScreen(world, viewSize);
  return {down.x, viewSize.y - down.y};
}

float FollowCamera::PixelsPerUnit(Vec2 viewSize) const {
  // Written as negated comparisons so that NaN also gives 0.
  if (!(orthographicSize > 0) || !(viewSize.y > 0)) return 0.0f;
  return viewSize.y / (2.0f * orthographicSize);
}

}  // namespace hb
