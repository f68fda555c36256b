#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class GameManager;
class PlayerMove;
class SpriteRenderer;
struct Sprite;

/// A locker: like a chest, the action button at it opens it (its door picture swaps to the open
/// one) and a second press, once open, places the reward drawn when the level started. A
/// shield locker always gives shield points.
class Armadietto : public Component, public PointerHandler {
 public:
  static void Describe(ComponentInfo<Armadietto>& info);

  /// The indicator over the locker, drawn while the player is within 4 units (optional).
  Handle<SpriteRenderer> Segnalatare;
  /// The indicator's pictures; entry 1 is the opened locker's.
  std::vector<const Sprite*> SpriteSegnalatore;
  /// Its own picture.
  Handle<SpriteRenderer> ArmadiettoRender;
  /// The picture of the open locker.
  const Sprite* ArmadiettoApertoSprite = nullptr;
  /// The door is still shut: true until 0.2 s after the locker opened.
  bool chiuso = true;
  /// Its own source, the opening sound.
  Handle<AudioSource> Audio;
  /// Not opened yet.
  bool Infunzione = true;
  /// The player stands in the locker's zone.
  bool Dentro = false;
  /// The player, found by tag.
  Handle<GameObject> Player;
  /// The locker's marker on the map: hidden at start, shown once the player came near.
  Handle<GameObject> SegnalatoreMappa;
  /// A glow, removed when the reward is taken.
  Handle<GameObject> light;
  /// Optional pointing finger, shown once the player stood at the locker.
  Handle<GameObject> Dito;
  /// Where the locker stands (its own object unless the data names another).
  Handle<GameObject> QuestoArmadietto;
  Handle<PlayerMove> PlayerScript;
  /// The action pulse as this frame sees it (the player's, or a tap on the locker).
  bool Press = false;
  /// The reward drawn at start, 0-11 (11 for a shield locker).
  int randomRicompensa = 0;
  Handle<GameManager> Manager;
  /// Per object: the locker always gives shield points.
  bool Scudo = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
  /// A tap on the locker works like the action button.
  void OnPointerClick(PointerEventData& e) override;
  unsigned HandledPointerEvents() const override { return kPressEvents; }

  /// The door is open: a second press takes the reward.
  void Aperto();
  /// Places the drawn reward at the template's own position.
  void RicompensaRandom();

 private:
  void PlayerAt();
  bool given_ = false;  // the reward went out
};

}  // namespace hb
