#include "player/PlayerMove.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundManager.hpp"
#include "camera/CameraShake.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/store/Store.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "player/AnimationEvents.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void PlayerMove::Describe(ComponentInfo<PlayerMove>& info) {
  info.field("lightWeaponM1", &PlayerMove::lightWeaponM1)
      .field("DialogueText", &PlayerMove::DialogueText)
      .field("WeaponSprite", &PlayerMove::WeaponSprite)
      .field("Azione", &PlayerMove::Azione)
      .field("TastoAzioneOK", &PlayerMove::TastoAzioneOK)
      .field("MiraAttiva", &PlayerMove::MiraAttiva)
      .field("_Joystick", &PlayerMove::_Joystick)
      .field("_Joystick_Weapon", &PlayerMove::_Joystick_Weapon)
      .field("JoystickDestroCompleto", &PlayerMove::JoystickDestroCompleto)
      .field("FlipWeapon", &PlayerMove::FlipWeapon)
      .field("Joy", &PlayerMove::Joy)
      .field("MoveVector", &PlayerMove::MoveVector)
      .field("JoypadDestroDisattivo", &PlayerMove::JoypadDestroDisattivo)
      .field("player", &PlayerMove::player)
      .field("speed", &PlayerMove::speed)
      .field("Weapon", &PlayerMove::Weapon)
      .field("angolo", &PlayerMove::angolo)
      .field("movement", &PlayerMove::movement)
      .field("Health", &PlayerMove::Health)
      .field("VitaMassima", &PlayerMove::VitaMassima)
      .field("Velocity", &PlayerMove::Velocity)
      .field("body", &PlayerMove::body)
      .field("anim", &PlayerMove::anim)
      .field("inmovimento", &PlayerMove::inmovimento)
      .field("shakeIntensity", &PlayerMove::shakeIntensity)
      .field("TimeShoting", &PlayerMove::TimeShoting)
      .field("ShootTempo", &PlayerMove::ShootTempo)
      .field("TipoBullet", &PlayerMove::TipoBullet)
      .field("PointShoot", &PlayerMove::PointShoot)
      .field("PointShoot2", &PlayerMove::PointShoot2)
      .field("PointShoot3", &PlayerMove::PointShoot3)
      .field("Mira_Assistita", &PlayerMove::Mira_Assistita)
      .field("DistanzaMiraAssustita", &PlayerMove::DistanzaMiraAssustita)
      .field("MiraAssistita", &PlayerMove::MiraAssistita)
      .field("PointWeaponFollow", &PlayerMove::PointWeaponFollow)
      .field("RotationModifer", &PlayerMove::RotationModifer)
      .field("DisattivaPlayer", &PlayerMove::DisattivaPlayer)
      .field("PlayerSprite", &PlayerMove::PlayerSprite)
      .field("Coll", &PlayerMove::Coll)
      .field("StopPlayer", &PlayerMove::StopPlayer)
      .field("Manager", &PlayerMove::Manager)
      .field("Spawnpoint", &PlayerMove::Spawnpoint)
      .field("CeckP", &PlayerMove::CeckP)
      .field("Move", &PlayerMove::Move)
      .field("Flash", &PlayerMove::Flash)
      .field("ColpoMassimo", &PlayerMove::ColpoMassimo)
      .field("ShakeCamera", &PlayerMove::ShakeCamera)
      .field("SManager", &PlayerMove::SManager)
      .field("AnimationSound", &PlayerMove::AnimationSound)
      .field("ShootActive", &PlayerMove::ShootActive)
      .field("TimeRiattivaShoot", &PlayerMove::TimeRiattivaShoot)
      .field("DManager", &PlayerMove::DManager)
      .field("Drone", &PlayerMove::Drone)
      .field("DisattivaExpDeath", &PlayerMove::DisattivaExpDeath)
      .field("attivaScudo", &PlayerMove::attivaScudo)
      .field("ScudoHealth", &PlayerMove::ScudoHealth)
      .field("DannoScudo", &PlayerMove::DannoScudo)
      .field("FlashScudo", &PlayerMove::FlashScudo)
      .field("ScudoAnimator", &PlayerMove::ScudoAnimator)
      .field("ScudoSound", &PlayerMove::ScudoSound)
      .field("Sospeso", &PlayerMove::Sospeso)
      .field("Donna", &PlayerMove::Donna)
      .field("Open", &PlayerMove::Open)
      .field("posResetWeapon", &PlayerMove::posResetWeapon)
      .field("Resetta", &PlayerMove::Resetta)
      .field("Stoppa", &PlayerMove::Stoppa)
      .field("countDeath", &PlayerMove::countDeath)
      .op("DisaibleDPlayer", &PlayerMove::DisaibleDPlayer)
      .op("AttivaPlayer", &PlayerMove::AttivaPlayer)
      .op("CeckPoint", &PlayerMove::CeckPoint)
      .op("AnimationTeleportAndata", &PlayerMove::AnimationTeleportAndata)
      .op("AnimationTeleportRitorno", &PlayerMove::AnimationTeleportRitorno)
      .op("Attivascudo", &PlayerMove::Attivascudo)
      .op("StartHEalth", &PlayerMove::StartHEalth)
      .op("DisattivaAzione", &PlayerMove::DisattivaAzione)
      .op("Flashing", &PlayerMove::Flashing)
      .op("SavedPosition", &PlayerMove::SavedPosition)
      .op("LoadPosition", &PlayerMove::LoadPosition)
      .op("ResetPosition", &PlayerMove::ResetPosition)
      .op("moveCharacter", &PlayerMove::moveCharacter)
      .op("Tastiera", &PlayerMove::Tastiera)
      .op("WeaponMove", &PlayerMove::WeaponMove)
      .op("Funzioni", &PlayerMove::Funzioni)
      .op("ResetTracciatore", &PlayerMove::ResetTracciatore)
      .op("Resect", &PlayerMove::Resect)
      .op("DisattivaAction", &PlayerMove::DisattivaAction)
      .op("RiattivaMira", &PlayerMove::RiattivaMira)
      .op("Shoot", &PlayerMove::Shoot)
      .op("InstanziateBullet", &PlayerMove::InstanziateBullet)
      .op("SecondoC", &PlayerMove::SecondoC)
      .op("TerzoC", &PlayerMove::TerzoC)
      .op("RiattivaShoot", &PlayerMove::RiattivaShoot)
      .op("DisattivaScudo", &PlayerMove::DisattivaScudo);
}

