#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/AnimCondition.hpp"
#include "engine/render/AnimParam.hpp"
#include "engine/render/AnimState.hpp"
#include "engine/render/AnimTransition.hpp"
#include "engine/render/AnimationClip.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/render/AnimationEvent.hpp"

namespace hb {

class AssetCatalog;
using Json = nlohmann::ordered_json;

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
  std::vector<AnimTransition> transitions;  // in file order
  int defaultState = 0;

  /// Index of a parameter or state by name, or -1.
  int FindParam(const std::string& n) const;
  int FindState(const std::string& n) const;
};

}  // namespace hb
