#include "story/DialogueManager.hpp"

#include "controls/Action_Button.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "story/PlayerDialogue.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

void DialogueManager::Describe(ComponentInfo<DialogueManager>& info) {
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
      .op("IdleDialogue", &DialogueManager::IdleDialogue)
      .op("StanzaInsanguinata", &DialogueManager::StanzaInsanguinata)
      .op("DonnaMorta", &DialogueManager::DonnaMorta)
      .op("DonnaMorta2", &DialogueManager::DonnaMorta2)
      .op("ArmaRandom", &DialogueManager::ArmaRandom);
}

const LanguageTexts& DialogueManager::Words() const {
  return Texts::For(Language);
}

// --- start and every frame ---------------------------------------------------------------

void DialogueManager::Start() {
  Manager = FindObjectOfType<GameManager>();
  PlayerTxt = FindObjectOfType<PlayerDialogue>();
  Playerscript = FindObjectOfType<PlayerMove>();
  ButtonAzione = FindObjectOfType<Action_Button>();
  DialogueIdle = true;
  if (GameManager* gm = Manager.Get()) Language = gm->SavedLanguage;
  DescrizioniUpShoop();
  Descri1();
  SubtitleSpeed();
  TitoloMaps();
  TutoMaps();
}

void DialogueManager::Update() {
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
  if (setting == -1.0f)
    VelocitaDialogo = 2.5f;
  else if (setting == 0.0f)
    VelocitaDialogo = 1.5f;
  else if (setting == 1.0f)
    VelocitaDialogo = 0.5f;
}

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
  if (!p->inmovimento && DialogueIdle) {
    TimerIdleDialogue -= Time::deltaTime();
    DTime = true;
  }
  Action_Button* button = ButtonAzione.Get();
  if (DTime && (p->inmovimento || (button && button->Attivo))) {
    TimerIdleDialogue = static_cast<float>(Random::RangeInclusive(15, 19));
    DTime = false;
  }
  if (TimerIdleDialogue <= 0) StartSequence(IdleText());
}

void DialogueManager::IdleDialogue() {
  RandomDialogue = Random::Range(0, 5);
  DialoguePlayer = Words().IdleRemarks[static_cast<size_t>(RandomDialogue)];
}

Sequence DialogueManager::IdleText() {
  IdleDialogue();
  // Reset at once, so the next frame does not start a second remark.
  TimerIdleDialogue = static_cast<float>(Random::RangeInclusive(15, 19));
  co_await Wait(4.0f);
  DialoguePlayer.clear();
}

// --- sequences -----------------------------------------------------------------------------

void DialogueManager::StanzaInsanguinata() {
  StartSequence(TestoStanzaInsanguinata());
  DialogueIdle = false;
}

void DialogueManager::DonnaMorta() {
  StartSequence(DonnaMortaT());
  DialogueIdle = false;
}

void DialogueManager::DonnaMorta2() {
  StartSequence(DonnaMortaT2());
  DialogueIdle = false;
}

void DialogueManager::ArmaRandom() {
  StartSequence(ArmaText());
}

Sequence DialogueManager::TestoStanzaInsanguinata() {
  const LanguageTexts& w = Words();
  const float extra[] = {1.0f, 0.5f, 2.0f};
  for (size_t i = 0; i < w.StanzaInsanguinata.size(); ++i) {
    DialoguePlayer = w.StanzaInsanguinata[i];
    co_await Wait(VelocitaDialogo + extra[i]);
  }
  DialoguePlayer.clear();
  DialogueIdle = true;
}

Sequence DialogueManager::DonnaMortaT() {
  const LanguageTexts& w = Words();
  const float extra[] = {1.5f, 0.5f};
  for (size_t i = 0; i < w.DonnaMorta.size(); ++i) {
    DialoguePlayer = w.DonnaMorta[i];
    co_await Wait(VelocitaDialogo + extra[i]);
  }
  DialoguePlayer.clear();
  DialogueIdle = true;
  // The second visit to the body gets the short line.
  if (PlayerMove* p = Playerscript.Get()) p->Donna = 1;
}

Sequence DialogueManager::DonnaMortaT2() {
  const LanguageTexts& w = Words();
  DialoguePlayer.clear();
  co_await Wait(2.0f);
  DialoguePlayer = w.DonnaMorta2[0];
  co_await Wait(VelocitaDialogo + 1.5f);
  DialoguePlayer.clear();
  DialogueIdle = true;
}

Sequence DialogueManager::ArmaText() {
  const LanguageTexts& w = Words();
  randomArma = Random::Range(0, 5);
  DialoguePlayer = w.WeaponRemarks[static_cast<size_t>(randomArma)];
  co_await Wait(VelocitaDialogo + 2.5f);
  DialoguePlayer.clear();
}

bool DialogueManager::StartRoutine(std::string_view name) {
  if (name == "IdleText")
    StartSequence(IdleText());
  else if (name == "TestoStanzaInsanguinata")
    StartSequence(TestoStanzaInsanguinata());
  else if (name == "DonnaMortaT")
    StartSequence(DonnaMortaT());
  else if (name == "DonnaMortaT2")
    StartSequence(DonnaMortaT2());
  else if (name == "ArmaText")
    StartSequence(ArmaText());
  else
    return false;
  return true;
}

}  // namespace hb
