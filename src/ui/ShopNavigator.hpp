#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Button;
class PlayerMove;

/// The shelf of a shop screen: lays out the entries still on sale in a grid and lets a
/// keyboard or a controller pick one (arrows, WASD, the D-pad or the left stick), buy it (the
/// action keys and buttons, Return) or close the shop (Backspace, a controller's B); touch and the
/// mouse use the entries' own buttons. The player stands still and does not fire while it is open.
class ShopNavigator final : public Component {
 public:
  static void Describe(ComponentInfo<ShopNavigator>& info);

  /// The entries in reading order; those removed before the start (not on sale) are left out.
  std::vector<Handle<GameObject>> Voci;
  /// Entries per row.
  int Colonne = 4;
  /// Distance between two cells, canvas units.
  Vec2 Passo{360, 330};
  /// Where the middle of the grid sits in the entries' parent.
  Vec2 Centro;
  /// The shop's close button.
  Handle<Button> Chiudi;
  /// The entry picked, an index into Voci.
  int Selezionata = 0;
  /// The player controller, found at start.
  Handle<PlayerMove> PlayerScript;

  void Start() override;
  void Update() override;
  /// The player walks and fires again.
  void OnDestroy() override;

  /// Picks entry `index` (clamped to the entries) and lights it.
  void Seleziona(int index);
  /// Buys the picked entry, as a tap on its button would.
  void CompraSelezionata();

 private:
  void Disponi();
  void Muovi(int dx, int dy);
  bool held_ = false;          // this shop holds the player still
  bool firstFrame_ = true;     // the press that opened the shop does not buy
  int lastX_ = 0, lastY_ = 0;  // the direction held at the last frame: one step per push
};

}  // namespace hb
