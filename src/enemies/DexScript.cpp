/*
 * Waking activates the linked fade image if there is one, and the named operation Dex later
 * destroys the component's own game object.
 */
#include "enemies/DexScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void DexScript::Describe(ComponentInfo<DexScript>& info) {
  info.field("FadedImage", &DexScript::FadedImage).op("Dex", &DexScript::Dex);
}

void DexScript::Awake() {
  if (GameObject* image = FadedImage.Get()) image->SetActive(true);
}

void DexScript::Dex() {
  Destroy(&gameObject());
}

}  // namespace hb
