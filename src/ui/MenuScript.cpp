/*
 * Runs the main menu: it wires buttons to handlers, slides panels in and out, plays clicks and
 * music, and hands choices on to be stored or loaded. Start looks up the managers first and fills
 * the track lists before it plays music, since PlayTrack works on those lists. Choosing a game
 * runs from StartButton through the character panel to SelectLevel and then Level or Arena, with
 * ArenaSelect remembering which list to offer. The options handlers write to the game manager or
 * the save keeper, while Update applies the slider's volume and moves the cassette on.
 */
#include "ui/MenuScript.hpp"

#include "story/CreditiScript.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/SavedSystem.hpp"
#include "game/names/TemplateNames.hpp"
#include "story/DialogueManager.hpp"
#include "story/Localization_System.hpp"
#include "story/TranslatedLabel.hpp"

namespace hb {

namespace {
/// Seconds of tape winding before the next or the previous track starts.
constexpr float kWindSeconds = 0.6f;
}  // namespace

void MenuScript::Describe(ComponentInfo<MenuScript>& info) {
  // Registered names are strings apart from the members: "VelocitàSubTitle" has an accent that
  // VelocitaSubTitle lacks. SoundTrack and Titoli are left out, since FindTracks builds them at
  // start.
  info.field("BossSkinPreview", &MenuScript::BossSkinPreview)
      .field("BossSkinButton", &MenuScript::BossSkinButton)
      .field("posizioneSpawn", &MenuScript::posizioneSpawn)
      .field("character", &MenuScript::character)
      .field("Manager", &MenuScript::Manager)
      .field("SManager", &MenuScript::SManager)
      .field("SSystem", &MenuScript::SSystem)
      .field("ContinueB", &MenuScript::ContinueB)
      .field("StartB", &MenuScript::StartB)
      .field("OptionsB", &MenuScript::OptionsB)
      .field("BuyB", &MenuScript::BuyB)
      .field("LanguageB", &MenuScript::LanguageB)
      .field("AudioB", &MenuScript::AudioB)
      .field("GameplayB", &MenuScript::GameplayB)
      .field("ExitOpzioniB", &MenuScript::ExitOpzioniB)
      .field("AnimatorOpzioni", &MenuScript::AnimatorOpzioni)
      .field("SottoPLingua", &MenuScript::SottoPLingua)
      .field("SottoPGameplay", &MenuScript::SottoPGameplay)
      .field("SottoPSelectPlayer", &MenuScript::SottoPSelectPlayer)
      .field("SottoPSelectLevel", &MenuScript::SottoPSelectLevel)
      .field("SottoPAudio", &MenuScript::SottoPAudio)
      .field("ExitSelectPlayer", &MenuScript::ExitSelectPlayer)
      .field("ExitSelectLevel", &MenuScript::ExitSelectLevel)
      .field("ExitButtonAll", &MenuScript::ExitButtonAll)
      .field("Clip", &MenuScript::Clip)
      .field("Sources", &MenuScript::Sources)
      .field("joypadTipo1_menuopzioni", &MenuScript::joypadTipo1_menuopzioni)
      .field("joypadTipo2_menuopzioni", &MenuScript::joypadTipo2_menuopzioni)
      .field("MiraAssistitaButton", &MenuScript::MiraAssistitaButton)
      .field("ButtonOnOff", &MenuScript::ButtonOnOff)
      .field("ImagineBottone", &MenuScript::ImagineBottone)
      .field("ImmagineSelezionatoJoypad", &MenuScript::ImmagineSelezionatoJoypad)
      .field("imaggineselezionatoButton", &MenuScript::imaggineselezionatoButton)
      .field("MiraAssistitaGameobject", &MenuScript::MiraAssistitaGameobject)
      .field("SoundTrackNames", &MenuScript::SoundTrackNames)
      .field("SoundTrackTitles", &MenuScript::SoundTrackTitles)
      .field("SoundTrackAudiosources", &MenuScript::SoundTrackAudiosources)
      .field("selectPlayer", &MenuScript::selectPlayer)
      .field("CassettaB", &MenuScript::CassettaB)
      .field("ExitCassettaB", &MenuScript::ExitCassettaB)
      .field("CassettaAvanti", &MenuScript::CassettaAvanti)
      .field("CassettaIndietro", &MenuScript::CassettaIndietro)
      .field("CassettaAnim", &MenuScript::CassettaAnim)
      .field("CurrentTrack", &MenuScript::CurrentTrack)
      .field("CassettaEffect", &MenuScript::CassettaEffect)
      .field("Titolo", &MenuScript::Titolo)
      .field("Volumeslider", &MenuScript::Volumeslider)
      .field("volumeValue", &MenuScript::volumeValue)
      .field("SelezionaLivelloText", &MenuScript::SelezionaLivelloText)
      .field("MiraassistitaTxt", &MenuScript::MiraassistitaTxt)
      .field("SelezionaPlayerText", &MenuScript::SelezionaPlayerText)
      .field("VelocitàSubTitle", &MenuScript::VelocitaSubTitle)
      .field("NumeroVelocitasub", &MenuScript::NumeroVelocitasub)
      .field("DManager", &MenuScript::DManager)
      .field("Credit", &MenuScript::Credit)
      .field("ExitCreditButton", &MenuScript::ExitCreditButton)
      .field("Localized", &MenuScript::Localized)
      .field("ArenaSelect", &MenuScript::ArenaSelect)
      .field("ArenaSPannello", &MenuScript::ArenaSPannello)
      .field("ArenaButtons", &MenuScript::ArenaButtons)
      .field("ArenaOscurati", &MenuScript::ArenaOscurati)
      .op("StartButton", &MenuScript::StartButton)
      .op("AlenaSelct", &MenuScript::AlenaSelct)
      .op("SelectLevel", &MenuScript::SelectLevel)
      .op("Level1", &MenuScript::Level1)
      .op("Level2", &MenuScript::Level2)
      .op("Level3", &MenuScript::Level3)
      .op("Level4", &MenuScript::Level4)
      .op("Level5", &MenuScript::Level5)
      .op("Level6", &MenuScript::Level6)
      .op("Level7", &MenuScript::Level7)
      .op("Level8", &MenuScript::Level8)
      .op("Level9", &MenuScript::Level9)
      .op("Level10", &MenuScript::Level10)
      .op("Arena1", &MenuScript::Arena1)
      .op("Arena2", &MenuScript::Arena2)
      .op("Arena3", &MenuScript::Arena3)
      .op("Arena4", &MenuScript::Arena4)
      .op("Arena5", &MenuScript::Arena5)
      .op("ExitSottopannelloPlayer", &MenuScript::ExitSottopannelloPlayer)
      .op("OptionsButton", &MenuScript::OptionsButton)
      .op("OptionsButtonOff", &MenuScript::OptionsButtonOff)
      .op("LanguageButton", &MenuScript::LanguageButton)
      .op("AudioButton", &MenuScript::AudioButton)
      .op("GameplayButton", &MenuScript::GameplayButton)
      .op("ExitAll", &MenuScript::ExitAll)
      .op("SelectJ1", &MenuScript::SelectJ1)
      .op("SelectJ2", &MenuScript::SelectJ2)
      .op("MiraassistitaOn", &MenuScript::MiraassistitaOn)
      .op("velocitaSubPiu", &MenuScript::velocitaSubPiu)
      .op("velocitaSubMeno", &MenuScript::velocitaSubMeno)
      .op("LinguaInglese", &MenuScript::LinguaInglese)
      .op("LinguaItaliana", &MenuScript::LinguaItaliana)
      .op("LinguaSpagnola", &MenuScript::LinguaSpagnola)
      .op("LinguaFrancese", &MenuScript::LinguaFrancese)
      .op("LinguaTedesca", &MenuScript::LinguaTedesca)
      .op("SaveVolumeButton", &MenuScript::SaveVolumeButton)
      .op("LoadVolumeValue", &MenuScript::LoadVolumeValue)
      .op("BuyButton", &MenuScript::BuyButton)
      .op("ExitCredit", &MenuScript::ExitCredit)
      .op("CassettaButton", &MenuScript::CassettaButton)
      .op("Avanti", &MenuScript::Avanti)
      .op("Indietro", &MenuScript::Indietro)
      .op("Next", &MenuScript::Next)
      .op("Rew", &MenuScript::Rew)
      .op("selectJoypadExit", &MenuScript::selectJoypadExit);
}

bool MenuScript::SceneExists(const std::string& name) {
  // The error_code overload does not throw on a file system error, so a path that cannot be
  // checked counts as a missing scene.
  std::error_code ec;
  return std::filesystem::exists(Engine::Current().scenes().PathOf(name), ec);
}

void MenuScript::Awake() {
  // The save keeper shows the continue button at its start, after every creation step.
  if (SavedSystem* saves = FindObjectOfType<SavedSystem>())
    if (ContinueB) saves->ContinueB = ContinueB;
}

void MenuScript::Start() {
  Localized = FindObjectOfType<Localization_System>();
  DManager = FindObjectOfType<DialogueManager>();
  if (!Sources) Sources = GetComponent<AudioSource>();
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  SSystem = FindObjectOfType<SavedSystem>();
  Show(ExitButtonAll.Get(), false);

  // Listeners hold a handle instead of this and test it on each click, so a click that comes after
  // the menu is gone does nothing.
  Handle<MenuScript> self = this;
  auto wire = [&](Handle<Button>& b, void (MenuScript::*op)()) {
    if (Button* button = b.Get())
      button->onClick.AddListener([self, op] {
        if (MenuScript* m = self.Get()) (m->*op)();
      });
  };
  // One close handler serves the options sub-panels and the cassette, so ExitAll closes them all
  // whichever button was pressed.
  wire(ExitButtonAll, &MenuScript::ExitAll);
  wire(ExitCassettaB, &MenuScript::ExitAll);
  wire(StartB, &MenuScript::StartButton);
  wire(OptionsB, &MenuScript::OptionsButton);
  wire(BuyB, &MenuScript::BuyButton);
  wire(LanguageB, &MenuScript::LanguageButton);
  wire(AudioB, &MenuScript::AudioButton);
  wire(GameplayB, &MenuScript::GameplayButton);
  wire(ExitOpzioniB, &MenuScript::OptionsButtonOff);
  wire(joypadTipo1_menuopzioni, &MenuScript::SelectJ1);
  wire(joypadTipo2_menuopzioni, &MenuScript::SelectJ2);
  wire(ExitSelectPlayer, &MenuScript::ExitSottopannelloPlayer);
  wire(ExitSelectLevel, &MenuScript::ExitSottopannelloPlayer);
  wire(MiraAssistitaButton, &MenuScript::MiraassistitaOn);
  wire(CassettaB, &MenuScript::CassettaButton);
  wire(CassettaAvanti, &MenuScript::Avanti);
  wire(CassettaIndietro, &MenuScript::Indietro);
  if (Button* cont = ContinueB.Get())
    cont->onClick.AddListener([self] {
      if (MenuScript* m = self.Get())
        if (SavedSystem* saves = m->SSystem.Get()) saves->StarLoadMenu();
    });

  Show(ExitSelectPlayer.Get(), false);
  Show(ExitSelectLevel.Get(), false);
  // FindTracks must come before PlayTrack and the title, which both read the lists it fills; with
  // no track found the title is blank.
  FindTracks();
  PlayTrack(0);
  if (Text* t = Titolo.Get()) t->SetText(Titoli.empty() ? std::string() : Titoli[0]);
  ShowAimAssist();
  // A layout of 0, not chosen yet, is marked as the one-joystick layout.
  if (GameManager* gm = Manager.Get()) ShowLayoutMarks(gm->SelectJoypad == 2 ? 2 : 1);
  LoadVolumeValue();
  if (GameObject* exit = ExitCreditButton.Get()) exit->SetActive(false);
  if (CreditiScript* c = Credit.Get()) c->gameObject().SetActive(false);

  // An arena the game does not have yet cannot be chosen.
  for (size_t i = 0; i < ArenaButtons.size(); ++i) {
    // Index 0 asks for "Arena1", the same name Arena(1) loads, so the two must be built alike.
    const bool there = SceneExists("Arena" + std::to_string(i + 1));
    if (Button* b = ArenaButtons[i].Get()) b->interactable = there;
    if (i < ArenaOscurati.size())
      if (GameObject* dark = ArenaOscurati[i].Get()) dark->SetActive(!there);
  }
}

void MenuScript::FindTracks() {
  // Only the tracks the sound index holds: a name it lacks would play as silence.
  const std::filesystem::path dir = Engine::Current().assets().GenDir() / "sounds";
  // The three lists are filled in step, so one index serves all of them. With names A, B, C and
  // B's file missing, C lands at index 1 but still takes its title from SoundTrackTitles[2].
  SoundTrack.clear();
  Titoli.clear();
  trackFiles_.clear();
  for (size_t i = 0; i < SoundTrackNames.size(); ++i) {
    std::error_code ec;
    if (!std::filesystem::exists(dir / (SoundTrackNames[i] + ".wav"), ec)) continue;
    SoundTrack.push_back(nullptr);  // each track is 3.5 MiB: read when first played
    trackFiles_.push_back(SoundTrackNames[i]);
    Titoli.push_back(i < SoundTrackTitles.size() ? SoundTrackTitles[i] : SoundTrackNames[i]);
  }
}

void MenuScript::Update() {
  // Dragging the slider is heard at once; the value is stored only when SaveVolumeButton runs.
  if (Slider* s = Volumeslider.Get()) Engine::Current().audio().SetVolume(s->value);
  GameManager* gm = Manager.Get();
  if (DialogueManager* dm = DManager.Get()) {
    if (Text* t = SelezionaLivelloText.Get()) t->SetText(dm->SelezionaLivello);
    if (Text* t = MiraassistitaTxt.Get()) t->SetText(dm->MiraAssisitita);
    if (Text* t = SelezionaPlayerText.Get()) t->SetText(dm->SelezionaPlayer);
    if (Text* t = VelocitaSubTitle.Get()) t->SetText(dm->VelocitaSubtitle);
  }
  if (Text* t = NumeroVelocitasub.Get(); t && gm)
    t->SetText(std::to_string(static_cast<int>(std::lround(gm->VelocitaSottotitoli))));
  if (!character) {
    // The boss-skin character is everyone's: its button and its preview come on the first frame.
    if (GameObject* b = BossSkinButton.Get()) b->SetActive(true);
    if (GameObject* spot = posizioneSpawn.Get(); spot && !BossSkinPreview.Empty())
      Instantiate(BossSkinPreview.name, &spot->transform());
    // Set even if nothing could be placed, so the preview is tried once.
    character = true;
  }
  // Only Next and Rew raise this flag, so the menu and selection music do not run on to another
  // track until the cassette has been used.
  if (watchTrack_) {
    AudioSource* music = SoundTrackAudiosources.Get();
    if (music && !music->IsPlaying()) {
      // Cleared before the call because Next sets it again for the new track; the other order
      // would end the playlist after one step.
      watchTrack_ = false;
      Next();
    }
  }
}

// --- start and the selection panels ----------------------------------------------------

void MenuScript::StartButton() {
  GameManager* gm = Manager.Get();
  // With no layout stored, the layout panel comes first and this call stops, leaving it to
  // SelectJoypad to slide the character panel in.
  if (gm && gm->SelectJoypad == 0) {
    Instantiate(TemplateNames::SelectJoypad);
    PlayTrack(1);
    return;
  }
  Panel(SottoPSelectPlayer.Get(), true);
  PlayTrack(1);
  PlayClip(0);
  Show(ExitSelectPlayer.Get(), true);
}

void MenuScript::AlenaSelct() {
  // Set before StartButton and read later by SelectLevel, so the arena choice survives the
  // character panel.
  ArenaSelect = 1;
  StartButton();
}

void MenuScript::SelectLevel() {
  Panel(ArenaSelect == 1 ? ArenaSPannello.Get() : SottoPSelectLevel.Get(), true);
  Panel(SottoPSelectPlayer.Get(), false);
  PlayClip(0);
  Show(ExitSelectLevel.Get(), true);
}

void MenuScript::Level1() {
  Level(1);
}

// Level(1) loads "Introduzione" while Salvaintro is not 1 and "Level1" afterwards; Level(4) loads
// "Level4" in both cases.
void MenuScript::Level(int n) {
  if (SavedSystem* saves = SSystem.Get()) saves->DisattivaLoading();
  // The first floor is reached through the intro until the intro has been seen.
  GameManager* gm = Manager.Get();
  if (n == 1 && gm && gm->Salvaintro != 1) {
    ChangeScene("Introduzione");
    return;
  }
  ChangeScene("Level" + std::to_string(n));
}

// The name is not checked here: Start has already made the buttons of absent arenas unpressable.
void MenuScript::Arena(int n) {
  if (SavedSystem* saves = SSystem.Get()) saves->DisattivaLoading();
  ChangeScene("Arena" + std::to_string(n));
}

void MenuScript::ChangeScene(const std::string& scene) {
  if (GameManager* gm = Manager.Get()) gm->CambiaScena(scene);
}

// Wired to the back buttons of both steps, so it closes the character, floor and arena panels
// together. Clearing ArenaSelect matters: left at 1, the next plain start would lead to the
// arenas.
void MenuScript::ExitSottopannelloPlayer() {
  PlayClip(2);
  PlayTrack(0);
  Show(ExitSelectPlayer.Get(), false);
  Show(ExitSelectLevel.Get(), false);
  Panel(SottoPSelectLevel.Get(), false);
  Panel(SottoPSelectPlayer.Get(), false);
  Panel(ArenaSPannello.Get(), false);
  ArenaSelect = 0;
}

// --- options ---------------------------------------------------------------------------

void MenuScript::OptionsButton() {
  Panel(AnimatorOpzioni.Get(), true);
  PlayClip(0);
}

void MenuScript::OptionsButtonOff() {
  Panel(AnimatorOpzioni.Get(), false);
  PlayClip(2);
}

void MenuScript::LanguageButton() {
  Panel(SottoPLingua.Get(), true);
  Show(ExitButtonAll.Get(), true);
  PlayClip(0);
}

void MenuScript::AudioButton() {
  Panel(SottoPAudio.Get(), true);
  Show(ExitButtonAll.Get(), true);
  PlayClip(0);
}

void MenuScript::GameplayButton() {
  Panel(SottoPGameplay.Get(), true);
  Show(ExitButtonAll.Get(), true);
  // Tells SelectJoypad that the choice came from the options, so it does not open the character
  // panel; ExitAll sets it back to 0.
  selectPlayer = 1;
  PlayClip(0);
}

void MenuScript::ExitAll() {
  Panel(SottoPAudio.Get(), false);
  Panel(SottoPLingua.Get(), false);
  Panel(SottoPGameplay.Get(), false);
  Panel(CassettaAnim.Get(), false);
  Show(ExitCassettaB.Get(), false);
  Show(ExitButtonAll.Get(), false);
  PlayClip(1);
  selectPlayer = 0;
  // Every close through here stores the volume, whichever panel was open; a language choice ends
  // in ExitAll too and so stores it as well.
  SaveVolumeButton();
  ArenaSelect = 0;
  Panel(ArenaSPannello.Get(), false);
}

void MenuScript::SelectJoypad(int layout) {
  if (GameManager* gm = Manager.Get()) {
    // The save call takes no value, so the field must hold the new layout before it.
    gm->SelectJoypad = layout;
    gm->SalvaJoypadMode();
  }
  PlayClip(3);
  Panel(SottoPGameplay.Get(), false);
  Show(ExitButtonAll.Get(), false);
  // Chosen on the way to a game (not from the options): on to the characters.
  if (selectPlayer <= 0) Panel(SottoPSelectPlayer.Get(), true);
  ShowLayoutMarks(layout);
}

void MenuScript::ShowLayoutMarks(int layout) {
  // Any value but 2 counts as the one-joystick layout, and the aim-assist option is shown or
  // hidden with it.
  const bool one = layout != 2;
  if (GameObject* o = imaggineselezionatoButton.Get()) o->SetActive(one);
  if (GameObject* o = MiraAssistitaGameobject.Get()) o->SetActive(one);
  if (GameObject* o = ImmagineSelezionatoJoypad.Get()) o->SetActive(!one);
}

void MenuScript::MiraassistitaOn() {
  if (GameManager* gm = Manager.Get()) {
    // Flips between 0 and 1; any other stored value becomes 0.
    gm->MiraAssistita = gm->MiraAssistita == 0 ? 1 : 0;
    gm->MiraAssistitaSelected();
  }
  PlayClip(4);
  ShowAimAssist();
}

void MenuScript::ShowAimAssist() {
  GameManager* gm = Manager.Get();
  Image* img = ImagineBottone.Get();
  if (!gm || !img) return;
  const size_t i = gm->MiraAssistita == 1 ? 1 : 0;
  if (i < ButtonOnOff.size()) img->sprite = ButtonOnOff[i];
}

void MenuScript::StepSubtitleSpeed(int step) {
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // Rounds before stepping and keeps the result at -1, 0 or 1: from 0.4 a step of 1 gives 1, and
  // from 1 it gives 2, clamped back to 1.
  gm->VelocitaSottotitoli = std::clamp(std::round(gm->VelocitaSottotitoli) + step, -1.0f, 1.0f);
  gm->SalvaVelocitaSottotitoli();
  PlayClip(4);
}

void MenuScript::Lingua(int language) {
  if (GameManager* gm = Manager.Get()) {
    // The manager gets the new language before the labels are told to refresh below.
    gm->SavedLanguage = language;
    gm->SalvaLingu();
  }
  if (Localization_System* loc = Localized.Get()) loc->LocalizzazioneDisattiva();
  // The menu's own fixed labels change with it at once, as the dialogue manager's do.
  for (TranslatedLabel* label : scene().FindObjectsOfType<TranslatedLabel>(true)) label->Refresh();
  ExitAll();
}

// Copies the slider to the save keeper, has it stored, then reads it back so volumeValue, slider
// and audio agree. Without a keeper the slider drops back to the last volumeValue.
void MenuScript::SaveVolumeButton() {
  if (SavedSystem* saves = SSystem.Get()) {
    if (Slider* s = Volumeslider.Get()) saves->volumeValue = s->value;
    saves->Salvavolume();
  }
  LoadVolumeValue();
}

void MenuScript::LoadVolumeValue() {
  if (SavedSystem* saves = SSystem.Get()) volumeValue = saves->volumeValue;
  // The slider must be set along with the audio: Update copies its value every frame and would
  // undo a volume set on the audio alone. The quiet setter keeps this from firing the slider's
  // change listeners.
  if (Slider* s = Volumeslider.Get()) s->SetValueWithoutNotify(volumeValue);
  Engine::Current().audio().SetVolume(volumeValue);
}

// --- credits and the cassette ----------------------------------------------------------

void MenuScript::BuyButton() {
  PlayClip(0);
  CreditiScript* c = Credit.Get();
  if (!c) return;
  // Start switched the roll's object off, so it is switched on before Attiva.
  c->gameObject().SetActive(true);
  c->Attiva();
}

void MenuScript::ExitCredit() {
  PlayClip(2);
  if (CreditiScript* c = Credit.Get()) c->Disattiva();
}

void MenuScript::CassettaButton() {
  Panel(CassettaAnim.Get(), true);
  PlayClip(4);
  Show(ExitCassettaB.Get(), true);
}

void MenuScript::Avanti() {
  // The winding sound plays through the music source, so it cuts the current track off while Next
  // waits 0.6 seconds. With no effect set the current track is left playing until then.
  if (AudioSource* music = SoundTrackAudiosources.Get(); music && CassettaEffect) {
    music->clip = CassettaEffect;
    music->Play();
  }
  // Called by name: the string must match the op registered in Describe.
  Invoke("Next", kWindSeconds);
}

void MenuScript::Indietro() {
  if (AudioSource* music = SoundTrackAudiosources.Get(); music && CassettaEffect) {
    music->clip = CassettaEffect;
    music->Play();
  }
  Invoke("Rew", kWindSeconds);
}

void MenuScript::Next() {
  if (SoundTrack.empty()) return;
  if (AudioSource* music = SoundTrackAudiosources.Get()) music->Stop();
  // Wraps at the end: with three tracks, 2 goes to 0 and 1 goes to 2.
  CurrentTrack = CurrentTrack + 1 >= static_cast<int>(SoundTrack.size()) ? 0 : CurrentTrack + 1;
  PlayTrack(static_cast<size_t>(CurrentTrack));
  if (Text* t = Titolo.Get()) t->SetText(Titoli[static_cast<size_t>(CurrentTrack)]);
  // From now on Update moves to the next track when this one stops. A track that could not be
  // loaded is not playing either, so it is passed over in the same way.
  watchTrack_ = true;
}

void MenuScript::Rew() {
  if (SoundTrack.empty()) return;
  if (AudioSource* music = SoundTrackAudiosources.Get()) music->Stop();
  // Wraps at the start: with three tracks, 0 goes back to 2.
  CurrentTrack = CurrentTrack - 1 < 0 ? static_cast<int>(SoundTrack.size()) - 1 : CurrentTrack - 1;
  PlayTrack(static_cast<size_t>(CurrentTrack));
  if (Text* t = Titolo.Get()) t->SetText(Titoli[static_cast<size_t>(CurrentTrack)]);
  // After rewinding, playback still runs forward, because Update calls Next at the track's end.
  watchTrack_ = true;
}

void MenuScript::selectJoypadExit() {
  // Undoes the change to track 1 that StartButton made when it placed the layout panel.
  PlayTrack(0);
}

// --- helpers -----------------------------------------------------------------------------

void MenuScript::Panel(Animator* panel, bool on) {
  // The panel's object stays active and is only told to slide; a null panel is skipped, so callers
  // need not check their handles.
  if (panel) panel->SetBool("on", on);
}

void MenuScript::Show(Button* b, bool shown) {
  if (b) b->gameObject().SetActive(shown);
}

void MenuScript::PlayClip(size_t i) {
  AudioSource* s = Sources.Get();
  // An absent source, index or clip means no click, not a failure. All clicks share one source, so
  // a new one replaces the last.
  if (!s || i >= Clip.size() || !Clip[i]) return;
  s->clip = Clip[i];
  s->Play();
}

// CurrentTrack is left alone, so the menu and selection music do not move the cassette's place in
// the list.
void MenuScript::PlayTrack(size_t i) {
  AudioSource* s = SoundTrackAudiosources.Get();
  if (!s || i >= SoundTrack.size()) return;
  // Loaded on first use and kept; a load that returned null is tried again at the next call.
  if (!SoundTrack[i] && i < trackFiles_.size())
    SoundTrack[i] = Engine::Current().assets().GetSound(trackFiles_[i]);
  if (!SoundTrack[i]) return;
  s->clip = SoundTrack[i];
  s->Play();
}

}  // namespace hb
