/*
 * Turns presses and releases into shots and actions on `PlayerMove`. The press handlers set
 * `down_` and `Attivo`, and `Update` fires while `Attivo` is set and the countdown has run out.
 * `Update` runs the countdown last, so a shot is judged by the result of its previous step.
 */
#include "controls/Action_Button.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void Action_Button::Describe(ComponentInfo<Action_Button>& info) {
  info.field("PlayerScript", &Action_Button::PlayerScript)
      .field("ButtonIM", &Action_Button::ButtonIM)
      .field("Attivo", &Action_Button::Attivo)
      .field("TAstoPress", &Action_Button::TAstoPress)
      .field("TimeTasto", &Action_Button::TimeTasto)
      .op("ButtonFireDown", &Action_Button::ButtonFireDown)
      .op("ButtonFireUP", &Action_Button::ButtonFireUP)
      .op("TastoP", &Action_Button::TastoP);
}

void Action_Button::Start() {
  if (!PlayerScript) PlayerScript = FindObjectOfType<PlayerMove>();
  if (!ButtonIM) ButtonIM = GetComponent<Button>();
  if (PlayerMove* p = PlayerScript.Get()) TimeTasto = p->TimeShoting;
}

bool Action_Button::Held() const {
  PlayerMove* p = PlayerScript.Get();
  return p && p->StopPlayer;
}

void Action_Button::ButtonFireDown() {
  down_ = true;
  if (!Held()) Attivo = true;
}

void Action_Button::ButtonFireUP() {
  down_ = false;
  // A release while the player is held only forgets the finger: no action is raised and the shot
  // timers stay as they are.
  if (Held()) return;
  Attivo = false;
  PlayerMove* p = PlayerScript.Get();
  if (!p) return;
  p->Azione = true;
  // Read before `TimeShoting` is overwritten below: with 0.3 s left there, the next press waits
  // 0.35 s.
  TimeTasto = p->TimeShoting + 0.05f;
  p->TimeShoting = 0.05f;
}

void Action_Button::TastoP() {
  TimeTasto -= Time::deltaTime();
  TAstoPress = TimeTasto <= 0;
  if (TimeTasto < 0) TimeTasto = 0;
}

void Action_Button::ShowForLayout(bool oneStick) {
  if (Button* b = ButtonIM.Get()) b->interactable = oneStick;
  // Hidden by its drawing, not its object, so this keeps running in the other layout.
  for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true))
    if (g->Enabled() != oneStick) g->SetEnabled(oneStick);
}

void Action_Button::Update() {
  PlayerMove* p = PlayerScript.Get();
  if (Held()) {
    Attivo = false;
    // Drops an action raised during the hold, so it does not take effect afterwards. The early
    // return also pauses the countdown.
    if (p) p->Azione = false;
    return;
  }
  if (down_) Attivo = true;
  if (Attivo && TAstoPress && p) p->Shoot();
  // A key pressed while the game stands still (a menu over it) is the menu's, not the game's.
  bool frozen = Engine::Current().clock().TimeScale() == 0;
  if (!frozen && Engine::Current().input().GetButtonDown("Space") && p) p->Azione = true;
  GameManager* gm = p ? p->Manager.Get() : nullptr;
  // Without a manager the one-stick layout is assumed.
  ShowForLayout(!gm || gm->SelectJoypad < 2);
  TastoP();
}

}  // namespace hb
