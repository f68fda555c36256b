#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
class GameManager;

/// The escape ship at the end of the last floor: the player boarding it is taken out of the
/// floor, the HUD goes and the ship takes off. Its take-off animation starts the engines
/// (`Accensione`, `Engines`) and, once it is away (`Dex`), rolls the end titles after 3 s and
/// reports the ending 2 s later. The titles bring the player back with `RiattivaPlayer`.
class ShipAnimationEvent : public Component {
 public:
  static void Describe(ComponentInfo<ShipAnimationEvent>& info);

  Handle<AudioSource> SoundEngineAcceso;  ///< the engines starting
  Handle<AudioSource> Engine;             ///< the engines running
  bool PlayerShip = false;                ///< the end titles wait hidden until the ship is away
  Handle<GameObject> Player;              ///< the player, found by his tag
  Handle<Animator> Anim;                  ///< the ship's own animator (bool "start")
  Handle<GameObject> UI;                  ///< the HUD root; the scene's HUD when left empty
  Handle<GameObject> TitoliDiCoda;        ///< the end titles; a floor without them skips them

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

  void Accensione();
  void Engines();
  /// The ship is away: the titles, then the ending's achievement.
  void Dex();
  void RiattivaPlayer();

 private:
  Sequence Ending();
  Handle<GameManager> manager_;
};

}  // namespace hb
