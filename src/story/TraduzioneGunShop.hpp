#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class DialogueManager;
class Text;

/// A gun-shop label in the current language. The scene sets the flag of the word it shows;
/// when several are set, the last in the order below wins.
class TraduzioneGunShop : public Component {
 public:
  static void Describe(ComponentInfo<TraduzioneGunShop>& info);

  bool Danno = false, Velocita = false, Resistenza = false, Usura = false, Equipaggia = false,
       Abbandona = false;
  Handle<DialogueManager> Manager;
  Handle<Text> Testo;

  void Start() override;
  void Update() override;
};

}  // namespace hb
