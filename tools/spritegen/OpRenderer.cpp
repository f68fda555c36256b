/*
 * Draws JSON recipe ops onto a Canvas. renderList hands each entry to renderOp, which checks its
 * fields, opens a variable scope, composes the transform and passes on to drawContent; a repeat
 * branches off to renderRepeat, which does those steps once per pass. Groups, uses and shapes with
 * effects go onto a temporary layer the size of the target, which applyEffectsAndComposite
 * finishes and merges, while plain shapes are painted straight onto the target. Transform, scope
 * and depth travel down the recursion as arguments, and the only member read is the recipe file
 * that supplies the defs.
 */
#include "OpRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Rasterizer.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

using Json = OpRenderer::Json;

// Depth grows by one for each nested list: group, use, repeat or clip. Depths 0 to 32 are drawn
// and 33 throws, so a def that uses itself ends in an error message instead of a stack overflow.
constexpr int kMaxDepth = 32;

// These names pass the check on every kind, even where drawing does not read them, such as "cap"
// on a rect. A new field shared by all ops has to be listed here or checkFields rejects recipes
// that use it.
const std::set<std::string>& commonFields() {
  static const std::set<std::string> f = {"op",     "vars",    "if",      "translate", "rotate",
                                          "scale",  "origin",  "opacity", "blend",     "shadow",
                                          "glow",   "outline", "tint",    "clip",      "fill",
                                          "stroke", "width",   "cap",     "join",      "rule"};
  return f;
}

// A null result means the op name is unknown. The map is static, so the returned pointer stays
// valid. A new shape listed here also needs a branch in drawShape, or its outline stays empty.
const std::set<std::string>* kindFields(const std::string& kind) {
  static const std::map<std::string, std::set<std::string>> f = {
      {"rect", {"x", "y", "w", "h", "r"}},
      {"circle", {"c", "r"}},
      {"ellipse", {"c", "rx", "ry"}},
      {"ngon", {"c", "r", "sides", "inner", "angle"}},
      {"polygon", {"points", "smooth"}},
      {"blob", {"c", "r", "lobes", "jitter", "seed"}},
      {"arc", {"c", "r", "rx", "ry", "from", "to", "pie"}},
      {"line", {"points", "closed", "smooth"}},
      {"bolt", {"from", "to", "depth", "jitter", "seed", "smooth"}},
      {"group", {"ops"}},
      {"use", {"def"}},
      {"repeat", {"count", "var", "ops"}},
  };
  auto it = f.find(kind);
  return it == f.end() ? nullptr : &it->second;
}

bool isShape(const std::string& kind) {
  return kind != "group" && kind != "use" && kind != "repeat";
}

// These effects work on finished pixels, so the op must first be drawn on a layer of its own.
// Presence alone decides: a tint with amount 0 still takes the layer route.
bool hasEffects(const Json& op) {
  return op.contains("shadow") || op.contains("glow") || op.contains("outline") ||
         op.contains("tint") || op.contains("clip");
}

Geometry::Points pointList(const Json& v, const ValueReader& r, const std::string& what) {
  if (!v.is_array()) throw RecipeError(what + ": expected a list of points");
  Geometry::Points pts;
  pts.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) pts.push_back(r.point(v[i], what));
  return pts;
}

// Takes outlines from the shape's local space to the pixel coordinates the Rasterizer works in;
// the input is left as it was.
Contours transformed(const Contours& in, const Affine& m) {
  Contours out = in;
  for (auto& c : out) {
    for (auto& p : c) p = m.apply(p);
  }
  return out;
}

LineCap parseCap(const std::string& s) {
  if (s == "round") return LineCap::Round;
  if (s == "butt") return LineCap::Butt;
  if (s == "square") return LineCap::Square;
  throw RecipeError("cap must be round, butt or square");
}

LineJoin parseJoin(const std::string& s) {
  if (s == "round") return LineJoin::Round;
  if (s == "miter") return LineJoin::Miter;
  if (s == "bevel") return LineJoin::Bevel;
  throw RecipeError("join must be round, miter or bevel");
}

}  // namespace

// Rejects misspelt names up front, since the readers fall back to defaults for absent fields and a
// typo would otherwise go unnoticed.
void OpRenderer::checkFields(const Json& op, const std::string& kind) {
  const auto* own = kindFields(kind);
  if (own == nullptr) {
    throw RecipeError("unknown op \"" + kind +
                      "\" (rect, circle, ellipse, ngon, polygon, blob, arc, line, bolt, group, "
                      "use, repeat)");
  }
  for (const auto& [key, value] : op.items()) {
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;  // comments
    if (!commonFields().contains(key) && !own->contains(key)) {
      throw RecipeError("unknown field \"" + key + "\" in " + kind);
    }
  }
}

