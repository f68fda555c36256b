#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class Image;

/// The one-item inventory shown on the HUD: nothing, key card 1-3, or the secret-area key.
class Invetario : public Component {
 public:
  static void Describe(ComponentInfo<Invetario>& info);

  Handle<Image> Render;
  int Count = 0;                           // 0 none, 1-3 key card, 4 secret-area key
  std::vector<const hb::Sprite*> Sprites;  // "Sprite" in data: the looks by Count

  void Update() override;
  void Scheda1() { Count = 1; }
  void Scheda2() { Count = 2; }
  void Scheda3() { Count = 3; }
  void ChiaveSA() { Count = 4; }
  /// A door used the item.
  void EliminaTutto() { Count = 0; }
};

}  // namespace hb
