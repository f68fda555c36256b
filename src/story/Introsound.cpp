/*
 * Plays intro clips by index and runs a two-tap skip. TastoSalta only moves Timer from 0 to 1 or,
 * at 2, leaves through ChangeLevel; Update does the step from 1 to 2, shows the hint and times it
 * out with TT.
 */
#include "story/Introsound.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/SceneNames.hpp"

namespace hb {

void Introsound::Describe(ComponentInfo<Introsound>& info) {
  info.field("clip", &Introsound::clip)
      .field("Source", &Introsound::Source)
      .field("Manager", &Introsound::Manager)
      .field("Timer", &Introsound::Timer)
      .field("TT", &Introsound::TT)
      .field("TestoSalta", &Introsound::TestoSalta)
      .op("Sound1", &Introsound::Sound1)
      .op("ChangeLevel", &Introsound::ChangeLevel)
      .op("TastoSalta", &Introsound::TastoSalta);
}

void Introsound::Start() {
  if (!Source) Source = GetComponent<AudioSource>();
  Manager = FindObjectOfType<GameManager>();
  ShowHint(false);
}

void Introsound::Update() {
  // A key does what a tap does, before this frame's step, as a tap would.
  const Input& in = Engine::Current().input();
  if (in.GetButtonDown("Space") || in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter") ||
      in.GetKeyDown("Escape") || in.PadButtonDown("a") || in.PadButtonDown("start"))
    TastoSalta();

  TT -= Time::deltaTime();
  // This must run before the TT test below. When idle, TT sits at 0 and drops just under it each
  // frame; setting it to 3 here keeps the test from cancelling the fresh tap.
  if (Timer == 1) {
    Timer = 2;
    TT = 3;
    ShowHint(true);
  }
  if (TT <= 0) {
    Timer = 0;
    TT = 0;
    ShowHint(false);
  }
}

void Introsound::Sound1(int clips) {
  AudioSource* source = Source.Get();
  // The sign is checked first because a negative index would turn into a huge size_t in the cast
  // below.
  if (!source || clips < 0 || clips >= static_cast<int>(clip.size())) return;
  source->clip = clip[static_cast<size_t>(clips)];
  source->Play();
}

// Salvaintro 0 leads to the first level and calls SaltaIntro; any other value leads to the menu.
// Without a GameManager the intro stays.
void Introsound::ChangeLevel() {
  GameManager* gm = Manager.Get();
  if (!gm) return;
  if (gm->Salvaintro == 0) {
    gm->CambiaScena(std::string(SceneNames::Level1));
    gm->SaltaIntro();
  } else {
    gm->CambiaScena(std::string(SceneNames::Menu));
  }
}

// A tap while Timer is 1 is ignored, so two taps before the next Update step count as one.
void Introsound::TastoSalta() {
  if (Timer <= 0)
    Timer = 1;
  else if (Timer == 2)
    ChangeLevel();
}

void Introsound::ShowHint(bool shown) {
  // The label stays active so its translation is filled in at the start like any other.
  if (Text* hint = TestoSalta.Get()) hint->SetEnabled(shown);
}

}  // namespace hb
