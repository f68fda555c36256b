#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Door;
class SpriteRenderer;
class Invetario;
class GameManager;
class SoundManager;

/// A key card (1-3) or the secret-area key lying in a level. The player holds one item at a
/// time: a second one stays where it is until a door has used the first.
class Inventary_Oggetto : public Component {
 public:
  static void Describe(ComponentInfo<Inventary_Oggetto>& info);

  Handle<Door> Markatore;  // the door this item opens
  int IDSaveGame = 0;
  bool Card1 = false, Card2 = false, Card3 = false, SecretKey = false;
  Handle<SpriteRenderer> Card1_Gameobject;
  Handle<SpriteRenderer> Card2_Gameobject;
  Handle<SpriteRenderer> Card3_Gameobject;
  Handle<Invetario> InventatrioScript;
  Handle<GameManager> Manager;
  Handle<SoundManager> SManager;
  Handle<GameObject> Segnalatore;
  Handle<GameObject> Player;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

  /// 1-3 for the cards, 4 for the secret key, 0 when the item says nothing.
  int Kind() const;

 private:
  bool taken_ = false;
};

}  // namespace hb
