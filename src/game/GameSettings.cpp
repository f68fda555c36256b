/*
 * Carries the desktop settings between the store and the engine. Getters read the store afresh on
 * each call, and the Apply helpers push those values into the window, the sound buses, the
 * subtitles and the input. Audio and subtitle setters write first and then run the matching
 * helper, which reads the value back, so the write has to come before it. The display also works
 * the other way: its onChanged handler copies the window's state into the store. Key and pad
 * bindings are edited on a loaded copy that reaches the store and the input only through Keep.
 */
#include "game/GameSettings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Display.hpp"
#include "game/StoreKeyTable.hpp"
#include "story/SubtitleStyle.hpp"
#include "story/texts/Texts.hpp"

namespace hb {
namespace {
// Limits a volume to 0-1, so 1.7 becomes 1 and -0.2 becomes 0. NaN is caught first because
// std::clamp would hand it back unchanged; it becomes full volume.
float Unit(float v) {
  return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void GameSettings::Apply() const {
  ApplyDisplay();
  Engine& engine = engine_;
  // The handler captures the engine and not this, so it does not depend on how long this
  // GameSettings object lives. A later Apply replaces the handler with an equal one.
  engine_.display().onChanged = [&engine] { GameSettings(engine).StoreDisplay(); };
  ApplyAudio();
  Bindings().Apply(engine_.input());
  ApplySubtitles();
}

bool GameSettings::Fullscreen() const {
  return StoreKeyTable(engine_.store()).ReadInt(StoreKeys::SchermoIntero) == 1;
}

void GameSettings::SetFullscreen(bool on) const {
  StoreKeyTable(engine_.store()).Write(StoreKeys::SchermoIntero, on ? 1 : 0);
  engine_.display().SetFullscreen(on);
}

// Zero or a negative number counts as no stored width and gives the default; a positive one below
// kMinWidth is raised to it.
int GameSettings::WindowWidth() const {
  int w = StoreKeyTable(engine_.store()).ReadInt(StoreKeys::LarghezzaFinestra);
  return w > 0 ? std::max(w, Display::kMinWidth) : Display::kDefaultWidth;
}

int GameSettings::WindowHeight() const {
  int h = StoreKeyTable(engine_.store()).ReadInt(StoreKeys::AltezzaFinestra);
  return h > 0 ? std::max(h, Display::kMinHeight) : Display::kDefaultHeight;
}

// The handler is set aside for both calls. If the size change reported back, StoreDisplay would
// write the display's current full-screen state over the stored one before Fullscreen() reads it.
void GameSettings::ApplyDisplay() const {
  Display& d = engine_.display();
  auto keep = std::move(d.onChanged);  // putting the stored values back stores nothing
  d.SetWindowSize(WindowWidth(), WindowHeight());
  d.SetFullscreen(Fullscreen());
  d.onChanged = std::move(keep);
}

void GameSettings::StoreDisplay() const {
  const Display& d = engine_.display();
  StoreKeyTable keys(engine_.store());
  keys.Write(StoreKeys::SchermoIntero, d.Fullscreen() ? 1 : 0);
  keys.Write(StoreKeys::LarghezzaFinestra, d.WindowWidth());
  keys.Write(StoreKeys::AltezzaFinestra, d.WindowHeight());
}

// The volume getters return the stored number as it is; the 0-1 range is kept by the setters.
float GameSettings::MasterVolume() const {
  return StoreKeyTable(engine_.store()).ReadFloat(StoreKeys::VolumeValue);
}
float GameSettings::MusicVolume() const {
  return StoreKeyTable(engine_.store()).ReadFloat(StoreKeys::VolumeMusica);
}
float GameSettings::EffectsVolume() const {
  return StoreKeyTable(engine_.store()).ReadFloat(StoreKeys::VolumeEffetti);
}

void GameSettings::SetMasterVolume(float v) const {
  StoreKeyTable(engine_.store()).Write(StoreKeys::VolumeValue, Unit(v));
  ApplyAudio();
}
void GameSettings::SetMusicVolume(float v) const {
  StoreKeyTable(engine_.store()).Write(StoreKeys::VolumeMusica, Unit(v));
  ApplyAudio();
}
void GameSettings::SetEffectsVolume(float v) const {
  StoreKeyTable(engine_.store()).Write(StoreKeys::VolumeEffetti, Unit(v));
  ApplyAudio();
}

// Each bus gets its fixed level times the player's setting, so a music volume of 0.5 gives half of
// kMusicLevel. The master volume is set apart and is not multiplied in here.
void GameSettings::ApplyAudio() const {
  AudioSystem& audio = engine_.audio();
  audio.SetVolume(MasterVolume());
  // The music keeps sitting under the effects at every setting.
  audio.SetBusLevel(AudioBus::Music, AudioSystem::kMusicLevel * MusicVolume());
  audio.SetBusLevel(AudioBus::Effects, AudioSystem::kEffectsLevel * EffectsVolume());
}

int GameSettings::SubtitleSize() const {
  return StoreKeyTable(engine_.store()).ReadInt(StoreKeys::DimensioneSottotitoli);
}
// Sizes outside the range go to the nearest end before they are stored: 5 becomes 2, -1 becomes 0.
void GameSettings::SetSubtitleSize(int size) const {
  StoreKeyTable(engine_.store())
      .Write(StoreKeys::DimensioneSottotitoli, std::clamp(size, kSubtitleSmall, kSubtitleLarge));
  ApplySubtitles();
}
bool GameSettings::SubtitleBackground() const {
  return StoreKeyTable(engine_.store()).ReadInt(StoreKeys::SfondoSottotitoli) == 1;
}
void GameSettings::SetSubtitleBackground(bool on) const {
  StoreKeyTable(engine_.store()).Write(StoreKeys::SfondoSottotitoli, on ? 1 : 0);
  ApplySubtitles();
}

// The comparisons cover every int, so a stored size out of range still gets a scale: 0 or less
// gives 0.8, 1 gives 1.0, 2 or more gives 1.35.
float GameSettings::SubtitleScale(int size) {
  return size <= kSubtitleSmall ? 0.8f : size >= kSubtitleLarge ? 1.35f : 1.0f;
}

void GameSettings::ApplySubtitles() const {
  Scene* scene = engine_.ActiveScene();
  // Without a running scene there are no subtitles to restyle; the value stays in the store for
  // the next Apply.
  if (!scene) return;
  float scale = SubtitleScale(SubtitleSize());
  bool backdrop = SubtitleBackground();
  for (SubtitleStyle* s : scene->FindObjectsOfType<SubtitleStyle>(true)) s->Use(scale, backdrop);
}

KeyBindings GameSettings::Bindings() const {
  return KeyBindings::Load(engine_.store());
}

// Saving and applying go together here so that the stored bindings and the ones in use stay the
// same.
void GameSettings::Keep(const KeyBindings& b) const {
  b.Save(engine_.store());
  b.Apply(engine_.input());
}

// The binding is tried on a copy. When the answer is false the copy is dropped, so neither the
// store nor the input sees the attempt.
KeyBindings::Answer GameSettings::BindKey(KeyBindings::Action a, int slot,
                                          std::string_view keyName) const {
  KeyBindings b = Bindings();
  KeyBindings::Answer answer = b.BindKey(a, slot, keyName);
  if (answer) Keep(b);
  return answer;
}

KeyBindings::Answer GameSettings::BindPad(KeyBindings::Action a, int slot,
                                          std::string_view button) const {
  KeyBindings b = Bindings();
  KeyBindings::Answer answer = b.BindPad(a, slot, button);
  if (answer) Keep(b);
  return answer;
}

// Clearing gives no answer to check, so the copy is kept every time.
void GameSettings::ClearKey(KeyBindings::Action a, int slot) const {
  KeyBindings b = Bindings();
  b.ClearKey(a, slot);
  Keep(b);
}

void GameSettings::ClearPad(KeyBindings::Action a, int slot) const {
  KeyBindings b = Bindings();
  b.ClearPad(a, slot);
  Keep(b);
}

void GameSettings::ResetBindings() const {
  Keep(KeyBindings::Defaults());
}

// The action's numeric value is the index, so ComandiAzioni has to list its names in the order of
// KeyBindings::Action. An index past the end gives an empty name.
std::string_view GameSettings::ActionName(KeyBindings::Action a, int language) {
  const auto& names = Texts::For(language).ComandiAzioni;
  auto i = static_cast<size_t>(a);
  return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace hb
