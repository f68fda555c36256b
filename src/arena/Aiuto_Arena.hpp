#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The arena's help stand between rounds.
class Aiuto_Arena : public Component {
 public:
  static void Describe(ComponentInfo<Aiuto_Arena>& info);
  /// Opens the help (the HUD's help button).
  void Attiva();
  bool open = false;
};

}  // namespace hb
