/*
 * Fills the engine's global component registry with the game's classes, each under a text name and
 * some with a number that sets how early they run. The engine's own types go in first, then the
 * game's, loosely grouped by area. Lower numbers run earlier: the state holder at -10000 and the
 * language at -9000 come before the desktop input at -200, the sticks at -100 and the buttons at
 * -90. The remaining entries give no number and take the registry's default.
 */
#include "game/GameComponents.hpp"

#include "arena/Ads_Ric_Anim.hpp"
#include "arena/Aiuto_Arena.hpp"
#include "arena/AnimatorCoinRicompensa.hpp"
#include "arena/ArenaScript.hpp"
#include "arena/Armadietto.hpp"
#include "arena/Baule.hpp"
#include "arena/Baule_Ricompensa_Script.hpp"
#include "arena/PoinShoop_Arena.hpp"
#include "arena/RandomizzaOggettiArena.hpp"
#include "arena/RotateRicompensaBackground.hpp"
#include "audio/SoundManager.hpp"
#include "bosses/FinalBoss_Player.hpp"
#include "bosses/Final_Boss.hpp"
#include "bosses/MirinoExplosionScript.hpp"
#include "bosses/Mirino_Script.hpp"
#include "bosses/New_BigZomby.hpp"
#include "bosses/Turret_Boss.hpp"
#include "camera/CameraShake.hpp"
#include "camera/ColliderCamera.hpp"
#include "camera/FollowCameraZombieIntro.hpp"
#include "controls/ActionButton_Joystick.hpp"
#include "controls/Action_Button.hpp"
#include "controls/DesktopControls.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "controls/Joystick.hpp"
#include "controls/JoystickDestro.hpp"
#include "effects/Blood.hpp"
#include "effects/SimpleFlash.hpp"
#include "enemies/Ai_Zombie.hpp"
#include "enemies/AnimationDestroy.hpp"
#include "enemies/AnimationDext.hpp"
#include "enemies/ColliderVideocamera.hpp"
#include "enemies/DestroyDaAnimazione.hpp"
#include "enemies/DexScript.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBulletScript.hpp"
#include "enemies/EnemyPointShoot.hpp"
#include "enemies/Enemy_Ai_WitchPath.hpp"
#include "enemies/HazardCycle.hpp"
#include "enemies/HazardPatrol.hpp"
#include "enemies/NavMeshPat.hpp"
#include "enemies/PointShootRazzo.hpp"
#include "enemies/RandomRadius.hpp"
#include "enemies/RobotAnimationScript.hpp"
#include "enemies/ShotingBewiure.hpp"
#include "enemies/SpawnEnemy.hpp"
#include "enemies/Teleport.hpp"
#include "enemies/TrainingTarget.hpp"
#include "enemies/TurretScript.hpp"
#include "enemies/VideoCameraScript.hpp"
#include "enemies/ZomieEatCollider.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "game/Caricamento.hpp"
#include "game/CeckPointScript.hpp"
#include "game/EndLevelRaddoppiaText.hpp"
#include "game/EndLevelScript.hpp"
#include "game/GameManager.hpp"
#include "game/LevelExit.hpp"
#include "game/LevelStar.hpp"
#include "game/LoadingBar.hpp"
#include "game/SavedCollider.hpp"
#include "game/SavedSystem.hpp"
#include "pickups/ArmaAbbandonata.hpp"
#include "pickups/Coin.hpp"
#include "pickups/EmpPickup.hpp"
#include "pickups/ExtraLifeScript.hpp"
#include "pickups/Health_Recharge.hpp"
#include "pickups/Inventary_Oggetto.hpp"
#include "pickups/Invetario.hpp"
#include "pickups/Magnetizatore.hpp"
#include "pickups/MagnetizatorePannel.hpp"
#include "pickups/RaccogliDrone.hpp"
#include "pickups/RipristinoVita.hpp"
#include "pickups/ShieldGift.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "pickups/WeaponTrigger.hpp"
#include "player/AnimationEvents.hpp"
#include "player/DroneScript.hpp"
#include "player/PlayerMove.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "services/PlayGameService.hpp"
#include "story/AttivaTutorial.hpp"
#include "story/ColliderDialogo_AltriSoggetti.hpp"
#include "story/CreditiScript.hpp"
#include "story/Dialogo_Collider.hpp"
#include "story/DialogueManager.hpp"
#include "story/Dipendente_Script.hpp"
#include "story/Dito.hpp"
#include "story/Dito_Tutorial.hpp"
#include "story/Door.hpp"
#include "story/IntroDialogue.hpp"
#include "story/Intro_Script.hpp"
#include "story/Introsound.hpp"
#include "story/Localization_System.hpp"
#include "story/MessaggioScript.hpp"
#include "story/PlayerDialogue.hpp"
#include "story/PressGame.hpp"
#include "story/PressGameDoor.hpp"
#include "story/SecretAreaMessage.hpp"
#include "story/SecretAreaScript.hpp"
#include "story/ShipAnimationEvent.hpp"
#include "story/SubtitleStyle.hpp"
#include "story/TeleportPlayer.hpp"
#include "story/Terminalescript.hpp"
#include "story/TitoliDiCodaScript.hpp"
#include "story/TraduzioneGunShop.hpp"
#include "story/TranslatedLabel.hpp"
#include "story/TutorialScript.hpp"
#include "ui/AchievementNotice.hpp"
#include "ui/DesktopOptions.hpp"
#include "ui/FirstLayoutChoice.hpp"
#include "ui/GunShoop.hpp"
#include "ui/GunShoopPannel.hpp"
#include "ui/LeaderboardPanel.hpp"
#include "ui/MenuScript.hpp"
#include "ui/Menu_Pause_Script.hpp"
#include "ui/Menu_SelectJoypadJoypad.hpp"
#include "ui/ObjectivePosition.hpp"
#include "ui/PauseShortcut.hpp"
#include "ui/PowerUpDescrizioneScript.hpp"
#include "ui/PowerUpShoopScript.hpp"
#include "ui/SelectCharacter.hpp"
#include "ui/SelectJoypadAnimatoreEvent.hpp"
#include "ui/ShoopTestoNegativo.hpp"
#include "ui/ShopNavigator.hpp"
#include "ui/TextSheet.hpp"
#include "ui/UI_script.hpp"
#include "weapons/BombScript.hpp"
#include "weapons/Bullet2.hpp"
#include "weapons/BulletDrone.hpp"
#include "weapons/BulletScript.hpp"
#include "weapons/ColliderAutomira.hpp"

