/*
 * Keeps one index, SelezionaPlayer, in step with the store and with the previews in Player. Start
 * reads the stored index and shows its preview; the choice methods go through Choose, which stores
 * the new index, shows it and moves the menu on. Stepping with Space changes the index in memory
 * only.
 */
#include "ui/SelectCharacter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/StoreKeys.hpp"

namespace hb {

void SelectCharacter::Describe(ComponentInfo<SelectCharacter>& info) {
  info.field("Player", &SelectCharacter::Player)
      .field("SelezionaPlayer", &SelectCharacter::SelezionaPlayer)
      .field("Manager", &SelectCharacter::Manager)
      .op("Max", &SelectCharacter::Max)
      .op("BibBuble", &SelectCharacter::BibBuble)
      .op("Figo", &SelectCharacter::Figo)
      .op("Droid", &SelectCharacter::Droid)
      .op("Bear", &SelectCharacter::Bear)
      .op("BossSkin", &SelectCharacter::BossSkin)
      .op("ActivateWeapon", &SelectCharacter::ActivateWeapon);
}

void SelectCharacter::Start() {
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  SelezionaPlayer = StoreKeyTable(Engine::Current().store()).ReadInt(StoreKeys::SelezionaPlayer);
  ActivateWeapon(SelezionaPlayer);
}

void SelectCharacter::Update() {
  // With a keyboard, Space shows the current character and moves on to the next.
  if (!Engine::Current().input().GetKeyDown("Space") || Player.empty()) return;
  // Showing comes before stepping, so afterwards the index names the next preview, not the one on
  // screen: from 0, Space shows 0 and leaves 1.
  ActivateWeapon(SelezionaPlayer);
  SelezionaPlayer =
      SelezionaPlayer + 1 >= static_cast<int>(Player.size()) ? 0 : SelezionaPlayer + 1;
}

void SelectCharacter::ActivateWeapon(int index) {
  // Hiding all of them first means an index outside the list leaves no preview showing.
  for (Handle<GameObject>& h : Player)
    if (GameObject* o = h.Get()) o->SetActive(false);
  if (index >= 0 && index < static_cast<int>(Player.size()))
    if (GameObject* o = Player[static_cast<size_t>(index)].Get()) o->SetActive(true);
}

void SelectCharacter::Choose(int index) {
  SelezionaPlayer = index;
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::SelezionaPlayer, index);
  ActivateWeapon(index);
  if (GameManager* gm = Manager.Get()) gm->SelctLevelPannel();
}

}  // namespace hb
