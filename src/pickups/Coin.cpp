/*
 * Adds a coin's amount to the UI's count and the game manager's level count when the player
 * touches it, and lets reward coins expire. Start finds those receivers and rolls the reward;
 * Update and OnTriggerEnter both end the coin through gone_, so whichever comes first shuts out
 * the other.
 */
#include "pickups/Coin.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void Coin::Describe(ComponentInfo<Coin>& info) {
  info.field("QuantitaCoin", &Coin::QuantitaCoin)
      .field("UiScript", &Coin::UiScript)
      .field("SManager", &Coin::SManager)
      .field("Ricompensa", &Coin::Ricompensa)
      .field("timer", &Coin::timer)
      .field("coinRand", &Coin::coinRand)
      .field("Manager", &Coin::Manager);
}

void Coin::Start() {
  UiScript = FindObjectOfType<UI_script>();
  SManager = FindObjectOfType<SoundManager>();
  Manager = FindObjectOfType<GameManager>();
  if (Ricompensa) {
    coinRand = Random::RangeInclusive(0, 5);
    QuantitaCoin = 10 + 5 * coinRand;  // 10, 15, 20, 25, 30 or 35
  }
}

void Coin::Update() {
  if (!Ricompensa || gone_) return;
  timer -= Time::deltaTime();
  if (timer <= 0) {
    // Set at once because destruction is delayed by 0.01 s, when a touch could still pay out or
    // another Update add a second puff.
    gone_ = true;
    Destroy(&gameObject(), 0.01f);
    Instantiate(TemplateNames::Part, transform().Position(), 0.0f);
  }
}

void Coin::OnTriggerEnter(Collider2D& other) {
  if (gone_ || !other.gameObject().CompareTag(Tags::Player)) return;
  gone_ = true;
  // Each receiver is checked separately, so a missing one skips only its own part.
  if (UI_script* ui = UiScript.Get()) {
    ui->NumberCoin += QuantitaCoin;
    ui->SavedCoin();
  }
  if (GameManager* gm = Manager.Get()) gm->CoinLevel += QuantitaCoin;
  if (SoundManager* sm = SManager.Get()) sm->SoundExtraLife();
  Destroy(&gameObject());
}

}  // namespace hb
