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
  /// One frame: switch-off, health, firing block, text bubble, shield, then the input.
  void Update() override;

  // Hold, release and teleport (PlayerMove.cpp). Each leaves only the rotation frozen.
  /// Holds the character: no movement, aiming or firing until released.
  void DisaibleDPlayer();
  /// Releases the character however many times it was held.
  void AttivaPlayer();
  /// Puts the character back at the spawn point and releases it.
  void CeckPoint();
  /// Start of a teleport: collider off, held and suspended.
  void AnimationTeleportAndata();
  /// End of a teleport: collider on, no longer suspended, still held.
  void AnimationTeleportRitorno();

  // Health and shield (PlayerMove.cpp).
  /// Places the rescue shield that every fifth death sends.
  void Attivascudo();
  /// Fills the hearts to the containers.
  void StartHEalth();
  /// Ends the action pulse.
  void DisattivaAzione();
  /// Flashes every body part.
  void Flashing();
  /// The shield's one second of grace after it broke.
  void DisattivaScudo();

  // Movement (PlayerMove.cpp).
  /// Walks from the left joystick and turns the character to face the way it goes.
  void moveCharacter();
  /// Walks from the keyboard; in the one-joystick layout the weapon points where it goes.
  void Tastiera();

  // Save-station positions (PlayerMoveSavedPosition.cpp), kept per story level.
  /// Stores the collider's position for the current story level.
  void SavedPosition();
  /// Moves the character to the stored position of the current story level.
  void LoadPosition();
  /// Zeroes the stored position of the current story level.
  void ResetPosition();

  // Aiming and firing (PlayerMoveWeapons.cpp).
  /// Aiming each frame: the weapon follows the walk or the right joystick, fires with the right
  /// joystick, swings to the closest enemy with aim assist.
  void WeaponMove();
  /// Points the weapon the way the right joystick points.
  void Funzioni();
  /// The closest object tagged "Enemy"; within range the character faces it and the lock is on.
  GameObject* FindClosestEnemy();
  /// Turns the weapon back to its rest direction once the right joystick was let go.
  void ResetTracciatore();
  /// Ends the weapon's return.
  void Resect();
  /// Closes the right joystick's action pulse until the weapon returns.
  void DisattivaAction();
  /// Turns aim assist back on.
  void RiattivaMira();
  /// Counts down the fire interval and fires when it runs out.
  void Shoot();
  /// Fires the weapon in hand from its muzzles and shakes the camera.
  void InstanziateBullet();
  /// Second shot of a three-shot burst.
  void SecondoC();
  /// Third shot of a three-shot burst.
  void TerzoC();
  /// Counts down the firing block and lifts it when it runs out.
  void RiattivaShoot();

  // Contacts: the hit table (PlayerMoveContacts.cpp).
  /// What a tagged trigger does to the character as it starts touching.
  void OnTriggerEnter(Collider2D& other) override;
  /// Leaving a chest allows firing at once.
  void OnTriggerExit(Collider2D& other) override;
  /// What a tagged solid body does to the character as it hits.
  void OnCollisionEnter(Collision2D& collision) override;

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
