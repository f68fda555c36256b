#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Aiuto_Arena;
class AudioSource;

/// The relay on a reward picture of the arena's help panel: its animation hands the reward
/// over by name and plays the reward's sound.
class Ads_Ric_Anim : public Component {
 public:
  static void Describe(ComponentInfo<Ads_Ric_Anim>& info);

  /// The help panel the reward belongs to.
  Handle<Aiuto_Arena> AiutoS;
  /// The reward's sound.
  Handle<AudioSource> Sound;

  /// Animation event: the heart container.
  void RicompensaCuore();
  /// Animation event: the weapon.
  void RicompensaW();
};

}  // namespace hb
