/*
 * Turns a language index and a table of story sequences into strings that other components copy to
 * the screen. Start finds its partners and takes the language before anything is filled, because
 * each fill looks its words up by that index. Update then shows the player's slot and runs the
 * idle countdown. Tell and StartRoutine both launch Story, a coroutine that writes lines into
 * speaker slots, waits between them and ends with the sequence's closing steps. Idle remarks and
 * the player's story lines share one slot, so DialogueIdle decides whether the countdown may
 * advance.
 */
#include "story/DialogueManager.hpp"

#include "controls/Action_Button.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "story/PlayerDialogue.hpp"
#include "story/StorySequences.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

void DialogueManager::Describe(ComponentInfo<DialogueManager>& info) {
  // These strings are the keys used from outside, so renaming a member must leave its string
  // alone. The two can differ: the accented "VelocitàSubtitle" below is bound to the plain
  // VelocitaSubtitle.
  info.field("VelocitaDialogo", &DialogueManager::VelocitaDialogo)
      .field("DialoguePlayer", &DialogueManager::DialoguePlayer)
      .field("RandomDialogue", &DialogueManager::RandomDialogue)
      .field("DTime", &DialogueManager::DTime)
      .field("TimerIdleDialogue", &DialogueManager::TimerIdleDialogue)
      .field("DialogueIdle", &DialogueManager::DialogueIdle)
      .field("PlayerTxt", &DialogueManager::PlayerTxt)
      .field("Playerscript", &DialogueManager::Playerscript)
      .field("ButtonAzione", &DialogueManager::ButtonAzione)
      .field("randomArma", &DialogueManager::randomArma)
      .field("EndLevelCoin", &DialogueManager::EndLevelCoin)
      .field("EndLevelEnemyConteggio", &DialogueManager::EndLevelEnemyConteggio)
      .field("EndLevelSkull", &DialogueManager::EndLevelSkull)
      .field("DroneHaiGiaUnDrone", &DialogueManager::DroneHaiGiaUnDrone)
      .field("DroneCarico", &DialogueManager::DroneCarico)
      .field("NoDroni", &DialogueManager::NoDroni)
      .field("HelthOff", &DialogueManager::HelthOff)
      .field("DescrizioneDrone", &DialogueManager::DescrizioneDrone)
      .field("DescrizioneBatteria", &DialogueManager::DescrizioneBatteria)
      .field("DescrizioneCuore", &DialogueManager::DescrizioneCuore)
      .field("DescrizioneScudo", &DialogueManager::DescrizioneScudo)
      .field("DescrizioneEMP", &DialogueManager::DescrizioneEMP)
      .field("DescrizioneExtralife", &DialogueManager::DescrizioneExtralife)
      .field("DescrizioneRicarica", &DialogueManager::DescrizioneRicarica)
      .field("PowerUpPieno", &DialogueManager::PowerUpPieno)
      .field("PotenziamentoGiaPresente", &DialogueManager::PotenziamentoGiaPresente)
      .field("ScudoMax", &DialogueManager::ScudoMax)
      .field("ArmaRicarica", &DialogueManager::ArmaRicarica)
      .field("MessaggioOrda", &DialogueManager::MessaggioOrda)
      .field("DialogueFinalBoss", &DialogueManager::DialogueFinalBoss)
      .field("DialogueFinalBossCatch", &DialogueManager::DialogueFinalBossCatch)
      .field("DialogueDoc1", &DialogueManager::DialogueDoc1)
      .field("DialogueDipendenteLV3", &DialogueManager::DialogueDipendenteLV3)
      .field("MenuPausaNotifica", &DialogueManager::MenuPausaNotifica)
      .field("MiraAssisitita", &DialogueManager::MiraAssisitita)
      .field("SelezionaLivello", &DialogueManager::SelezionaLivello)
      .field("SelezionaPlayer", &DialogueManager::SelezionaPlayer)
      .field("Language", &DialogueManager::Language)
      .field("Manager", &DialogueManager::Manager)
      .field("SpecialWeapon", &DialogueManager::SpecialWeapon)
      .field("MessaggioArma", &DialogueManager::MessaggioArma)
      .field("VelocitàSubtitle", &DialogueManager::VelocitaSubtitle)
      .field("IntroTxt", &DialogueManager::IntroTxt)
      .field("TitoloMappa", &DialogueManager::TitoloMappa)
      .field("TutoMap", &DialogueManager::TutoMap)
      .field("Danno", &DialogueManager::Danno)
      .field("Velocita", &DialogueManager::Velocita)
      .field("Resistenza", &DialogueManager::Resistenza)
      .field("Usura", &DialogueManager::Usura)
      .field("Abbandona", &DialogueManager::Abbandona)
      .field("Equipaggia", &DialogueManager::Equipaggia)
      .field("ProssimaOndata", &DialogueManager::ProssimaOndata)
      .field("MesgProxOnda", &DialogueManager::MesgProxOnda)
      .field("AiutoArena", &DialogueManager::AiutoArena)
      .op("Descri1", &DialogueManager::Descri1)
      .op("DescrizioniUpShoop", &DialogueManager::DescrizioniUpShoop)
      .op("TitoloMaps", &DialogueManager::TitoloMaps)
      .op("TutoMaps", &DialogueManager::TutoMaps)
      .op("MenuStart", &DialogueManager::MenuStart)
      .op("SubtitleSpeed", &DialogueManager::SubtitleSpeed)
      .op("VitaMassima", &DialogueManager::VitaMassima)
      .op("DroneGiaPresente", &DialogueManager::DroneGiaPresente)
      .op("BatteriaCarica", &DialogueManager::BatteriaCarica)
      .op("noDrone", &DialogueManager::noDrone)
      .op("PotenziamentoInPossesso", &DialogueManager::PotenziamentoInPossesso)
      .op("ScudoMassimo", &DialogueManager::ScudoMassimo)
      .op("ArmaRecharge", &DialogueManager::ArmaRecharge)
      .op("MsgOrda", &DialogueManager::MsgOrda)
      .op("MsgProssimaOndata", &DialogueManager::MsgProssimaOndata)
      .op("IdleD", &DialogueManager::IdleD)
      .op("IdleDialogue", &DialogueManager::IdleDialogue);
  // One starter per story sequence, by the sequence's table.
  for (const StorySequence& s : StorySequences::All())
    info.opFn(std::string(s.starter),
              [starter = s.starter](DialogueManager& d) { d.Tell(starter); });
}

