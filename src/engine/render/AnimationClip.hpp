#pragma once
#include <string>
#include <vector>

#include "engine/render/AnimationCurve.hpp"
#include "engine/render/AnimationEvent.hpp"

namespace hb {

struct Sprite;

/// A clip: sprite frames at a frame rate, optional property curves, and events.
struct AnimationClip {
  std::string name;
  std::vector<const Sprite*> frames;
  float fps = 12;
  bool loop = true;
  float length = 0;  // seconds; from the frames, or the curves and events when longer
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time
};

}  // namespace hb
