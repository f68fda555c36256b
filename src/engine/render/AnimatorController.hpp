#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/OpArg.hpp"

namespace hb {

class AssetCatalog;
struct Sprite;
using Json = nlohmann::ordered_json;

/// An event at a clip time that calls a named operation on the animated object.
struct AnimationEvent {
  float time = 0;
  std::string function;
  OpArg arg;
};

/// A property curve of a clip: linear keys (time, value) applied to a property of the
/// animated object or of a child named by path ("color.a", "position.x", "active"...).
struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<std::pair<float, float>> keys;
  float Evaluate(float t) const;
};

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

enum class AnimParamKind { Bool, Int, Float, Trigger };

struct AnimParam {
  std::string name;
  AnimParamKind kind = AnimParamKind::Bool;
  float defaultValue = 0;
};

struct AnimCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  int param = -1;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimState {
  std::string name;
  int clip = -1;
  float speed = 1;
};

struct AnimTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  bool canTransitionToSelf = false;
};

/// An animation controller asset: parameters, states with clips, and transitions.
class AnimatorController {
 public:
  /// Parses a controller; on error returns null and sets a message naming file and entry.
  static std::unique_ptr<AnimatorController> Parse(const Json& json, const std::string& file,
                                                   AssetCatalog& assets, std::string& error);

  std::string name;
  std::vector<AnimParam> params;
  std::vector<AnimationClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int defaultState = 0;

  int FindParam(const std::string& n) const;
  int FindState(const std::string& n) const;
};

}  // namespace hb
