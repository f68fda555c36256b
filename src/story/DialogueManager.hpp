#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Speaks the scene's subtitled lines and runs its scripted sequences. The story lines the
/// player sets off by walking into zones start here.
class DialogueManager : public Component {
 public:
  static void Describe(ComponentInfo<DialogueManager>& info);

  /// The blood-stained room's monologue.
  void StanzaInsanguinata();
  /// The dead woman's monologue, first and second story line.
  void DonnaMorta();
  void DonnaMorta2();

  int started = 0;  // how many story lines were set off in this scene
  /// Interface texts in the current language (the special-weapon panel's announcement).
  std::string SpecialWeapon =
      "You've Unlocked A Special Weapon From Now On You'll Find It In The Gun Shop";
};

}  // namespace hb
