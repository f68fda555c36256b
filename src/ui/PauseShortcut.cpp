/*
 * Checks three triggers every frame and asks for the pause menu; repeats are harmless, because
 * Open places nothing while one exists.
 */
#include "ui/PauseShortcut.hpp"

#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "ui/Menu_Pause_Script.hpp"

namespace hb {

void PauseShortcut::Describe(ComponentInfo<PauseShortcut>&) {}

void PauseShortcut::Update() {
  const Input& in = Engine::Current().input();
  if (in.GetKeyDown("Escape") || in.PadButtonDown("start") || in.FocusLostThisFrame())
    Menu_Pause_Script::Open(*this);
}

}  // namespace hb