// Ops are drawn in list order, so later ones land on top of earlier ones.
void OpRenderer::renderList(const Json& ops, Canvas& target, const Affine& m, const Scope& scope,
                            int depth) const {
  if (!ops.is_array()) throw RecipeError("\"ops\" must be a list");
  for (size_t i = 0; i < ops.size(); ++i) {
    // Each list level puts its own position in front of the message, so a nested failure reads
    // like a path: "op 2 (group): op 0 (rect): ...".
    try {
      renderOp(ops[i], target, m, scope, depth);
    } catch (const RecipeError& e) {
      // The failing entry may itself be malformed, so its name is read only after the same checks
      // renderOp makes; otherwise "?" stands in.
      std::string kind = ops[i].is_object() && ops[i].contains("op") && ops[i]["op"].is_string()
                             ? ops[i]["op"].get<std::string>()
                             : "?";
      throw RecipeError("op " + std::to_string(i) + " (" + kind + "): " + e.what());
    }
  }
}

// The product acts from right to left: move the origin to zero, scale, rotate, then move back and
// translate. With origin (10, 0) and scale 2, the point (12, 0) goes to (2, 0), (4, 0) and finally
// (14, 0), while the origin itself stays put.
Affine OpRenderer::localTransform(const Json& op, const ValueReader& r) {
  Vec2 t = r.point(op, "translate", {0, 0});
  double rot = r.number(op, "rotate", 0.0);
  Vec2 s = r.pair(op, "scale", {1, 1});
  Vec2 o = r.point(op, "origin", {0, 0});
  return Affine::translate(t.x + o.x, t.y + o.y) * Affine::rotate(rot) * Affine::scale(s.x, s.y) *
         Affine::translate(-o.x, -o.y);
}

void OpRenderer::renderOp(const Json& op, Canvas& target, const Affine& parent, const Scope& scope,
                          int depth) const {
  if (depth > kMaxDepth) throw RecipeError("ops nested too deeply (a def using itself?)");
  if (!op.is_object() || !op.contains("op") || !op["op"].is_string()) {
    throw RecipeError("every op is an object with an \"op\" name");
  }
  const std::string kind = op["op"].get<std::string>();
  checkFields(op, kind);
  // Repeat leaves before the scope, "if" and transform are evaluated, because it needs them afresh
  // for each pass.
  if (kind == "repeat") {
    renderRepeat(op, target, parent, scope, depth);
    return;
  }
  // The op's own variables sit in a child scope: its other fields and its children see them, its
  // siblings do not. They are set before "if" is read, so the condition can use them.
  Scope local(&scope);
  if (op.contains("vars")) ValueReader::applyVars(op["vars"], local);
  ValueReader r(local);
  // Only values above zero draw. A skipped op returns before its transform or content is
  // evaluated.
  if (op.contains("if") && r.number(op["if"], "if") <= 0.0) return;
  Affine m = parent * localTransform(op, r);
  drawContent(op, kind, target, m, local, depth);
}

// The vars and the count are evaluated once, before the index exists; "if", transform, opacity,
// blend and effects are evaluated again in each pass and may depend on it.
void OpRenderer::renderRepeat(const Json& op, Canvas& target, const Affine& parent,
                              const Scope& scope, int depth) const {
  Scope outer(&scope);
  if (op.contains("vars")) ValueReader::applyVars(op["vars"], outer);
  ValueReader r(outer);
  int count = r.integer(op, "count", 1);
  // A count of 0 is valid and draws nothing.
  if (count < 0 || count > 4096) throw RecipeError("repeat count must be 0..4096");
  std::string var = r.text(op, "var", "i");
  if (!op.contains("ops")) throw RecipeError("repeat needs \"ops\"");
  for (int i = 0; i < count; ++i) {
    // Each pass sees its index, so transforms and children can depend on it.
    Scope pass(&outer);
    pass.setNumber(var, i);
    // The companion variable runs from 0 to 1 across the passes: with count 5 it is 0, 0.25, 0.5,
    // 0.75 and 1. A single pass gets 0, which avoids dividing by zero.
    pass.setNumber(var + "_t", count > 1 ? static_cast<double>(i) / (count - 1) : 0.0);
    ValueReader pr(pass);
    // This drops one pass, not the whole repeat, so a condition on the index can leave gaps.
    if (op.contains("if") && pr.number(op["if"], "if") <= 0.0) continue;
    Affine m = parent * localTransform(op, pr);
    double opacity = pr.number(op, "opacity", 1.0);
    BlendMode blend = parseBlendMode(pr.text(op, "blend", "normal"));
    // A layer is made only when the pass has to be treated as one picture. Effects therefore
    // belong to each pass, and the shadow of a later pass falls on the earlier ones. Without them
    // the children draw directly onto the target, which saves a full canvas per pass.
    if (hasEffects(op) || opacity < 1.0 || blend != BlendMode::Normal) {
      Canvas layer(target.width(), target.height());
      renderList(op["ops"], layer, m, pass, depth + 1);
      applyEffectsAndComposite(op, layer, target, m, pass, depth, opacity, blend);
    } else {
      renderList(op["ops"], target, m, pass, depth + 1);
    }
  }
}

