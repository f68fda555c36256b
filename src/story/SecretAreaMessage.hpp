#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class SoundManager;

/// The zone inside a secret room: the player walking in hears the heart chime, sees "SECRET
/// AREA", earns 500 points and counts the room as found; then the zone goes.
class SecretAreaMessage : public Component {
 public:
  static void Describe(ComponentInfo<SecretAreaMessage>& info);

  /// The message shown, the same words in every language.
  static constexpr std::string_view kText = "SECRET AREA";

  Handle<SoundManager> SManager;
  Handle<GameManager> Manager;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool found_ = false;
};

}  // namespace hb
