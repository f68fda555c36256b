#pragma once
#include <string>
#include <string_view>

namespace hb {

/// The templates that game code places by name (assets/templates/NAME.json).
struct TemplateNames {
  static constexpr std::string_view Blood = "Blood";               ///< an enemy's blood decal
  static constexpr std::string_view BloodPlayer = "blood_Player";  ///< the player's blood decal
  static constexpr std::string_view Coin = "Coin";                 ///< a coin an enemy drops
  static constexpr std::string_view CoinReward = "CoinReward";     ///< a coin a target leaves
  static constexpr std::string_view Cuore = "Cuore";               ///< a heart to pick up
  static constexpr std::string_view Drone = "Drone";               ///< the companion drone
  static constexpr std::string_view EndLevel = "menu/EndLevel";    ///< a floor's level-end screen
  static constexpr std::string_view EndLevelArena =
      "menu/EndLevel_Arena";  ///< an arena's end screen, leading to the next arena
  static constexpr std::string_view Emp = "EMP";  ///< the EMP blast set off from the HUD
  static constexpr std::string_view EnemyBullet = "EnemyBullet";        ///< a shooter's plain shot
  static constexpr std::string_view EnemyBulletL = "EnemyBulletL";      ///< a robot's laser shot
  static constexpr std::string_view ExplosionGreen = "ExplosionGreen";  ///< a turret's death blast
  static constexpr std::string_view ExplosionMirino =
      "Explosion_Mirino";                           ///< the crosshair's blast
  static constexpr std::string_view Fade = "Fade";  ///< the fade to black of a respawn or teleport
  static constexpr std::string_view ExplosionSA =
      "ExplosionSA";  ///< the blast of a secret room's wall
  static constexpr std::string_view LoadingBar = "LoadingBar";  ///< the loading screen
  static constexpr std::string_view MenuPausa = "MenuPausa";    ///< the pause menu
  static constexpr std::string_view BossSkin =
      "menu/BossSkin";  ///< the boss-skin explorer's preview in the main menu's character list
  static constexpr std::string_view Messaggio = "Messaggio";  ///< a message popup
  static constexpr std::string_view Part = "Part";            ///< the puff of a pickup that goes
  static constexpr std::string_view PressGame = "PressGame";  ///< a terminal's timing game
  static constexpr std::string_view RiconpensaWeaponBaule =
      "RiconpensaWeaponBaule";  ///< the weapon offer a chest or locker gives, with random wear
  static constexpr std::string_view TestoNegativo =
      "TestoNegativo";  ///< the floating "not enough coins" text of a refused purchase
  static constexpr std::string_view RazzoNemico = "RazzoNemico";      ///< an enemy rocket
  static constexpr std::string_view ScudoDeath = "ScudoDeath";        ///< the shield's end
  static constexpr std::string_view SpecialWeapon = "SpecialWeapon";  ///< the special-weapon panel
  static constexpr std::string_view WeaponRandom =
      "WeaponRandom";  ///< a random weapon a crosshair's blast leaves
  static constexpr std::string_view SelectJoypad =
      "menu/SelectJoypad";  ///< the control layout choice
  static constexpr std::string_view AchievementNotice =
      "ui/AchievementNotice";  ///< the notice of an unlocked achievement
  static constexpr std::string_view Leaderboard = "ui/Leaderboard";  ///< the local leaderboard
  // Zones that maps place, named here for the tests that place them by hand.
  static constexpr std::string_view ColliderCamera =
      "camera/ColliderCamera";  ///< a zone that cuts the camera to an object of the floor
  static constexpr std::string_view FollowCameraZombieIntro =
      "camera/FollowCameraZombieIntro";  ///< the first zombie's reveal
  static constexpr std::string_view DialogueZone =
      "story/DialogueZone";  ///< a zone where the player thinks aloud once
  static constexpr std::string_view DoctorZone =
      "story/DoctorZone";  ///< a zone that calls the doctor over
  static constexpr std::string_view EmployeeWoman =
      "story/EmployeeWoman";  ///< the frightened lab technician of floor 3
  static constexpr std::string_view EmployeeMan = "story/EmployeeMan";  ///< the gardener of floor 7
  static constexpr std::string_view SecretWall =
      "story/SecretWall";  ///< a cracked wall hiding a secret room
  static constexpr std::string_view SecretAreaZone =
      "story/SecretAreaZone";                             ///< the zone inside a secret room
  static constexpr std::string_view Ship = "story/Ship";  ///< the escape ship
  static constexpr std::string_view TeleportPad =
      "story/TeleportPad";  ///< a pad that beams the player
  // The one-time hints and the credits.
  static constexpr std::string_view TutoMap =
      "TutoMap";  ///< the map tutorial, placed the first time the map closes
  static constexpr std::string_view ZoneHint =
      "tutorial/ZoneHint";  ///< a zone whose hint shows the first time the player walks in
  static constexpr std::string_view WeaponFinger =
      "tutorial/WeaponFinger";  ///< the fingers that teach the weapon switch
  static constexpr std::string_view MapFinger =
      "tutorial/MapFinger";  ///< the finger that points at the map button
  static constexpr std::string_view Credits = "menu/Credits";  ///< the main menu's credits
  static constexpr std::string_view TitoliDiCoda =
      "story/TitoliDiCoda";  ///< the end titles the escape ship rolls
  // The giant zombie.
  static constexpr std::string_view BulletE10 = "Bullet/E10";  ///< the giant zombie's heavy shot
  static constexpr std::string_view BigZombie = "BigZombie";   ///< the giant zombie itself
  static constexpr std::string_view TeleportBigZombie =
      "TeleportBig_Zombie";  ///< the first arena's finale: the beam that brings the giant in
  // The shops.
  static constexpr std::string_view WeaponStore = "WeaponStore";    ///< the gun shop's screen
  static constexpr std::string_view PowerUpStore = "PowerUpStore";  ///< the power-up shop's screen
  static constexpr std::string_view GunShopTerminal =
      "shops/GunShopTerminal";  ///< a terminal that opens the gun shop
  static constexpr std::string_view PowerUpTerminal =
      "shops/PowerUpTerminal";  ///< a terminal that opens the power-up shop
  // Chests, lockers and the rewards they hand out.
  static constexpr std::string_view Chest = "pickups/Chest";    ///< a chest in a floor or arena
  static constexpr std::string_view Locker = "pickups/Locker";  ///< a locker in a floor or arena
  static constexpr std::string_view RicompensaCoin = "RicompensaCoin";  ///< a reward of coins
  static constexpr std::string_view Ricompensa = "Ricompensa";  ///< a reward of one health point
  static constexpr std::string_view RicompensaRechargeLife =
      "RicompensaRechargeLife";  ///< a reward of a tenth of a heart container
  static constexpr std::string_view RicompensaRechargeDrone =
      "RicompensaRechargeDrone";  ///< a reward of a full drone battery
  static constexpr std::string_view RicompensaRicarica =
      "RicompensaRicarica";  ///< a reward that makes the weapon in hand whole
  static constexpr std::string_view RicompensaScudo =
      "RicompensaScudo";  ///< a reward of shield points, the game still until it is answered

