#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class Magnetizatore;
class Image;
class Text;

/// The announcement of a special weapon: it pauses the game until confirmed, then lets the
/// station go.
class MagnetizatorePannel : public Component {
 public:
  static void Describe(ComponentInfo<MagnetizatorePannel>& info);

  int NumeroArmaSpeciale = 0;
  std::vector<const Sprite*> ArmaSpeciale;  // weapons 15-19
  Handle<Magnetizatore> MagnetizatoreScript;
  Handle<Image> ImaginePistol;
  Handle<Text> TestoArmaSpeciale;

  void Awake() override;
  void OnDestroy() override;
  /// The station that placed the panel (it acts on that one, not the first it finds).
  void Open(Magnetizatore& station);
  /// The confirm button.
  void Selected();

 private:
  void ShowWeapon();
  bool paused_ = false;
};

}  // namespace hb
