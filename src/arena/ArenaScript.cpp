/*
 * Drives an arena through preparation, wave and finale, one small step function after another in
 * each frame. The steps talk through flags: Preparazione starts the 3-2-1 count, Timers ends it by
 * setting StartGame to 1, Act turns that into Attiva, AttivaOrda opens the wave and asks for a
 * horde with Spawna, and Spaw releases it. Kills are not reported to this class; they are read as
 * the growth of the game manager's EnemyConteggio since EnemyS. Longer waits go through Invoke,
 * and the finale runs as a sequence beside Update.
 */
#include "arena/ArenaScript.hpp"

#include <cmath>
#include <cstdio>

#include "audio/MusicFade.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "story/DialogueManager.hpp"

namespace hb {
namespace {

// Kills of the wave (with the steps' own additions) at which each horde step comes and the wave
// is cleared: in real kills 4, 7, 11, 16, 21 and 27.
constexpr int kSteps[] = {4, 8, 13, 19, 25};
constexpr int kCleared = 32;
// The base size of a horde; ReleaseHorde adds up to four more, depending on Ondata.
constexpr int kHordeSize = 5;
// Nearest and farthest distance of a reward weapon from the player.
constexpr float kDropMin = 8, kDropMax = 15;
constexpr float kShopDelay = 3, kHelpDelay = 5, kEndDelay = 5, kBlastTime = 2;
constexpr int kWaveScore = 1000;

}  // namespace

// End, Recount, StopPlay and DisattivaColliderExplode are also passed to Invoke by name, so a
// rename has to keep those strings and the entries here in step.
void ArenaScript::Describe(ComponentInfo<ArenaScript>& info) {
  info.field("NumeroArena", &ArenaScript::NumeroArena)
      .field("ProxArena", &ArenaScript::ProxArena)
      .field("ArenaShoop", &ArenaScript::ArenaShoop)
      .field("PointarenaShop", &ArenaScript::PointarenaShop)
      .field("Shoop", &ArenaScript::Shoop)
      .field("Attiva", &ArenaScript::Attiva)
      .field("Conteggio", &ArenaScript::Conteggio)
      .field("SpawnPoint", &ArenaScript::SpawnPoint)
      .field("EnemyPrefabs", &ArenaScript::EnemyPrefabs)
      .field("Spawna", &ArenaScript::Spawna)
      .field("StopSpawn", &ArenaScript::StopSpawn)
      .field("Count", &ArenaScript::Count)
      .field("Manager", &ArenaScript::Manager)
      .field("Attivo", &ArenaScript::Attivo)
      .field("EnemyS", &ArenaScript::EnemyS)
      .field("PlayerCamera", &ArenaScript::PlayerCamera)
      .field("ui", &ArenaScript::ui)
      .field("Player", &ArenaScript::Player)
      .field("PlayerScript", &ArenaScript::PlayerScript)
      .field("DManager", &ArenaScript::DManager)
      .field("OrdeC", &ArenaScript::OrdeC)
      .field("ExplodeCollider", &ArenaScript::ExplodeCollider)
      .field("AudioTrack", &ArenaScript::AudioTrack)
      .field("SoundTrack", &ArenaScript::SoundTrack)
      .field("DisattivaAudio", &ArenaScript::DisattivaAudio)
      .field("AttivaAudio", &ArenaScript::AttivaAudio)
      .field("Attiv", &ArenaScript::Attiv)
      .field("AttivaRespawm", &ArenaScript::AttivaRespawm)
      .field("temporespaw", &ArenaScript::temporespaw)
      .field("retime", &ArenaScript::retime)
      .field("AnimPlayerStar", &ArenaScript::AnimPlayerStar)
      .field("NumberIMG", &ArenaScript::NumberIMG)
      .field("NumberRendr", &ArenaScript::NumberRendr)
      .field("Timer", &ArenaScript::Timer)
      .field("TimerActive", &ArenaScript::TimerActive)
      .field("TimerGameobject", &ArenaScript::TimerGameobject)
      .field("SoundTree", &ArenaScript::SoundTree)
      .field("SoundTwo", &ArenaScript::SoundTwo)
      .field("SoundOne", &ArenaScript::SoundOne)
      .field("SoundStar", &ArenaScript::SoundStar)
      .field("StartGame", &ArenaScript::StartGame)
      .field("RicompesaB", &ArenaScript::RicompesaB)
      .field("NumeroOndate", &ArenaScript::NumeroOndate)
      .field("Ondata", &ArenaScript::Ondata)
      .field("TimerPreparazione", &ArenaScript::TimerPreparazione)
      .field("TempoP", &ArenaScript::TempoP)
      .field("StopTimer", &ArenaScript::StopTimer)
      .field("timerTempoLancio", &ArenaScript::timerTempoLancio)
      .field("ProssimaOndataTXT", &ArenaScript::ProssimaOndataTXT)
      .field("ACT", &ArenaScript::ACT)
      .field("FinalBossPoint", &ArenaScript::FinalBossPoint)
      .field("ResetPointPlayer", &ArenaScript::ResetPointPlayer)
      .field("ProssimaMSG", &ArenaScript::ProssimaMSG)
      .field("ATVCounter", &ArenaScript::ATVCounter)
      .field("counter", &ArenaScript::counter)
      .field("NumeroOrdeUccise", &ArenaScript::NumeroOrdeUccise)
      .field("ProxOrda", &ArenaScript::ProxOrda)
      .field("InstanziaOggetti", &ArenaScript::InstanziaOggetti)
      .field("RicompensaAttiva", &ArenaScript::RicompensaAttiva)
      .field("AttivaRico", &ArenaScript::AttivaRico)
      .field("Timings", &ArenaScript::Timings)
      .op("ProssimaArena", &ArenaScript::ProssimaArena)
      .op("ENDArena", &ArenaScript::ENDArena)
      .op("End", &ArenaScript::End)
      .op("Recount", &ArenaScript::Recount)
      .op("StopPlay", &ArenaScript::StopPlay)
      .op("DisattivaColliderExplode", &ArenaScript::DisattivaColliderExplode);
}

// --- the arena's tables --------------------------------------------------------------------

std::string ArenaScript::NextArenaName(int n) {
  // Arena 4 gives "Arena5"; arena 5 fails the test and wraps to "Arena1".
  return "Arena" + std::to_string(n <= kLastArena - 1 ? n + 1 : 1);
}

std::string_view ArenaScript::ObjectSetOf(int n) {
  switch (n) {
    case 1:
      return TemplateNames::ArenaObjects1;
    case 2:
      return TemplateNames::ArenaObjects2;
    case 3:
      return TemplateNames::ArenaObjects3;
    case 4:
      return TemplateNames::ArenaObjects4;
    case 5:
      return TemplateNames::ArenaObjects5;
    default:
      return {};
  }
}

// Lists the same arenas as BossFinale. FinaleSequence asks BossFinale first and takes the template
// from here, so a boss added to one has to be added to the other.
std::string_view ArenaScript::FinaleOf(int n) {
  switch (n) {
    case 1:
      return TemplateNames::TeleportBigZombie;
    case 4:
      return TemplateNames::TeleportBossTurret;
    case 5:
      return TemplateNames::TeleportBossPig;
    default:
      return {};
  }
}

bool ArenaScript::BossFinale(int n) {
  return n == 1 || n == 4 || n == 5;
}

Vec2 ArenaScript::RandomPointInAnnulus(Vec2 origin, float minRadius, float maxRadius) {
  // The direction is the drawn point scaled by the origin's own coordinates, so it leans
  // toward the quadrant the origin lies in.
  Vec2 u = Random::InsideUnitCircle();
  // The axis on which the origin lies farther out dominates the direction: for origin (10, 0) the
  // y part is always 0, so the point falls straight left or right of it.
  Vec2 d{u.x * origin.x, u.y * origin.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A product too short to normalise gives a zero direction instead of a division by zero; the
  // result is then the origin itself, whatever radius is drawn.
  d = length > 0.00001f ? Vec2{d.x / length, d.y / length} : Vec2{0, 0};
  float r = Random::Range(minRadius, maxRadius);
  return {origin.x + d.x * r, origin.y + d.y * r};
}

// --- start ---------------------------------------------------------------------------------

void ArenaScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  if (gm) EnemyS = gm->EnemyConteggio;
  if (GameObject* p = FindWithTag(Tags::Player)) Player = p;
  PlayerScript = FindObjectOfType<PlayerMove>();
  // A source or camera already set in the scene data is kept; the search only fills an empty
  // handle.
  if (!AudioTrack) AudioTrack = GetComponent<AudioSource>();
  DManager = FindObjectOfType<DialogueManager>();
  if (!PlayerCamera) PlayerCamera = FindObjectOfType<FollowCamera>();

  Show(ExplodeCollider, false);
  Show(TimerGameobject, false);
  for (Handle<GameObject>* o : {&SoundTree, &SoundTwo, &SoundOne, &SoundStar}) Show(*o, false);
  ShowLabel(timerTempoLancio, false);
  ShowLabel(Conteggio, false);
  if (Animator* a = AnimPlayerStar.Get()) a->SetTrigger("arena");
  // Both countdowns are consumed as they run, so their scene values are copied here, before the
  // first Update, to re-arm them later.
  retime = temporespaw;
  Timer = 3;
  TempoP = TimerPreparazione;

  if (DialogueManager* dm = DManager.Get()) {
    dm->TimerIdleDialogue = 10000000;  // no idle chatter in the arena
    if (Text* t = ProssimaOndataTXT.Get()) t->SetText(dm->ProssimaOndata);
  }
  // The shop stand comes well before the preparation: its delay is 3 s, while the Recount waits at
  // least 10 s. With a 10 s preparation and no pause the stand has at least 14 s, since it goes
  // when 3 s are left (10 + 7 - 3).
  ScheduleRecount(10, 20);
  ATVCounter = true;
  ProxArena = NumeroArena + 1;

  // The story loadout waits for the player's return from the arena.
  if (gm) {
    // The two weapon numbers are copied before ResettaWeapon is called, so what is kept aside is
    // what the player arrived with.
    gm->playerVita = gm->PlayerVitaMassima;
    gm->NumeroArma1 = gm->numeroArma;
    gm->NumeroArma2 = gm->SecondaArma;
    gm->ResettaWeapon();
  }
}

// --- every frame ---------------------------------------------------------------------------

void ArenaScript::Update() {
  // The order sets the timing. Morte comes before Act, so a death stops the wave before its kills
  // are counted. AttivaOrda follows Act and takes Attiva in the same frame, while a horde asked
  // for by either waits for Spaw in the next one.
  Spaw();
  Morte();
  Act();
  MusicFade::Step(AudioTrack.Get(), AttivaAudio, DisattivaAudio, Attiv, Time::deltaTime());
  AttivaOrda();
  if (Text* t = Conteggio.Get()) t->SetText(std::to_string(Count));
  Timers();
  Ricompensa();
  Preparazione();
  LanciaShop();
  if (Text* t = NumeroOrdeUccise.Get()) t->SetText(std::to_string(Ondata));
  ShowLabel(NumeroOrdeUccise, Ondata > 0);
  AttivaR();
}

void ArenaScript::Spaw() {
  // The delayed horde of the fourth and fifth steps comes on top of the one they release at once,
  // and brings a reward weapon. A second request while the countdown runs adds nothing, as it is a
  // single flag.
  if (AttivaRespawm) {
    temporespaw -= Time::deltaTime();
    if (temporespaw <= 0) {
      AttivaRespawm = false;
      Spawna = true;
      temporespaw = retime;
      RicompesaB = true;
    }
  }
  // Spawna is lowered only when a horde can be released, so a request made while StopSpawn is
  // false stays pending.
  if (!Spawna || !StopSpawn || SpawnPoint.empty()) return;
  Spawna = false;
  ReleaseHorde();
}

void ArenaScript::ReleaseHorde() {
  if (EnemyPrefabs.empty()) return;
  auto place = [this](const TemplateRef& pick) {
    // Each enemy draws its own spawn point, so several may share one. An empty point or template
    // skips that enemy and leaves the horde smaller.
    GameObject* at =
        SpawnPoint[static_cast<size_t>(Random::Range(0, static_cast<int>(SpawnPoint.size())))]
            .Get();
    if (at && !pick.Empty()) Instantiate(pick.name, at->transform().Position(), 0.0f);
  };
  auto drawn = [this]() -> const TemplateRef& {
    return EnemyPrefabs[static_cast<size_t>(
        Random::Range(0, static_cast<int>(EnemyPrefabs.size())))];
  };
  // OrdeC is 0 for the first horde and 1 for the second, so their five base enemies are entry 0;
  // the extra ones below are drawn from the whole list in every horde.
  for (int i = 0; i < kHordeSize; ++i) place(OrdeC <= 1 ? EnemyPrefabs[0] : drawn());
  // Ondata rises just after a wave's first horde. Starting from 1, that horde has 5 + 3 = 8
  // enemies and the later ones 5 + 4 = 9; after a death Ondata is 0, which gives 5 first and then
  // 8.
  const int more = Ondata == 1 ? 3 : Ondata >= 2 ? 4 : 0;
  for (int i = 0; i < more; ++i) place(drawn());
}

void ArenaScript::Morte() {
  PlayerMove* p = PlayerScript.Get();
  if (!p) return;
  if (p->Health > 0) {
    deathSeen_ = false;
    return;
  }
  // A death is taken into account once, however many frames the player lies dead: one blast,
  // one wave reset, one Recount.
  if (deathSeen_) return;
  deathSeen_ = true;
  ShowLabel(Conteggio, false);
  Show(ExplodeCollider, true);
  Invoke("DisattivaColliderExplode", kBlastTime);
  ChooseTrack(0, 6);
  Count = 0;
  OrdeC = 0;
  DisattivaAudio = true;
  // Unlike a cleared wave, a death sets the wave counter back, so the waves before the finale have
  // to be played again and start with the smallest horde.
  Ondata = 0;
  Attivo = false;
  AttivaRespawm = false;
  // A preparation under way starts over with the one Recount below, so no countdown of before
  // can start a wave that a later Recount would start again.
  StopTimer = true;
  TimerPreparazione = TempoP;
  ACT = 0;
  ProssimaMSG = 0;
  TimerActive = false;
  Timer = 3;
  Show(TimerGameobject, false);
  ShowLabel(timerTempoLancio, false);
  ScheduleRecount(20, 30);
  ATVCounter = true;
  // AttivaR sets RicompensaAttiva once the panel is placed, which keeps further deaths from asking
  // for another while it stays set.
  if (RicompensaAttiva == 0) AttivaRico = true;
}

void ArenaScript::Act() {
  if (StartGame == 1) {
    // StartGame moves on to 2, so one finished countdown starts one wave.
    Attiva = true;
    StartGame = 2;
  }
  if (!Attivo) return;
  GameManager* gm = Manager.Get();
  if (!gm) return;
  const int c = gm->EnemyConteggio - EnemyS;
  Count = c;
  // Each step adds one to the shared kill counter, which brings the next threshold nearer. Four
  // kills reach 4 and the count becomes 5, so 8 is reached after three more, at 7 real kills; by
  // the clearing test five have been added, and 32 means 27.
  auto step = [&](int from) {
    ++gm->EnemyConteggio;
    Spawna = true;
    OrdeC = from + 1;
  };
  // The tests use c as read at the start of the frame but OrdeC as just raised, so a jump in kills
  // can pass several steps at once. Spawna is a flag, so they release one horde together.
  if (c >= kSteps[0] && OrdeC == 0) step(0);
  if (c >= kSteps[1] && OrdeC == 1) {
    RicompesaB = true;
    step(1);
  }
  if (c >= kSteps[2] && OrdeC == 2) {
    step(2);
    RicompesaB = true;
  }
  if (c >= kSteps[3] && OrdeC == 3) {
    AttivaRespawm = true;
    step(3);
    RicompesaB = true;
  }
  if (c >= kSteps[4] && OrdeC == 4) {
    AttivaRespawm = true;
    step(4);
    RicompesaB = true;
  }
  if (c >= kCleared && OrdeC == 5) {
    if (Ondata >= NumeroOndate)
      Finale();
    else
      ProssimaOndata();
  }
  // Attivo is tested again because clearing the wave above may have lowered it. Preparazione
  // raises ProxOrda and this consumes it, so Ondata rises once per wave.
  if (ProxOrda && Attivo) {
    ProxOrda = false;
    ++Ondata;
  }
}

void ArenaScript::AttivaOrda() {
  if (!Attiva) return;
  GameManager* gm = Manager.Get();
  if (DialogueManager* dm = DManager.Get()) {
    dm->MsgOrda();
    if (gm) gm->Messaggio(dm->MessaggioOrda);
  }
  Spawna = true;
  Attivo = true;
  AttivaAudio = true;
  // The count starts from here, so enemies killed between two waves do not count toward the new
  // one.
  if (gm) EnemyS = gm->EnemyConteggio;
  Attiva = false;
  ShowLabel(Conteggio, true);
}

void ArenaScript::Timers() {
  if (!TimerActive) return;
  // Held at 0 while the count runs, so that the 1 set at its end is a fresh signal to Act.
  StartGame = 0;
  Show(TimerGameobject, true);
  Timer -= Time::deltaTime();
  Image* digit = NumberRendr.Get();
  auto picture = [&](size_t i) {
    if (digit && i < NumberIMG.size()) digit->sprite = NumberIMG[i];
  };
  // The blocks are not exclusive: as Timer falls, later ones overwrite the picture of earlier
  // ones. At 2.5 the digit 3 shows, at 2.2 the blank, at 1.8 the digit 2, and at 0.2 the last
  // block leaves the blank again.
  if (Timer <= 3) {
    picture(1);
    Show(SoundTree, true);
    if (Timer <= 2.3f) picture(0);
  }
  if (Timer <= 2) {
    picture(2);
    Show(SoundTwo, true);
    if (Timer <= 1.3f) picture(0);
  }
  if (Timer <= 1) {
    picture(3);
    Show(SoundOne, true);
    if (Timer <= 0.3f) picture(0);
  }
  if (Timer <= 0) {
    Show(SoundStar, true);
    Timer = 3;
    TimerActive = false;
    // The sound objects play by being shown, and Show acts only on a change, so they have to be
    // hidden again before the next countdown. The two seconds leave the last one time to be heard.
    Invoke("StopPlay", 2.0f);
    StartGame = 1;
    Show(TimerGameobject, false);
  }
}

void ArenaScript::Ricompensa() {
  if (!RicompesaB) return;
  // Lowered before the player is looked up, so a request without a player is dropped, not kept for
  // later.
  RicompesaB = false;
  GameObject* p = Player.Get();
  if (!p) return;
  Vec3 at = p->transform().Position();
  Vec2 drop = RandomPointInAnnulus({at.x, at.y}, kDropMin, kDropMax);
  Instantiate(TemplateNames::WeaponRandom, Vec3{drop.x, drop.y, 0}, 0.0f);
}

void ArenaScript::Preparazione() {
  GameManager* gm = Manager.Get();
  // While the shop holds ArenaStop the whole step is skipped, so the remaining time is kept and
  // resumes where it stood.
  if (StopTimer || (gm && gm->ArenaStop)) return;
  // Done once per preparation, in its first running frame; ProssimaMSG goes back to 0 when the
  // countdown ends or the player dies.
  if (ProssimaMSG == 0) {
    ProssimaMSG = 1;
    if (DialogueManager* dm = DManager.Get()) {
      dm->MsgProssimaOndata();
      if (gm) gm->Messaggio(dm->MesgProxOnda);
    }
    ChooseTrack(0, 6);
    if (InstanziaOggetti) {
      std::string_view set = ObjectSetOf(NumeroArena);
      if (!set.empty()) Instantiate(set, transform().Position(), 0.0f);
    }
  }
  ShowLabel(timerTempoLancio, true);
  if (Text* t = timerTempoLancio.Get()) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(TimerPreparazione));
    t->SetText(shown);
  }
  // Subtracted after the text was written, so the label shows the time left before this frame and
  // not a value below zero.
  TimerPreparazione -= Time::deltaTime();
  // ACT lets the 3-2-1 count start once; otherwise every frame of the last three seconds would
  // raise TimerActive again.
  if (TimerPreparazione <= 3 && ACT == 0) {
    ACT = 1;
    TimerActive = true;
  }
  // Re-armed for the next wave and then stopped: nothing runs here until the next Recount lowers
  // StopTimer.
  if (TimerPreparazione <= 0) {
    ShowLabel(timerTempoLancio, false);
    TimerPreparazione = TempoP;
    ACT = 0;
    StopTimer = true;
    ProssimaMSG = 0;
  }
  // The stand goes in the last seconds of the preparation, and with it whatever it left.
  if (TimerPreparazione <= 3)
    if (GameObject* stand = stand_.Get()) {
      Destroy(stand);
      stand_ = {};
      if (gm) gm->DistruggiTuttoArena = true;
    }
  ProxOrda = true;
}