void OpRenderer::drawContent(const Json& op, const std::string& kind, Canvas& target,
                             const Affine& m, const Scope& scope, int depth) const {
  ValueReader r(scope);
  double opacity = std::clamp(r.number(op, "opacity", 1.0), 0.0, 1.0);
  BlendMode blend = parseBlendMode(r.text(op, "blend", "normal"));
  // Nothing would be visible, so the content is not evaluated at all, and mistakes inside an
  // invisible group are not reported.
  if (opacity <= 0.0) return;

  if (kind == "group" || kind == "use") {
    // The children are drawn at full strength and faded together afterwards. In a group at opacity
    // 0.5, two overlapping opaque shapes therefore do not show each other through the overlap.
    Canvas layer(target.width(), target.height());
    if (kind == "group") {
      if (!op.contains("ops")) throw RecipeError("group needs \"ops\"");
      renderList(op["ops"], layer, m, scope, depth + 1);
    } else {
      std::string name = r.text(op, "def", "");
      const Json* def = file_.def(name);
      if (def == nullptr) throw RecipeError("unknown def \"" + name + "\"");
      // A def is a list of ops, or {"vars": defaults, "ops": [...]}; the caller's vars win.
      const Json* ops = def;
      // Lookups from the def's ops go through this scope first and then to the caller's, so a
      // default must be left out where the caller set the name, or it would hide the caller's
      // value.
      Scope defaults(&scope);
      if (def->is_object()) {
        if (def->contains("vars")) {
          // Defaults are evaluated in a scratch scope and then copied one by one, so that the
          // overridden ones can be left behind.
          Scope tmp(&scope);
          ValueReader::applyVars((*def)["vars"], tmp);
          for (const auto& [key, value] : (*def)["vars"].items()) {
            // Only names in this op's own "vars" count as set by the caller. A variable of the
            // same name from further out is hidden by the def's default.
            bool callerSet = op.contains("vars") && op["vars"].contains(key);
            if (callerSet) continue;
            // The default's own kind decides what to copy: a number default named like a
            // palette colour ("hot") must stay a number, not pick up the colour.
            bool colour = value.is_string() && !value.get_ref<const std::string&>().empty() &&
                          (value.get_ref<const std::string&>()[0] == '#' ||
                           value.get_ref<const std::string&>()[0] == '$');
            if (colour) {
              if (auto s = tmp.string(key)) defaults.setString(key, *s);
            } else if (auto n = tmp.number(key)) {
              defaults.setNumber(key, *n);
            }
          }
        }
        if (!def->contains("ops")) throw RecipeError("def \"" + name + "\" has no \"ops\"");
        ops = &(*def)["ops"];
      }
      try {
        renderList(*ops, layer, m, defaults, depth + 1);
      } catch (const RecipeError& e) {
        throw RecipeError("in def \"" + name + "\": " + e.what());
      }
    }
    // Effects are read with the caller's scope, so a "shadow" on a use op cannot refer to the
    // def's defaults.
    applyEffectsAndComposite(op, layer, target, m, scope, depth, opacity, blend);
    return;
  }

  if (hasEffects(op)) {
    Canvas layer(target.width(), target.height());
    // Full opacity and normal blending are used here because the composite step below applies the
    // real ones; passing them here as well would apply them twice.
    drawShape(op, kind, layer, m, r, 1.0, BlendMode::Normal);
    applyEffectsAndComposite(op, layer, target, m, scope, depth, opacity, blend);
  } else {
    drawShape(op, kind, target, m, r, opacity, blend);
  }
}

