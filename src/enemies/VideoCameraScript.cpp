/*
 * Dentro, the sighting flag, drives everything. Alarm turns it into Attiva and keeps the alarm
 * timer full while it is up; Update reads Attiva on the next frame and schedules puntas, which
 * after kAimDelay lets the aim point follow the player and the guns count down to their shots.
 * When the sighting ends, aiming and firing stop at once, while the alarm and the halted sweep
 * last until Timer has run out.
 */
#include "enemies/VideoCameraScript.hpp"

#include <algorithm>

#include "enemies/SmoothTurn.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void VideoCameraScript::Describe(ComponentInfo<VideoCameraScript>& info) {
  info.field("SpeedRotation", &VideoCameraScript::SpeedRotation)
      .field("RotationModifer", &VideoCameraScript::RotationModifer)
      .field("PointFollow", &VideoCameraScript::PointFollow)
      .field("MItra", &VideoCameraScript::MItra)
      .field("Mitra2", &VideoCameraScript::Mitra2)
      .field("Mitra3", &VideoCameraScript::Mitra3)
      .field("Attiva", &VideoCameraScript::Attiva)
      .field("punta", &VideoCameraScript::punta)
      .field("Player", &VideoCameraScript::Player)
      .field("PosizioneIniziale", &VideoCameraScript::PosizioneIniziale)
      .field("Anim", &VideoCameraScript::Anim)
      .field("Shoots", &VideoCameraScript::Shoots)
      .field("Shoot", &VideoCameraScript::Shoot)
      .field("TimeShoot", &VideoCameraScript::TimeShoot)
      .field("TempoShoot", &VideoCameraScript::TempoShoot)
      .field("PointShoot1", &VideoCameraScript::PointShoot1)
      .field("PointShoot2", &VideoCameraScript::PointShoot2)
      .field("PointShoot3", &VideoCameraScript::PointShoot3)
      .field("AudioAlarrm", &VideoCameraScript::AudioAlarrm)
      .field("VideoCameraAnimator", &VideoCameraScript::VideoCameraAnimator)
      .field("Dentro", &VideoCameraScript::Dentro)
      .field("TerzoMitra", &VideoCameraScript::TerzoMitra)
      .field("Timer", &VideoCameraScript::Timer)
      .field("tempo", &VideoCameraScript::tempo)
      .field("Manager", &VideoCameraScript::Manager)
      .op("puntas", &VideoCameraScript::puntas);
}

void VideoCameraScript::Start() {
  Player = FindWithTag(Tags::Player);
  if (GameObject* aim = PointFollow.Get()) PosizioneIniziale = aim->transform().Position();
  for (GameObject* gun : {MItra.Get(), Mitra2.Get(), Mitra3.Get()})
    if (gun) gun->SetActive(false);
  if (GameObject* alarm = AudioAlarrm.Get()) alarm->SetActive(false);
  // TimeShoot and Timer are both used up as they run, so their scene values are saved as the
  // amounts to refill them with.
  TempoShoot = TimeShoot;
  tempo = Timer;
  // Each camera sweeps at its own pace, so a row of them never moves in step.
  sweepSpeed_ = Random::Range(0.9f, 1.3f);
  if (Animator* sweep = VideoCameraAnimator.Get()) sweep->speed = sweepSpeed_;
  Manager = FindObjectOfType<GameManager>();
}

void VideoCameraScript::Update() {
  // MItra turns before the aim point moves and the other two after it, so it aims at last frame's
  // point.
  TurnGun(MItra.Get());
  if (GameObject* aim = PointFollow.Get()) {
    GameObject* p = Player.Get();
    if (punta && p)
      aim->transform().SetPosition(p->transform().Position());
    else
      aim->transform().SetPosition(PosizioneIniziale);
  }
  TurnGun(Mitra2.Get());
  TurnGun(Mitra3.Get());

  // The raised flag is last frame's; a player who has left since takes the guns down now.
  if (!Dentro) Attiva = false;
  if (Attiva) {
    if (Animator* a = Anim.Get()) a->SetBool("on", true);
    Invoke("puntas", kAimDelay);
  } else {
    punta = false;
    Shoots = false;
    // A call still pending would otherwise raise punta and Shoots after the player has left.
    CancelInvoke("puntas");
  }

  if (Shoots) {
    // Runs only while Shoots is up and is not refilled when a sighting ends, so an interrupted
    // countdown resumes where it stopped.
    TimeShoot -= Time::deltaTime();
    if (TimeShoot <= 0) Shoot = true;
    if (Shoot) {
      FireFrom(PointShoot2.Get());
      FireFrom(PointShoot1.Get());
      if (TerzoMitra) FireFrom(PointShoot3.Get());
      Shoot = false;
      TimeShoot = TempoShoot;
    }
  }

  Alarm();
}

void VideoCameraScript::Alarm() {
  // Held at zero when idle, so however long the camera swept, a sighting fills it again.
  Timer = std::max(Timer - Time::deltaTime(), 0.0f);
  if (Dentro) {
    if (GameObject* alarm = AudioAlarrm.Get()) alarm->SetActive(true);
    // Reported on every frame he stays in view; a repeat of an unlocked achievement is cheap.
    if (GameManager* gm = Manager.Get()) gm->trofeoCamera();
    Attiva = true;
    if (Animator* sweep = VideoCameraAnimator.Get()) sweep->speed = 0;
    // Adding the full time and capping it below refills the timer: with tempo 3 and a 0.02 s
    // frame, 2.98 becomes 5.98 and is cut to 3. The alarm therefore ends about 3 s after the last
    // sighting.
    Timer += tempo;
  } else {
    Attiva = false;
  }
  if (Timer <= 0) {
    if (GameObject* alarm = AudioAlarrm.Get()) alarm->SetActive(false);
    if (Animator* sweep = VideoCameraAnimator.Get()) sweep->speed = sweepSpeed_;
    if (Animator* a = Anim.Get()) a->SetBool("on", false);
  }
  if (Timer >= tempo) Timer = tempo;
}

// Only raises flags, so being called more than once during a sighting changes nothing.
void VideoCameraScript::puntas() {
  punta = true;
  Shoots = true;
}

void VideoCameraScript::TurnGun(GameObject* gun) {
  GameObject* aim = PointFollow.Get();
  // An unset gun slot is skipped, so a camera may carry fewer than three guns.
  if (!gun || !aim) return;
  SmoothTurn::Toward(gun->transform(), aim->transform().Position().xy(), RotationModifer,
                     SpeedRotation);
}

void VideoCameraScript::FireFrom(GameObject* point) {
  if (!point) return;
  Instantiate(TemplateNames::RandomEnemyShotE(), point->transform().Position(),
              point->transform().Rotation());
}

}  // namespace hb