// Looked up again on each call, so a change of Language reaches a field only when its filler runs
// next; fields already filled keep the old words.
const LanguageTexts& DialogueManager::Words() const {
  return Texts::For(Language);
}

// --- start and every frame ---------------------------------------------------------------

void DialogueManager::Start() {
  // The manager must be found before the rest of Start: the language comes from it, and
  // SubtitleSpeed and TitoloMaps return without doing anything when it is null.
  Manager = FindObjectOfType<GameManager>();
  PlayerTxt = FindObjectOfType<PlayerDialogue>();
  Playerscript = FindObjectOfType<PlayerMove>();
  ButtonAzione = FindObjectOfType<Action_Button>();
  DialogueIdle = true;
  // With no game manager Language keeps the value it already had, 0 by default, and the fills
  // below use that.
  if (GameManager* gm = Manager.Get()) Language = gm->SavedLanguage;
  DescrizioniUpShoop();
  Descri1();
  SubtitleSpeed();
  TitoloMaps();
  TutoMaps();
}

void DialogueManager::Update() {
  // Without a player there is neither a subtitle nor an idle countdown. The slot is copied every
  // frame, so emptying DialoguePlayer is enough to blank the label.
  if (Playerscript) {
    if (PlayerDialogue* pd = PlayerTxt.Get())
      if (Text* t = pd->DialogueTxt.Get()) t->SetText(DialoguePlayer);
    IdleD();
  }
  // In the main menu a language picked by hand shows on its labels at once; a game scene
  // keeps the language it started with.
  GameManager* gm = Manager.Get();
  if (gm && gm->Menu) {
    Language = gm->SavedLanguage;
    // Refills just the four menu strings; what Descri1, DescrizioniUpShoop and TutoMaps wrote
    // stays in the language of their last call.
    MenuStart();
  }
}

// --- interface texts ---------------------------------------------------------------------

void DialogueManager::Descri1() {
  const LanguageTexts& w = Words();
  EndLevelCoin = w.EndLevelCoin;
  EndLevelEnemyConteggio = w.EndLevelEnemyConteggio;
  EndLevelSkull = w.EndLevelSkull;
  MenuPausaNotifica = w.MenuPausaNotifica;
  SpecialWeapon = w.SpecialWeapon;
  MessaggioArma = w.MessaggioArma;
  Velocita = w.Velocita;
  Danno = w.Danno;
  Resistenza = w.Resistenza;
  Usura = w.Usura;
  Abbandona = w.Abbandona;
  Equipaggia = w.Equipaggia;
  ProssimaOndata = w.ProssimaOndata;
  AiutoArena = w.AiutoArena;
  // The player's slot is emptied too, so calling this during a remark or a story line takes that
  // line off the screen at the next Update.
  DialoguePlayer.clear();
}

