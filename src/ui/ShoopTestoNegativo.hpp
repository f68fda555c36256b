#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The floating "not enough coins" text of a refused purchase: its animation pops it up, fades
/// it out and, at its end, removes it.
class ShoopTestoNegativo final : public Component {
 public:
  static void Describe(ComponentInfo<ShoopTestoNegativo>& info);

  /// The object removed at the end (this one when left empty).
  Handle<GameObject> Messaggio;

  /// Animation event at the end of the text.
  void dext();
};

}  // namespace hb
