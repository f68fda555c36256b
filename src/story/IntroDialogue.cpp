/*
 * Starts a narration through the DialogueManager and copies its IntroTxt to a label, while the
 * Anim methods raise the picture animator's bools. Text is pulled in Update, so the manager needs
 * no link to the label.
 */
#include "story/IntroDialogue.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void IntroDialogue::Describe(ComponentInfo<IntroDialogue>& info) {
  info.field("DManager", &IntroDialogue::DManager)
      .field("Text", &IntroDialogue::Text)
      .field("Anim", &IntroDialogue::Anim)
      .op("Starting", &IntroDialogue::Starting)
      .op("Anim1", &IntroDialogue::Anim1)
      .op("Anim2", &IntroDialogue::Anim2)
      .op("Anim3", &IntroDialogue::Anim3);
}

void IntroDialogue::Start() {
  DManager = FindObjectOfType<DialogueManager>();
  // A moment of the first picture before the narrator speaks.
  Invoke("Starting", 1.0f);
}

void IntroDialogue::Update() {
  DialogueManager* dm = DManager.Get();
  hb::Text* label = Text.Get();
  // The label is set only when the line differs, so an unchanged line costs one comparison a
  // frame.
  if (dm && label && label->text != dm->IntroTxt) label->SetText(dm->IntroTxt);
}

void IntroDialogue::Starting() {
  if (DialogueManager* dm = DManager.Get()) dm->Tell("IntroD");
}

// Like Anim2 and Anim3, it only raises its bool, so calling it again changes nothing.
void IntroDialogue::Anim1() {
  if (Animator* a = Anim.Get()) a->SetBool("1", true);
}

void IntroDialogue::Anim2() {
  if (Animator* a = Anim.Get()) a->SetBool("2", true);
}

void IntroDialogue::Anim3() {
  if (Animator* a = Anim.Get()) a->SetBool("3", true);
}

}  // namespace hb
