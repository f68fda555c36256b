/*
 * Shows the panel where the player picks a control layout. Start stops the clock and ties the
 * three buttons to Tipo1, Tipo2 and Exit. A choice goes to the MenuScript when there is one,
 * otherwise straight to the GameManager. Each of the three then destroys the panel, and OnDestroy
 * puts the clock back, so no button handler has to do it.
 */
#include "ui/Menu_SelectJoypadJoypad.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Button.hpp"
#include "game/GameManager.hpp"
#include "ui/MenuScript.hpp"

namespace hb {

void Menu_SelectJoypadJoypad::Describe(ComponentInfo<Menu_SelectJoypadJoypad>& info) {
  info.field("JoypadTipo1", &Menu_SelectJoypadJoypad::JoypadTipo1)
      .field("JoypadTipo2", &Menu_SelectJoypadJoypad::JoypadTipo2)
      .field("ExitB", &Menu_SelectJoypadJoypad::ExitB)
      .field("ScriptMenu", &Menu_SelectJoypadJoypad::ScriptMenu)
      .op("Tipo1", &Menu_SelectJoypadJoypad::Tipo1)
      .op("Tipo2", &Menu_SelectJoypadJoypad::Tipo2)
      .op("Exit", &Menu_SelectJoypadJoypad::Exit);
}

void Menu_SelectJoypadJoypad::Start() {
  if (!ScriptMenu) ScriptMenu = FindObjectOfType<MenuScript>();
  // Nothing moves or hurts while the player chooses; the panel's own animation runs on real
  // time.
  if (!paused_) {
    Clock& clock = Engine::Current().clock();
    // Read before the scale is set to 0, so OnDestroy can restore what was running: 0.5 comes back
    // as 0.5, not 1. The paused_ check keeps a repeated Start from recording its own 0 as the
    // earlier scale.
    timeScale_ = clock.TimeScale();
    clock.SetTimeScale(0);
    paused_ = true;
  }
  // The listeners hold a handle instead of a raw pointer, so a click that arrives once the panel
  // is gone finds null and does nothing.
  Handle<Menu_SelectJoypadJoypad> self = this;
  auto bind = [&](Handle<Button>& b, void (*fn)(Menu_SelectJoypadJoypad&)) {
    if (Button* button = b.Get())
      button->onClick.AddListener([self, fn] {
        if (Menu_SelectJoypadJoypad* p = self.Get()) fn(*p);
      });
  };
  bind(JoypadTipo1, [](Menu_SelectJoypadJoypad& p) { p.Tipo1(); });
  bind(JoypadTipo2, [](Menu_SelectJoypadJoypad& p) { p.Tipo2(); });
  bind(ExitB, [](Menu_SelectJoypadJoypad& p) { p.Exit(); });
}

void Menu_SelectJoypadJoypad::OnDestroy() {
  if (paused_ && Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(timeScale_);
  paused_ = false;
}

namespace {
/// Outside the main menu (a level asking on its first start) the choice is stored directly.
void StoreLayout(Component& from, int layout) {
  // Without a GameManager nothing is stored. The layout is set first because the save call takes
  // no argument.
  if (GameManager* gm = from.FindObjectOfType<GameManager>()) {
    gm->SelectJoypad = layout;
    gm->SalvaJoypadMode();
  }
}
}  // namespace

void Menu_SelectJoypadJoypad::Tipo1() {
  if (MenuScript* m = ScriptMenu.Get())
    m->SelectJ1();
  else
    StoreLayout(*this, 1);
  Destroy(&gameObject());
}

void Menu_SelectJoypadJoypad::Tipo2() {
  if (MenuScript* m = ScriptMenu.Get())
    m->SelectJ2();
  else
    StoreLayout(*this, 2);
  Destroy(&gameObject());
}

// Leaves without choosing: no layout is stored here, and only a MenuScript, if present, is told.
void Menu_SelectJoypadJoypad::Exit() {
  if (MenuScript* m = ScriptMenu.Get()) m->selectJoypadExit();
  Destroy(&gameObject());
}

}  // namespace hb
