#include "story/TutorialScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Text.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void TutorialScript::Describe(ComponentInfo<TutorialScript>& info) {
  info.field("MappaTuto", &TutorialScript::MappaTuto)
      .field("Testo", &TutorialScript::Testo)
      .field("DManager", &TutorialScript::DManager)
      .op("Exit", &TutorialScript::Exit);
}

void TutorialScript::Start() {
  DManager = FindObjectOfType<DialogueManager>();
  Time::SetTimeScale(0);
  if (Text* t = Testo.Get())
    if (DialogueManager* dm = DManager.Get()) t->SetText(dm->TutoMap);
}

void TutorialScript::Update() {
  // With the game still, a keyboard or a controller alone must be able to close it too.
  const Input& in = Engine::Current().input();
  if (in.GetButtonDown("Space") || in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter") ||
      in.PadButtonDown("a"))
    Exit();
}

void TutorialScript::Exit() {
  if (closed_) return;  // a tap and a key in one frame close it once
  closed_ = true;
  Time::SetTimeScale(1);
  GameObject* panel = MappaTuto.Get();
  Destroy(panel ? panel : &gameObject());
}

}  // namespace hb
