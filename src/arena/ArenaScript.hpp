#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
struct Sprite;
class Animator;
class AudioSource;
class DialogueManager;
class FollowCamera;
class GameManager;
class Image;
class PlayerMove;
class Text;

/// An arena's waves. The cycle: a shop stand comes 3 s after the start (or after a wave); a
/// wait of 10-19 s (20-29 after a wave or a death) and a preparation countdown follow, paused
/// while a shop is open, with a 3-2-1 count in its last three seconds; then the wave, a chain of
/// hordes each released when enough enemies of the wave were killed; a cleared wave leads to the
/// next one or, once the wave counter reached NumeroOndate, to the finale (a boss, or the end
/// at once), whose end places the arena end screen. Reward weapons drop near the player during
/// a wave; a death starts the wave over and, the first time, offers the help panel. Entering
/// the arena keeps the story loadout aside; the next scene that is not an arena restores it.
class ArenaScript : public Component {
 public:
  static void Describe(ComponentInfo<ArenaScript>& info);

  /// This arena's number, 1-5 (scene data).
  int NumeroArena = 1;
  /// The next arena's number, NumeroArena + 1, set at start.
  int ProxArena = 0;
  /// Place the shop stand on the next frame.
  bool ArenaShoop = false;
  /// Where the shop stand is placed.
  Handle<GameObject> PointarenaShop;
  /// The shop stand (scene data).
  TemplateRef Shoop;
  /// One-frame signal: start the wave.
  bool Attiva = false;
  /// Shows Count; visible only while a wave runs.
  Handle<Text> Conteggio;
  /// Where enemies appear (scene data).
  std::vector<Handle<GameObject>> SpawnPoint;
  /// Enemy templates (scene data); entry 0 is the basic enemy of a wave's first two hordes.
  std::vector<TemplateRef> EnemyPrefabs;
  /// Release a horde on the next frame.
  bool Spawna = false;
  /// Hordes are released only while this is set.
  bool StopSpawn = true;
  /// Kills counted in the running wave (with the steps' own additions).
  int Count = 0;
  Handle<GameManager> Manager;
  /// A wave is running.
  bool Attivo = false;
  /// GameManager.EnemyConteggio when the wave began.
  int EnemyS = 0;
  /// The camera that follows the player.
  Handle<FollowCamera> PlayerCamera;
  /// The HUD root, hidden during the finale.
  Handle<GameObject> ui;
  /// The player object.
  Handle<GameObject> Player;
  Handle<PlayerMove> PlayerScript;
  Handle<DialogueManager> DManager;
  /// Horde step of the running wave, 0-5.
  int OrdeC = 0;
  /// The blast over the floor, shown briefly at a wave's end, at a death and in the finale.
  Handle<GameObject> ExplodeCollider;
  /// The arena music's own source.
  Handle<AudioSource> AudioTrack;
  /// Music: entries 0-5 for the waves, 6-8 for the finale.
  std::vector<AudioClip*> SoundTrack;
  /// Music fade-out, fade-in, and play-before-fading-in.
  bool DisattivaAudio = false, AttivaAudio = false, Attiv = true;
  /// A delayed horde is pending.
  bool AttivaRespawm = false;
  /// Seconds until the delayed horde (scene data); counts down while pending.
  float temporespaw = 10;
  /// The initial temporespaw, to re-arm it.
  float retime = 0;
  /// Fired with trigger "arena" at start.
  Handle<Animator> AnimPlayerStar;
  /// The countdown pictures: 0 blank, 1 the digit 3, 2 the digit 2, 3 the digit 1.
  std::vector<const Sprite*> NumberIMG;
  /// Shows the countdown picture.
  Handle<Image> NumberRendr;
  /// 3-2-1 countdown, seconds.
  float Timer = 3;
  /// The 3-2-1 countdown runs.
  bool TimerActive = false;
  /// The countdown display.
  Handle<GameObject> TimerGameobject;
  /// Shown to play three, two, one and go.
  Handle<GameObject> SoundTree, SoundTwo, SoundOne, SoundStar;
  /// 0 idle; 1 the countdown has just ended; 2 consumed.
  int StartGame = 0;
  /// Drop a reward weapon near the player on the next frame.
  bool RicompesaB = false;
  /// The wave number at which the finale comes (scene data).
  int NumeroOndate = 2;
  /// Wave counter.
  int Ondata = 1;
  /// Preparation countdown, seconds (scene data).
  float TimerPreparazione = 10;
  /// The initial TimerPreparazione, to re-arm it.
  float TempoP = 0;
  /// The preparation countdown runs only while this is false.
  bool StopTimer = true;
  /// Shows TimerPreparazione ("0.0") during the preparation.
  Handle<Text> timerTempoLancio;
  /// The caption of the next-wave display.
  Handle<Text> ProssimaOndataTXT;
  /// 1 once this preparation's 3-2-1 countdown was started.
  int ACT = 0;
  /// Where the finale's boss appears and the camera looks.
  Handle<GameObject> FinalBossPoint;
  /// Where the player is put for a boss finale.
  Handle<GameObject> ResetPointPlayer;
  /// 1 once this preparation's message was shown.
  int ProssimaMSG = 0;
  /// The shop-stand delay runs.
  bool ATVCounter = false;
  /// Shop-stand delay, seconds.
  float counter = 3;
  /// Shows Ondata; visible only while it is above 0.
  Handle<Text> NumeroOrdeUccise;
  /// Raise Ondata on the next frame of a running wave.
  bool ProxOrda = true;
  /// Place the arena's object set at each preparation (scene data).
  bool InstanziaOggetti = false;
  /// 1 while a help panel has been offered and not used up.
  int RicompensaAttiva = 0;
  /// A help panel is to be offered.
  bool AttivaRico = false;
  /// Seconds before the help panel is placed.
  float Timings = 5;

