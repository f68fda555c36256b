#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class Animator;
class ArenaScript;
class Button;
class GameManager;
class Image;
class Text;
class UI_script;

/// The arena's help panel, offered after a death: a tip and two rewards, each unlocked by a
/// rewarded advert: one heart container more with full health, and a strong weapon drawn from
/// six. The reward pictures' animations hand them over (through `Ads_Ric_Anim`). With both
/// taken the panel leaves and a later death offers a new one; closed before, no other comes in
/// this visit. The game stands still behind it while it is open.
class Aiuto_Arena : public Component {
 public:
  static void Describe(ComponentInfo<Aiuto_Arena>& info);

  /// The panel's animator: bool "on" (shown) and "dex" (leaves).
  Handle<Animator> anim;
  /// Draw 0-5 of the weapon reward.
  int NumeroArma = 0;
  /// Shows the weapon reward's picture.
  Handle<Image> SpriteImage;
  /// The six weapon rewards' pictures, by NumeroArma.
  std::vector<const Sprite*> ArmaImg;
  Handle<GameManager> Manager;
  /// The heart and weapon advert buttons.
  Handle<Button> ButtonCuore, ButtonWeapon;
  /// Check marks shown once a reward was earned.
  Handle<GameObject> CuoreSpunta, WeaponSpunta;
  /// Rewards handed over so far, 0-2.
  int ExitInt = 0;
  Handle<UI_script> UI;
  /// The heart and weapon reward pictures; their animations hand the rewards over.
  Handle<GameObject> RicompensaC, RicompensaW;
  /// Seconds before the HUD's pointing finger goes, counted once the panel is closed.
  float DitoTimer = 5;
  /// The finger's countdown runs.
  bool AttivaTimer = false;
  Handle<ArenaScript> Arena;
  /// The tip.
  Handle<Text> ConsiglioText;
  /// A button hidden at start.
  Handle<GameObject> ButtonGeneratoreS;
  /// Alternative buttons; one drawn at start is shown.
  std::vector<Handle<GameObject>> ButtonR;
  /// Which of ButtonR is shown.
  int RandomButton = 0;

  void Start() override;
  void Update() override;

  /// Starts the weapon advert; watched to the end, SelectedWeapon.
  void WeaponADS();
  /// Starts the heart advert; watched to the end, CuoreSelect.
  void CuireADS();
  /// The weapon reward's picture shows (its animation hands it over); its button is spent.
  void SelectedWeapon();
  /// The heart reward's picture shows; its button is spent.
  void CuoreSelect();
  /// Hands the weapon over: it replaces the weapon in hand (reserve and wear stay).
  void WeaponP();
  /// Hands the heart over: one container more, full health 0.3 s later.
  void CuorP();
  /// The player's health becomes the heart containers.
  void helth1();
  /// Closes the panel (the game goes on); with both rewards taken it leaves for good.
  void Exit();
  /// Removes the panel 0.2 s later; the game goes on.
  void Destroy();
  /// Shows the panel (the HUD's prize button).
  void Attiva();
  /// Freezes the game behind the panel.
  void StopTime();
  /// Shows the HUD's prize button.
  void AttivaButtonP();
  /// Hides the HUD's prize button, freezes the game, hides both reward pictures.
  void DisattivaBPremio();

  /// The weapon number of reward draw n (0-5), 0 outside the table.
  static int RewardWeapon(int n);
  /// Heart containers the help gives at most.
  static constexpr int kMaxHearts = 10;

 private:
  void RequestAdvert(void (Aiuto_Arena::*reward)());
};

}  // namespace hb