Transform& PlayerMove::Body() const {
  GameObject* p = player.Get();
  return p ? p->transform() : transform();
}

void PlayerMove::AnimBool(const char* name, bool v) {
  if (Animator* a = anim.Get()) a->SetBool(name, v);
}

void PlayerMove::AnimTrigger(const char* name) {
  if (Animator* a = anim.Get()) a->SetTrigger(name);
}

void PlayerMove::Awake() {
  MiraAttiva = false;
  Manager = FindObjectOfType<GameManager>();
  if (GameManager* gm = Manager.Get()) VitaMassima = gm->PlayerVitaMassima;
  // A death before any checkpoint brings the character back where the level started.
  Spawnpoint = Body().Position();
}

void PlayerMove::Start() {
  Velocity = speed;
  StopPlayer = false;
  Invoke("StartHEalth", 0.2f);
  TimeShoting = 0.05f;
  ShakeCamera = CameraShake::Instance ? CameraShake::Instance
                                      : Handle<CameraShake>(FindObjectOfType<CameraShake>());
  Joy = FindObjectOfType<FloatingJoystick>();
  if (!_Joystick) _Joystick = Joy;
  // The controls live on their own canvas; a level that does not name them finds them here.
  if (!_Joystick_Weapon) _Joystick_Weapon = FindObjectOfType<Destro_FloatingJ>(true);
  if (!JoystickDestroCompleto)
    if (Destro_FloatingJ* right = _Joystick_Weapon.Get())
      JoystickDestroCompleto = &right->gameObject();
  SManager = FindObjectOfType<SoundManager>();
  DManager = FindObjectOfType<DialogueManager>();
  if (!ScudoSound) ScudoSound = gameObject().GetComponentInChildren<ScudoAniimationEvent>(true);
  if (!ScudoSound) ScudoSound = FindObjectOfType<ScudoAniimationEvent>();
  if (GameObject* drone = FindWithTag("Drone")) drone->transform().SetPosition(Body().Position());
  attivaScudo = false;
  if (GameObject* light = lightWeaponM1.Get()) light->SetActive(false);
  // The aim marker sits on targets in the world; carried under the mirrored body it would be
  // thrown to the other side whenever the character turns.
  if (GameObject* marker = PointWeaponFollow.Get())
    if (marker->transform().IsChildOf(Body())) marker->transform().SetParent(nullptr, true);
}

