#include "ui/MenuScript.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void MenuScript::Describe(ComponentInfo<MenuScript>& info) {
  info.field("levelPanelOpen", &MenuScript::levelPanelOpen)
      .op("SelectLevel", &MenuScript::SelectLevel);
}

void MenuScript::SelectLevel() {
  levelPanelOpen = true;
}

}  // namespace hb
