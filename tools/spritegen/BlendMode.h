#pragma once

#include <string>

namespace hb::tools {

/// How a drawn colour combines with what is already on the layer.
enum class BlendMode {
  Normal,    ///< paint over
  Add,       ///< light: adds colour, alpha as for normal
  Screen,    ///< soft light that never overshoots
  Multiply,  ///< darkens what is there, never adds coverage
  Atop,      ///< paints only where the layer already has coverage (shading inside a silhouette)
  Erase,     ///< removes coverage (holes, dissolves)
};

/// Parses "normal", "add", "screen", "multiply", "atop", "erase"; throws RecipeError otherwise.
BlendMode parseBlendMode(const std::string& name);

}  // namespace hb::tools
