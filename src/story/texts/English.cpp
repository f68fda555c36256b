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
      // the player's remarks when standing still
      .IdleRemarks = {
          "Maybe I should go",
          "Being here I don't think I ever find the Boss",
          "I need to move",
          "Let's go",
          "Nothing can stop us",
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
      // the notice on a floor still being built
      .PlaceholderFloor = "FLOOR UNDER CONSTRUCTION\nThe story goes on here in a later version",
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
      .Story = {
          // the intro: the narrator over the pictures
          .Intro = {
              "INTO A DYSTOPIC FUTURE",
              "A Space Station used as a laboratory for the search for extraterrestrial material has sent a distress signal",
              "intercepted by a special team engaged in the galaxy",
              "a scout was immediately sent to planet ZERO",
              "to try to understand the reason for the distress signal",
              "Unaware of what was hiding in that base",
              "At 5:08 the scout landed on planet ZERO",
          },
          // floor 1: the blood-stained room (player)
          .TestoStanzaInsanguinata = {
              "What happened here?",
              "There's blood everywhere...",
              "I'd better keep my eyes open",
          },
          // floor 1: the first zombie seen (player)
          .Zombi1 = {
              "...",
              "What the hell is that?",
              "That used to be a person... not anymore",
          },
          // the dead woman (player)
          .DonnaMortaT = {
              "She didn't make it...",
              "Whoever did this is still around",
          },
          // the dead woman, a later visit (player)
          .DonnaMortaT2 = {
              "Poor woman",
          },
          // a weapon taken with a remark (player), one drawn of five
          .ArmaText = {
              "Great",
              "I will make a massacre",
              "It really took",
              "with this we will go strong",
              "I can't lose",
          },
          // the slime boss appears (player)
          .Boss1 = {
              "Whoa!",
              "What is that slime?",
              "The manholes are sinking... no way out",
              "Fine. You or me, blob",
          },
          // the slime boss dead (player; French and German have none)
          .Boss1Dex = {
              "Is it dead?",
              "Nothing left but a puddle of goo",
              "Good",
              "What's that noise?",
              "The manholes are coming back up",
              "Time to get out of these sewers",
          },
          // the octopus boss appears (player)
          .OctoBossone = {
              "No...",
              "So that's the octopus she warned me about",
              "Look at the size of those tentacles",
              "Come on up. I'll make sushi out of you",
          },
          // the octopus boss defeated (player)
          .OctoEnd = {
              "Done",
              "Back to the deep with you",
              "She wasn't exaggerating about that thing",
              "Let's find a way out of this hangar",
          },
          // a horde beaten (player)
          .Orda = {
              "...",
              "Is that all of them?",
              "Good. Now for that key",
          },
          // a horde beaten on floor 8 (player)
          .OrdaLvl8 = {
              "...",
              "Even the garden is crawling with them",
              "That key had better be worth it",
          },
          // the second horde beaten on floor 8 (player)
          .OrdaLvl8_2 = {
              "They keep coming",
              "And I keep putting them down",
          },
          // a zone: time to gear up (player)
          .Equip = {
              "Hold on",
              "I'd better gear up",
              "Something tells me I'll need it",
          },
          // a zone: the greenhouse (player)
          .SerraD = {
              "So this is the greenhouse...",
              "These plants are huge",
              "Whatever leaked from the lab got in here too",
          },
          // the giant plant wakes (player)
          .Pianta = {
              "What the...",
              "It's moving!",
              "So that's the plant he was talking about",
              "Time for some weeding",
          },
          // the giant plant dead (player)
          .PiantaD = {
              "Weeding done",
              "Let's grab the key and go",
          },
          // the final boss met, in his robot (player, boss)
          .PrimoI = {
              "Finally I found you",
              "Ha Ha Ha",
              "You Stupid Oaf I will destroy you",
              "I will tear you apart...there's no escape",
              "Against my Robot",
              "You killed everyone",
              "You destroyed the lab",
              "and you tried in every way to stop me",
              "With those Droids you sent after me",
              "Enough now",
              "this is the end for you!",
              "Ha Ha Ha",
              "We'll see",
              "Now show me what you're made of!!",
          },
          // the final boss out of his robot (boss, player)
          .FinalBossEENd = {
              "No... my Robot!",
              "Come out. It's over",
              "Ha Ha Ha",
              "Over? You still understand nothing",
              "I've worked at this station my whole life",
              "digging through every rock of planet ZERO",
              "And deep down I found it: a material like no other",
              "It makes living tissue grow... and come back",
              "Come back... like the zombies out there",
              "Then the board wanted to shut my project down",
              "My life's work, thrown away by a room of cowards",
              "So I set off a bomb in the lab and spread it everywhere",
              "You turned the whole staff into monsters",
              "I made them eternal! They will never die again",
              "Even the plants in the greenhouse thrive now!",
              "You're insane",
              "Ha Ha Ha",
              "Insane? I am the only one who saw the future",
              "And the future leaves this station with me",
              "I'll stop you first",
              "if only you could!",
              "My ship is waiting. The galaxy comes next",
              "Goodbye, you Stupid Oaf",
          },
          // the final boss caught on foot (boss)
          .Ultimo = {
              "Still on my heels? How tiresome",
              "Too late! I leave you the station... and my creatures",
          },
          // the final boss escapes (player)
          .UltimoPlayer = {
              "No! He's getting away...",
              "This isn't over",
          },
          // the doctor met for the first time (doctor, player)
          .Dottore1 = {},
          // the doctor hurrying the player: variants of 4, 2, 3 and 2 lines
          .Dottore2 = {
              "We need to hurry",
              "Let's get out of here right now",
              "Hurry up",
              "I'm right behind you",
              "You're too slow",
              "We need to hurry",
              "We're out of time",
              "Let's run",
              "Let's destroy everything",
              "We need to move",
              "Let's make it quick",
          },
          // the doctor on floor 5 (doctor, player)
          .DottoreLV5 = {},
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {},
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {},
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  return texts;
}
// clang-format on

}  // namespace hb
