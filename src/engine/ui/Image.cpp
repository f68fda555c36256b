#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasView.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hb {

void Image::Describe(ComponentInfo<Image>& info) {
  info.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("raycastTarget", &Image::raycastTarget)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect);
}

float Image::FillAmount() const {
  return std::isnan(fillAmount) ? 0.0f : mathf::Clamp01(fillAmount);
}
void Image::SetFillAmount(float v) {
  fillAmount = std::isnan(v) ? 0.0f : mathf::Clamp01(v);
}

UiRect Image::DrawnRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  UiRect r = rt->Rect();
  if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || !(r.width > 0) ||
      !(r.height > 0))
    return r;
  // Fitted inside the rect; the spare room is shared out by the pivot, as the rect's own
  // growth would be.
  float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  Vec2 piv = rt->pivot;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * piv.x;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) * piv.y;
    r.height = h;
  }
  return r;
}

namespace {

/// The point on the edge of the square [-1, 1]^2 in the direction of an angle (radians).
Vec2 OnSquare(float a) {
  float c = std::cos(a), s = std::sin(a);
  float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

}  // namespace

void Image::Draw(RenderBackend& backend, const CanvasView& view, float alpha) {
  Color c = DrawColor(alpha);
  float fill = FillAmount();
  UiRect r = DrawnRect();
  if (!(c.a > 0) || !(fill > 0) || !(r.width > 0) || !(r.height > 0)) return;
  Affine2 m = transform().WorldMatrix();
  // A local point of the rect to a vertex: backend position and image coordinates (v down).
  auto vertex = [&](Vec2 p) {
    return TexturedVertex{view.ToBackend(m.Apply(p)),
                          {(p.x - r.x) / r.width, 1.0f - (p.y - r.y) / r.height}};
  };
  std::vector<TexturedVertex> v;
  auto quad = [&](float x0, float y0, float x1, float y1) {
    TexturedVertex tl = vertex({x0, y1}), tr = vertex({x1, y1}), br = vertex({x1, y0}),
                   bl = vertex({x0, y0});
    v.insert(v.end(), {tl, tr, br, tl, br, bl});
  };
  float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  if (fill >= 1.0f) {
    quad(x0, y0, x1, y1);
  } else if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * fill;
    if (fillOrigin == 1)
      quad(x1 - w, y0, x1, y1);
    else
      quad(x0, y0, x0 + w, y1);
  } else if (fillMethod == FillMethod::Vertical) {
    float h = r.height * fill;
    if (fillOrigin == 1)
      quad(x0, y1 - h, x1, y1);
    else
      quad(x0, y0, x1, y0 + h);
  } else {
    // A fan from the centre over the part of the square swept so far, with the square's
    // corners as extra points so the edge stays straight.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)] * mathf::kDeg2Rad;
    float sweep = fill * 2.0f * mathf::kPi * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    float quarter = mathf::kPi * 0.5f;
    // Corners lie at 45 degrees plus quarter turns; walk them in the sweep's direction.
    float k = std::floor((start - quarter * 0.5f) / quarter);
    for (int i = 0; i < 6; ++i) {
      float corner = quarter * 0.5f + quarter * (fillClockwise ? k - i : k + 1 + i);
      float along = (corner - start) / sweep;  // 0..1 within the sweep
      if (along > 1e-6f && along < 1.0f - 1e-6f) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    Vec2 centre = r.Center();
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    auto at = [&](float a) {
      Vec2 q = OnSquare(a);
      return Vec2{centre.x + q.x * half.x, centre.y + q.y * half.y};
    };
    TexturedVertex cv = vertex(centre);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
      v.insert(v.end(), {cv, vertex(at(angles[i])), vertex(at(angles[i + 1]))});
  }
  backend.DrawTriangles(sprite, v.data(), v.size(), c);
}

}  // namespace hb