void DialogueManager::DescrizioniUpShoop() {
  const LanguageTexts& w = Words();
  DescrizioneDrone = w.DescrizioneDrone;
  DescrizioneBatteria = w.DescrizioneBatteria;
  DescrizioneCuore = w.DescrizioneCuore;
  DescrizioneScudo = w.DescrizioneScudo;
  DescrizioneEMP = w.DescrizioneEMP;
  DescrizioneExtralife = w.DescrizioneExtralife;
  DescrizioneRicarica = w.DescrizioneRicarica;
}

void DialogueManager::TitoloMaps() {
  GameManager* gm = Manager.Get();
  // Only floors have a title; an arena leaves it empty.
  if (!gm || gm->Level < 1 || gm->Level > 10) return;
  // Levels count from 1 and the table from 0: level 1 reads entry 0 and level 10 reads entry 9,
  // which is why the range is checked first.
  TitoloMappa = Words().TitoloMappa[static_cast<size_t>(gm->Level - 1)];
}

void DialogueManager::TutoMaps() {
  TutoMap = Words().TutoMap;
}

void DialogueManager::MenuStart() {
  const LanguageTexts& w = Words();
  SelezionaLivello = w.SelezionaLivello;
  MiraAssisitita = w.MiraAssisitita;
  SelezionaPlayer = w.SelezionaPlayer;
  VelocitaSubtitle = w.VelocitaSubtitle;
}

void DialogueManager::SubtitleSpeed() {
  GameManager* gm = Manager.Get();
  if (!gm) return;
  float setting = gm->VelocitaSottotitoli;
  // -1, 0 and 1 are exact as floats, so == matches them. Any other setting leaves VelocitaDialogo
  // as it was.
  if (setting == -1.0f)
    VelocitaDialogo = 2.5f;
  else if (setting == 0.0f)
    VelocitaDialogo = 1.5f;
  else if (setting == 1.0f)
    VelocitaDialogo = 0.5f;
}

// This setter and those below look their word up at the moment of the call, so the popup follows
// the current Language. Nothing in this class empties the field afterwards.
void DialogueManager::VitaMassima() {
  HelthOff = Words().HelthOff;
}
void DialogueManager::DroneGiaPresente() {
  DroneHaiGiaUnDrone = Words().DroneHaiGiaUnDrone;
}
void DialogueManager::BatteriaCarica() {
  DroneCarico = Words().DroneCarico;
}
void DialogueManager::noDrone() {
  NoDroni = Words().NoDroni;
}
void DialogueManager::PotenziamentoInPossesso() {
  PotenziamentoGiaPresente = Words().PotenziamentoGiaPresente;
}
void DialogueManager::ScudoMassimo() {
  ScudoMax = Words().ScudoMax;
}
void DialogueManager::ArmaRecharge() {
  ArmaRicarica = Words().ArmaRicarica;
}
void DialogueManager::MsgOrda() {
  MessaggioOrda = Words().MessaggioOrda;
}
void DialogueManager::MsgProssimaOndata() {
  MesgProxOnda = Words().MesgProxOnda;
}

// --- idle remarks ------------------------------------------------------------------------

void DialogueManager::IdleD() {
  PlayerMove* p = Playerscript.Get();
  if (!p) return;
  // With DialogueIdle off the countdown pauses where it is and is not reset: at 9 s left it goes
  // on from 9 once remarks are allowed again.
  if (!p->inmovimento && DialogueIdle) {
    TimerIdleDialogue -= Time::deltaTime();
    DTime = true;
  }
  Action_Button* button = ButtonAzione.Get();
  // DTime limits the reset to once per standstill, so walking does not draw a new time each frame.
  // Standing 6 s takes 15 down to 9; the first step then sets 15 to 19 and clears DTime. Beside an
  // active button the block above sets DTime again every frame, so the countdown cannot run out
  // there.
  if (DTime && (p->inmovimento || (button && button->Attivo))) {
    TimerIdleDialogue = static_cast<float>(Random::RangeInclusive(15, 19));
    DTime = false;
  }
  // Checked after the reset, so moving in the very frame the time runs out still cancels the
  // remark. IdleText refills the timer in its first step, which StartSequence runs at once.
  if (TimerIdleDialogue <= 0) StartSequence(IdleText());
}

