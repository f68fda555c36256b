#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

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
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  /// Cached index of sortingLayer (refreshed when the name changes).
  int SortingLayerIndex();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  uint32_t worldSlot_ = ~0u;  // where the render world lists it
  std::string cachedLayerName_;
  int cachedLayer_ = 2;
  bool registered_ = false;
};

}  // namespace hb
