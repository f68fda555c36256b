#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class DialogueManager;
class GameManager;
class PlayerMove;
class SoundManager;
class Text;
class UI_script;

/// One power-up for sale in a shop: its price and the operation its buy button calls. A buy
/// with too few coins shows the floating "not enough coins" text; one the power-up cannot take
/// (full health, a drone already owned, the bomb slot full ...) shows why. Neither costs a coin.
/// The arena's waves wait from the item's start until it is bought or the shop is closed.
class PowerUpShoopScript final : public Component {
 public:
  static void Describe(ComponentInfo<PowerUpShoopScript>& info);

  /// The object removed once bought (0.05 s later) or closed (0.03 s later): the shop.
  Handle<GameObject> ShoopOBJ;
  /// The price, in coins.
  int Costo = 0;
  /// Where the not-enough-coins text appears, as its child.
  Handle<GameObject> PointTestoNegativo;
  /// Shows the price.
  Handle<Text> PrezzoTxt;
  /// Found at start.
  Handle<SoundManager> SManager;
  /// Found at start.
  Handle<GameManager> Manager;
  /// Found at start.
  Handle<PlayerMove> PlayerScript;
  /// Found at start: the refusals' words in the game's language.
  Handle<DialogueManager> DManager;
  /// The HUD, found at start: the coins, the extra-heart bar, the drone battery.
  Handle<UI_script> UI;
  /// Optional: shows the player's coins.
  Handle<Text> CoinSTxt;

  void Start() override;
  void Update() override;
  /// Removed unbought (a scene change, a clean-up): the arena's waves go on.
  void OnDestroy() override;

  /// One heart back (100 points); refused at full health.
  void acquistaCuore();
  /// The companion drone, with a full battery (250 points); refused while one is owned.
  void AcquistaDrone();
  /// A tenth of the extra-heart bar (150 points); refused from 9 heart containers on.
  void acquistLife();
  /// An EMP bomb for the HUD's button (150 points); refused while one is held.
  void AquistaEMP();
  /// The drone's battery full again (50 points); refused without a drone or when it is full.
  void droneBattery();
  /// A full shield (100 points); refused while the shield is full.
  void Scudo();
  /// The weapon in hand as good as new (100 points); refused when it is.
  void Ricarica();
  /// Closes the shop: the player may fire again and the arena's waves go on.
  void ShopDeactive();
  /// The 150-coin advert; there is no advert service in the game yet, so it does nothing.
  void Coin150();

 private:
  bool MoneteBastano();
  void Rifiuta(void (DialogueManager::*setter)(), std::string DialogueManager::*text);
  void Vendi(int punti);
  bool holdsArenaStop_ = false;  // raised at start, lowered by a buy or a close
  bool venduto_ = false;         // bought: a second tap before the shop goes pays nothing
};

}  // namespace hb