void ArenaScript::LanciaShop() {
  // Tested above the delay that raises it, so the stand appears one frame after the delay ends.
  if (ArenaShoop) {
    ArenaShoop = false;
    if (GameObject* at = PointarenaShop.Get(); at && !Shoop.Empty()) {
      // A stand still there from before gives way to the new one.
      if (GameObject* old = stand_.Get()) Destroy(old);
      stand_ = Instantiate(Shoop.name, at->transform().Position(), 0.0f);
    }
  }
  if (!ATVCounter) return;
  counter -= Time::deltaTime();
  if (counter <= 0) {
    ArenaShoop = true;
    counter = kShopDelay;
    ATVCounter = false;
  }
}

void ArenaScript::AttivaR() {
  if (!AttivaRico) return;
  Timings -= Time::deltaTime();
  if (Timings <= 0) {
    AttivaRico = false;
    Instantiate(TemplateNames::AdsRicompensa);
    Timings = kHelpDelay;
    // Marks the panel as offered; Morte looks at this before asking for one.
    RicompensaAttiva = 1;
  }
}

// Ends the wave much as a death does but keeps Ondata. The preparation needs no re-arming, since
// Preparazione did that when its countdown ran out.
void ArenaScript::ProssimaOndata() {
  Show(ExplodeCollider, true);
  Invoke("DisattivaColliderExplode", kBlastTime);
  Count = 0;
  OrdeC = 0;
  Attivo = false;
  AttivaRespawm = false;
  DisattivaAudio = true;
  ShowLabel(Conteggio, false);
  ScheduleRecount(20, 30);
  ATVCounter = true;
}

