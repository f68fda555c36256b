#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class Text;

/// The on-screen message popup: each copy shows the game's current message once, when it
/// starts; its animation fades it and removes it.
class MessaggioScript : public Component {
 public:
  static void Describe(ComponentInfo<MessaggioScript>& info);

  Handle<GameManager> Manager;
  Handle<Text> Testo;

  void Start() override;
};

}  // namespace hb
