#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class CreditiScript;
class Animator;
class AudioSource;
class Button;
class DialogueManager;
class GameManager;
class Image;
class Localization_System;
class SavedSystem;
class Slider;
class SoundManager;
class Text;
class Transform;
struct Sprite;

/// The main menu: start (the first time through the control layout choice), the character,
/// floor and arena lists, the options (language, volume, control layout, aim assist, subtitle
/// speed), the cassette player with the game's music, and the credits. Each panel slides in and
/// out through its animator's "on"; each button plays a click.
class MenuScript : public Component {
 public:
  static void Describe(ComponentInfo<MenuScript>& info);

  /// The boss-skin character's preview, placed under posizioneSpawn on the first frame.
  TemplateRef BossSkinPreview{std::string(TemplateNames::BossSkin)};
  /// The boss-skin character's button, shown on the first frame.
  Handle<GameObject> BossSkinButton;
  Handle<GameObject> posizioneSpawn;
  /// The boss-skin preview has been placed.
  bool character = false;
  Handle<GameManager> Manager;
  Handle<SoundManager> SManager;
  Handle<SavedSystem> SSystem;
  /// The continue button, handed to the save keeper (it shows it while the slot holds a floor).
  Handle<Button> ContinueB;
  Handle<Button> StartB, OptionsB, BuyB, LanguageB, AudioB, GameplayB, ExitOpzioniB;
  Handle<Animator> AnimatorOpzioni, SottoPLingua, SottoPGameplay, SottoPSelectPlayer,
      SottoPSelectLevel, SottoPAudio;
  Handle<Button> ExitSelectPlayer, ExitSelectLevel, ExitButtonAll;
  /// 0 open, 1 close-all, 2 back, 3 layout chosen, 4 toggle and cassette.
  std::vector<AudioClip*> Clip;
  Handle<AudioSource> Sources;
  Handle<Button> joypadTipo1_menuopzioni, joypadTipo2_menuopzioni;
  Handle<Button> MiraAssistitaButton;
  /// 0 aim assist on, 1 off.
  std::vector<const Sprite*> ButtonOnOff;
  Handle<Image> ImagineBottone;
  /// Selection marks of the two-joystick and of the one-joystick layout.
  Handle<GameObject> ImmagineSelezionatoJoypad, imaggineselezionatoButton;
  /// The aim-assist option, offered with the one-joystick layout only.
  Handle<GameObject> MiraAssistitaGameobject;
  /// The names of the music tracks in the sound index: 0 the menu's, 1 the selection's, all of
  /// them the cassette's playlist. A name the index lacks is left out (the cassette skips it).
  std::vector<std::string> SoundTrackNames;
  /// The title the cassette shows for each name of SoundTrackNames.
  std::vector<std::string> SoundTrackTitles;
  /// The tracks found, in SoundTrackNames's order, and their titles. A track is read from its
  /// file when it is first played (null until then), so the menu opens without reading them all.
  std::vector<AudioClip*> SoundTrack;
  std::vector<std::string> Titoli;
  Handle<AudioSource> SoundTrackAudiosources;
  /// 1 while the gameplay options were opened from the options.
  int selectPlayer = 0;
  Handle<Button> CassettaB, ExitCassettaB, CassettaAvanti, CassettaIndietro;
  Handle<Animator> CassettaAnim;
  int CurrentTrack = 0;
  /// The tape winding on between two tracks.
  AudioClip* CassettaEffect = nullptr;
  /// The playing track's name.
  Handle<Text> Titolo;
  /// The master volume, 0-1.
  Handle<Slider> Volumeslider;
  float volumeValue = 1.0f;
  Handle<Text> SelezionaLivelloText, MiraassistitaTxt, SelezionaPlayerText, VelocitaSubTitle,
      NumeroVelocitasub;
  Handle<DialogueManager> DManager;
  /// The credits roll of the menu's scene, hidden until the credits button shows it.
  Handle<CreditiScript> Credit;
  /// The credits' close; hidden at start.
  Handle<GameObject> ExitCreditButton;
  Handle<Localization_System> Localized;
  /// 1 while the player is choosing an arena instead of a floor.
  int ArenaSelect = 0;
  Handle<Animator> ArenaSPannello;
  /// The arenas' buttons and their darkening, index 0 = arena 1: an arena whose scene the game
  /// does not have yet stays dark and cannot be pressed.
  std::vector<Handle<Button>> ArenaButtons;
  std::vector<Handle<GameObject>> ArenaOscurati;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartButton();
  void AlenaSelct();
  void SelectLevel();
  void Level1();
  void Level2() { Level(2); }
  void Level3() { Level(3); }
  void Level4() { Level(4); }
  void Level5() { Level(5); }
  void Level6() { Level(6); }
  void Level7() { Level(7); }
  void Level8() { Level(8); }
  void Level9() { Level(9); }
  void Level10() { Level(10); }
  void Arena1() { Arena(1); }
  void Arena2() { Arena(2); }
  void Arena3() { Arena(3); }
  void Arena4() { Arena(4); }
  void Arena5() { Arena(5); }
  void ExitSottopannelloPlayer();
  void OptionsButton();
  void OptionsButtonOff();
  void LanguageButton();
  void AudioButton();
  void GameplayButton();
  void ExitAll();
  /// The one-joystick or the two-joystick layout chosen, and stored.
  void SelectJ1() { SelectJoypad(1); }
  void SelectJ2() { SelectJoypad(2); }
  void MiraassistitaOn();
  void velocitaSubPiu() { StepSubtitleSpeed(1); }
  void velocitaSubMeno() { StepSubtitleSpeed(-1); }
  void LinguaInglese() { Lingua(0); }
  void LinguaItaliana() { Lingua(1); }
  /// French and German are chosen by hand too: without them a player who once picked another
  /// language could never have the device's French or German back.
  void LinguaFrancese() { Lingua(3); }
  void LinguaTedesca() { Lingua(4); }
  void LinguaSpagnola() { Lingua(2); }
  void SaveVolumeButton();
  void LoadVolumeValue();
  void BuyButton();
  void ExitCredit();
  void CassettaButton();
  void Avanti();
  void Indietro();
  void Next();
  void Rew();
  /// The layout choice closed without choosing: the menu music again.
  void selectJoypadExit();

  /// Whether a scene of this name ships with the game.
  static bool SceneExists(const std::string& name);

 private:
  void Level(int n);
  void Arena(int n);
  void SelectJoypad(int layout);
  void StepSubtitleSpeed(int step);
  void Lingua(int language);
  void ShowLayoutMarks(int layout);
  void ShowAimAssist();
  void PlayClip(size_t i);
  void PlayTrack(size_t i);
  void ChangeScene(const std::string& scene);
  static void Panel(Animator* panel, bool on);
  static void Show(Button* b, bool shown);
  void FindTracks();
  bool watchTrack_ = false;
  std::vector<std::string> trackFiles_;  // the sound names behind SoundTrack, read on first play
};

}  // namespace hb