void ArenaScript::Finale() {
  StartSequence(FinaleSequence());
  if (GameManager* gm = Manager.Get()) ++gm->EnemyConteggio;
  OrdeC = 1;
  Show(ExplodeCollider, true);
}

// Counted from the start, the boss or the call to ENDArena comes at 2 s, control returns to the
// player and the points are given at 5 s, and the blast goes at 13 s. Without a boss the end
// screen is placed at 7 s, while the sequence still runs.
Sequence ArenaScript::FinaleSequence() {
  Instantiate(TemplateNames::Fadestart);
  const bool boss = BossFinale(NumeroArena);
  if (boss) {
    if (GameObject* p = Player.Get(); p && ResetPointPlayer)
      p->transform().SetPosition(ResetPointPlayer.Get()->transform().Position());
    if (FollowCamera* cam = PlayerCamera.Get(); cam && FinalBossPoint) cam->Follow = FinalBossPoint;
    ChooseTrack(6, 9);
    Show(ui, false);
    if (PlayerMove* p = PlayerScript.Get()) p->DisaibleDPlayer();
  }
  // Lowered before the first wait, so Act stops counting kills and cannot find the wave cleared a
  // second time.
  Attivo = false;
  AttivaRespawm = false;
  DisattivaAudio = true;
  ShowLabel(Conteggio, false);
  co_await Wait(2.0f);

  if (boss) {
    std::string_view finale = FinaleOf(NumeroArena);
    Vec3 at =
        FinalBossPoint ? FinalBossPoint.Get()->transform().Position() : transform().Position();
    // Without its boss (a template the game does not have) the arena would never end: it
    // ends as the bossless ones do.
    if (!Instantiate(finale, at, 0.0f)) ENDArena();
  } else {
    if (PlayerMove* p = PlayerScript.Get()) p->DisaibleDPlayer();
    ENDArena();
  }
  co_await Wait(3.0f);

  Show(ExplodeCollider, true);
  // The objects are fetched afresh after each wait and tested, not held across it, as they may be
  // gone by then.
  if (FollowCamera* cam = PlayerCamera.Get()) cam->Follow = Player;
  Show(ui, true);
  if (PlayerMove* p = PlayerScript.Get()) p->AttivaPlayer();
  if (GameManager* gm = Manager.Get()) {
    gm->IncrementaPunti(kWaveScore);
    gm->trofeOrda();
  }
  AttivaAudio = true;
  co_await Wait(8.0f);

  Show(ExplodeCollider, false);
}

