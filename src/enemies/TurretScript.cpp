/*
 * Update runs in a fixed order: measure the distance to the player, turn the head, settle life and
 * death, then fire or stand down. The trigger callbacks only keep FollowPlayer current and
 * collisions lower Health; Update acts on both. Fire sets the animator's "on" flag, the switch-on
 * animation answers with attiva, and only then does the shot countdown run. StandDown clears both,
 * so the cycle must start again.
 */
#include "enemies/TurretScript.hpp"

#include <cmath>
#include <limits>

#include "effects/SimpleFlash.hpp"
#include "enemies/SmoothTurn.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void TurretScript::Describe(ComponentInfo<TurretScript>& info) {
  info.field("PointFollow", &TurretScript::PointFollow)
      .field("SpeedRotation", &TurretScript::SpeedRotation)
      .field("RotationModifer", &TurretScript::RotationModifer)
      .field("Health", &TurretScript::Health)
      .field("PointShoot", &TurretScript::PointShoot)
      .field("Shoot", &TurretScript::Shoot)
      .field("TimeShoot", &TurretScript::TimeShoot)
      .field("TempoShoot", &TurretScript::TempoShoot)
      .field("Player", &TurretScript::Player)
      .field("anim", &TurretScript::anim)
      .field("Torretta", &TurretScript::Torretta)
      .field("PosizioneIniziale", &TurretScript::PosizioneIniziale)
      .field("FollowPlayer", &TurretScript::FollowPlayer)
      .field("SpriteTorretta", &TurretScript::SpriteTorretta)
      .field("TorrettaImage", &TurretScript::TorrettaImage)
      .field("Manager", &TurretScript::Manager)
      .field("Danno", &TurretScript::Danno)
      .field("Flash", &TurretScript::Flash)
      .field("Active", &TurretScript::Active)
      .field("clip", &TurretScript::clip)
      .field("ColpitoSound", &TurretScript::ColpitoSound)
      .field("HelthBar", &TurretScript::HelthBar)
      .field("HelthBarGameobject", &TurretScript::HelthBarGameobject)
      .field("TorrettaDistrutta", &TurretScript::TorrettaDistrutta)
      .op("attiva", &TurretScript::attiva)
      .op("AttivaSound", &TurretScript::AttivaSound)
      .op("Dex", &TurretScript::Dex);
}

void TurretScript::Start() {
  // Recorded before Aim first moves the aim point, because this is where the point returns when
  // the player leaves the zone.
  if (GameObject* aim = PointFollow.Get()) PosizioneIniziale = aim->transform().Position();
  // TimeShoot is used up as the countdown, so its starting value is saved here and overwrites
  // whatever TempoShoot held.
  TempoShoot = TimeShoot;
  Player = FindWithTag(Tags::PlayerHit);
  if (!anim) anim = GetComponent<Animator>();
  Manager = FindObjectOfType<GameManager>();
  ShowBar(false);
  if (SpriteRenderer* wreck = TorrettaDistrutta.Get()) wreck->SetEnabled(false);
}

void TurretScript::Update() {
  if (dead_) return;
  // Without a player hit box the player counts as out of reach: the turret stands down.
  float d = std::numeric_limits<float>::infinity();
  // If no hit box is found, infinity fails Fire's range test and passes StandDown's.
  if (GameObject* p = Player.Get()) {
    Vec2 gap = p->transform().Position().xy() - transform().Position().xy();
    d = std::sqrt(gap.x * gap.x + gap.y * gap.y);
  }
  Aim();
  Life();
  // Life may have just set dead_; a turret that died this frame must not shoot.
  if (dead_) return;
  Fire(d);
  StandDown(d);
}

void TurretScript::Aim() {
  GameObject* aim = PointFollow.Get();
  if (!aim) return;
  // The head turns before the aim point moves, so it follows the point's place from the previous
  // frame. At SpeedRotation 2 and a 0.02 s frame it closes 4% of the remaining angle.
  if (Health > 0)
    if (GameObject* head = Torretta.Get())
      SmoothTurn::Toward(head->transform(), aim->transform().Position().xy(), RotationModifer,
                         SpeedRotation);
  GameObject* p = Player.Get();
  if (FollowPlayer && p)
    aim->transform().SetPosition(p->transform().Position());
  else
    aim->transform().SetPosition(PosizioneIniziale);
}

void TurretScript::Life() {
  // The bar reads full until life drops below 100.
  if (Image* fill = HelthBar.Get()) fill->SetFillAmount(Health / 100.0f);
  if (Health > 0) return;
  // Stops further Updates, so the explosion and the points come once even if frames run before the
  // removal.
  dead_ = true;
  gameObject().SetTag(std::string(Tags::Untagged));
  Health = 0;
  Instantiate(TemplateNames::ExplosionGreen, transform().Position(), 0.0f);
  Destroy(&gameObject());
  if (SpriteRenderer* wreck = TorrettaDistrutta.Get()) wreck->SetEnabled(true);
  if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(250);
}

void TurretScript::Fire(float d) {
  // Between 7.5 and 18 units neither this nor StandDown acts: at 12 units an armed turret stays
  // armed and its countdown holds.
  if (!(d <= kFireDistance && Health > 0 && FollowPlayer)) return;
  if (Animator* a = anim.Get()) a->SetBool("on", true);
  if (Active) TimeShoot -= Time::deltaTime();
  // A zero interval fires every frame, armed or not.
  if (TimeShoot <= 0) Shoot = true;
  if (!Shoot) {
    HeadSprite(0);
    return;
  }
  // The firing head stays up until a later call gets past the range test and finds no shot due.
  HeadSprite(1);
  if (GameObject* at = PointShoot.Get())
    Instantiate(TemplateNames::RandomEnemyShotE(), at->transform().Position(),
                at->transform().Rotation());
  Shoot = false;
  TimeShoot = TempoShoot;
}

void TurretScript::StandDown(float d) {
  if (!(d >= kStandDownDistance && Health > 0)) return;
  if (Animator* a = anim.Get()) a->SetBool("on", false);
  Active = false;
  ShowBar(false);
}

void TurretScript::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) FollowPlayer = true;
}

void TurretScript::OnTriggerStay(Collider2D& other) {
  // Restores the flag if one Player-tagged collider leaves while another is still inside.
  if (other.gameObject().CompareTag(Tags::Player)) FollowPlayer = true;
}

void TurretScript::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Player)) FollowPlayer = false;
}

void TurretScript::OnCollisionEnter(Collision2D& collision) {
  if (!collision.gameObject().CompareTag(Tags::Bullet)) return;
  // Death is left to Life in the next Update, so several hits in between may take Health below
  // zero.
  Health -= Danno;
  if (SimpleFlash* f = Flash.Get()) f->Flash();
  PlayClip(0);
}

void TurretScript::attiva() {
  Active = true;
  ShowBar(true);
}

void TurretScript::AttivaSound() {
  PlayClip(1);
}

void TurretScript::Dex() {
  Destroy(&gameObject());
}

void TurretScript::HeadSprite(size_t index) {
  SpriteRenderer* head = SpriteTorretta.Get();
  // A list too short for the index leaves the current sprite in place.
  if (head && index < TorrettaImage.size()) head->sprite = TorrettaImage[index];
}

void TurretScript::PlayClip(size_t index) {
  AudioSource* source = ColpitoSound.Get();
  if (source && index < clip.size() && clip[index]) source->PlayOneShot(clip[index]);
}

void TurretScript::ShowBar(bool shown) {
  if (GameObject* bar = HelthBarGameobject.Get()) bar->SetActive(shown);
}

}  // namespace hb