void PlayerMove::Update() {
  // 1. Switched off by the scene: no collider and no speed.
  if (Collider2D* c = Coll.Get()) c->SetEnabled(!DisattivaPlayer);
  speed = DisattivaPlayer ? 0.0f : Velocity;
  // 2.
  HealthRules();
  // 3.
  TimeRiattivaShoot -= Time::deltaTime();
  if (TimeRiattivaShoot <= 0) ShootActive = true;
  // 4.
  FlipDialogue();
  // 5.
  ShieldRules();
  // 6.
  if (!DisattivaPlayer && !StopPlayer) {
    moveCharacter();
    WeaponMove();
    Tastiera();
  }
  // 7.
  Move = speed;
  // 8. The action pulse lasts until just after the frame it was seen in.
  if (Azione) Invoke("DisattivaAzione", 0.02f);
}

void PlayerMove::HealthRules() {
  GameManager* gm = Manager.Get();
  if (Health <= 0) {
    Health = 0;
    if (!CeckP) {
      ++countDeath;
      if (gm) gm->Respawn();
      CeckP = true;
    }
  }
  if (Health >= VitaMassima) Health = VitaMassima;
  if (gm) VitaMassima = gm->PlayerVitaMassima;
  if (ColpoMassimo == 2) {
    Health -= 1;
    ColpoMassimo = 0;
  }
  if (ColpoMassimo > 2) ColpoMassimo = 2;
}

void PlayerMove::ShieldRules() {
  Animator* shield = ScudoAnimator.Get();
  if (ScudoHealth > 0) {
    attivaScudo = true;
    if (shield) shield->SetBool("on", true);
  }
  if (ScudoHealth <= 0) {
    ScudoHealth = 0;
    if (shield) shield->SetBool("on", false);
    // Asked again every frame while empty: the shield keeps protecting for a second after it broke.
    Invoke("DisattivaScudo", 1.0f);
  }
  if (countDeath == 5) {
    Invoke("Attivascudo", 3.0f);
    countDeath = 0;
  }
}

void PlayerMove::DisattivaScudo() {
  attivaScudo = false;
}

void PlayerMove::FlipDialogue() {
  GameObject* text = DialogueText.Get();
  if (!text) return;
  Vec3 s = Body().LocalScale();
  using mathf::Approximately;
  if (Approximately(s.x, -1) && Approximately(s.y, 1) && Approximately(s.z, 1))
    text->transform().SetLocalScale({-1, 1, 1});
  else if (Approximately(s.x, 1) && Approximately(s.y, 1) && Approximately(s.z, 1))
    text->transform().SetLocalScale({1, 1, 1});
}

void PlayerMove::Face(float horizontal) {
  if (horizontal == 0) return;  // no horizontal value leaves the facing as it is
  Transform& t = Body();
  t.SetLocalScale({horizontal < 0 ? -1.0f : 1.0f, 1, 1});
}

void PlayerMove::moveCharacter() {
  FloatingJoystick* left = Joy.Get();
  if (!left) {
    MoveVector = {};
    AnimBool("movement", false);
    inmovimento = false;
    return;
  }
  Vec2 d = left->HandlePos - left->JoyPos;
  bool full = d.SqrMagnitude() > 1.0f;
  if (full) d = d.Normalized();
  MoveVector = d;
  Body().Translate(d * (speed * Time::deltaTime()));
  AnimBool("movement", full);
  inmovimento = full;
  GameManager* gm = Manager.Get();
  bool twoSticks = gm && gm->SelectJoypad == 2;
  if (!twoSticks) {
    if (!MiraAssistita) Face(left->Horizontal());
  } else {
    Destro_FloatingJ* right = _Joystick_Weapon.Get();
    if (FlipWeapon && right)
      Face(right->Horizontal());
    else
      Face(left->Horizontal());
  }
}

