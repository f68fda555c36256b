// Every English text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::English() {
  static const LanguageTexts texts{
      // Descri1: end-of-level, pause, weapon panels, gun shop, arena
      .EndLevelCoin = "COINS COLLECTED\t",
      .EndLevelEnemyConteggio = "ELIMINATED ENEMIES ",
      .EndLevelSkull = "NUMBER OF DEATHS ",
      .MenuPausaNotifica = "If you accept you will lose all unsaved progress",
      .SpecialWeapon = "You've Unlocked A Special Weapon From Now On You'll Find It In The Gun Shop",
      .MessaggioArma = "A GIFT FOR YOU",
      .Velocita = "Speed",
      .Danno = "Resistance",
      .Resistenza = "Damage",
      .Usura = "usury",
      .Abbandona = "LEAVE",
      .Equipaggia = "EQUIP",
      .ProssimaOndata = "Next Wave",
      .AiutoArena = "A GIFT FOR YOU! IT MAY HELP YOU",
      // DescrizioniUpShoop: the power-up shop
      .DescrizioneDrone = "A DRONE CAPABLE OF ATTACKING ENEMIES",
      .DescrizioneBatteria = "RESTORE DRONE BATTERY TO THE MAXIMUM",
      .DescrizioneCuore = "RESTORE A HEART'S ENERGY",
      .DescrizioneScudo = "A SHIELD THAT PROTECTS AGAINST ENEMY ATTACKS",
      .DescrizioneEMP = "AN EMP BOMB THAT BLOCKS TIME AND DESTROYS EVERYTHING IT HITS",
      .DescrizioneExtralife = "RECHARGE A PACK YOUR VITAL ENERGY AT THE MAXIMUM FILLING OF THE BAR YOU WILL HAVE AN EXTRA HEART",
      .DescrizioneRicarica = "RELOAD MODULE THE EQUIPPED WEAPON WILL BE LOADED TO THE MAXIMUM",
      // TutoMaps: the map hint
      .TutoMap = "IF YOU GET STUCK ANYWHERE IN THE GAME TAP THE MAP TO SEE WHERE YOU ARE",
      // MenuStart: main menu labels
      .SelezionaLivello = "SELECT LIVELLO",
      .MiraAssisitita = "Auto Aim",
      .SelezionaPlayer = "SELECT PLAYER",
      .VelocitaSubtitle = "Subtitle Speed",
      // Messages shown in the popup
      .HelthOff = "Life to the fullest",
      .DroneHaiGiaUnDrone = "You already own a drone",
      .DroneCarico = "The drone is loaded",
      .NoDroni = "You Don't Have a Drone to Load",
      .PotenziamentoGiaPresente = "Full Power-up Slot",
      .ScudoMax = "Shield to the fullest",
      .ArmaRicarica = "The weapon equipped is loaded",
      .MessaggioOrda = "Fight the Killer Horde!",
      .MesgProxOnda = "Get Ready For Next Wave",
      // TitoloMaps: the map button's floor title, floors 1 to 10
      .TitoloMappa = {
          "FLOOR 1 TRIAGE",
          "FLOOR 2 BASEMENT",
          "FLOOR 3 LABORATORY",
          "FLOOR 4 UNDERGROUND",
          "FLOOR 5 ROOM A",
          "FLOOR 6 HANGAR",
          "FLOOR 7 PASSAGE THROUGH THE GREENHOUSE",
          "FLOOR 8 THE GARDEN",
          "FLOOR 9 OVERLAND",
          "FLOOR 10 EXIT",
      },
      // the player's remarks when standing still, and on taking a weapon
      .IdleRemarks = {
          "Maybe I should go",
          "Being here I don't think I ever find the Boss",
          "I need to move",
          "Let's go",
          "Nothing can stop us",
      },
      .WeaponRemarks = {
          "Great",
          "I will make a massacre",
          "It really took",
          "with this we will go strong",
          "I can't lose",
      },
      // monologues of the first floor
      .StanzaInsanguinata = {
          "What happened here?",
          "There's blood everywhere...",
          "I'd better keep my eyes open",
      },
      .DonnaMorta = {
          "She didn't make it...",
          "Whoever did this is still around",
      },
      .DonnaMorta2 = {
          "Poor woman",
      },
      // the game services' own screens
      .AchievementUnlocked = "Achievement unlocked",
      .Leaderboard = "BEST SCORES",
      .LeaderboardEmpty = "No scores yet",
      .Close = "CLOSE",
      .Controls = "CONTROLS",
      // a terminal's timing game
      .PressGameTitle = "OVERRIDE THE LOCK",
      .PressGameHint = "Press when the cursor is on the white bar",
      .PressGameButton = "PRESS",
      .SaveGame = "SAVE GAME",
      .Loading = "LOADING",
      .NotEnoughCoins = "NOT ENOUGH COINS",
      // the level-end screen
      .EndLevelEarned = "COINS EARNED",
      .EndLevelPurse = "YOUR COINS",
      .EndLevelContinue = "CONTINUE",
      .EndLevelNextArena = "NEXT ARENA",
      .EndLevelRestart = "RESTART",
      .EndLevelBonus = "VIDEO BONUS",
      .Achievements = {{
          {"TrofeoPrimoImpatto", "First Contact"},
          {"TroveoPrimoOmicidio", "First Kill"},
          {"TrofeoAreAsegrete1", "Hidden Room"},
          {"TrofeoAreAsegrete2", "Secret Hunter"},
          {"TrofeoAreAsegrete3", "Master of Secrets"},
          {"TrofeoPianta", "Weed Killer"},
          {"TrofeoTentacolare", "Tentacles Cut"},
          {"TrofeoSlime", "Slime Buster"},
          {"TrofeoMegaBoss", "Robot Breaker"},
          {"TrofeoDoc1", "The Doctor"},
          {"TrofeoUnlimoIncontro", "Farewell, Doctor"},
          {"TrofeoDir1", "Survivor Found"},
          {"TrofeoDir2", "Second Survivor"},
          {"TrofeoZombi1", "Zombie Hunter I"},
          {"TrofeoZombi2", "Zombie Hunter II"},
          {"TrofeoZombi3", "Zombie Hunter III"},
          {"TrofeoZombi4", "Zombie Hunter IV"},
          {"TrofeoBombe1", "Bomb Buyer"},
          {"TrofeoBombe2", "Bomb Hoarder"},
          {"TrofeoArmi0", "First Weapon"},
          {"TrofeoArmi1", "Gun Collector I"},
          {"TrofeoArmi2", "Gun Collector II"},
          {"TrofeoArmi3", "Gun Collector III"},
          {"TrofeoArmi4", "Gun Collector IV"},
          {"TrofeOrda1", "Horde Breaker"},
          {"TrofeOrda2", "Horde Slayer"},
          {"TrofeInvincibile", "Invincible"},
          {"TrofeFine", "The End"},
          {"TrofeContinua", "To Be Continued"},
          {"TrofeCam", "Caught on Camera"},
      }},
  };
  return texts;
}
// clang-format on

}  // namespace hb