void DialogueManager::IdleDialogue() {
  // The upper bound is left out, so the draw is 0 to 4 and IdleRemarks needs five entries in every
  // language. The same remark may be drawn twice running.
  RandomDialogue = Random::Range(0, 5);
  DialoguePlayer = Words().IdleRemarks[static_cast<size_t>(RandomDialogue)];
}

Sequence DialogueManager::IdleText() {
  IdleDialogue();
  // Reset at once, so the next frame does not start a second remark.
  TimerIdleDialogue = static_cast<float>(Random::RangeInclusive(15, 19));
  // A fixed time, independent of the subtitle speed. It is shorter than the smallest reset of 15
  // s, so one remark is over before the countdown can bring the next.
  co_await Wait(4.0f);
  DialoguePlayer.clear();
}

// --- story sequences -----------------------------------------------------------------------

std::string& DialogueManager::SpeakerSlot(Speaker who) {
  // Returns a reference so callers can write or clear the slot in place. Player leaves the switch
  // and shares the final return, which also covers a value outside the enum. A new speaker needs a
  // case here or his lines land in the player's slot.
  switch (who) {
    case Speaker::Doctor:
      return DialogueDoc1;
    case Speaker::Employee:
      return DialogueDipendenteLV3;
    case Speaker::BossRobot:
      return DialogueFinalBossCatch;
    case Speaker::Boss:
      return DialogueFinalBoss;
    case Speaker::Narrator:
      return IntroTxt;
    case Speaker::Player:
      break;
  }
  return DialoguePlayer;
}

bool DialogueManager::Tell(std::string_view starter) {
  // An unknown name changes nothing: no hold, no change to DialogueIdle, just false.
  const StorySequence* s = StorySequences::ByStarter(starter);
  if (!s) return false;
  PlayerMove* p = Playerscript.Get();
  // A language with no lines for this sequence runs its closing actions at once: the player is
  // held first, so their release is what stays and he is never left frozen.
  const bool silent = (s->silentIn & Lang(Language)) != 0;
  if (s->freezes && silent && p) p->DisaibleDPlayer();
  StartSequence(Story(*s));
  if (s->idleOff) DialogueIdle = false;
  // The first step has run; now the player is held for the talk.
  if (s->freezes && !silent && p) p->DisaibleDPlayer();
  return true;
}

bool DialogueManager::StartRoutine(std::string_view name) {
  // The idle remark has no entry in the sequence table, so its name is tested before the lookup.
  if (name == "IdleText") {
    StartSequence(IdleText());
    return true;
  }
  const StorySequence* s = StorySequences::ByRoutine(name);
  if (!s) return false;
  // Neither the player's hold nor DialogueIdle is touched here; a caller that wants them must see
  // to it, as Dialogo_Collider does when it clears DialogueIdle after this call.
  StartSequence(Story(*s));
  return true;
}