namespace hb {

// One flat list with no branches and no flag for a finished run, so a second call goes through
// every line again. That a repeated name does no harm rests on the registry's Add and on
// RegisterEngineComponents, not on a check made here.
void RegisterGameComponents() {
  // The engine keeps its own list behind this call, so a component defined by the engine belongs
  // there and the game's classes belong below.
  RegisterEngineComponents();
  // A reference, not a copy: the Add calls below must land in the one registry that Global()
  // returns. A new component needs two edits in this file, its header above and a line here with
  // its type, its name and, where order matters, its number.
  auto& r = ComponentRegistry::Global();
  // The game state holder reads the store before anything else wakes, and runs first in
  // every step after that.
  r.Add<GameManager>("GameManager", -10000);
  // With no number of its own it wakes after GameManager, so the stored hearts and weapons are
  // already loaded by then. GameManager looks for it by type in Start, not in Awake.
  r.Add<PlayerMove>("PlayerMove");
  // GameManager searches for this one in Start and again before a report while it holds none, so a
  // scene can do without it.
  r.Add<PlayGameService>("PlayGameService");
  r.Add<SoundManager>("SoundManager");
  // GameManager's Load sets the fill of this HUD's Line image during its own Awake, which comes
  // before this component's. Line therefore has to be set from data: if it were assigned in
  // UI_script's Awake, it would still be empty when Load looks at it.
  r.Add<UI_script>("UI_script");
  r.Add<Aiuto_Arena>("Aiuto_Arena");
  // Its turn comes after Localization_System at -9000 although its line stands above that one: the
  // number decides here, not the place in the list.
  r.Add<DialogueManager>("DialogueManager");
  // The device's language is chosen before the dialogue manager fills its texts.
  r.Add<Localization_System>("Localization_System", -9000);
  r.Add<PlayerDialogue>("PlayerDialogue");
  r.Add<TraduzioneGunShop>("TraduzioneGunShop");
  r.Add<MessaggioScript>("MessaggioScript");
  r.Add<IntroDialogue>("IntroDialogue");
  r.Add<Introsound>("Introsound");
  r.Add<Intro_Script>("Intro_Script");
  r.Add<TranslatedLabel>("TranslatedLabel");
  r.Add<AchievementNotice>("AchievementNotice");
  r.Add<LeaderboardPanel>("LeaderboardPanel");
  r.Add<TextSheet>("TextSheet");
  r.Add<SavedSystem>("SavedSystem");
  r.Add<LoadingBar>("LoadingBar");
  r.Add<LevelExit>("LevelExit");
  // Its star tests read the counts held by GameManager, whose step in each frame is already done
  // when this screen's turn comes.
  r.Add<EndLevelScript>("EndLevelScript");
  r.Add<EndLevelRaddoppiaText>("EndLevelRaddoppiaText");
  r.Add<LevelStar>("LevelStar");
  // The level-end screen pays its advert bonus through this component, so the bonus depends on
  // both being registered.
  r.Add<AnimatorCoinRicompensa>("AnimatorCoinRicompensa");
  r.Add<Caricamento>("Caricamento");
  r.Add<CeckPointScript>("CeckPointScript");
  r.Add<SavedCollider>("SavedCollider");
  r.Add<MenuScript>("MenuScript");
  r.Add<SimpleFlash>("SimpleFlash");
  // The double "i" is in the class name and in the string alike. The compiler checks the type but
  // not the text, so renaming the class leaves the registered name as it was, and whatever looks
  // it up by name depends on that spelling.
  r.Add<ScudoAniimationEvent>("ScudoAniimationEvent");
  r.Add<AnimationEvents>("AnimationEvents");
  r.Add<AnimationDext>("AnimationDext");
  r.Add<Ai_Zombie>("Ai_Zombie");
  r.Add<Enemy_Ai_WitchPath>("Enemy_Ai_WitchPath");
  r.Add<ZomieEatCollider>("ZomieEatCollider");
  r.Add<EnemyAI>("EnemyAI");
  r.Add<NavMeshPat>("NavMeshPat");
  r.Add<RobotAnimationScript>("RobotAnimationScript");
  r.Add<AnimationDestroy>("AnimationDestroy");
  r.Add<DexScript>("DexScript");
  r.Add<DestroyDaAnimazione>("DestroyDaAnimazione");
  r.Add<Blood>("Blood");
  r.Add<ShieldGift>("ShieldGift");
  r.Add<CameraShake>("CameraShake");
  r.Add<ColliderCamera>("ColliderCamera");
  r.Add<FollowCameraZombieIntro>("FollowCameraZombieIntro");
  // Desktop devices feed the on-screen controls before these record what the player reads.
  r.Add<DesktopControls>("DesktopControls", -200);
  // All four sticks share -100, which puts them after DesktopControls at -200 and before the
  // buttons at -90. A stick moved below -200 would record its state before the desktop devices had
  // fed it, and so would be one step late.
  r.Add<Joystick>("Joystick", -100);
  r.Add<FloatingJoystick>("FloatingJoystick", -100);
  r.Add<JoystickDestro>("JoystickDestro", -100);
  r.Add<Destro_FloatingJ>("Destro_FloatingJ", -100);
  // Both action buttons run after the four sticks: -90 is the later number. They still follow
  // DesktopControls, so a key or mouse press fed in at -200 is there for them in the same step.
  r.Add<Action_Button>("Action_Button", -90);
  r.Add<ActionButton_Joystick>("ActionButton_Joystick", -90);
  // From here to the end no entry gives a number, so the list states no order among these
  // components. If one of them must run before another, say so with a number, as the controls
  // above do.
  r.Add<Menu_SelectJoypadJoypad>("Menu_SelectJoypadJoypad");
  r.Add<FirstLayoutChoice>("FirstLayoutChoice");
  r.Add<SelectJoypadAnimatoreEvent>("SelectJoypadAnimatoreEvent");
  r.Add<Bullet2>("Bullet2");
  r.Add<Coin>("Coin");
  r.Add<EmpPickup>("EmpPickup");
  r.Add<ExtraLifeScript>("ExtraLifeScript");
  r.Add<Health_Recharge>("Health_Recharge");
  r.Add<RipristinoVita>("RipristinoVita");
  r.Add<Magnetizatore>("Magnetizatore");
  r.Add<MagnetizatorePannel>("MagnetizatorePannel");
  r.Add<Invetario>("Invetario");
  r.Add<Inventary_Oggetto>("Inventary_Oggetto");
  r.Add<WeaponTrigger>("WeaponTrigger");
  r.Add<WeaponRaccogli>("WeaponRaccogli");
  r.Add<ArmaAbbandonata>("ArmaAbbandonata");
  r.Add<ShoopTestoNegativo>("ShoopTestoNegativo");
  r.Add<ColliderAutomira>("ColliderAutomira");
  r.Add<Door>("Door");
  r.Add<Terminalescript>("Terminalescript");
  r.Add<PressGame>("PressGame");
  r.Add<PressGameDoor>("PressGameDoor");
  r.Add<ObjectivePosition>("ObjectivePosition");
  r.Add<TrainingTarget>("TrainingTarget");
  r.Add<FinalBoss_Player>("FinalBoss_Player");
  r.Add<HazardPatrol>("HazardPatrol");
  r.Add<HazardCycle>("HazardCycle");
  r.Add<BulletScript>("BulletScript");
  r.Add<BombScript>("BombScript");
  r.Add<PointShootRazzo>("PointShootRazzo");
  r.Add<Mirino_Script>("Mirino_Script");
  r.Add<MirinoExplosionScript>("MirinoExplosionScript");
  r.Add<Final_Boss>("Final_Boss");
  r.Add<Turret_Boss>("Turret_Boss");
  r.Add<EnemyBulletScript>("EnemyBulletScript");
  r.Add<EnemyPointShoot>("EnemyPointShoot");
  r.Add<ShotingBewiure>("ShotingBewiure");
  r.Add<TurretScript>("TurretScript");
  r.Add<VideoCameraScript>("VideoCameraScript");
  // Not to be confused with ColliderCamera above, which is another class from the camera folder. A
  // swapped type and string would still compile and would register one class under the other's
  // name.
  r.Add<ColliderVideocamera>("ColliderVideocamera");
  r.Add<SpawnEnemy>("SpawnEnemy");
  r.Add<Teleport>("Teleport");
  r.Add<RandomRadius>("RandomRadius");
  r.Add<Dialogo_Collider>("Dialogo_Collider");
  r.Add<ColliderDialogo_AltriSoggetti>("ColliderDialogo_AltriSoggetti");
  r.Add<Dipendente_Script>("Dipendente_Script");
  r.Add<SecretAreaMessage>("SecretAreaMessage");
  r.Add<SecretAreaScript>("SecretAreaScript");
  r.Add<ShipAnimationEvent>("ShipAnimationEvent");
  r.Add<TeleportPlayer>("TeleportPlayer");
  // the pause menu
  r.Add<Menu_Pause_Script>("Menu_Pause_Script");
  r.Add<PauseShortcut>("PauseShortcut");
  // Desktop settings: the speakers' labels follow the subtitle size and background.
  r.Add<SubtitleStyle>("SubtitleStyle");
  // The main menu.
  r.Add<SelectCharacter>("SelectCharacter");
  // The one-time hints and the credits.
  r.Add<TutorialScript>("TutorialScript");
  r.Add<AttivaTutorial>("AttivaTutorial");
  r.Add<Dito_Tutorial>("Dito_Tutorial");
  r.Add<Dito>("Dito");
  r.Add<CreditiScript>("CreditiScript");
  r.Add<TitoliDiCodaScript>("TitoliDiCodaScript");
  // The options' desktop page.
  r.Add<DesktopOptions>("DesktopOptions");
  // The giant zombie.
  r.Add<New_BigZomby>("New_BigZomby");
  // The shops.
  r.Add<GunShoop>("GunShoop");
  r.Add<GunShoopPannel>("GunShoopPannel");
  r.Add<PowerUpShoopScript>("PowerUpShoopScript");
  r.Add<PowerUpDescrizioneScript>("PowerUpDescrizioneScript");
  r.Add<ShopNavigator>("ShopNavigator");
  // The companion drone, its projectile and the drone found in a level.
  r.Add<DroneScript>("DroneScript");
  r.Add<BulletDrone>("BulletDrone");
  r.Add<RaccogliDrone>("RaccogliDrone");
  // Chests, lockers and their reward panels.
  r.Add<Baule>("Baule");
  r.Add<Armadietto>("Armadietto");
  r.Add<Baule_Ricompensa_Script>("Baule_Ricompensa_Script");
  r.Add<RotateRicompensaBackground>("RotateRicompensaBackground");
  // The arena's waves, its help panel and its shop stand.
  r.Add<ArenaScript>("ArenaScript");
  r.Add<Ads_Ric_Anim>("Ads_Ric_Anim");
  r.Add<PoinShoop_Arena>("PoinShoop_Arena");
  // Entries are grouped by area for the reader only. A new component can join the group it belongs
  // to, and any order it needs is stated by its number.
  r.Add<RandomizzaOggettiArena>("RandomizzaOggettiArena");
}

}  // namespace hb
