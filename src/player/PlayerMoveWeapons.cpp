/*
 * Aims the weapon, picks the enemy to aim at and turns fire into projectiles. WeaponMove drives a
 * frame: it applies the joystick of the current layout, then swings toward the marker, and last
 * calls FindClosestEnemy, whose flags and marker position therefore steer the swing of the next
 * call. With the right joystick in use it also calls Shoot, which counts down and hands over to
 * InstanziateBullet and, for bursts, to the delayed SecondoC and TerzoC. Letting that joystick go
 * leads to the delayed ResetTracciatore and then Resect, which turn the weapon back and end its
 * return.
 */
#include "player/PlayerMove.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "camera/CameraShake.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "engine/core/Scene.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void PlayerMove::TurnWeapon(float degrees) {
  if (GameObject* w = Weapon.Get()) w->transform().SetRotation(degrees);
}

void PlayerMove::MirrorWeapon(bool right) {
  // Flipped on both axes when pointing left, so the sprite stays upright.
  if (GameObject* w = Weapon.Get())
    w->transform().SetLocalScale(right ? Vec3{1, 1, 1} : Vec3{-1, -1, 1});
}

void PlayerMove::SwingWeaponToward(Vec2 point) {
  GameObject* w = Weapon.Get();
  if (!w) return;
  Vec2 pivot = w->transform().Position().xy();
  float target =
      std::atan2(point.y - pivot.y, point.x - pivot.x) * mathf::kRad2Deg - RotationModifer;
  float current = w->transform().Rotation();
  // From 170 to -170 degrees the raw difference is -340, which becomes +20. At speed 5 and a 0.02
  // s frame t is 0.3, so the weapon turns 6 degrees, to 176. The upper clamp keeps a long frame
  // from overshooting the target, and speed 0 stops the turn.
  float delta = std::remainder(target - current, 360.0f);  // the short way round
  float t = std::clamp(Time::deltaTime() * speed * 3.0f, 0.0f, 1.0f);
  w->transform().SetRotation(current + delta * t);
}

void PlayerMove::WeaponMove() {
  GameManager* gm = Manager.Get();
  if (JoypadDestroDisattivo) {
    // One joystick: the weapon points where the character walks.
    if (FloatingJoystick* left = Joy.Get()) {
      float h = left->Horizontal(), v = left->Vertical();
      if ((h != 0 || v != 0) && !MiraAssistita) {
        angolo = std::atan2(v, h) * mathf::kRad2Deg;
        TurnWeapon(angolo);
        if (!MiraAttiva) MirrorWeapon(h > 0);
      }
    }
    if (GameObject* right = JoystickDestroCompleto.Get()) right->SetActive(false);
  } else {
    Destro_FloatingJ* right = _Joystick_Weapon.Get();
    if (right && (right->Horizontal() != 0 || right->Vertical() != 0)) {
      Funzioni();
      Shoot();
      Resetta = false;
      FlipWeapon = true;
      // Open stays true until the delayed DisattivaAction, so Azione is raised again on the frames
      // before it; after that a held joystick raises no pulse until ResetTracciatore opens it.
      if (Open) {
        Azione = true;
        Invoke("DisattivaAction", 0.5f);
        Stoppa = true;
      }
    } else {
      FlipWeapon = false;
      // Requested on each idle frame, because one run of ResetTracciatore makes only a partial
      // swing.
      Invoke("ResetTracciatore", 0.5f);
      Resetta = true;
    }
    if (GameObject* display = JoystickDestroCompleto.Get()) display->SetActive(true);
  }
  // Read after the branch above, so a changed layout takes effect on the next call; a value above
  // 2 keeps the layout in use.
  if (gm) {
    if (gm->SelectJoypad < 2)
      JoypadDestroDisattivo = true;
    else if (gm->SelectJoypad == 2)
      JoypadDestroDisattivo = false;
  }
  GameObject* marker = PointWeaponFollow.Get();
  if (MiraAssistita && MiraAttiva && gm && gm->MiraAssistita == 0 && marker && Health > 0)
    SwingWeaponToward(marker->transform().Position().xy());
  FindClosestEnemy();
}

void PlayerMove::Funzioni() {
  Destro_FloatingJ* right = _Joystick_Weapon.Get();
  if (!right) return;
  float h = right->Horizontal(), v = right->Vertical();
  angolo = std::atan2(v, h) * mathf::kRad2Deg;
  TurnWeapon(angolo);
  MirrorWeapon(h > 0);
}

