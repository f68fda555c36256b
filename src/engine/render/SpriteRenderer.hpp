#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/CachedSortingLayer.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;

enum class SpriteMaterial { Normal = 0, FlashWhite = 1 };

/// Draws a sprite at its object's placement: colour tint, flips, visibility, material (normal
/// or flash-white), sorting layer and order within it.
class SpriteRenderer final : public Component {
 public:
  static void Describe(ComponentInfo<SpriteRenderer>& info);

  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteMaterial material = SpriteMaterial::Normal;
  /// A name from the game's list of sorting layers (data naming another is a load error; code
  /// that sets one keeps the previous layer, logged once).
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  /// The place of sortingLayer in the list, back to front (looked up when the name changes).
  int SortingLayerIndex() { return layer_.IndexOf(sortingLayer, *this); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  uint32_t worldSlot_ = ~0u;  // where the render world lists it
  CachedSortingLayer layer_;
  bool registered_ = false;
};

}  // namespace hb
