#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A rocket launch point: while the player is within range it counts down and launches an
/// enemy rocket ("RazzoNemico") along its own rotation, then reloads for a time drawn once,
/// a little around its first countdown. Out of range the countdown waits where it is.
class PointShootRazzo : public Component {
 public:
  static void Describe(ComponentInfo<PointShootRazzo>& info);

  bool Shoot = false;
  /// Where the rocket leaves (this point when unset).
  Handle<GameObject> PosShoot;
  Handle<GameObject> Player;
  /// Seconds to the next launch.
  float TimeShoot = 2.0f;
  /// The reload time, drawn at start.
  float Timer_ = 0;

  /// The player must be this close (world units) for the countdown to run.
  static constexpr float kRange = 9.0f;

  void Start() override;
  void Update() override;
};

}  // namespace hb
