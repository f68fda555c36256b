#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class SpriteRenderer;
class Rigidbody2D;
class Collider2D;
class Animator;
class FloatingJoystick;
class Destro_FloatingJ;
class GameManager;
class SimpleFlash;
class CameraShake;
class SoundManager;
class AnimationEvents;
class DialogueManager;
class ScudoAniimationEvent;

/// The player character: moves from the left joystick and the keyboard, faces left or right,
/// keeps health, half-hits and the shield, reacts to what touches it (the hit table), and is
/// held, released, teleported and respawned by the rest of the game.
class PlayerMove : public Component {
 public:
  static void Describe(ComponentInfo<PlayerMove>& info);

  Handle<GameObject> lightWeaponM1;
  Handle<GameObject> DialogueText;
  Handle<SpriteRenderer> WeaponSprite;
  bool Azione = false;
  bool TastoAzioneOK = false;
  bool MiraAttiva = false;
  Handle<FloatingJoystick> _Joystick;
  Handle<Destro_FloatingJ> _Joystick_Weapon;
  Handle<GameObject> JoystickDestroCompleto;
  bool FlipWeapon = false;
  Handle<FloatingJoystick> Joy;
  Vec2 MoveVector;
  bool JoypadDestroDisattivo = true;
  Handle<GameObject> player;
  float speed = 5.0f;
  Handle<GameObject> Weapon;
  float angolo = 0;
  Vec3 movement;
  int Health = 3;
  int VitaMassima = 3;
  float Velocity = 5.0f;
  Handle<Rigidbody2D> body;
  Handle<Animator> anim;
  bool inmovimento = false;
  float shakeIntensity = 1.0f;
  float TimeShoting = 0;
  float ShootTempo = 0;
  int TipoBullet = 0;
  Handle<GameObject> PointShoot;
  Handle<GameObject> PointShoot2;
  Handle<GameObject> PointShoot3;
  int Mira_Assistita = 0;
  float DistanzaMiraAssustita = 6.0f;
  bool MiraAssistita = false;
  Handle<GameObject> PointWeaponFollow;
  float RotationModifer = 0;
  bool DisattivaPlayer = false;
  Handle<SpriteRenderer> PlayerSprite;
  Handle<Collider2D> Coll;
  bool StopPlayer = false;
  Handle<GameManager> Manager;
  Vec3 Spawnpoint;
  bool CeckP = false;
  float Move = 0;
  std::vector<Handle<SimpleFlash>> Flash;
  int ColpoMassimo = 0;
  Handle<CameraShake> ShakeCamera;
  Handle<SoundManager> SManager;
  Handle<AnimationEvents> AnimationSound;
  bool ShootActive = true;
  float TimeRiattivaShoot = 5.0f;
  Handle<DialogueManager> DManager;
  Handle<GameObject> Drone;
  bool DisattivaExpDeath = false;
  bool attivaScudo = false;
  float ScudoHealth = 0;
  float DannoScudo = 10.0f;
  Handle<SimpleFlash> FlashScudo;
  Handle<Animator> ScudoAnimator;
  Handle<ScudoAniimationEvent> ScudoSound;
  bool Sospeso = false;
  int Donna = 0;
  bool Open = true;
  Handle<GameObject> posResetWeapon;
  bool Resetta = false;
  bool Stoppa = false;
  int countDeath = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
  void OnCollisionEnter(Collision2D& collision) override;

  void DisaibleDPlayer();
  void AttivaPlayer();
  void CeckPoint();
  void AnimationTeleportAndata();
  void AnimationTeleportRitorno();
  void Attivascudo();
  void StartHEalth();
  void DisattivaAzione();
  void Flashing();
  void SavedPosition();
  void LoadPosition();
  void ResetPosition();
  void moveCharacter();
  void Tastiera();
  /// Aiming each frame: the weapon follows the walk or the right joystick, fires with the right
  /// joystick, swings to the closest enemy with aim assist.
  void WeaponMove();
  void Funzioni();
  /// The closest object tagged "Enemy"; within range the character faces it and the lock is on.
  GameObject* FindClosestEnemy();
  void ResetTracciatore();
  void Resect();
  void DisattivaAction();
  void RiattivaMira();
  void Shoot();
  void InstanziateBullet();
  void SecondoC();
  void TerzoC();
  void RiattivaShoot();
  /// The shield's one second of grace after it broke.
  void DisattivaScudo();

  /// The transform that moves and mirrors (the `player` point, or this object).
  Transform& Body() const;

 private:
  void ShieldWear(float amount);
  void FlipDialogue();
  void HealthRules();
  void ShieldRules();
  void FreezeRotationOnly();
  void Face(float horizontal);
  void TurnWeapon(float degrees);
  void MirrorWeapon(bool right);
  void SwingWeaponToward(Vec2 point);
  void AnimBool(const char* name, bool v);
  void AnimTrigger(const char* name);
};

}  // namespace hb
