/*
 * Runs a breakable wall through three stages. Start hides the room, bullet hits lower Health, and
 * Update watches for it to reach zero. Update then spawns the blast and schedules
 * AttivaSecretArea, which ends the wall's life, so the wall must survive until that delayed call.
 */
#include "story/SecretAreaScript.hpp"

#include "audio/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

namespace {
// The room opens a moment after the blast is seen, so the flash covers the wall going.
constexpr float kOpenDelay = 0.2f;
}  // namespace

void SecretAreaScript::Describe(ComponentInfo<SecretAreaScript>& info) {
  info.field("Health", &SecretAreaScript::Health)
      .field("SecretAreaOBJ", &SecretAreaScript::SecretAreaOBJ)
      .field("Danno", &SecretAreaScript::Danno)
      .field("PositionExplosion", &SecretAreaScript::PositionExplosion)
      .field("Manager", &SecretAreaScript::Manager)
      .field("Explosion", &SecretAreaScript::Explosion)
      .field("SManager", &SecretAreaScript::SManager)
      .op("AttivaSecretArea", &SecretAreaScript::AttivaSecretArea);
}

void SecretAreaScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  if (GameObject* room = SecretAreaOBJ.Get()) room->SetActive(false);
}

void SecretAreaScript::OnCollisionEnter(Collision2D& collision) {
  if (!collision.gameObject().CompareTag(Tags::Bullet)) return;
  GameManager* gm = Manager.Get();
  // The weapon's damage is read at each hit. With Health 500, Danno 0 and DannoArma 100, the fifth
  // bullet brings it to 0.
  Health -= Danno + (gm ? gm->DannoArma : 0.0f);
}

void SecretAreaScript::Update() {
  if (Health > 0 || !Explosion) return;
  // Health stays at or below zero during the delay, so without this flag each frame would spawn
  // another blast and queue another opening.
  Explosion = false;
  GameObject* at = PositionExplosion.Get();
  const Transform& where = at ? at->transform() : transform();
  Instantiate(TemplateNames::ExplosionSA, where.Position(), 0.0f);
  Invoke("AttivaSecretArea", kOpenDelay);
}

void SecretAreaScript::AttivaSecretArea() {
  if (GameObject* room = SecretAreaOBJ.Get()) room->SetActive(true);
  if (SoundManager* s = SManager.Get()) s->Explosions();
  // Comes last because the steps above still read this component's handles.
  Destroy(&gameObject());
}

}  // namespace hb