// Builds one outline in local coordinates, then paints the fill and the stroke from it. The flag
// "closed" steers the stroke and "fillable" the fill; they differ for an open arc.
void OpRenderer::drawShape(const Json& op, const std::string& kind, Canvas& target, const Affine& m,
                           const ValueReader& r, double opacity, BlendMode blend) const {
  if (!isShape(kind)) return;
  // The average scale of the transform tells Geometry how large a local unit appears in pixels.
  // The lower limit keeps it positive when the shape is scaled down to nothing.
  const double px = std::max(1e-3, m.meanScale());
  Geometry::Points outline;
  bool closed = true;
  bool fillable = true;
  if (kind == "rect") {
    outline = Geometry::rect(r.number(op, "x", 0), r.number(op, "y", 0), r.number(op, "w", 0),
                             r.number(op, "h", 0), r.number(op, "r", 0), px);
  } else if (kind == "circle") {
    double rad = r.number(op, "r", 0);
    outline = Geometry::ellipse(r.point(op, "c", {0, 0}), rad, rad, px);
  } else if (kind == "ellipse") {
    outline = Geometry::ellipse(r.point(op, "c", {0, 0}), r.number(op, "rx", 0),
                                r.number(op, "ry", 0), px);
  } else if (kind == "ngon") {
    outline =
        Geometry::ngon(r.point(op, "c", {0, 0}), r.number(op, "r", 0), r.integer(op, "sides", 6),
                       r.number(op, "inner", 0), r.number(op, "angle", 0));
  } else if (kind == "polygon") {
    outline = Geometry::smooth(pointList(op.value("points", Json::array()), r, "points"), true,
                               r.integer(op, "smooth", 0));
  } else if (kind == "blob") {
    outline = Geometry::blob(r.point(op, "c", {0, 0}), r.number(op, "r", 0),
                             r.integer(op, "lobes", 7), r.number(op, "jitter", 0.3),
                             static_cast<uint32_t>(r.integer(op, "seed", 1)), px);
  } else if (kind == "arc") {
    double rad = r.number(op, "r", 0);
    Vec2 c = r.point(op, "c", {0, 0});
    // Both radii default to "r", so giving "r" alone yields a circular arc.
    outline = Geometry::arc(c, r.number(op, "rx", rad), r.number(op, "ry", rad),
                            r.number(op, "from", 0), r.number(op, "to", 360), px);
    // Adding the centre turns the arc into a closed wedge. Without it the stroke stays open, yet a
    // fill is still allowed, and the rasteriser closes it with a straight chord between the ends.
    if (r.flag(op, "pie", false)) {
      outline.push_back(c);
    } else {
      closed = false;
    }
  } else if (kind == "line") {
    closed = r.flag(op, "closed", false);
    outline = Geometry::smooth(pointList(op.value("points", Json::array()), r, "points"), closed,
                               r.integer(op, "smooth", 0));
    // An open line is stroke only; a "fill" on it is ignored.
    fillable = closed;
  } else if (kind == "bolt") {
    outline = Geometry::bolt(r.point(op, "from", {0, 0}), r.point(op, "to", {0, 0}),
                             r.integer(op, "depth", 4), r.number(op, "jitter", 6),
                             static_cast<uint32_t>(r.integer(op, "seed", 1)));
    outline = Geometry::smooth(outline, false, r.integer(op, "smooth", 0));
    closed = false;
    fillable = false;
  }

  // Visits only the mask's bounding box. The paint is defined in local coordinates, so each pixel
  // centre (hence the 0.5) is mapped back through the inverse transform; a solid paint skips that
  // and is evaluated once.
  auto paintMask = [&](const CoverageMask& mask, const Paint& paint) {
    if (mask.empty()) return;
    Affine inv = m.inverse();
    Color flat = paint.uniform() ? paint.at({0, 0}) : Color{};
    for (int y = mask.y0; y < mask.y1; ++y) {
      for (int x = mask.x0; x < mask.x1; ++x) {
        float cov = mask.at(x, y);
        if (cov <= 0.0f) continue;
        Color c = paint.uniform() ? flat : paint.at(inv.apply({x + 0.5, y + 0.5}));
        target.blendPixel(x, y, c, cov * opacity, blend);
      }
    }
  };

  FillRule rule =
      r.text(op, "rule", "nonzero") == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
  if (op.contains("fill") && fillable && outline.size() >= 3) {
    Paint paint = r.paint(op["fill"], "fill");
    paintMask(Rasterizer::fill(transformed({outline}, m), target.width(), target.height(), rule),
              paint);
  }
  // The stroke comes after the fill and so covers the inner half of the edge.
  if (op.contains("stroke")) {
    double width = r.number(op, "width", 1.0);
    LineCap cap = parseCap(r.text(op, "cap", closed ? "butt" : "round"));
    LineJoin join = parseJoin(r.text(op, "join", "round"));
    Paint paint = r.paint(op["stroke"], "stroke");
    // The stroke is built in local units and transformed afterwards, so its width scales with the
    // shape: width 2 under scale 3 gives 6 pixels. Its pieces use the default non-zero rule,
    // whatever "rule" says about the fill.
    Contours pieces = Geometry::stroke(outline, closed, width, cap, join, px);
    paintMask(Rasterizer::fill(transformed(pieces, m), target.width(), target.height()), paint);
  }
}

