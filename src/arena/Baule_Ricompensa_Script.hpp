#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class GameManager;
class Image;
class PlayerMove;
class SoundManager;
class Text;
class UI_script;
struct Sprite;

/// The reward panel a chest or a locker places: coins, a health point, a tenth of a heart
/// container, a full drone battery, shield points or a whole weapon, as its template's flags
/// say; every reward but coins and the heart container also gives a health point back. The
/// take button (or a fresh action press) hands it over, the leave button turns it down. A
/// shield reward holds the game still until it is answered.
class Baule_Ricompensa_Script : public Component {
 public:
  static void Describe(ComponentInfo<Baule_Ricompensa_Script>& info);

  /// Coins for each RandomCoin draw 0-4.
  static constexpr int kCoins[5] = {10, 15, 20, 15, 30};

  /// The reward's picture.
  Handle<Image> Render;
  /// Reward pictures; entry 0 is the health point's, shown as it is taken.
  std::vector<const Sprite*> SpriteRicompensa;
  /// Per object: the reward can be taken only while this is 0.
  int NumeroRicompenza = 0;
  Handle<PlayerMove> PlayerScript;
  Handle<SoundManager> SManager;
  /// Per object: a tenth of an extra heart container.
  bool herth = false;
  /// Per object: a full drone battery.
  bool DroneRechange = false;
  /// Per object: coins.
  bool Coin = false;
  /// The coin draw, 0-4.
  int RandomCoin = 0;
  /// Coins given.
  int Coins = 0;
  /// The HUD.
  Handle<UI_script> UiScript;
  /// Shows the coins given.
  Handle<Text> CoinText;
  /// The panel's animator (bool "coin": the coin look).
  Handle<Animator> anim;
  Handle<GameManager> Manager;
  /// Per object: shield points, 40-70.
  bool Scudo = false;
  /// Per object: the weapon in hand made whole (wear 100).
  bool Ricarica = false;
  /// The panel, hidden by Abbandona.
  Handle<GameObject> Pannello;
  /// The panel's pick-up zone, moved onto the player at start where the panel has one.
  Handle<GameObject> ColliderPosition;
  /// The advert button (hidden for the flagged rewards) and the take button.
  Handle<GameObject> AdsButton, ButtonEquip;

  void Start() override;
  void Update() override;
  /// Removed while it waits (the arena's clean-up, a scene change): the time scale goes back to
  /// what it was before a shield panel stopped it, and the player may fire again.
  void OnDestroy() override;

  /// The take button: hands the reward over, once; refused at more than 9 health.
  void List();
  /// The leave button: hides the panel and lets the game go on.
  void Abbandona();

  /// Whether the panel shows.
  bool Aperto() const;

 private:
  bool taken_ = false;      // handed over: a second tap in the 0.02 s before it goes pays nothing
  bool frozen_ = false;     // this panel holds the time scale at 0
  float timeScale_ = 1.0f;  // the time scale before it did
  bool shown_ = false;      // it showed at the last frame: the press that placed it is not a take
};

}  // namespace hb
