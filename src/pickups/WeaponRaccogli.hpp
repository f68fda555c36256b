#pragma once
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

/// The weapon offer panel: the offered weapon's picture and its damage, speed and durability
/// bars, with a free equip and a leave (the offer stays and can be opened again), or, on a shop
/// stand, a price to buy it for and a close. Chests and lockers hand out their weapon through
/// it too, with a random wear shown on a bar of its own. The action pulse works the panel's
/// first button (equip, or buy on a stand) once it is open, and firing is off while it is.
class WeaponRaccogli final : public Component {
 public:
  static void Describe(ComponentInfo<WeaponRaccogli>& info);

  /// The panel; hidden by Abbandona, shown again by its pick-up zone.
  Handle<GameObject> Pannello;
  /// The weapon can still be taken; false once taken or bought.
  bool RaccogliArma = true;
  /// Shows the offered weapon's picture.
  Handle<Image> Render;
  /// The offered weapon, 1-20; drawn (2-12) at start unless the panel is a shop stand's.
  int numeroArma = 2;
  /// The scene's game state, found at start.
  Handle<GameManager> Manager;
  /// Damage, speed and durability bars, 0-1 fills from the offered weapon.
  Handle<Image> Danno, Velocita, Resistenza;
  /// The scene's sound manager, found at start.
  Handle<SoundManager> SManager;
  /// The weapon comes from a chest or a locker, with wear drawn at start.
  bool ArmaDaBaule = false;
  /// Wear left, 0-100, that a chest weapon brings (drawn 30-69 at start).
  float ResistenzaQuantita = 0;
  /// Wear already taken off a chest weapon, 0-100: 100 minus ResistenzaQuantita.
  float usurazione = 100;
  /// The wear display; shown only for a chest weapon.
  Handle<GameObject> ResistenzaQuantitaObject;
  /// The chest weapon's wear bar (fill usurazione / 100).
  Handle<Image> Usura;
  /// The panel's animator; its "coin" look is switched off at start.
  Handle<Animator> Anim;
  /// The panel belongs to a shop stand: the weapon is bought, never given.
  bool Shoop = false;
  /// A shop weapon's price, in coins.
  int Costo = 0;
  /// The shop stand, removed once its weapon is bought or the shop is closed.
  Handle<GameObject> ShoopOBJ;
  /// Shows the price.
  Handle<Text> PrezzoTxt;
  /// Where the not-enough-coins text appears, as its child.
  Handle<GameObject> PointTestoNegativo;
  /// The player controller, found at start.
  Handle<PlayerMove> PlayerScript;
  /// A chest weapon's pick-up zone, moved onto the player at start.
  Handle<GameObject> ColliderPosition;
  /// The advert button (hidden at start) and the equip button (shown at start).
  Handle<GameObject> AdsButton, ButtonEquip;

  void Start() override;
  void Update() override;
  /// Removed while open (the arena's clean-up): firing and the arena's waves go on as after a
  /// close.
  void OnDestroy() override;

  /// Equip for free (the equip button, the advert rewards); never on a shop stand.
  void Raccogli();
  /// Buy for Costo coins (the stand's buy button); refused with a floating text when short.
  void Acquista();
  /// Hide the panel and allow firing; the offer stays.
  void Abbandona();
  /// Close the shop stand: it goes, with the arena's waves let go.
  void ShopDeactive();
  /// The 150-coin advert; there is no advert service in the game yet, so it does nothing.
  void Coin150();
  /// Second step of a hand-over: the weapon reaches the first slot and the panel goes.
  void PrimaArma();
  /// Hide the advert button and show the equip button.
  void RandomADS();
  /// The three bars from the offered weapon.
  void ArmaBenefict();

  /// Keeps the player's firing off through this frame and the next, whatever order the
  /// player's own step runs in (it lets firing back on as soon as its block time has run out).
  static void FermaSparo(PlayerMove& player);
  /// Whether the panel shows.
  bool Aperto() const;

 private:
  bool holdsArenaStop_ = false;  // a shop stand's hold on the arena's waves, until bought or closed
  bool wasOpen_ = false;         // open at the last frame: the press that opened it is not a tap
  bool actionBefore_ = false;    // the action pulse as the last frame saw it
};

}  // namespace hb