void PlayerMove::Tastiera() {
  const Input& in = Engine::Current().input();
  float h = in.GetAxisRaw("Horizontal"), v = in.GetAxisRaw("Vertical");
  Body().Translate(Vec2{h, v} * (speed * Time::deltaTime()));
  // On a desktop the keys stand in for the left joystick: walking shows, the character turns,
  // and in the one-joystick layout the weapon points where he walks.
  if (h == 0 && v == 0) return;
  AnimBool("movement", true);
  inmovimento = true;
  if (!MiraAssistita && !FlipWeapon) Face(h);
  if (JoypadDestroDisattivo && !MiraAssistita) {
    angolo = std::atan2(v, h) * mathf::kRad2Deg;
    TurnWeapon(angolo);
    if (!MiraAttiva && h != 0) MirrorWeapon(h > 0);
  }
}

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
      if (Open) {
        Azione = true;
        Invoke("DisattivaAction", 0.5f);
        Stoppa = true;
      }
    } else {
      FlipWeapon = false;
      Invoke("ResetTracciatore", 0.5f);
      Resetta = true;
    }
    if (GameObject* display = JoystickDestroCompleto.Get()) display->SetActive(true);
  }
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
  std::vector<GameObject*> enemies = scene().FindObjectsWithTag("Enemy");
  if (enemies.empty()) {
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
    if (gm) gm->ResistenzaWeapon -= gm->QuantitaDiresistenza;
    InstanziateBullet();
    TimeShoting = ShootTempo;
  }
  // Read after the shot: the countdown a shot starts uses the interval of the previous call.
  if (gm) ShootTempo = gm->TimeShoot;
}

namespace {
/// Places the current projectile at a muzzle, pointing the way a muzzle points.
void PlaceShot(PlayerMove& p, GameObject* at, GameObject* facing) {
  if (!at || !facing) return;
  p.Instantiate("Bullet/" + std::to_string(p.TipoBullet), at->transform().Position(),
                facing->transform().Rotation());
}
}  // namespace

void PlayerMove::InstanziateBullet() {
  if (CameraShake* shake = ShakeCamera.Get()) shake->ShakeCamera(shakeIntensity, 0.15f);
  GameObject* main = PointShoot.Get();
  PlaceShot(*this, main, main);
  GameManager* gm = Manager.Get();
  if (!gm) return;
  if (gm->TreColpi) Invoke("SecondoC", 0.08f);
  if (gm->QuartaArma) {
    PlaceShot(*this, PointShoot2.Get(), PointShoot2.Get());
    PlaceShot(*this, PointShoot3.Get(), PointShoot3.Get());
  }
  if (gm->QuintaArma) {
    PlaceShot(*this, PointShoot2.Get(), main);
    PlaceShot(*this, PointShoot3.Get(), main);
  }
}

void PlayerMove::SecondoC() {
  PlaceShot(*this, PointShoot.Get(), PointShoot.Get());
  Invoke("TerzoC", 0.08f);
}

void PlayerMove::TerzoC() {
  PlaceShot(*this, PointShoot.Get(), PointShoot.Get());
}

void PlayerMove::RiattivaShoot() {
  TimeRiattivaShoot -= Time::deltaTime();
  if (TimeRiattivaShoot <= 0) ShootActive = true;
}

void PlayerMove::FreezeRotationOnly() {
  if (Rigidbody2D* rb = body.Get()) rb->SetConstraints(kFreezeRotation);
}

void PlayerMove::DisaibleDPlayer() {
  ShootActive = false;
  StopPlayer = true;
  AnimBool("movement", false);
  FreezeRotationOnly();
}

void PlayerMove::AttivaPlayer() {
  StopPlayer = false;
  if (GameManager* gm = Manager.Get()) gm->PlayerBlock = false;
  ShootActive = true;
  FreezeRotationOnly();
}

void PlayerMove::CeckPoint() {
  Body().SetPosition(Spawnpoint);
  AttivaPlayer();
}

void PlayerMove::AnimationTeleportAndata() {
  AnimBool("telepot", true);
  if (Collider2D* c = Coll.Get()) c->SetEnabled(false);
  DisaibleDPlayer();
  Sospeso = true;
}

void PlayerMove::AnimationTeleportRitorno() {
  AnimBool("telepot", false);
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
  Sospeso = false;
  FreezeRotationOnly();
}

void PlayerMove::Attivascudo() {
  Instantiate("ScudoDeath");
}

void PlayerMove::StartHEalth() {
  Health = VitaMassima;
}

void PlayerMove::DisattivaAzione() {
  Azione = false;
}

void PlayerMove::Flashing() {
  for (auto& f : Flash)
    if (SimpleFlash* s = f.Get()) s->Flash();
}

