#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A zone that shows its hint the first time the player walks in, once per installation: the
/// store's "Diasttiva" says it was seen, and then the zone and its hint go at the start.
class AttivaTutorial : public Component {
 public:
  static void Describe(ComponentInfo<AttivaTutorial>& info);

  Handle<GameObject> TutoDaAttivare;  ///< the hint shown; it closes itself
  int Diasttiva = 0;                  ///< read from the store at the start: 1 once shown

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