  // The arena's waves, help panel and shop stand.
  static constexpr std::string_view AdsRicompensa =
      "ADS_Ricompensa";  ///< the help panel offered after a death in an arena
  static constexpr std::string_view Fadestart =
      "Fadestart";  ///< the flash over the screen when an arena's finale begins
  static constexpr std::string_view ArenaObjects1 =
      "Arena/_Arena_OggettiScena";  ///< the object set arena 1 places at each preparation
  static constexpr std::string_view ArenaObjects2 =
      "Arena/_Arena2_OggettiScena";  ///< arena 2's object set
  static constexpr std::string_view ArenaObjects3 =
      "Arena/_Arena3_OggettiScena";  ///< arena 3's object set
  static constexpr std::string_view ArenaObjects4 =
      "Arena/_Arena4_OggettiScena";  ///< arena 4's object set
  static constexpr std::string_view ArenaObjects5 =
      "Arena/_ArenaOggettiScena5";  ///< arena 5's object set
  static constexpr std::string_view TeleportBossTurret =
      "Arena/Teleport_Boss_Turret";  ///< arena 4's finale: the turret boss beamed in
  static constexpr std::string_view TeleportBossPig =
      "Arena/Teleportboss_Pig";  ///< arena 5's finale: the pig boss beamed in

  /// The player's projectile of a template number: "Bullet/N".
  static std::string PlayerShot(int n);
  // The companion drone.
  /// The drone's and allies' projectile of a template number: "Bullet/Drone/N".
  static std::string DroneShot(int n);
  /// An enemy shot "Bullet/E1" ... "Bullet/E6", drawn uniformly.
  static std::string RandomEnemyShotE();
  /// An enemy shot "Bullet/PL1" ... "Bullet/PL3", drawn uniformly.
  static std::string RandomEnemyShotPL();
};

}  // namespace hb