GameObject* PlayerMove::FindClosestEnemy() {
  std::vector<GameObject*> enemies = scene().FindObjectsWithTag(Tags::Enemy);
  if (enemies.empty()) {
    // Both flags must drop here, or WeaponMove would keep swinging toward the marker's last place.
    MiraAttiva = false;
    MiraAssistita = false;
    return nullptr;
  }
  Vec3 me = Body().Position();
  GameObject* best = nullptr;
  float bestSq = 0;
  for (GameObject* e : enemies) {
    Vec3 d = e->transform().Position() - me;
    float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || sq < bestSq) {  // on equal distances the first found stays
      best = e;
      bestSq = sq;
    }
  }
  Vec3 at = best->transform().Position();
  if (GameObject* marker = PointWeaponFollow.Get()) marker->transform().SetPosition(at);
  // The closest enemy is chosen with depth, but the range ignores it: at an offset of 3, 4, 5 the
  // full distance is about 7.07, yet the planar 5 is within a range of 6.
  float planar = Vec2::Distance(at.xy(), me.xy());
  if (planar <= DistanzaMiraAssustita) {
    MiraAttiva = true;
    MiraAssistita = true;
    if (at.x < me.x) {
      Face(-1);
      MirrorWeapon(false);
    } else if (at.x > me.x) {
      Face(1);
      MirrorWeapon(true);
    }
  } else {
    MiraAttiva = false;
    MiraAssistita = false;
  }
  return best;
}

void PlayerMove::ResetTracciatore() {
  if (Resetta && Stoppa && !MiraAssistita && !MiraAttiva) {
    if (GameObject* rest = posResetWeapon.Get())
      SwingWeaponToward(rest->transform().Position().xy());
    Invoke("Resect", 0.5f);
  }
  Open = true;  // re-arms the right joystick's action pulse
}

void PlayerMove::Resect() {
  Resetta = false;
  Stoppa = false;
}

void PlayerMove::DisattivaAction() {
  Open = false;
}

void PlayerMove::RiattivaMira() {
  MiraAssistita = true;
}

void PlayerMove::Shoot() {
  if (!ShootActive) return;
  GameManager* gm = Manager.Get();
  TimeShoting -= Time::deltaTime();
  if (TimeShoting <= 0) {
    // Charged once per countdown, however many projectiles InstanziateBullet places.
    if (gm) gm->ResistenzaWeapon -= gm->QuantitaDiresistenza;
    InstanziateBullet();
    TimeShoting = ShootTempo;
  }
  // Read after the shot: the countdown a shot starts uses the interval of the previous call.
  if (gm) ShootTempo = gm->TimeShoot;
}

namespace {
/// Places the current projectile at a muzzle, pointing the way a muzzle points. The muzzle is
/// ahead of the grip: the shot's first move starts at the grip, so a muzzle reaching into a
/// wall, or past a zombie at point-blank, has the shot hit the wall or the zombie.
void PlaceShot(PlayerMove& p, GameObject* at, GameObject* facing) {
  if (!at || !facing) return;
  GameObject* shot = p.Instantiate(TemplateNames::PlayerShot(p.TipoBullet),
                                   at->transform().Position(), facing->transform().Rotation());
  GameObject* grip = p.Weapon.Get();
  if (!shot || !grip) return;
  if (auto* rb = shot->GetComponent<Rigidbody2D>())
    rb->SweepFrom(grip->transform().Position().xy());
}
}  // namespace

void PlayerMove::InstanziateBullet() {
  if (CameraShake* shake = ShakeCamera.Get()) shake->ShakeCamera(shakeIntensity, 0.15f);
  GameObject* main = PointShoot.Get();
  PlaceShot(*this, main, main);
  GameManager* gm = Manager.Get();
  if (!gm) return;
  if (gm->TreColpi) Invoke("SecondoC", 0.08f);
  // The side muzzles keep their own directions here, while the QuintaArma shots start parallel to
  // the main one; with both flags set, each side muzzle fires twice.
  if (gm->QuartaArma) {
    PlaceShot(*this, PointShoot2.Get(), PointShoot2.Get());
    PlaceShot(*this, PointShoot3.Get(), PointShoot3.Get());
  }
  if (gm->QuintaArma) {
    PlaceShot(*this, PointShoot2.Get(), main);
    PlaceShot(*this, PointShoot3.Get(), main);
  }
}

// Muzzle, direction and TipoBullet are read when the shot is placed, so the rest of a burst
// follows the aim and a projectile number changed in the meantime.
void PlayerMove::SecondoC() {
  PlaceShot(*this, PointShoot.Get(), PointShoot.Get());
  Invoke("TerzoC", 0.08f);
}

void PlayerMove::TerzoC() {
  PlaceShot(*this, PointShoot.Get(), PointShoot.Get());
}

void PlayerMove::RiattivaShoot() {
  TimeRiattivaShoot -= Time::deltaTime();
  // The countdown stays at or below zero afterwards, so later calls keep firing allowed until a
  // chest sets it to 5 again.
  if (TimeRiattivaShoot <= 0) ShootActive = true;
}

}  // namespace hb
