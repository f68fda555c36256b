#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Shows its fade image when its object wakes; its animation removes the object with Dex.
class DexScript : public Component {
 public:
  static void Describe(ComponentInfo<DexScript>& info);

  Handle<GameObject> FadedImage;

  void Awake() override;
  void Dex();
};

}  // namespace hb
