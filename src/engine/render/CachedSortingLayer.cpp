/*
 * Slow path of the sorting layer cache, entered when a renderer's layer name differs from the one
 * last looked up.
 */
#include "engine/render/CachedSortingLayer.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/SortingLayers.hpp"

namespace hb {

void CachedSortingLayer::Refresh(const std::string& name, const Component& owner) {
  const SortingLayers& layers = Engine::Current().sortingLayers();
  // Stored even when the lookup fails, so an unknown name is not searched for again on the next
  // draw.
  name_ = name;
  if (int i = layers.IndexOf(name); i >= 0) {
    index_ = i;
    return;
  }
  // Also keeps the index into the layer names below from being negative.
  if (index_ < 0) index_ = layers.DefaultIndex();
  Log::WarnOnce("sorting:" + name, "unknown sorting layer \"", name, "\" on \"",
                owner.gameObject().Path(), "\": it stays on \"",
                layers.Names()[static_cast<size_t>(index_)], "\"");
}

}  // namespace hb
