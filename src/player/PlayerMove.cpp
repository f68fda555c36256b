/*
 * Drives the player character. Awake and Start gather references and starting values; Update then
 * applies health, shooting, dialogue and shield rules before it lets the joystick, the weapon aim
 * and the keyboard act. StopPlayer and DisattivaPlayer each suspend that last part, while the
 * rules before it keep running. Movement reads speed, which Update derives anew from Velocity each
 * frame. Other operations stop, release, respawn or teleport the character by changing the flags
 * that Update reads.
 */
#include "player/PlayerMove.hpp"

#include <cmath>

#include "audio/SoundManager.hpp"
#include "camera/CameraShake.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/AnimationEvents.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

// The strings passed to Invoke, such as "DisattivaScudo", match operation names registered here,
// so rename both together.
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

// The transform that is moved, mirrored and respawned: that of the object in player if set,
// otherwise this component's own. The script can therefore sit on a different object from the
// body.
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
  // Velocity keeps the configured speed, because Update overwrites speed every frame and sets it
  // to 0 while the player is switched off.
  Velocity = speed;
  StopPlayer = false;
  // Health becomes VitaMassima only after this delay; until then the health rules work on the
  // configured value.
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
  // The character's own children are searched first, and the whole scene only if they hold no
  // shield component.
  if (!ScudoSound) ScudoSound = gameObject().GetComponentInChildren<ScudoAniimationEvent>(true);
  if (!ScudoSound) ScudoSound = FindObjectOfType<ScudoAniimationEvent>();
  if (GameObject* drone = FindWithTag(Tags::Drone))
    drone->transform().SetPosition(Body().Position());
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
  // A value written to speed from elsewhere lasts only until this line runs again. A lasting
  // change has to go into Velocity.
  speed = DisattivaPlayer ? 0.0f : Velocity;
  // 2.
  HealthRules();
  // 3.
  TimeRiattivaShoot -= Time::deltaTime();
  // The timer keeps falling below zero, so from then on this sets the flag every frame. Clearing
  // ShootActive lasts beyond the next Update only while TimeRiattivaShoot is still above zero.
  if (TimeRiattivaShoot <= 0) ShootActive = true;
  // 4.
  FlipDialogue();
  // 5.
  ShieldRules();
  // 6.
  if (!DisattivaPlayer && !StopPlayer) {
    moveCharacter();
    WeaponMove();
    // Comes after moveCharacter, which clears the walking flag when the stick is centred; in the
    // opposite order, walking by keys would show no walking animation.
    Tastiera();
  }
  // 7.
  Move = speed;
  // 8. The action pulse lasts until just after the frame it was seen in.
  if (Azione) Invoke("DisattivaAzione", 0.02f);
}

void PlayerMove::DisattivaAzione() {
  Azione = false;
}

// Handles death, the health limit and the ColpoMassimo counter. CeckP makes one death count once:
// the first pass at zero health calls Respawn and sets it, and later passes skip that branch until
// CeckP is cleared, which does not happen here.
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
  // Clamps to the maximum read on the previous pass. The manager's current value is fetched right
  // after, so a changed maximum limits Health one frame later.
  if (Health >= VitaMassima) Health = VitaMassima;
  if (gm) VitaMassima = gm->PlayerVitaMassima;
  // Every second point on the counter costs one health. A value above 2 is cut to 2 below and
  // charged on the next pass: 5 becomes 2 now, then takes one health and returns to 0. If Health
  // reaches 0 here, the death branch sees it a frame later.
  if (ColpoMassimo == 2) {
    Health -= 1;
    ColpoMassimo = 0;
  }
  if (ColpoMassimo > 2) ColpoMassimo = 2;
}

void PlayerMove::ShieldRules() {
  Animator* shield = ScudoAnimator.Get();
  if (ScudoHealth > 0) {
    // Set on every pass, not just once, because a DisattivaScudo requested while the shield was
    // empty may still arrive after a refill. The next pass then turns the protection back on.
    attivaScudo = true;
    if (shield) shield->SetBool("on", true);
  }
  if (ScudoHealth <= 0) {
    ScudoHealth = 0;
    if (shield) shield->SetBool("on", false);
    // Asked again every frame while empty: the shield keeps protecting for a second after it broke.
    Invoke("DisattivaScudo", 1.0f);
  }
  // The fifth counted death brings the ScudoDeath template three seconds later. Resetting the
  // counter at once keeps the following frames from requesting it again, and the next one takes
  // five more deaths.
  if (countDeath == 5) {
    Invoke("Attivascudo", 3.0f);
    countDeath = 0;
  }
}

void PlayerMove::DisattivaScudo() {
  attivaScudo = false;
}

void PlayerMove::Attivascudo() {
  Instantiate(TemplateNames::ScudoDeath);
}

