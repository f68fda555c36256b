/*
 * Binds the component's fields by name for data loading and keeps it listed in its scene's render
 * world between enable and disable. registered_ guards both hooks, so a repeated enable adds no
 * second entry and a disable without an enable removes nothing.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SortingLayers.hpp"

namespace hb {

void SpriteRenderer::Describe(ComponentInfo<SpriteRenderer>& info) {
  info.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("material", &SpriteRenderer::material)
      .field("sortingLayer", &SpriteRenderer::sortingLayer, &SortingLayers::CheckField)
      .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SpriteRenderer::OnEnable() {
  if (!registered_) scene().render().Add(*this);
  registered_ = true;
}

void SpriteRenderer::OnDisable() {
  if (registered_) scene().render().Remove(*this);
  registered_ = false;
}

}  // namespace hb
