#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class UI_script;

/// The finger hints, each shown once per installation. The map finger (`TutoWeapon` false)
/// holds the game still and points at the map button until it is pressed, which opens the map
/// (store "TutoDitoMappa" remembers it). The weapon finger (`TutoWeapon` true) waits, a whole
/// floor if need be, for the player to carry a second weapon, then points at his weapon; that
/// press opens the weapon switch with the game still, and the second finger's press switches to
/// the other weapon and lets the game go on (store "intSaveTutoWeapon"). While a finger holds
/// the game still, Space, Enter or a controller's A presses it.
class Dito_Tutorial : public Component {
 public:
  static void Describe(ComponentInfo<Dito_Tutorial>& info);

  Handle<GameObject> Map;    ///< the map's holder: its `MapEnabled` opens the map; none skips it
  Handle<UI_script> Ui;      ///< the HUD; the scene's when left empty
  Handle<GameObject> Dito1;  ///< the first finger (the weapon, or the map button)
  Handle<GameObject> Dito2;  ///< the second weapon finger (the other weapon)
  bool TutoWeapon = false;   ///< the weapon hint, not the map hint
  Handle<GameManager> Manager;
  bool Disattive = true;  ///< the first weapon finger has not been shown yet

  void Start() override;
  void Update() override;
  /// The map finger: the game goes on and the map opens.
  void Press();
  /// The first weapon finger: the weapon switch opens with the game still.
  void PressWeapon();
  /// The second weapon finger: the other weapon, and the game goes on.
  void PressWeapon2();
  /// One of its fingers is up, waiting for the player.
  bool FingerShown() const;

 private:
  void UnscaledWeaponButton();
  bool done_ = false;
};

}  // namespace hb
