/*
 * Maps a recipe's blend name to its enum value by exact, case-sensitive comparison; any other
 * text, the empty string included, throws a RecipeError quoting it.
 */
#include "BlendMode.h"

#include "RecipeError.h"

namespace hb::tools {

BlendMode parseBlendMode(const std::string& name) {
  if (name == "normal") return BlendMode::Normal;
  if (name == "add") return BlendMode::Add;
  if (name == "screen") return BlendMode::Screen;
  if (name == "multiply") return BlendMode::Multiply;
  if (name == "atop") return BlendMode::Atop;
  if (name == "erase") return BlendMode::Erase;
  throw RecipeError("unknown blend mode \"" + name +
                    "\" (normal, add, screen, multiply, atop, erase)");
}

}  // namespace hb::tools
