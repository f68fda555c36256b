#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The checkpoint keeper of a scene: the save slot and the continue from it.
class SavedSystem : public Component {
 public:
  static void Describe(ComponentInfo<SavedSystem>& info);

  int Salvataggio = 0;
  bool Load = false;
  bool InCaricamento = false;  // a continue is being carried out
  bool InMenu = false;
};

}  // namespace hb
