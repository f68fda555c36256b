/*
 * Runs the pause menu from opening to removal. Start looks up the managers, applies the stored
 * volume and then stops the clock. restartLevel and Menu only record a choice in SelectButton and
 * show the confirmation box; Selected acts on that choice. Resuming goes through ExitMenu, which
 * starts the fade and has Disattiva remove the object half a second later. Two flags tie the paths
 * together: frozen_ tells OnDestroy whether the clock still has to be released, and closing_ stops
 * input from starting a second resume.
 */
#include "ui/Menu_Pause_Script.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/store/Store.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/SavedSystem.hpp"
#include "game/names/SceneNames.hpp"
#include "game/names/TemplateNames.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

// ExitMenu passes the name "Disattiva" to Invoke as a string, so renaming that method means
// changing the string there too.
void Menu_Pause_Script::Describe(ComponentInfo<Menu_Pause_Script>& info) {
  info.field("Volumeslider", &Menu_Pause_Script::Volumeslider)
      .field("volumeValue", &Menu_Pause_Script::volumeValue)
      .field("SSystem", &Menu_Pause_Script::SSystem)
      .field("Manager", &Menu_Pause_Script::Manager)
      .field("DManager", &Menu_Pause_Script::DManager)
      .field("TextNotifica", &Menu_Pause_Script::TextNotifica)
      .field("SelectButton", &Menu_Pause_Script::SelectButton)
      .field("Notification", &Menu_Pause_Script::Notification)
      .field("Clip", &Menu_Pause_Script::Clip)
      .field("Sound", &Menu_Pause_Script::Sound)
      .field("SoundBarraVolume", &Menu_Pause_Script::SoundBarraVolume)
      .field("SoundAttivo", &Menu_Pause_Script::SoundAttivo)
      .field("TimeScaled", &Menu_Pause_Script::TimeScaled)
      .op("restartLevel", &Menu_Pause_Script::restartLevel)
      .op("Menu", &Menu_Pause_Script::Menu)
      .op("NotificationExit", &Menu_Pause_Script::NotificationExit)
      .op("Selected", &Menu_Pause_Script::Selected)
      .op("ExitMenu", &Menu_Pause_Script::ExitMenu)
      .op("Disattiva", &Menu_Pause_Script::Disattiva)
      .op("SaveVolumeButton", &Menu_Pause_Script::SaveVolumeButton)
      .op("LoadVolumeValue", &Menu_Pause_Script::LoadVolumeValue)
      .op("SoundBarraV", &Menu_Pause_Script::SoundBarraV);
}

GameObject* Menu_Pause_Script::Open(Component& from) {
  // Also while one is closing after a resume: the press does nothing until it has gone.
  if (from.FindObjectOfType<Menu_Pause_Script>(true)) return nullptr;
  return from.Instantiate(TemplateNames::MenuPausa);
}

void Menu_Pause_Script::Start() {
  SSystem = FindObjectOfType<SavedSystem>(true);
  Manager = FindObjectOfType<GameManager>();
  DManager = FindObjectOfType<DialogueManager>();
  // Needs SSystem, so it comes after the lookups; with no SavedSystem the menu's own volumeValue
  // is applied instead.
  LoadVolumeValue();
  Time::SetTimeScale(TimeScaled);
  frozen_ = true;
  if (Text* t = TextNotifica.Get())
    if (DialogueManager* dm = DManager.Get()) t->SetText(dm->MenuPausaNotifica);
  // Hidden from the start, so the first press of B resumes instead of closing a box nobody asked
  // for.
  if (GameObject* box = Notification.Get()) box->SetActive(false);
}

