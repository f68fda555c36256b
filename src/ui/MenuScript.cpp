#include "ui/MenuScript.hpp"

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"

namespace hb {

void MenuScript::Describe(ComponentInfo<MenuScript>& info) {
  info.field("Manager", &MenuScript::Manager)
      .field("SManager", &MenuScript::SManager)
      .field("Clip", &MenuScript::Clip)
      .field("Sources", &MenuScript::Sources)
      .field("SoundTrack", &MenuScript::SoundTrack)
      .field("SoundTrackAudiosources", &MenuScript::SoundTrackAudiosources)
      .field("selectPlayer", &MenuScript::selectPlayer)
      .field("levelPanelOpen", &MenuScript::levelPanelOpen)
      .op("SelectLevel", &MenuScript::SelectLevel)
      .op("SelectJ1", &MenuScript::SelectJ1)
      .op("SelectJ2", &MenuScript::SelectJ2)
      .op("selectJoypadExit", &MenuScript::selectJoypadExit);
}

void MenuScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  if (!Sources) Sources = GetComponent<AudioSource>();
}

void MenuScript::SelectLevel() {
  levelPanelOpen = true;
}

void MenuScript::SelectJoypad(int layout) {
  if (GameManager* gm = Manager.Get()) {
    gm->SelectJoypad = layout;
    gm->SalvaJoypadMode();
  }
  PlayClip(3);
}

void MenuScript::selectJoypadExit() {
  PlayTrack(0);
}

void MenuScript::PlayClip(size_t i) {
  AudioSource* s = Sources.Get();
  if (!s || i >= Clip.size() || !Clip[i]) return;
  s->clip = Clip[i];
  s->Play();
}

void MenuScript::PlayTrack(size_t i) {
  AudioSource* s = SoundTrackAudiosources.Get();
  if (!s || i >= SoundTrack.size() || !SoundTrack[i]) return;
  s->clip = SoundTrack[i];
  s->Play();
}

}  // namespace hb
