#pragma once

#include <nlohmann/json.hpp>

#include "Affine.h"
#include "Canvas.h"
#include "Geometry.h"
#include "RecipeFile.h"
#include "Scope.h"
#include "ValueReader.h"

namespace hb::tools {

/// Draws a list of recipe operations (shapes, groups, reused defs, repeats) onto a canvas.
/// Shapes are anti-aliased by the Rasterizer; groups and shapes with effects (shadow, glow,
/// outline, tint, clip) are drawn on their own layer first and then composited.
class OpRenderer {
 public:
  using Json = nlohmann::ordered_json;

  explicit OpRenderer(const RecipeFile& file) : file_(file) {}

  void renderList(const Json& ops, Canvas& target, const Affine& m, const Scope& scope,
                  int depth = 0) const;

 private:
  void renderOp(const Json& op, Canvas& target, const Affine& parent, const Scope& scope,
                int depth) const;
  void renderRepeat(const Json& op, Canvas& target, const Affine& parent, const Scope& scope,
                    int depth) const;
  /// Draws the op's own content (children or shape) onto `target`, direct or via a layer.
  void drawContent(const Json& op, const std::string& kind, Canvas& target, const Affine& m,
                   const Scope& scope, int depth) const;
  void drawShape(const Json& op, const std::string& kind, Canvas& target, const Affine& m,
                 const ValueReader& r, double opacity, BlendMode blend) const;
  void applyEffectsAndComposite(const Json& op, Canvas& layer, Canvas& target, const Affine& m,
                                const Scope& scope, int depth, double opacity,
                                BlendMode blend) const;
  static Affine localTransform(const Json& op, const ValueReader& r);
  static void checkFields(const Json& op, const std::string& kind);

  const RecipeFile& file_;
};

}  // namespace hb::tools