// ExitMenu and Selected both set the scale to 1 and clear frozen_ themselves, so after either of
// them this leaves the clock alone.
void Menu_Pause_Script::OnDestroy() {
  // A menu removed while the game stands still (by anything but its own resume) gives the
  // game back, so nothing is left frozen behind a menu that is gone.
  if (frozen_ && Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(1);
  frozen_ = false;
}

// A missing source, an index outside the list or an empty entry plays nothing. With one clip in
// the list, PlayClip(1) stops at 1 >= 1; a negative index is turned away before the cast to size_t
// could make it huge.
void Menu_Pause_Script::PlayClip(int index) {
  AudioSource* source = Sound.Get();
  if (!source || index < 0 || index >= static_cast<int>(Clip.size())) return;
  if (AudioClip* clip = Clip[static_cast<size_t>(index)]) source->PlayOneShot(clip);
}

void Menu_Pause_Script::restartLevel() {
  SelectButton = 0;
  if (GameObject* box = Notification.Get()) box->SetActive(true);
  PlayClip(0);
}

void Menu_Pause_Script::Menu() {
  SelectButton = 1;
  if (GameObject* box = Notification.Get()) box->SetActive(true);
  PlayClip(0);
}

// SelectButton keeps its old value, which does no harm: restartLevel and Menu each set it again
// before showing the box.
void Menu_Pause_Script::NotificationExit() {
  if (GameObject* box = Notification.Get()) box->SetActive(false);
  PlayClip(1);
}

void Menu_Pause_Script::Selected() {
  Engine& engine = Engine::Current();
  // Restarting means loading the active scene again by its own name. Other values get the main
  // menu's name, but the check below lets only 0 and 1 use it.
  const std::string scene =
      SelectButton == 0 ? engine.scenes().ActiveSceneName() : std::string(SceneNames::Menu);
  if (SelectButton == 0 || SelectButton == 1) {
    Time::SetTimeScale(1);
    // Cleared so that OnDestroy does not set the scale again when the scene change removes this
    // menu.
    frozen_ = false;
    if (GameManager* gm = Manager.Get()) gm->CambiaScena(scene);
    // What the floor stored so far (the stars the change just wrote included) is on disk
    // before the scene goes.
    engine.store().Flush();
  }
  PlayClip(0);
}

void Menu_Pause_Script::Update() {
  if (closing_ || !Engine::Current().input().PadButtonDown("b")) return;
  // B goes back one level per press: with the box open, the first press hides it and the second
  // resumes the game.
  GameObject* box = Notification.Get();
  if (box && box->ActiveSelf())
    NotificationExit();
  else
    ExitMenu();
}

void Menu_Pause_Script::ExitMenu() {
  if (closing_) return;
  // Set before anything else, so a second press during the fade cannot save again or schedule
  // another removal.
  closing_ = true;
  Time::SetTimeScale(1);
  frozen_ = false;
  SaveVolumeButton();
  // The menu fades out on its way; from now on touches reach the game again.
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  if (Animator* a = GetComponent<Animator>()) a->SetBool("chiudi", true);
  // Until this fires the object still exists, so Open keeps finding it and places no second menu.
  Invoke("Disattiva", 0.5f);
  PlayClip(1);
}

void Menu_Pause_Script::Disattiva() {
  PlayClip(0);
  Destroy(&gameObject());
}

// Stores the slider's value, then lets LoadVolumeValue spread it. With the slider at 0.4, the
// saved system gets 0.4, and the reload copies it to volumeValue, the slider and the audio.
// Without a saved system the value lives only in volumeValue; without a slider the current
// volumeValue is what gets saved.
void Menu_Pause_Script::SaveVolumeButton() {
  const Slider* slider = Volumeslider.Get();
  const float value = slider ? slider->Value() : volumeValue;
  if (SavedSystem* saved = SSystem.Get()) {
    saved->volumeValue = value;
    saved->Salvavolume();
  } else {
    volumeValue = value;
  }
  LoadVolumeValue();
}

void Menu_Pause_Script::LoadVolumeValue() {
  if (SavedSystem* saved = SSystem.Get()) volumeValue = saved->volumeValue;
  // Set without notifying, so that moving the slider from code is not taken for a drag by whatever
  // listens to it.
  if (Slider* slider = Volumeslider.Get()) slider->SetValueWithoutNotify(volumeValue);
  Engine::Current().audio().SetVolume(volumeValue);
}

// The first call uses up the flag even when there is no source to play. The loudness follows the
// stored volume, not the slider's current position.
void Menu_Pause_Script::SoundBarraV() {
  if (!SoundAttivo) return;
  if (AudioSource* source = SoundBarraVolume.Get()) {
    source->Play();
    if (SavedSystem* saved = SSystem.Get()) source->volume = saved->volumeValue;
  }
  SoundAttivo = false;
}

}  // namespace hb
