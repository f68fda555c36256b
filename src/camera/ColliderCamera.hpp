#pragma once
#include "camera/CameraCut.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class FollowCamera;
class Invetario;
class PlayerMove;

/// A zone that shows something of the floor (a special-weapon station, a locked way) when the
/// player walks in: the HUD goes, the camera cuts to `Object` for `Tempo` seconds while the
/// player is held, then everything comes back. Each new entry replays the cut; the sting plays
/// only the first time. A zone that announces a special weapon the player already owns is
/// gone when the floor starts, and every such zone goes once the secret-area key is held.
class ColliderCamera : public Component {
 public:
  static void Describe(ComponentInfo<ColliderCamera>& info);

  float Tempo = 3;                    ///< how long the cut lasts, seconds
  Handle<FollowCamera> PlayerCamera;  ///< the follow camera; the scene's when left empty
  Handle<GameObject> Object;          ///< what the cut shows
  Handle<GameObject> ui;              ///< the HUD root; the scene's HUD when left empty
  Handle<GameObject> Player;          ///< the player, found by his tag
  Handle<PlayerMove> PlayerScript;
  Handle<AudioSource> Sources;  ///< the sting, on the zone itself
  int primoimpatto = 0;         ///< 1 once a cut has ended: the sting is not played again
  bool Attiva = true;           ///< the zone may fire: cleared on entry, set again on leaving
  Handle<Invetario> inventary;
  int SpecialArma = 1;  ///< special weapon 1-6 (weapon 15-20) this zone announces; 0 none

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

 private:
  Sequence Cut();
  void GiveBack();
  CameraCut cut_;
};

}  // namespace hb
