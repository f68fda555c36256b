#pragma once
#include <string>
#include <variant>

#include "engine/core/Handle.hpp"

namespace hb {

class GameObject;

/// The one optional argument of a named operation: none, int, float, string or an object.
using OpArg = std::variant<std::monostate, int, float, std::string, Handle<GameObject>>;

enum class ArgKind { None, Int, Float, String, Object };

}  // namespace hb
