#pragma once
#include <string_view>

#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Picks the game's language from the device's on a first start: English, Italian, Spanish,
/// French and German map to their index; any other language leaves the stored one. Once the
/// player chooses a language by hand, LocalizzazioneDisattiva switches this off for good.
class Localization_System : public Component {
 public:
  static void Describe(ComponentInfo<Localization_System>& info);

  int Infunsione = 0;  // 1 once the player chose a language himself

  void Awake() override;
  void Start() override;
  void LocalizzazioneDisattiva();

  /// The language index of a device language code ("de", "fr-CA", "es_MX"), or -1.
  static int IndexOf(std::string_view code);
};

}  // namespace hb