void PlayerMove::ShieldWear(float amount) {
  ScudoHealth -= amount;
  if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
  if (SimpleFlash* f = FlashScudo.Get()) f->Flash();
}

namespace {
/// The story level (1-10) of the scene, or 0 outside the story.
int StoryLevel(GameManager* gm) {
  return gm && gm->Level >= 1 && gm->Level <= 10 ? gm->Level : 0;
}
}  // namespace

void PlayerMove::SavedPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Collider2D* c = Coll.Get();
  Vec3 p = c ? c->transform().Position() : Body().Position();
  Store& store = Engine::Current().store();
  store.SetFloat("playersX" + std::to_string(n), p.x);
  store.SetFloat("playersY" + std::to_string(n), p.y);
  store.SetFloat("playersZ" + std::to_string(n), p.z);
}

void PlayerMove::LoadPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  Body().SetPosition({store.GetFloat("playersX" + std::to_string(n)),
                      store.GetFloat("playersY" + std::to_string(n)),
                      store.GetFloat("playersZ" + std::to_string(n))});
}

void PlayerMove::ResetPosition() {
  int n = StoryLevel(Manager.Get());
  if (!n) return;
  Store& store = Engine::Current().store();
  store.SetFloat("playersX" + std::to_string(n), 0.0f);
  store.SetFloat("playersY" + std::to_string(n), 0.0f);
  store.SetFloat("playersZ" + std::to_string(n), 0.0f);
}

void PlayerMove::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  const bool shielded = attivaScudo;
  // Every row that matches applies, in this order.
  if (tag == "DamagePlayer" && !shielded) {
    Health -= 1;
    AnimTrigger("shok");
    StopPlayer = true;  // released by the end of the shock animation
  }
  if ((tag == "HitPlayer" || tag == "EnemyBullet") && !shielded) {
    Health -= 1;
    AnimTrigger("colpito");
    Instantiate("blood_Player", Body().Position(), 0.0f);
  }
  if (tag == "CeckPoint") Spawnpoint = Body().Position();
  if (tag == "SavedPoint") Spawnpoint = other.transform().Position();
  if (tag == "RobotCollider" && !shielded) {
    ColpoMassimo += 1;
    AnimTrigger("Shook");
  }
  if (tag == "ColliderDroide" && !shielded) {
    ColpoMassimo += 1;
    if (AnimationEvents* a = AnimationSound.Get()) a->RobotColpito1();
    Flashing();
  }
  if ((tag == "ColliderDroide" || tag == "RobotCollider" || tag == "HitPlayer" ||
       tag == "DamagePlayer") &&
      shielded)
    ShieldWear(DannoScudo);
  if (tag == "Baule") {
    ShootActive = false;
    TimeRiattivaShoot = 5.0f;
  }
  if (tag == "Explosion" && !DisattivaExpDeath) {
    if (!shielded) {
      Health -= 50;
    } else {
      ColpoMassimo += 1;
      Health -= 1;
      ScudoHealth -= 50;
      if (SimpleFlash* f = FlashScudo.Get()) f->Flash();
      Flashing();
      if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
    }
  }
  if (tag == "StanzaDialogo")
    if (DialogueManager* d = DManager.Get()) d->StanzaInsanguinata();
  if (tag == "collOcto" && !shielded) {
    ColpoMassimo += 2;
    Flashing();
  }
  if (tag == "DonnaMorta") {
    if (DialogueManager* d = DManager.Get()) {
      if (Donna == 0)
        d->DonnaMorta();
      else if (Donna == 1)
        d->DonnaMorta2();
    }
  }
  if (tag == "collOcto" && shielded) ShieldWear(2 * DannoScudo);
}

void PlayerMove::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag("Baule")) ShootActive = true;
}

void PlayerMove::OnCollisionEnter(Collision2D& collision) {
  const std::string& tag = collision.gameObject().Tag();
  const bool shielded = attivaScudo;
  if (tag == "EnemyBullet" && !shielded) {
    ColpoMassimo += 1;
    Flashing();
  }
  if (tag == "EnemyRazzo" && !shielded) {
    Health -= 1;
    ColpoMassimo += 1;
    if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
    Flashing();
  }
  if ((tag == "EnemyRazzo" || tag == "EnemyBullet") && shielded) ShieldWear(DannoScudo);
}

}  // namespace hb