void PlayerMove::StartHEalth() {
  Health = VitaMassima;
}

// The shield may drop below zero here, and ShieldRules brings it back to 0 on its next pass: wear
// of 15 on a shield of 10 gives -5, then 0.
void PlayerMove::ShieldWear(float amount) {
  ScudoHealth -= amount;
  if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
  if (SimpleFlash* f = FlashScudo.Get()) f->Flash();
}

void PlayerMove::Flashing() {
  for (auto& f : Flash)
    if (SimpleFlash* s = f.Get()) s->Flash();
}

// Gives the text the same horizontal sign as the body. For a text carried under the body the two
// mirrorings cancel out, since -1 times -1 is 1, and it stays readable. Any other body scale
// leaves the text alone.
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

// Only the sign counts, so -0.1 turns the body as fully as -1. The whole scale is written, which
// keeps it in one of the two forms FlipDialogue recognises.
void PlayerMove::Face(float horizontal) {
  if (horizontal == 0) return;  // no horizontal value leaves the facing as it is
  Transform& t = Body();
  t.SetLocalScale({horizontal < 0 ? -1.0f : 1.0f, 1, 1});
}

void PlayerMove::moveCharacter() {
  FloatingJoystick* left = Joy.Get();
  // With no left joystick the walking state is cleared, so that it does not stay on from earlier;
  // Tastiera can still set it later in the same frame.
  if (!left) {
    MoveVector = {};
    AnimBool("movement", false);
    inmovimento = false;
    return;
  }
  // The direction comes from the recorded knob and base positions, not from the axis values. Up to
  // a length of 1 the offset scales the speed, so (0.3, 0.4) moves at half speed; a longer one is
  // normalised, so (3, 4) becomes (0.6, 0.8).
  Vec2 d = left->HandlePos - left->JoyPos;
  bool full = d.SqrMagnitude() > 1.0f;
  if (full) d = d.Normalized();
  MoveVector = d;
  Body().Translate(d * (speed * Time::deltaTime()));
  // Only an offset longer than 1 counts as walking; a smaller one moves the body without the
  // animation.
  AnimBool("movement", full);
  inmovimento = full;
  GameManager* gm = Manager.Get();
  bool twoSticks = gm && gm->SelectJoypad == 2;
  // With one stick, the left one turns the character unless MiraAssistita is on. With two, the
  // right one does so while FlipWeapon is set, otherwise the left. A missing manager counts as one
  // stick.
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
  // This step adds to the joystick's move of the same frame, since both translate the same body.
  Body().Translate(Vec2{h, v} * (speed * Time::deltaTime()));
  // On a desktop the keys stand in for the left joystick: walking shows, the character turns,
  // and in the one-joystick layout the weapon points where he walks.
  if (h == 0 && v == 0) return;
  AnimBool("movement", true);
  inmovimento = true;
  if (!MiraAssistita && !FlipWeapon) Face(h);
  if (JoypadDestroDisattivo && !MiraAssistita) {
    // Degrees counted from the right: up (h 0, v 1) gives 90 and left (h -1, v 0) gives 180.
    angolo = std::atan2(v, h) * mathf::kRad2Deg;
    TurnWeapon(angolo);
    // Walking straight up or down has no side, so the weapon keeps the mirroring it had.
    if (!MiraAttiva && h != 0) MirrorWeapon(h > 0);
  }
}

// Names rotation as the sole constraint, so contacts do not spin the body while its position is
// left free.
void PlayerMove::FreezeRotationOnly() {
  if (Rigidbody2D* rb = body.Get()) rb->SetConstraints(kFreezeRotation);
}

// Takes control away through StopPlayer, which makes Update skip joystick, aim and keyboard. The
// body's position is not frozen.
void PlayerMove::DisaibleDPlayer() {
  ShootActive = false;
  StopPlayer = true;
  // Has to be cleared here, because moveCharacter no longer runs from Update to do it and the
  // walking animation would go on.
  AnimBool("movement", false);
  FreezeRotationOnly();
}

// Gives control back after DisaibleDPlayer and also lifts the manager's PlayerBlock.
void PlayerMove::AttivaPlayer() {
  StopPlayer = false;
  if (GameManager* gm = Manager.Get()) gm->PlayerBlock = false;
  ShootActive = true;
  FreezeRotationOnly();
}

// Restores position and control only. Health and CeckP stay as they are, and HealthRules counts no
// further death while CeckP is set.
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

// Counterpart of AnimationTeleportAndata, but StopPlayer stays set here: control returns through
// AttivaPlayer.
void PlayerMove::AnimationTeleportRitorno() {
  AnimBool("telepot", false);
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
  Sospeso = false;
  FreezeRotationOnly();
}

}  // namespace hb