  void Start() override;
  void Update() override;

  /// The end screen's continue: the next arena, "Arena1" after the fifth.
  void ProssimaArena();
  /// Ends the arena: the end screen 5 s later, the music fades out.
  void ENDArena();
  /// Places the arena end screen.
  void End();
  /// The preparation countdown starts.
  void Recount();
  /// Hides the four countdown sound objects.
  void StopPlay();
  /// Hides the blast.
  void DisattivaColliderExplode();
  /// A point near origin, between minRadius and maxRadius from it, in a direction that is the
  /// component-wise product of a point drawn in the unit disc and origin itself.
  static Vec2 RandomPointInAnnulus(Vec2 origin, float minRadius, float maxRadius);

  /// The scene name of the arena after arena n: "Arena" n+1, "Arena1" after the fifth.
  static std::string NextArenaName(int n);
  /// The template of arena n's object set (empty outside 1-5).
  static std::string_view ObjectSetOf(int n);
  /// The template of arena n's finale boss (empty where the finale brings none).
  static std::string_view FinaleOf(int n);
  /// Whether arena n's finale brings a boss.
  static bool BossFinale(int n);

  static constexpr int kLastArena = 5;

 private:
  void Spaw();
  void Act();
  void AttivaOrda();
  void Timers();
  void Ricompensa();
  void Preparazione();
  void LanciaShop();
  void AttivaR();
  void Morte();
  void ReleaseHorde();
  void ProssimaOndata();
  void Finale();
  Sequence FinaleSequence();
  /// Schedules the one pending Recount: a new one replaces one already waiting.
  void ScheduleRecount(int low, int high);
  void ChooseTrack(int low, int high);
  void Show(Handle<GameObject>& o, bool show);
  void ShowLabel(Handle<Text>& label, bool show);

  /// The shop stand placed last, removed in the last seconds of a preparation.
  Handle<GameObject> stand_;
  /// The player's death has been taken into account; cleared once he has health again.
  bool deathSeen_ = false;
};

}  // namespace hb
