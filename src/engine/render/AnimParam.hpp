#pragma once
#include <string>

namespace hb {

enum class AnimParamKind { Bool, Int, Float, Trigger };

/// A named parameter of a controller that game code sets and transitions test.
struct AnimParam {
  std::string name;
  AnimParamKind kind = AnimParamKind::Bool;
  float defaultValue = 0;  // bools as 0 or 1; triggers start unset
};

}  // namespace hb
