#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// The character select: which of the six explorers the player takes ("SelezionaPlayer" in
/// the store) and the preview of each. Choosing one goes on to the floor or arena list.
class SelectCharacter : public Component {
 public:
  static void Describe(ComponentInfo<SelectCharacter>& info);

  /// The preview of each character, in the order of the choices below.
  std::vector<Handle<GameObject>> Player;
  /// The chosen character: 0 Max, 1 BibBuble, 2 Figo, 3 Droid, 4 Bear, 5 the boss skin.
  int SelezionaPlayer = 0;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;

  void Max() { Choose(0); }
  void BibBuble() { Choose(1); }
  void Figo() { Choose(2); }
  void Droid() { Choose(3); }
  void Bear() { Choose(4); }
  void BossSkin() { Choose(5); }
  /// Shows the preview of character `index` alone.
  void ActivateWeapon(int index);

 private:
  void Choose(int index);
};

}  // namespace hb
