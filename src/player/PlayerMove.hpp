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

  /// Light shown only while weapon 20 is in hand; hidden at start.
  Handle<GameObject> lightWeaponM1;
  /// Text bubble above the character, kept readable when the body is mirrored.
  Handle<GameObject> DialogueText;
  /// Shows the image of the weapon in hand.
  Handle<SpriteRenderer> WeaponSprite;
  /// Action pulse of the action and fire controls; cleared 0.02 s after a frame sees it.
  bool Azione = false;
  /// Raised by a chest or locker while the player stands at it.
  bool TastoAzioneOK = false;
  /// Aim lock: an enemy is within aim-assist range.
  bool MiraAttiva = false;
  /// The left on-screen joystick.
  Handle<FloatingJoystick> _Joystick;
  /// The right on-screen joystick (aim and fire).
  Handle<Destro_FloatingJ> _Joystick_Weapon;
  /// The right joystick's whole display, hidden in the one-joystick layout.
  Handle<GameObject> JoystickDestroCompleto;
  /// The right joystick is in use this frame.
  bool FlipWeapon = false;
  /// The left joystick found at start; its handle offset drives movement.
  Handle<FloatingJoystick> Joy;
  /// This frame's movement direction, length 0-1.
  Vec2 MoveVector;
  /// One-joystick layout (true) or two-joystick layout (false), from the game state.
  bool JoypadDestroDisattivo = true;
  /// The placement that movement displaces and that is mirrored to face left or right.
  Handle<GameObject> player;
  /// Current speed, world units per second; 0 while switched off.
  float speed = 5.0f;
  /// The weapon pivot turned for aiming.
  Handle<GameObject> Weapon;
  /// Last aim angle, degrees.
  float angolo = 0;
  /// Kept for the data; nothing reads it.
  Vec3 movement;
  /// Hearts left, 0 to VitaMassima.
  int Health = 3;
  /// Heart containers, copied from the game state every frame.
  int VitaMassima = 3;
  /// Base speed, world units per second; copied from speed at start.
  float Velocity = 5.0f;
  /// The character's physics body.
  Handle<Rigidbody2D> body;
  /// The character's animations.
  Handle<Animator> anim;
  /// The character walked at full speed this frame.
  bool inmovimento = false;
  /// Camera shake per shot, as camera noise amplitude.
  float shakeIntensity = 1.0f;
  /// Countdown to the next shot, seconds.
  float TimeShoting = 0;
  /// Interval between shots in use, seconds.
  float ShootTempo = 0;
  /// Number N of the projectile template "Bullet/N" fired.
  int TipoBullet = 0;
  /// Main muzzle: where shots appear and which way they point.
  Handle<GameObject> PointShoot;
  /// First side muzzle.
  Handle<GameObject> PointShoot2;
  /// Second side muzzle.
  Handle<GameObject> PointShoot3;
  /// Kept for the data; nothing reads it.
  int Mira_Assistita = 0;
  /// Aim-assist range, world units.
  float DistanzaMiraAssustita = 6.0f;
  /// Aim assist has a target.
  bool MiraAssistita = false;
  /// Marker placed on the aim-assist target.
  Handle<GameObject> PointWeaponFollow;
  /// Offset subtracted when the weapon swings toward a point, degrees.
  float RotationModifer = 0;
  /// Character switched off by the scene: no collider, no speed, no input.
  bool DisattivaPlayer = false;
  /// The body sprite.
  Handle<SpriteRenderer> PlayerSprite;
  /// The character's collider.
  Handle<Collider2D> Coll;
  /// Character held: no movement, aiming or firing input.
  bool StopPlayer = false;
  /// The scene's game state, found on creation.
  Handle<GameManager> Manager;
  /// Where the character comes back after a death, world position.
  Vec3 Spawnpoint;
  /// Dead: set when a death is handled, cleared by the respawn.
  bool CeckP = false;
  /// Copy of speed, world units per second, refreshed every frame.
  float Move = 0;
  /// The body parts that flash white on a hit; may be empty.
  std::vector<Handle<SimpleFlash>> Flash;
  /// Half-hits pending: two cost one heart.
  int ColpoMassimo = 0;
  /// The camera shake effect.
  Handle<CameraShake> ShakeCamera;
  /// The sound manager, found at start.
  Handle<SoundManager> SManager;
  /// Sound relay on the character (the robot hit sound).
  Handle<AnimationEvents> AnimationSound;
  /// Firing allowed.
  bool ShootActive = true;
  /// Countdown after which firing is allowed again, seconds.
  float TimeRiattivaShoot = 5.0f;
  /// The dialogue manager, found at start.
  Handle<DialogueManager> DManager;
  /// Kept for the data; the drone is found by its tag.
  Handle<GameObject> Drone;
  /// Immune to explosions while the player's own EMP blast plays.
  bool DisattivaExpDeath = false;
  /// Shield up (it stays up one second after its strength ran out).
  bool attivaScudo = false;
  /// Shield strength, 0-100.
  float ScudoHealth = 0;
  /// Shield strength lost per ordinary hit, 0-100 scale.
  float DannoScudo = 10.0f;
  /// Flash of the shield sprite.
  Handle<SimpleFlash> FlashScudo;
  /// Shield animation; parameter "on".
  Handle<Animator> ScudoAnimator;
  /// Shield sounds, found at start.
  Handle<ScudoAniimationEvent> ScudoSound;
  /// Character suspended by a teleport animation.
  bool Sospeso = false;
  /// Which story line the dead woman's zone plays: 0 or 1.
  int Donna = 0;
  /// Lets the right joystick raise the action pulse; re-armed when the weapon returns.
  bool Open = true;
  /// Point the weapon turns back toward when the right joystick is let go.
  Handle<GameObject> posResetWeapon;
  /// The weapon is due to return to its rest direction.
  bool Resetta = false;
  /// The right joystick raised an action pulse since the weapon last returned.
  bool Stoppa = false;
  /// Deaths since the last rescue shield; every fifth sends one.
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