// --- operations ----------------------------------------------------------------------------

void ArenaScript::ProssimaArena() {
  if (GameManager* gm = Manager.Get()) gm->CambiaScena(NextArenaName(NumeroArena));
}

void ArenaScript::ENDArena() {
  // With a boss that was placed, this class does not call ENDArena itself; the arena then ends
  // when the operation is called from elsewhere.
  Invoke("End", kEndDelay);
  DisattivaAudio = true;
}

void ArenaScript::End() {
  Instantiate(TemplateNames::EndLevelArena);
}

void ArenaScript::Recount() {
  // Only lifts the stop; Preparazione does the rest from its next call on.
  StopTimer = false;
}

void ArenaScript::StopPlay() {
  for (Handle<GameObject>* o : {&SoundTree, &SoundTwo, &SoundOne, &SoundStar}) Show(*o, false);
}

void ArenaScript::DisattivaColliderExplode() {
  Show(ExplodeCollider, false);
}

// --- helpers -------------------------------------------------------------------------------

void ArenaScript::ScheduleRecount(int low, int high) {
  // Only one preparation may be waiting: a Recount left from before would start a second
  // countdown in the middle of the wave that the first one began.
  CancelInvoke("Recount");
  // The upper bound is excluded: 10 and 20 give 10 to 19 whole seconds.
  Invoke("Recount", static_cast<float>(Random::Range(low, high)));
}

// Sets the clip without starting it. The high index is excluded, so (0, 6) draws 0-5 and (6, 9)
// draws 6-8; an index beyond the list or an empty entry keeps the current clip.
void ArenaScript::ChooseTrack(int low, int high) {
  const int i = Random::Range(low, high);
  AudioSource* track = AudioTrack.Get();
  if (track && i >= 0 && static_cast<size_t>(i) < SoundTrack.size() && SoundTrack[i])
    track->clip = SoundTrack[static_cast<size_t>(i)];
}

// Acts only when the state differs, so the steps can call it in every frame without setting the
// same state again; an empty handle is ignored.
void ArenaScript::Show(Handle<GameObject>& o, bool show) {
  if (GameObject* g = o.Get(); g && g->ActiveSelf() != show) g->SetActive(show);
}

// Switches the label's whole object, under the same rule as Show.
void ArenaScript::ShowLabel(Handle<Text>& label, bool show) {
  if (Text* t = label.Get())
    if (t->gameObject().ActiveSelf() != show) t->gameObject().SetActive(show);
}

}  // namespace hb
