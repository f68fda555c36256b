#include "ui/GunShoop.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "ui/Menu_Pause_Script.hpp"
#include "ui/ShopNavigator.hpp"

namespace hb {

void GunShoop::Describe(ComponentInfo<GunShoop>& info) {
  info.field("Dentro", &GunShoop::Dentro)
      .field("PlayerScript", &GunShoop::PlayerScript)
      .field("Press", &GunShoop::Press)
      .field("PowerUP", &GunShoop::PowerUP);
}

GameObject* GunShoop::Open(Component& from, bool powerUp) {
  // One shop at a time, and none behind the pause menu (its keys still reach the game).
  if (from.FindObjectOfType<ShopNavigator>(true) || from.FindObjectOfType<Menu_Pause_Script>(true))
    return nullptr;
  return from.Instantiate(powerUp ? TemplateNames::PowerUpStore : TemplateNames::WeaponStore);
}

void GunShoop::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
}

void GunShoop::Update() {
  const PlayerMove* p = PlayerScript.Get();
  Press = p && p->Azione;
  // The pulse lasts a frame or two: only the frame it rises opens the shop.
  if (Press && !pressBefore_ && Dentro) Open(*this, PowerUP);
  pressBefore_ = Press;
}

void GunShoop::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) Dentro = true;
}

void GunShoop::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) Dentro = false;
}

}  // namespace hb
