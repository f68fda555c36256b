#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class SpriteRenderer;

/// A blood decal: one of the first five looks, drawn at random, gone after 8 seconds.
class Blood : public Component {
 public:
  static void Describe(ComponentInfo<Blood>& info);

  std::vector<const Sprite*> Bloods;
  Handle<SpriteRenderer> Render;

  void Start() override;
};

}  // namespace hb