// The order matters. Clipping comes first so that outline, shadow and glow follow the clipped
// edge; the tint precedes the outline so that the outline keeps its own colour. Shadow and glow
// reach the target before the layer and thus lie beneath it. The layer is modified on the way, so
// callers must not expect the original drawing afterwards.
void OpRenderer::applyEffectsAndComposite(const Json& op, Canvas& layer, Canvas& target,
                                          const Affine& m, const Scope& scope, int depth,
                                          double opacity, BlendMode blend) const {
  ValueReader r(scope);
  if (op.contains("clip")) {
    // The clip is drawn like ordinary ops in the same space; its alpha masks the layer.
    Canvas mask(layer.width(), layer.height());
    const Json& clip = op["clip"];
    // A single op is wrapped in a list, so both forms take the same path and count towards the
    // depth limit.
    Json list = clip.is_array() ? clip : Json::array({clip});
    renderList(list, mask, m, scope, depth + 1);
    layer.clipTo(mask);
  }
  if (op.contains("tint")) {
    const Json& t = op["tint"];
    if (!t.is_object() || !t.contains("color")) throw RecipeError("tint needs a color");
    layer.tint(r.color(t["color"], "tint"), r.number(t, "amount", 0.5));
  }
  if (op.contains("outline")) {
    const Json& o = op["outline"];
    if (!o.is_object()) throw RecipeError("outline must be an object {width, color}");
    Color c = o.contains("color") ? r.color(o["color"], "outline") : Color{0.04, 0.05, 0.07, 1};
    // The outline gets its own canvas with the drawing laid over it, and the result replaces the
    // layer. Shadow and glow are then cast by the outlined picture.
    Canvas ol = layer.outlineLayer(r.number(o, "width", 1.0), c);
    ol.composite(layer, 1.0, BlendMode::Normal);
    layer = std::move(ol);
  }
  if (op.contains("shadow")) {
    const Json& s = op["shadow"];
    if (!s.is_object()) throw RecipeError("shadow must be an object {dx, dy, blur, color}");
    Color c = s.contains("color") ? r.color(s["color"], "shadow") : Color{0, 0, 0, 0.5};
    // The shadow fades with the op's opacity but uses normal blending, whatever the op's own blend
    // mode is.
    target.composite(
        layer.shadowLayer(r.number(s, "dx", 0), r.number(s, "dy", 2), r.number(s, "blur", 2), c),
        opacity, BlendMode::Normal);
  }
  if (op.contains("glow")) {
    const Json& g = op["glow"];
    if (!g.is_object()) throw RecipeError("glow must be an object {blur, color, strength}");
    Color c = g.contains("color") ? r.color(g["color"], "glow") : Color{1, 1, 1, 1};
    BlendMode gb = parseBlendMode(r.text(g, "blend", "add"));
    Canvas glow = layer.shadowLayer(0, 0, r.number(g, "blur", 4), c);
    double strength = std::clamp(r.number(g, "strength", 1.0), 0.0, 4.0);
    // One composite carries a strength of at most 1, so larger values are spread over several: 2.5
    // gives passes at 1, 1 and 0.5. The clamp above limits this to four passes.
    while (strength > 0.0) {
      target.composite(glow, std::min(1.0, strength) * opacity, gb);
      strength -= 1.0;
    }
  }
  target.composite(layer, opacity, blend);
}

}  // namespace hb::tools
