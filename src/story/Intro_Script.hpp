#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// A timed opening: after `Timer` seconds it removes its object and goes to the main menu.
class Intro_Script : public Component {
 public:
  static void Describe(ComponentInfo<Intro_Script>& info);

  /// Seconds left before the menu.
  float Timer = 3;

  void Start() override;
  void Update() override;

 private:
  Handle<GameManager> manager_;
};

}  // namespace hb
