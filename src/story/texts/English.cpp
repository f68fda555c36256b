// Every English text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::English() {
  // Built once, on the first call, and shared by later ones. Designated initializers must follow
  // the order in which LanguageTexts declares its fields, so a new text goes at its declared
  // place, not simply at the end; a field left out takes its default. Trailing tabs and spaces, as
  // in EndLevelCoin, are part of the text. TitoloMappa is indexed from 0, so "FLOOR 6 HANGAR" is
  // element 5. Dottore2 is one flat list of 11 lines whose groups of 4, 2, 3 and 2 begin at 0, 4,
  // 6 and 9, so adding a line shifts the later groups.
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
          .Dottore1 = {
              "Don't shoot! I'm not one of them!",
              "Easy. I'm not here to hurt you",
              "Forgive me... I took you for one of those things",
              "And now my scream has brought them here",
              "Let them come",
              "You're not from the station. Who are you?",
              "A scout. My team picked up your distress signal",
              "I'm here to find out what happened",
              "Only one of you?",
              "One is enough",
              "I'm the station's doctor. Perhaps the last one still human",
              "Then tell me. What did this?",
              "Not what. Who. The Director",
              "The Boss of this place?",
              "He gave this station his whole life",
              "Here on planet ZERO he found a strange material",
              "It makes living tissue grow. And come back",
              "Come back?",
              "Wounds close. Dead cells wake. Nothing stays dead",
              "So those things out there...",
              "They were my colleagues. My patients",
              "The board wanted to shut his project down",
              "He wouldn't have it. He set off a bomb in the lab",
              "The blast spread the material through the station",
              "The staff turned. The greenhouse plants grew into monsters",
              "And you? How did you make it?",
              "I was down here in the sewers when it went off",
              "I've been hiding in the dark ever since",
              "Where's the Director now?",
              "Up near the exit, I think. His droids still obey him",
              "He'll send them after you. He wants no witnesses",
              "Then that's where I'm going",
              "Take me with you. I know every corridor, and I can still shoot",
              "Stay close, doc. Nothing can stop us",
          },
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
          .DottoreLV5 = {
              "That scream... is someone still alive up here?",
              "No. What's left of them still screams, sometimes",
              "The material keeps the body going. Not the mind",
              "Charming",
              "This is Room A. The heart of the Director's project",
              "Only he and his team could open these doors",
              "And the droids that keep shooting at me?",
              "His. He watches us through them, I'm sure of it",
              "Good. Let him watch",
              "Past this floor is the hangar. It's flooded",
              "The specimen they kept in its tanks has grown. A lot",
              "The octopus. I've been warned",
              "In that water I'd only slow you down",
              "I'll take the service ducts. We'll meet again in the garden",
          },
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {
              "There you are. I was starting to fear the worst",
              "The octopus won't bother anyone now",
              "The ducts were quiet. The garden is another story",
              "The dead come through here in hordes",
              "Let them. I'm just warming up",
              "Wait... listen",
              "What the hell was that?",
              "The giant plant, deeper in the garden. It's waking up",
              "The material fed its roots. It hasn't stopped growing since",
              "The man in the greenhouse warned me about it",
              "Then heed him. It stands between us and the way up",
              "Then I'll do some gardening",
          },
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {
              "This door leads to the inner garden",
              "So that's where it's hiding",
              "Keep clear of the roots. I'll cover you",
          },
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  // Returning a reference is sound because the object is static and lives until the program ends.
  // Pointers to its fields, such as those TranslatedLabel::Find gives out, therefore stay valid
  // between calls; with an ordinary local object they would dangle as soon as this function
  // returned. The object is const, so all callers read the same unchanging words.
  return texts;
}
// clang-format on

}  // namespace hb
