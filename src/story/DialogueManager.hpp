#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/time/Sequence.hpp"
#include "story/StorySequence.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Action_Button;
class GameManager;
class PlayerDialogue;
class PlayerMove;
struct LanguageTexts;

/// Owns the scene's words in the chosen language: the characters' subtitled lines (written
/// into speaker slots while a sequence runs), the player's remarks when he stands still, and
/// every interface text, filled into named fields that the screens copy into their labels.
/// A line shows while its slot holds it and goes when the slot is emptied.
class DialogueManager : public Component {
 public:
  static void Describe(ComponentInfo<DialogueManager>& info);

  /// Base wait after a line, from the subtitle-speed setting: 2.5 s slow, 1.5 normal, 0.5 fast.
  float VelocitaDialogo = 1.5f;
  std::string DialoguePlayer;  // the player's speaker slot
  int RandomDialogue = 0;      // the last idle remark drawn (0-4)
  bool DTime = false;          // the idle countdown runs: he stood still since the last reset
  float TimerIdleDialogue = 15;
  /// Idle remarks allowed; sequences switch them off while they talk.
  bool DialogueIdle = false;
  Handle<PlayerDialogue> PlayerTxt;
  Handle<PlayerMove> Playerscript;
  Handle<Action_Button> ButtonAzione;
  int randomArma = 0;  // the last weapon remark drawn (0-4)
  std::string EndLevelCoin, EndLevelEnemyConteggio, EndLevelSkull, DroneHaiGiaUnDrone, DroneCarico,
      NoDroni, HelthOff, DescrizioneDrone, DescrizioneBatteria, DescrizioneCuore, DescrizioneScudo,
      DescrizioneEMP, DescrizioneExtralife, DescrizioneRicarica, PowerUpPieno,
      PotenziamentoGiaPresente, ScudoMax, ArmaRicarica, MessaggioOrda;
  // Speaker slots of the other characters.
  std::string DialogueFinalBoss, DialogueFinalBossCatch, DialogueDoc1, DialogueDipendenteLV3;
  std::string MenuPausaNotifica, MiraAssisitita, SelezionaLivello, SelezionaPlayer;
  int Language = 0;  // the language index, read from the game state at start
  Handle<GameManager> Manager;
  std::string SpecialWeapon, MessaggioArma;
  std::string VelocitaSubtitle;  // "VelocitàSubtitle" in data
  std::string IntroTxt;          // the narrator's slot in the intro
  std::string TitoloMappa, TutoMap, Danno, Velocita, Resistenza, Usura, Abbandona, Equipaggia,
      ProssimaOndata, MesgProxOnda, AiutoArena;

  void Start() override;
  void Update() override;

  // Interface texts for the current language.
  void Descri1();
  void DescrizioniUpShoop();
  void TitoloMaps();
  void TutoMaps();
  void MenuStart();
  void SubtitleSpeed();
  /// The message setters by name, for whoever fills every text at once (the proof sheet).
  static constexpr std::array<std::string_view, 9> kMessageSetters = {"VitaMassima",
                                                                      "DroneGiaPresente",
                                                                      "BatteriaCarica",
                                                                      "noDrone",
                                                                      "PotenziamentoInPossesso",
                                                                      "ScudoMassimo",
                                                                      "ArmaRecharge",
                                                                      "MsgOrda",
                                                                      "MsgProssimaOndata"};
  // Message setters: each fills one field just before its caller shows it as a popup.
  void VitaMassima();
  void DroneGiaPresente();
  void BatteriaCarica();
  void noDrone();
  void PotenziamentoInPossesso();
  void ScudoMassimo();
  void ArmaRecharge();
  void MsgOrda();
  void MsgProssimaOndata();

  // The idle remarks: the countdown, the draw, and the remark's four seconds on screen.
  void IdleD();
  void IdleDialogue();
  Sequence IdleText();

  /// Runs a story sequence's starter by name ("primoZombi", "DeadBoss", ...): launches its
  /// routine, switches the idle remarks off and holds the player where its table says so.
  /// False if there is no such starter.
  bool Tell(std::string_view starter);
  /// Starts one of the timed routines by its name, as zones and callers may, without what the
  /// starter adds; false if this manager has no routine of that name.
  bool StartRoutine(std::string_view name);
  /// The routine of one story sequence, in the language this manager started with.
  Sequence Story(const StorySequence& sequence);

  /// When set, each call a story sequence makes on another component is written here as
  /// "Type.op", whether the scene has that component or not.
  std::vector<std::string>* callLog = nullptr;

  /// The speaker slot a story line of this speaker is written into.
  std::string& SpeakerSlot(Speaker who);

 private:
  const LanguageTexts& Words() const;
  void RunHook(StoryHook hook);
  void RunCall(std::string_view type, std::string_view op);
};

}  // namespace hb
