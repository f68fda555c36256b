#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
class GameManager;
class PlayerMove;
class SpriteRenderer;
struct Sprite;

/// A chest: standing at it, the action button (or a tap on the chest) opens it; a second press,
/// once its lid is up, places the reward drawn when the level started. The opened chest stays
/// in the level; it hands out its reward once.
class Baule : public Component, public PointerHandler {
 public:
  static void Describe(ComponentInfo<Baule>& info);

  /// Per object: the chest always gives a weapon offer.
  bool BauleConArma = false;
  /// Its own animator (bool "open").
  Handle<Animator> anim;
  /// The player stands in the chest's zone.
  bool Dentro = false;
  /// The indicator over the chest, drawn while the player is within 5 units (optional).
  Handle<SpriteRenderer> Segnalatare;
  /// The indicator's pictures; entry 1 is the opened chest's.
  std::vector<const Sprite*> SpriteSegnalatore;
  /// The lid is still shut: true until 0.2 s after the chest opened.
  bool chiuso = true;
  /// Its own source, the opening sound.
  Handle<AudioSource> Audio;
  /// Not opened yet.
  bool Infunzione = true;
  /// The player, found by tag.
  Handle<GameObject> Player;
  /// Where the chest stands (its own object unless the data names another).
  Handle<GameObject> QuestoBaule;
  /// The chest's marker on the map: hidden at start, shown for good once the player came near.
  Handle<GameObject> SegnalatoreMappa;
  /// A glow, removed when the reward is taken.
  Handle<GameObject> Light;
  /// The action pulse as this frame sees it (the player's, or a tap on the chest).
  bool Press = false;
  Handle<PlayerMove> PlayerScript;
  /// Optional pointing finger, shown while the player stands at the chest.
  Handle<GameObject> Dito;
  /// The reward drawn at start, 0-11.
  int randomRicompensa = 0;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
  /// A tap on the chest works like the action button.
  void OnPointerClick(PointerEventData& e) override;
  unsigned HandledPointerEvents() const override { return kPressEvents; }

  /// The lid is up: a second press takes the reward.
  void Aperto();
  /// Places the drawn reward at the template's own position.
  void RicompensaRandom();

 private:
  void PlayerAt();
  bool given_ = false;  // the reward went out
};

}  // namespace hb
