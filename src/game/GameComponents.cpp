#include "game/GameComponents.hpp"

#include "audio/SoundManager.hpp"
#include "bosses/FinalBoss_Player.hpp"
#include "camera/CameraShake.hpp"
#include "enemies/AnimationDext.hpp"
#include "enemies/DestroyDaAnimazione.hpp"
#include "enemies/HazardCycle.hpp"
#include "enemies/HazardPatrol.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"
#include "game/LoadingBar.hpp"
#include "game/SavedSystem.hpp"
#include "player/ActionButton_Joystick.hpp"
#include "player/Action_Button.hpp"
#include "player/AnimationEvents.hpp"
#include "player/Blood.hpp"
#include "player/Bullet2.hpp"
#include "player/DesktopControls.hpp"
#include "player/Destro_FloatingJ.hpp"
#include "player/FloatingJoystick.hpp"
#include "player/Joystick.hpp"
#include "player/JoystickDestro.hpp"
#include "player/PlayerMove.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "player/ShieldGift.hpp"
#include "player/SimpleFlash.hpp"
#include "services/PlayGameService.hpp"
#include "story/DialogueManager.hpp"
#include "ui/FirstLayoutChoice.hpp"
#include "ui/MenuScript.hpp"
#include "ui/Menu_SelectJoypadJoypad.hpp"
#include "ui/SelectJoypadAnimatoreEvent.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void RegisterGameComponents() {
  RegisterEngineComponents();
  auto& r = ComponentRegistry::Global();
  // The game state holder reads the store before anything else wakes, and runs first in
  // every step after that.
  r.Add<GameManager>("GameManager", -10000);
  r.Add<PlayerMove>("PlayerMove");
  r.Add<PlayGameService>("PlayGameService");
  r.Add<SoundManager>("SoundManager");
  r.Add<UI_script>("UI_script");
  r.Add<DialogueManager>("DialogueManager");
  r.Add<SavedSystem>("SavedSystem");
  r.Add<LoadingBar>("LoadingBar");
  r.Add<MenuScript>("MenuScript");
  r.Add<SimpleFlash>("SimpleFlash");
  r.Add<ScudoAniimationEvent>("ScudoAniimationEvent");
  r.Add<AnimationEvents>("AnimationEvents");
  r.Add<AnimationDext>("AnimationDext");
  r.Add<DestroyDaAnimazione>("DestroyDaAnimazione");
  r.Add<Blood>("Blood");
  r.Add<ShieldGift>("ShieldGift");
  r.Add<CameraShake>("CameraShake");
  // Desktop devices feed the on-screen controls before these record what the player reads.
  r.Add<DesktopControls>("DesktopControls", -200);
  r.Add<Joystick>("Joystick", -100);
  r.Add<FloatingJoystick>("FloatingJoystick", -100);
  r.Add<JoystickDestro>("JoystickDestro", -100);
  r.Add<Destro_FloatingJ>("Destro_FloatingJ", -100);
  r.Add<Action_Button>("Action_Button", -90);
  r.Add<ActionButton_Joystick>("ActionButton_Joystick", -90);
  r.Add<Menu_SelectJoypadJoypad>("Menu_SelectJoypadJoypad");
  r.Add<FirstLayoutChoice>("FirstLayoutChoice");
  r.Add<SelectJoypadAnimatoreEvent>("SelectJoypadAnimatoreEvent");
  r.Add<Bullet2>("Bullet2");
  r.Add<FinalBoss_Player>("FinalBoss_Player");
  r.Add<HazardPatrol>("HazardPatrol");
  r.Add<HazardCycle>("HazardCycle");
}

}  // namespace hb
