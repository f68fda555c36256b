#pragma once
#include <array>
#include <string_view>

#include "story/texts/StoryLines.hpp"

namespace hb {

/// Every word the game shows in one language. The dialogue manager copies these into its text
/// fields; the member names are the names of those fields. One file per language fills it in
/// (English.cpp, Italian.cpp, ...), so a translator reviews a language in one place. It holds
/// texts only (string views, arrays and pairs of them): the text lint reads it as one row.
struct LanguageTexts {
  /// The name an achievement shows in the unlock notice, by the name of its report.
  struct Achievement {
    std::string_view report, name;
  };

  // Filled by Descri1. The fields Danno and Resistenza hold each other's word ("Resistance" in
  // Danno, "Damage" in Resistenza): the gun-shop scenes pick the flag by the word they show.
  std::string_view EndLevelCoin, EndLevelEnemyConteggio, EndLevelSkull, MenuPausaNotifica,
      SpecialWeapon, MessaggioArma, Velocita, Danno, Resistenza, Usura, Abbandona, Equipaggia,
      ProssimaOndata, AiutoArena;
  // Filled by DescrizioniUpShoop.
  std::string_view DescrizioneDrone, DescrizioneBatteria, DescrizioneCuore, DescrizioneScudo,
      DescrizioneEMP, DescrizioneExtralife, DescrizioneRicarica;
  // Filled by TutoMaps.
  std::string_view TutoMap;
  // Filled by MenuStart.
  std::string_view SelezionaLivello, MiraAssisitita, SelezionaPlayer, VelocitaSubtitle;
  // Filled by the message setters just before the popup shows them.
  std::string_view HelthOff, DroneHaiGiaUnDrone, DroneCarico, NoDroni, PotenziamentoGiaPresente,
      ScudoMax, ArmaRicarica, MessaggioOrda, MesgProxOnda;
  /// Floor titles for floors 1 to 10.
  std::array<std::string_view, 10> TitoloMappa;
  /// What the player says after standing still a while.
  std::array<std::string_view, 5> IdleRemarks;
  // The screens of the local game services: the unlock notice and the leaderboard panel.
  std::string_view AchievementUnlocked, Leaderboard, LeaderboardEmpty, Close;
  /// The title of the control layout choice.
  std::string_view Controls;
  /// The title, the hint and the button of a terminal's timing game.
  std::string_view PressGameTitle, PressGameHint, PressGameButton;
  /// The save station's message, and the loading screen's title.
  std::string_view SaveGame, Loading;
  /// The floating text of a purchase refused for want of coins.
  std::string_view NotEnoughCoins;
  /// The notice on a floor that is still being built.
  std::string_view PlaceholderFloor;
  /// The level-end screen's own captions: the coins it earned, the purse, the continue,
  /// next-arena and restart buttons, and the advert bonus button.
  std::string_view EndLevelEarned, EndLevelPurse, EndLevelContinue, EndLevelNextArena,
      EndLevelRestart, EndLevelBonus;
  /// The intro's hint after a first tap on its skip button.
  std::string_view TestoSalta;
  // the pause menu
  /// The pause menu's title, its volume caption, its three choices, and the confirmation's
  /// title and answers (the confirmation's question is MenuPausaNotifica).
  std::string_view PausaTitolo, PausaVolume, PausaRiprendi, PausaRicomincia, PausaMenu,
      PausaConferma, PausaSi, PausaNo;
  // Controls and layout choice
  /// The names of the remappable actions: up, down, left, right, fire, action.
  std::array<std::string_view, 8> ComandiAzioni;
  /// The layout panel's two choices in words: one joystick with the fire button, two joysticks.
  std::string_view LayoutOneStick, LayoutTwoSticks;
  // the main menu
  /// The main menu's buttons and panel titles: play, arena, continue, options, credits, the
  /// option pages (language, audio, gameplay), the volume, the cassette, the arena list and the
  /// two control layouts.
  std::string_view MenuPlay, MenuArena, MenuContinue, MenuOptions, MenuCredits, MenuLanguage,
      MenuAudio, MenuGameplay, MenuVolume, MenuMusic, MenuSelectArena, MenuOneStick, MenuTwoSticks;
  // The credits and the tutorial hints.
  /// The credits' roles, the team that fills them, the heading over the parts the game is built
  /// with and the names of their licences, the last line, and the end titles' menu button.
  std::string_view CreditsDesign, CreditsProgramming, CreditsArt, CreditsSound, CreditsWriting,
      CreditsItalian, CreditsSpanish, CreditsFrench, CreditsGerman, CreditsTeam, CreditsBuiltWith,
      CreditsZlib, CreditsMit, CreditsLgpl, CreditsFonts, CreditsThanks, CreditsMenu;
  /// The one-time hints: the zone hint's panel and its button, the map finger's caption and the
  /// two weapon fingers' captions.
  std::string_view TutoZona, TutoOk, TutoDitoMappa, TutoDitoArma1, TutoDitoArma2;
  // the desktop options
  /// The options' desktop page: its title (also its button's), the captions of the window, the
  /// two volumes, the subtitles' size and background, the bindings' two columns and the reset.
  std::string_view DeskTitle, DeskFullscreen, DeskMusic, DeskEffects, DeskSubtitleSize,
      DeskSubtitleBackground, DeskKeys, DeskPad, DeskReset;
  /// A switch's two states, and the subtitle sizes small, normal, large.
  std::string_view DeskOn, DeskOff;
  std::array<std::string_view, 3> DeskSizes;
  /// The bindings list's messages: waiting for a key, refused (followed by the action that
  /// holds the key), a key that cannot be bound, the defaults back.
  std::string_view DeskPress, DeskTaken, DeskCannot, DeskResetDone;
  // the shops
  /// The titles of the gun shop and of the power-up shop.
  std::string_view ShopArmi, ShopPotenziamenti;
  // Chests and lockers
  /// The reward panel's take and leave buttons and its captions: coins, a heart back, a tenth
  /// of an extra heart, the drone's battery, the weapon made whole, shield energy.
  std::string_view ChestTake, ChestLeave, ChestCoins, ChestHeart, ChestExtraHeart, ChestDrone,
      ChestWeapon, ChestShield;
  std::array<Achievement, 30> Achievements;
  /// The lines of the story's sequences.
  StoryLines Story;
};

}  // namespace hb
