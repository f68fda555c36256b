#include "ui/UI_script.hpp"

#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void UI_script::Describe(ComponentInfo<UI_script>& info) {
  info.field("Fill", &UI_script::Fill)
      .field("Vita", &UI_script::Vita)
      .field("Player", &UI_script::Player)
      .field("ExtraVita", &UI_script::ExtraVita)
      .field("Manager", &UI_script::Manager)
      .field("NumberCoin", &UI_script::NumberCoin)
      .field("coinLevel", &UI_script::coinLevel)
      .field("Line", &UI_script::Line)
      .op("SavedCoin", &UI_script::SavedCoin)
      .op("SalvaExtraCounter", &UI_script::SalvaExtraCounter);
}

void UI_script::Awake() {
  NumberCoin = Engine::Current().store().GetInt("NumberCoin");
}

void UI_script::Start() {
  Manager = FindObjectOfType<GameManager>();
  Player = FindObjectOfType<PlayerMove>();
  if (GameManager* gm = Manager.Get()) gm->CoinLevel = coinLevel;
  // Every scene starts with a full drone battery.
  if (Image* line = Line.Get()) line->SetFillAmount(1.0f);
}

void UI_script::Update() {
  if (PlayerMove* p = Player.Get()) {
    Vita = p->Health;
    ExtraVita = p->VitaMassima;
  }
}

void UI_script::SavedCoin() {
  Engine::Current().store().SetInt("NumberCoin", NumberCoin);
}
void UI_script::SalvaExtraCounter() {
  Engine::Current().store().SetFloat("Fill", Fill);
}

}  // namespace hb
