/*
 * Runs the desktop options page as a thin layer over GameSettings: Start attaches the button and
 * slider listeners, the button handlers store a change, and Refresh then paints the page again
 * from what is stored. Binding a key takes several frames. Listen marks a slot in the shared field
 * listening, Update polls TakeKey until an answer comes, and Bound ends the wait and reports the
 * result. Refresh blanks the status line, so a message has to be written after it.
 */
#include "ui/DesktopOptions.hpp"

#include <string>

#include "controls/KeyBindings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiNavigator.hpp"
#include "engine/ui/UiWorld.hpp"
#include "game/GameManager.hpp"
#include "game/GameSettings.hpp"
#include "story/texts/Texts.hpp"

namespace hb {
namespace {

using A = KeyBindings::Action;
constexpr Color kGold{1.0f, 0.82f, 0.48f, 1.0f};
constexpr Color kWhite{};
// Marks the slot that is waiting and the prompt that goes with it, apart from the gold of refusals
// and of the chosen subtitle size.
constexpr Color kWaiting{0.55f, 0.85f, 1.0f, 1.0f};

// The colour is written together with the words each time, so a label that was gold or waiting
// goes back to white the next time it is put without a colour. A handle with no text behind it is
// skipped.
void Put(Handle<Text>& t, std::string_view words, Color c = kWhite) {
  if (Text* text = t.Get()) {
    text->SetText(std::string(words));
    text->color = c;
  }
}

}  // namespace

// Only the operations without a parameter are registered as ops. SetSubtitleSize and Listen need
// an index, which the listeners made in Start supply, and listening is state of the running page,
// so it is not registered as a field.
void DesktopOptions::Describe(ComponentInfo<DesktopOptions>& info) {
  info.field("OpenButton", &DesktopOptions::OpenButton)
      .field("CloseButton", &DesktopOptions::CloseButton)
      .field("Page", &DesktopOptions::Page)
      .field("FullscreenButton", &DesktopOptions::FullscreenButton)
      .field("BackdropButton", &DesktopOptions::BackdropButton)
      .field("ResetButton", &DesktopOptions::ResetButton)
      .field("FullscreenValue", &DesktopOptions::FullscreenValue)
      .field("BackdropValue", &DesktopOptions::BackdropValue)
      .field("MusicSlider", &DesktopOptions::MusicSlider)
      .field("EffectsSlider", &DesktopOptions::EffectsSlider)
      .field("SizeButtons", &DesktopOptions::SizeButtons)
      .field("SizeLabels", &DesktopOptions::SizeLabels)
      .field("ActionLabels", &DesktopOptions::ActionLabels)
      .field("Slots", &DesktopOptions::Slots)
      .field("SlotLabels", &DesktopOptions::SlotLabels)
      .field("Status", &DesktopOptions::Status)
      .field("Sources", &DesktopOptions::Sources)
      .field("Clic", &DesktopOptions::Clic)
      .field("Preso", &DesktopOptions::Preso)
      .field("Rifiuto", &DesktopOptions::Rifiuto)
      .op("Open", &DesktopOptions::Open)
      .op("Close", &DesktopOptions::Close)
      .op("ToggleFullscreen", &DesktopOptions::ToggleFullscreen)
      .op("ToggleBackdrop", &DesktopOptions::ToggleBackdrop)
      .op("ResetBindings", &DesktopOptions::ResetBindings);
}

void DesktopOptions::Start() {
  // The listeners keep this handle instead of a bare this and look it up at each click, so a click
  // that comes when the component no longer resolves does nothing.
  Handle<DesktopOptions> self = this;
  // The helper itself captures by reference and is used only during Start, while the listener it
  // adds holds its own copies of self and op, because it outlives this function. A button that is
  // not set is passed over.
  auto wire = [&](Handle<Button>& b, auto op) {
    if (Button* button = b.Get())
      button->onClick.AddListener([self, op] {
        if (DesktopOptions* d = self.Get()) op(*d);
      });
  };
  wire(OpenButton, [](DesktopOptions& d) { d.Open(); });
  wire(CloseButton, [](DesktopOptions& d) { d.Close(); });
  wire(FullscreenButton, [](DesktopOptions& d) { d.ToggleFullscreen(); });
  wire(BackdropButton, [](DesktopOptions& d) { d.ToggleBackdrop(); });
  wire(ResetButton, [](DesktopOptions& d) { d.ResetBindings(); });
  // The button's position in the list is the size that gets stored, and Refresh compares the same
  // index to pick the gold label, so SizeButtons and SizeLabels must be in the same order.
  for (size_t i = 0; i < SizeButtons.size(); ++i)
    wire(SizeButtons[i], [i](DesktopOptions& d) { d.SetSubtitleSize(static_cast<int>(i)); });
  // The position is the slot number, counted four to a row: slot 6 is row 1, column 2, the first
  // controller button of action 1.
  for (size_t i = 0; i < Slots.size(); ++i)
    wire(Slots[i], [i](DesktopOptions& d) { d.Listen(static_cast<int>(i)); });
  // The setter comes in as a member pointer, so both volumes share one listener. It makes a new
  // GameSettings for each change and touches nothing of this component, which is why it needs no
  // handle to it. It does not refresh, as the slider already shows the new value.
  auto slide = [&](Handle<Slider>& s, void (GameSettings::*set)(float) const) {
    if (Slider* slider = s.Get())
      slider->onValueChanged.AddListener(
          [set](float v) { (GameSettings(Engine::Current()).*set)(v); });
  };
  slide(MusicSlider, &GameSettings::SetMusicVolume);
  slide(EffectsSlider, &GameSettings::SetEffectsVolume);
  // The first painting, so the page shows the stored values before anything is clicked. The
  // listeners are already attached by now, but Refresh sets the sliders without notifying them.
  Refresh();
}

// Looked up at each call and not kept, so the next painting follows a changed language. Without a
// GameManager the page reads English, index 0.
int DesktopOptions::Language() const {
  const GameManager* gm = FindObjectOfType<GameManager>();
  return gm ? gm->SavedLanguage : 0;
}

// Without a source or a clip the page works on in silence.
void DesktopOptions::Play(AudioClip* clip) {
  AudioSource* s = Sources.Get();
  if (!s || !clip) return;
  s->clip = clip;  // as the menu's own clicks: the next one cuts the last
  s->Play();
}

void DesktopOptions::Open() {
  Play(Clic);
  // Cleared before Refresh, or a slot left waiting would be painted as still waiting when the page
  // opens.
  listening = -1;
  Refresh();
  if (Animator* a = Page.Get()) a->SetBool("on", true);
}

void DesktopOptions::Close() {
  Play(Clic);
  // The menu's keys are let go by the next Update, or by OnDisable if that comes first. The labels
  // are left as they are, since Open paints them again.
  listening = -1;
  if (Animator* a = Page.Get()) a->SetBool("on", false);
}

void DesktopOptions::ToggleFullscreen() {
  Play(Clic);
  const GameSettings s(Engine::Current());
  // The new value is the opposite of the one GameSettings reports now, not of a copy kept by the
  // page, so a switch made by F11 or Alt+Enter in the meantime is respected.
  s.SetFullscreen(!s.Fullscreen());
  Refresh();
}

void DesktopOptions::ToggleBackdrop() {
  Play(Clic);
  const GameSettings s(Engine::Current());
  s.SetSubtitleBackground(!s.SubtitleBackground());
  Refresh();
}

// The size is the index of the pressed button and is passed on without a range check here.
void DesktopOptions::SetSubtitleSize(int size) {
  Play(Clic);
  GameSettings(Engine::Current()).SetSubtitleSize(size);
  Refresh();
}

void DesktopOptions::ResetBindings() {
  Play(Clic);
  // Ends a wait in progress, so that Refresh paints that slot's restored binding and the next key
  // pressed is not taken as an answer.
  listening = -1;
  GameSettings(Engine::Current()).ResetBindings();
  Refresh();
  Put(Status, Texts::For(Language()).DeskResetDone);
}

// Calling this while another slot waits simply moves the wait: Refresh gives the earlier slot its
// stored name back and marks the new one.
void DesktopOptions::Listen(int slot) {
  // Slot numbers run from 0 to kActions * 4 - 1. TakeKey turns the number into an action without
  // checking it again, so a number out of range must stop here.
  if (slot < 0 || slot >= KeyBindings::kActions * 4) return;
  Play(Clic);
  listening = slot;
  // TakeKey ignores input during this frame, since the press that chose the slot still counts as
  // down in it.
  listenFrame_ = Engine::Current().clock().FrameCount();
  // Done at once and not left to the next Update, so the menu's navigation is already held in the
  // frame the wait begins.
  HoldMenuKeys();
  Refresh();
  Put(Status, Texts::For(Language()).DeskPress, kWaiting);
}

// The hold is worked out from listening each time, so calling this again changes nothing, and
// whatever path ends the wait, the next call lets the keys go.
void DesktopOptions::HoldMenuKeys() {
  scene().ui().navigator().SetHeld(listening >= 0);
}

// The hold belongs to the scene's navigator, not to this page, so it has to be given back here:
// with the page disabled, no further Update would do it and the menu would stay deaf to keys.
void DesktopOptions::OnDisable() {
  listening = -1;
  scene().ui().navigator().SetHeld(false);
}

void DesktopOptions::Update() {
  // F11 and Alt+Enter work while the page is open: the switch follows the window.
  if (Text* v = FullscreenValue.Get()) {
    const LanguageTexts& t = Texts::For(Language());
    v->SetText(std::string(GameSettings(Engine::Current()).Fullscreen() ? t.DeskOn : t.DeskOff));
  }
  // Taken before the hold is set, so a wait that ends here also gives the menu its keys back in
  // the same Update.
  TakeKey();
  HoldMenuKeys();
}

void DesktopOptions::TakeKey() {
  // The key that pressed the slot (Enter, a controller's A) is not the answer.
  if (listening < 0 || Engine::Current().clock().FrameCount() == listenFrame_) return;
  const Input& in = Engine::Current().input();
  // Tested before the column is looked at, so Escape also gives up a controller slot. The stored
  // binding stays, and Refresh puts its name back in place of the waiting mark.
  if (in.GetKeyDown("Escape")) {
    listening = -1;
    Refresh();
    return;
  }
  // The reverse of the numbering in Refresh: slot 7 gives action 1 and column 3, which is that
  // action's second controller button.
  const A action = static_cast<A>(listening / 4);
  const int column = listening % 4;
  const GameSettings s(Engine::Current());
  // Key columns listen only to the keyboard and controller columns only to the controller. Input
  // of the other kind, or a key outside the bindable list, is ignored and the wait goes on.
  if (column < 2) {
    // If several keys go down in the same frame, the one that comes first in this list is taken,
    // and the return drops the rest.
    for (std::string_view key : KeyBindings::BindableKeys()) {
      if (!in.GetKeyDown(key)) continue;
      const KeyBindings::Answer a = s.BindKey(action, column, key);
      // A refused key ends the wait just as an accepted one does, so the player has to choose the
      // slot again for another try.
      Bound(static_cast<bool>(a), static_cast<int>(a.heldBy),
            a.result == KeyBindings::Result::Unknown);
      return;
    }
  } else {
    for (std::string_view pad : KeyBindings::BindablePads()) {
      if (!in.PadButtonDown(pad)) continue;
      // Controller slots are numbered from 0 within their own pair, so columns 2 and 3 become 0
      // and 1.
      const KeyBindings::Answer a = s.BindPad(action, column - 2, pad);
      Bound(static_cast<bool>(a), static_cast<int>(a.heldBy),
            a.result == KeyBindings::Result::Unknown);
      return;
    }
  }
}

// Finishes a wait that got an answer. heldBy is the number of the action that already has the key,
// and it is used only when ok is false and the key is not unknown.
void DesktopOptions::Bound(bool ok, int heldBy, bool unknown) {
  listening = -1;
  // Comes after listening is cleared, so the slot shows its stored binding again, and before the
  // messages below, which it would otherwise wipe.
  Refresh();
  Play(ok ? Preso : Rifiuto);
  if (ok) return;
  const int language = Language();
  const LanguageTexts& t = Texts::For(language);
  // Also guards the cast further down: a number that is not one of the actions gets the general
  // refusal and is not looked up as a name.
  if (unknown || heldBy < 0 || heldBy >= KeyBindings::kActions) {
    Put(Status, t.DeskCannot, kGold);
    return;
  }
  std::string says(t.DeskTaken);
  // Nothing is put between the two parts, so any space before the action's name has to be at the
  // end of DeskTaken itself.
  says += GameSettings::ActionName(static_cast<A>(heldBy), language);
  Put(Status, says, kGold);
}

// Reads the settings afresh each time and changes none of them, so it can be called after any
// change. Labels missing from the page are skipped one by one, which lets a shorter layout still
// show the rest.
void DesktopOptions::Refresh() {
  const int language = Language();
  const LanguageTexts& t = Texts::For(language);
  const GameSettings s(Engine::Current());
  Put(FullscreenValue, s.Fullscreen() ? t.DeskOn : t.DeskOff);
  Put(BackdropValue, s.SubtitleBackground() ? t.DeskOn : t.DeskOff);
  // Set without notifying, because the slider's listener would otherwise write the value just read
  // straight back to the settings.
  if (Slider* m = MusicSlider.Get()) m->SetValueWithoutNotify(s.MusicVolume());
  if (Slider* e = EffectsSlider.Get()) e->SetValueWithoutNotify(s.EffectsVolume());
  // Stops at the shorter of the two lists, so a label without a text, or a text without a label,
  // is left alone.
  for (size_t i = 0; i < SizeLabels.size() && i < t.DeskSizes.size(); ++i)
    Put(SizeLabels[i], t.DeskSizes[i], static_cast<int>(i) == s.SubtitleSize() ? kGold : kWhite);
  const KeyBindings b = s.Bindings();
  for (int a = 0; a < KeyBindings::kActions; ++a) {
    if (static_cast<size_t>(a) < ActionLabels.size())
      Put(ActionLabels[a], GameSettings::ActionName(static_cast<A>(a), language));
    for (int c = 0; c < 4; ++c) {
      // Row times four plus column, the same numbering Start gives the slot buttons: action 3,
      // column 1 is slot 13.
      const size_t i = static_cast<size_t>(a * 4 + c);
      if (i >= SlotLabels.size()) continue;
      // The waiting slot shows the mark in place of its binding, so this must read listening as it
      // stands now; callers set or clear it before they refresh.
      if (listening == static_cast<int>(i)) {
        Put(SlotLabels[i], "…", kWaiting);
        continue;
      }
      // Keys are shown under the name they are bound by, while controller buttons go through
      // PadLabel to get the name to show. An empty name, as for a slot with nothing bound, becomes
      // a dash on the next line, so the slot does not look blank.
      const std::string_view name = c < 2 ? b.Key(static_cast<A>(a), c)
                                          : KeyBindings::PadLabel(b.Pad(static_cast<A>(a), c - 2));
      Put(SlotLabels[i], name.empty() ? std::string_view("—") : name);
    }
  }
  // Clears the last prompt or refusal, so that a message about one slot does not linger after the
  // next action.
  Put(Status, "");
}

}  // namespace hb
