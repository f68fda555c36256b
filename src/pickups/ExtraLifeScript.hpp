#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class SoundManager;
class UI_script;

/// A heart-container fragment: fills part of the extra-heart bar, which becomes a container
/// when full.
class ExtraLifeScript : public Component {
 public:
  static void Describe(ComponentInfo<ExtraLifeScript>& info);

  float VitaDaRicaricare = 0.25f;
  Handle<GameManager> Manager;
  Handle<SoundManager> SManager;
  Handle<UI_script> UI;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool gone_ = false;
};

}  // namespace hb