// The coroutine keeps this reference across its waits, so the entry must outlive the whole
// routine; a temporary must not be passed.
Sequence DialogueManager::Story(const StorySequence& sequence) {
  // The block is chosen once, when the routine starts.
  const int language = Language;
  const StorySequence& s = sequence;
  // One bit for each speaker this run has touched, so that it clears only slots it used itself.
  // The type has room for eight speakers.
  uint8_t used = 0;
  if (!(s.silentIn & Lang(language))) {
    // The lines are taken before the first wait, so a later change of Language leaves a running
    // sequence in the language it began with.
    std::span<const std::string_view> lines = s.lines(Words().Story);
    std::span<const StoryStep> steps = s.steps;
    size_t next = 0;  // the next line to speak
    if (!s.variants.empty()) {
      const int drawn = Random::Range(0, static_cast<int>(s.variants.size()));
      if (s.routine == "ArmaText") randomArma = drawn;
      for (int v = 0; v < drawn; ++v)
        for (const StoryStep& step : s.variants[static_cast<size_t>(v)])
          if (step.kind == StoryStep::Kind::Line && !(step.absentIn & Lang(language))) ++next;
      steps = s.variants[static_cast<size_t>(drawn)];
    }
    for (const StoryStep& step : steps) {
      // An absent step costs no wait and does not advance next, which keeps the later steps
      // matched to their texts.
      if (step.absentIn & Lang(language)) continue;
      // A fixed wait ignores the subtitle speed; any other is added to it. A step of 2 s lasts 4.5
      // s on slow, 3.5 on normal and 2.5 on fast.
      const float wait = step.wait.fixed ? step.wait.seconds : VelocitaDialogo + step.wait.seconds;
      switch (step.kind) {
        case StoryStep::Kind::Line: {
          const uint8_t bit = SpeakerBit(step.speaker);
          // A new speaker takes the floor: whoever spoke before in this sequence goes quiet.
          for (int k = 0; k < kSpeakerCount; ++k)
            if ((used & ~bit) & (1u << k)) SpeakerSlot(static_cast<Speaker>(k)).clear();
          used |= bit;
          // If the table has more line steps than the language has texts, the slot is left empty
          // but the wait still runs, so the timing and the calls after it hold.
          SpeakerSlot(step.speaker) =
              next < lines.size() ? std::string(lines[next]) : std::string();
          ++next;
          co_await Wait(wait);
          break;
        }
        // Silences this one speaker for the wait; the other slots keep what they show.
        case StoryStep::Kind::Pause:
          used |= SpeakerBit(step.speaker);
          SpeakerSlot(step.speaker).clear();
          co_await Wait(wait);
          break;
        // Leaves every slot alone, so the last line stays on screen for the extra time.
        case StoryStep::Kind::Hold:
          co_await Wait(wait);
          break;
        // Calls and hooks do not use the step's wait: the next step follows at once.
        case StoryStep::Kind::Call:
          RunCall(step.type, step.op);
          break;
        case StoryStep::Kind::Hook:
          RunHook(step.hook);
          break;
      }
    }
  }
  // A slot is emptied only if this run used it and the table lists it. With used 0101 and
  // clearAtEnd 0100 only speaker 2 is cleared, and speaker 0 keeps his last words.
  for (int k = 0; k < kSpeakerCount; ++k)
    if ((used & s.clearAtEnd) & (1u << k)) SpeakerSlot(static_cast<Speaker>(k)).clear();
  if (s.idleAtEnd) DialogueIdle = true;
  // Closing steps run in every language, silent ones included, and absentIn is not consulted. A
  // Hold here can overlap the idle countdown, since idleAtEnd has already taken effect.
  for (const StoryStep& step : s.closing) {
    switch (step.kind) {
      case StoryStep::Kind::Call:
        RunCall(step.type, step.op);
        break;
      case StoryStep::Kind::Hook:
        RunHook(step.hook);
        break;
      case StoryStep::Kind::Hold:
        co_await Wait(step.wait.fixed ? step.wait.seconds : VelocitaDialogo + step.wait.seconds);
        break;
      case StoryStep::Kind::Line:
      case StoryStep::Kind::Pause:
        break;
    }
  }
}

void DialogueManager::RunHook(StoryHook hook) {
  // Fetched anew for each hook because a sequence spans many frames; without a player the hooks
  // that need him do nothing, while the others still work.
  PlayerMove* p = Playerscript.Get();
  switch (hook) {
    case StoryHook::SetIdle:
      DialogueIdle = true;
      break;
    case StoryHook::ClearPlayer:
      DialoguePlayer.clear();
      break;
    case StoryHook::WomanSeen:
      if (p) p->Donna = 1;
      break;
    case StoryHook::FreezePlayer:
      if (p) p->DisaibleDPlayer();
      break;
    // Story never frees the player by itself. A sequence that holds him needs this hook, or a
    // component it calls, to let him go.
    case StoryHook::ReleasePlayer:
      if (p) p->AttivaPlayer();
      break;
    case StoryHook::None:
      break;
  }
}

void DialogueManager::RunCall(std::string_view type, std::string_view op) {
  if (callLog) callLog->push_back(std::string(type) + "." + std::string(op));
  // The boss, character or device a sequence hands over to may not be in this scene (a test
  // floor, a later build of the floor): the call is skipped.
  const TypeInfo* info = ComponentRegistry::Global().Find(type);
  if (!info) return;
  for (Component* c : scene().ComponentsOfType(*info)) {
    // Inactive or disabled components are passed over, and only the first usable one receives the
    // call.
    if (!c->IsActiveAndEnabled()) continue;
    // The name must be one the type registers with op in its Describe, as Dipendente_Script does
    // for StartDip1 and Restart; renaming an op means changing the table as well.
    c->CallOp(op);
    return;
  }
}

}  // namespace hb
