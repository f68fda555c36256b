/*
 * Runs the level-end screen. Start hides its parts, fills the labels, draws the advert bonus and
 * launches Conteggio, which reveals the stars and counts over several seconds while adding up
 * coins in counterMonete. Only at its end are those coins paid into the HUD's NumberCoin and the
 * buttons to go on shown. The button methods then store progress and change scene, or ask for an
 * advert whose reward runs in a later callback. Missing objects are mostly skipped, so a scene may
 * leave parts out.
 */
#include "game/EndLevelScript.hpp"

#include <string>
#include <utility>

#include "arena/AnimatorCoinRicompensa.hpp"
#include "arena/ArenaScript.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/services/RewardedAds.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/SavedSystem.hpp"
#include "game/names/SceneNames.hpp"
#include "player/PlayerMove.hpp"
#include "services/AdUnits.hpp"
#include "story/DialogueManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

// Score for the stars, a rich floor and a floor without a death.
constexpr int kFirstStarPoints = 500, kSecondStarPoints = 1000, kThirdStarPoints = 1500;
constexpr int kRichPoints = 250, kDeathlessPoints = 2000;
// Coins the screen earns: for the second and third star, for more than kRich coins picked up,
// and for a floor without a death; one per kill and a third of the coins picked up come on top.
constexpr int kSecondStarCoins = 50, kThirdStarCoins = 100, kRichCoins = 100, kRich = 1000;
constexpr int kDeathlessCoins = 500;
// Floors 1 to this one keep a star rating; from this one on, going on leads to the menu.
constexpr int kLastFloor = 10;

void SetText(Handle<Text>& label, const std::string& text) {
  if (Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void EndLevelScript::Describe(ComponentInfo<EndLevelScript>& info) {
  info.field("Star", &EndLevelScript::Star)
      .field("TextTitolo", &EndLevelScript::TextTitolo)
      .field("Manager", &EndLevelScript::Manager)
      .field("DManger", &EndLevelScript::DManger)
      .field("Coin", &EndLevelScript::Coin)
      .field("CoinText", &EndLevelScript::CoinText)
      .field("CoinLevel", &EndLevelScript::CoinLevel)
      .field("Enemy", &EndLevelScript::Enemy)
      .field("TextTitoloNemici", &EndLevelScript::TextTitoloNemici)
      .field("TextQuantitaNemici", &EndLevelScript::TextQuantitaNemici)
      .field("Clip", &EndLevelScript::Clip)
      .field("Source", &EndLevelScript::Source)
      .field("TapButton", &EndLevelScript::TapButton)
      .field("Skull", &EndLevelScript::Skull)
      .field("TextNumeroMorti", &EndLevelScript::TextNumeroMorti)
      .field("TextConteggioMorte", &EndLevelScript::TextConteggioMorte)
      .field("StarSkull", &EndLevelScript::StarSkull)
      .field("ITuoiCoin", &EndLevelScript::ITuoiCoin)
      .field("UI", &EndLevelScript::UI)
      .field("counterMonete", &EndLevelScript::counterMonete)
      .field("TextCounterCoin", &EndLevelScript::TextCounterCoin)
      .field("AnimCoinGuadagnati", &EndLevelScript::AnimCoinGuadagnati)
      .field("SSystem", &EndLevelScript::SSystem)
      .field("randomizzaRaddoppio", &EndLevelScript::randomizzaRaddoppio)
      .field("raddoppio", &EndLevelScript::raddoppio)
      .field("RaddoppiaText", &EndLevelScript::RaddoppiaText)
      .field("ButtonAds", &EndLevelScript::ButtonAds)
      .field("CoinRicompense", &EndLevelScript::CoinRicompense)
      .field("RicompensaText", &EndLevelScript::RicompensaText)
      .op("ADS", &EndLevelScript::ADS)
      .op("CaricaProssimoLivello", &EndLevelScript::CaricaProssimoLivello)
      .op("ProssimaArena", &EndLevelScript::ProssimaArena)
      .op("Restart", &EndLevelScript::Restart)
      .op("RestartLevel", &EndLevelScript::RestartLevel)
      .op("ADSRaddoppia", &EndLevelScript::ADSRaddoppia)
      .op("SavedRaddoppio", &EndLevelScript::SavedRaddoppio)
      .op("Raddoppia", &EndLevelScript::Raddoppia);
}

void EndLevelScript::Show(Handle<GameObject>& object, bool show) {
  if (GameObject* o = object.Get()) o->SetActive(show);
}

// Despite their names, the enemy and coin limits are minimums; only the death limit is a maximum.
// All are inclusive: with limits of 20 enemies, 300 coins and 2 deaths, exactly 20, 300 and 2 earn
// the star, while a third death loses it.
bool EndLevelScript::SecondaStella(const GameManager& gm) {
  return gm.EnemyConteggio >= gm.SecondaStellaMassimoNemici &&
         gm.CoinLevel >= gm.SecondaStellaMassimoCoin &&
         gm.ContDeath <= gm.SecondaStellaMassimoMorti;
}

bool EndLevelScript::TerzaStella(const GameManager& gm) {
  return gm.EnemyConteggio >= gm.TerzaStellaMassimoNemici &&
         gm.CoinLevel >= gm.TerzaStellaMassimoCoin && gm.ContDeath <= gm.TerzaStellaMassimoMorti;
}

void EndLevelScript::Start() {
  for (Handle<GameObject>* o : {&TapButton, &Enemy, &Coin, &Skull, &StarSkull}) Show(*o, false);
  for (Handle<GameObject>& star : Star) Show(star, false);

  // Handles set in the data are kept; the scene is searched only for empty ones.
  if (!Manager) Manager = FindObjectOfType<GameManager>();
  if (!DManger) DManger = FindObjectOfType<DialogueManager>();
  GameManager* gm = Manager.Get();
  if (gm) {
    SetText(TextTitolo, gm->TitoloMappa);
    SetText(CoinLevel, std::to_string(gm->CoinLevel));
    SetText(TextQuantitaNemici, std::to_string(gm->EnemyConteggio));
  }
  if (DialogueManager* dm = DManger.Get()) {
    SetText(CoinText, dm->EndLevelCoin);
    SetText(TextTitoloNemici, dm->EndLevelEnemyConteggio);
  }

  // Conteggio waits a second before it touches anything, so UI and SSystem, looked up further
  // down, are in place before it needs them.
  StartSequence(Conteggio());
  PlayerMove* player = gm ? gm->Playerscript.Get() : nullptr;
  // The manager's player comes first; the search covers a scene without a manager or a manager
  // whose handle is empty.
  if (!player) player = FindObjectOfType<PlayerMove>();
  if (player) player->DisaibleDPlayer();

  if (gm) SetText(TextConteggioMorte, std::to_string(gm->ContDeath));
  if (!UI) UI = FindObjectOfType<UI_script>();
  if (!SSystem) SSystem = FindObjectOfType<SavedSystem>();

  randomizzaRaddoppio = Random::RangeInclusive(0, 5);
  // Stays hidden until Conteggio has finished, so the bonus cannot be asked for during the count.
  Show(ButtonAds, false);
  Raddoppia();
}

void EndLevelScript::Update() {
  // Refreshed each frame, so the payout at the end of Conteggio appears here without a separate
  // update.
  if (UI_script* hud = UI.Get()) SetText(ITuoiCoin, std::to_string(hud->NumberCoin));
  SetText(RaddoppiaText, "+" + std::to_string(raddoppio));

  // Keyboard and controller players go on with the action keys once the count is done; touch
  // and mouse press the button itself.
  const Input& in = Engine::Current().input();
  GameObject* tap = TapButton.Get();
  if (tap && tap->ActiveInHierarchy() &&
      (in.GetButtonDown("Space") || in.GetButtonDown("PadAction")))
    if (Button* b = tap->GetComponent<Button>()) b->Press();
}

void EndLevelScript::Raddoppia() {
  // 0 to 4 pick an entry of kBonus; the 5 that Start can also draw keeps the raddoppio already
  // set.
  if (randomizzaRaddoppio >= 0 && randomizzaRaddoppio < 5) raddoppio = kBonus[randomizzaRaddoppio];
}

void EndLevelScript::PlayClip(int index, float pitch) {
  AudioSource* s = Source.Get();
  // A missing source, an index outside Clip or an empty slot means silence. The negative test must
  // come before the cast, which would turn -1 into a huge number.
  if (!s || index < 0 || static_cast<size_t>(index) >= Clip.size() || !Clip[index]) return;
  s->clip = Clip[index];
  s->pitch = pitch;
  s->Play();
}

// index counts from 0 but the stored rating from 1. Conteggio calls this in rising order, so the
// last star earned decides the rating: a floor that meets the first and third but not the second
// is stored as 3.
void EndLevelScript::ShowStar(int index, float maxPitch) {
  if (static_cast<size_t>(index) < Star.size()) Show(Star[index], true);
  PlayClip(0, Random::Range(1.0f, maxPitch));
  // The rating replaces the floor's earlier one, also when it is lower; arenas have no floor
  // number and keep no stars.
  GameManager* gm = Manager.Get();
  if (gm && gm->NumeroLivello >= 1 && gm->NumeroLivello <= kLastFloor)
    gm->Stelle(gm->NumeroLivello) = index + 1;
}

void EndLevelScript::ShowCounter() {
  SetText(TextCounterCoin, std::to_string(counterMonete));
  if (Animator* a = AnimCoinGuadagnati.Get()) a->SetTrigger("on");
}

// Changes only the screen's running total; the player's purse is untouched until Conteggio pays it
// out.
void EndLevelScript::AddCoins(int coins) {
  counterMonete += coins;
  ShowCounter();
}

// Manager is looked up again after the waits, since the object may be gone by then. A full
// example: both extra stars, 1200 coins picked up, 30 kills and no death add 50 + 100 + 100 + 30 +
// 500 + 400 = 1180 coins, and 500 + 1000 + 1500 + 250 + 2000 = 5250 points.
Sequence EndLevelScript::Conteggio() {
  co_await Wait(1.0f);
  // Every finished floor earns the first star.
  ShowStar(0, 1.4f);
  if (GameManager* gm = Manager.Get()) gm->IncrementaPunti(kFirstStarPoints);
  co_await Wait(0.5f);

  if (GameManager* gm = Manager.Get(); gm && SecondaStella(*gm)) {
    ShowStar(1, 1.4f);
    AddCoins(kSecondStarCoins);
    gm->IncrementaPunti(kSecondStarPoints);
  }
  co_await Wait(0.5f);

  // The third star does not need the second: its limits are tested on their own.
  if (GameManager* gm = Manager.Get(); gm && TerzaStella(*gm)) {
    ShowStar(2, 1.2f);
    AddCoins(kThirdStarCoins);
    gm->IncrementaPunti(kThirdStarPoints);
  }
  co_await Wait(0.5f);

  Show(Coin, true);
  PlayClip(1, Random::Range(1.0f, 1.2f));
  // Strictly more: 1000 coins earn nothing here, 1001 earn the bonus.
  if (GameManager* gm = Manager.Get(); gm && gm->CoinLevel > kRich) {
    AddCoins(kRichCoins);
    gm->IncrementaPunti(kRichPoints);
  }
  co_await Wait(0.5f);

  Show(Enemy, true);
  PlayClip(1, Random::Range(1.0f, 1.2f));
  if (GameManager* gm = Manager.Get(); gm && gm->EnemyConteggio > 0) AddCoins(gm->EnemyConteggio);
  co_await Wait(0.3f);

  // Plays the counter's animation once more even when no kill has changed the total.
  ShowCounter();
  co_await Wait(0.5f);

  Show(Skull, true);
  PlayClip(1, Random::Range(1.0f, 1.2f));
  GameManager* gm = Manager.Get();
  if (gm && gm->ContDeath > 0) {
    co_await Wait(1.2f);
  } else {
    co_await Wait(0.8f);
    Show(StarSkull, true);
    PlayClip(0, Random::Range(1.0f, 1.2f));
    AddCoins(kDeathlessCoins);
    // Fetched afresh because gm was read before the wait above.
    if (GameManager* m = Manager.Get()) {
      m->IncrementaPunti(kDeathlessPoints);
      m->TrofeoInvincibile();
    }
    co_await Wait(1.2f);
  }

  // A third of the coins picked up, rounded toward zero.
  if (GameManager* m = Manager.Get()) counterMonete += m->CoinLevel / 3;
  // Set directly rather than through ShowCounter, so this last rise does not trigger the
  // animation.
  SetText(TextCounterCoin, std::to_string(counterMonete));
  co_await Wait(2.0f);

  // The coins are the player's now, in memory: going on or the bonus stores them.
  if (UI_script* hud = UI.Get()) hud->NumberCoin += counterMonete;
  // Comes after the payout because leaving stores the purse: a press before it would save the
  // coins without this floor's earnings.
  Show(TapButton, true);
  PlayClip(2, 1.0f);
  if (GameManager* m = Manager.Get()) {
    m->SalvaLivelli();
    m->SavedLevel();
  }
  Show(ButtonAds, true);
  // Set last, so it is true only once the payout and the saves have been passed.
  finished_ = true;
}

// Goes straight on to the next floor; no advert is requested here.
void EndLevelScript::ADS() {
  CaricaProssimoLivello();
}

void EndLevelScript::CaricaProssimoLivello() {
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // Ranking, position and purse are handled before the scene change is requested, while these
  // objects are still at hand.
  gm->SalvaClassifa();
  if (SavedSystem* s = SSystem.Get()) s->resetPosition();
  if (UI_script* hud = UI.Get()) hud->SavedCoin();
  // Floor 9 follows Prossimolivello, floor 10 goes to the menu whatever that field holds. Numbers
  // below 1 follow the field too.
  std::string next =
      gm->NumeroLivello <= kLastFloor - 1 ? gm->Prossimolivello : std::string(SceneNames::Menu);
  // The saves above have already run at this point; only the scene change is given up.
  if (next.empty()) {
    Log::WarnOnce("end-level-next", "object \"", gameObject().Path(),
                  "\": GameManager.Prossimolivello is empty; the floor leads nowhere");
    return;
  }
  gm->CambiaScena(std::move(next));
}

void EndLevelScript::ProssimaArena() {
  // The arena's waves know the next arena; a scene without them has nowhere to go.
  if (ArenaScript* arena = FindObjectOfType<ArenaScript>()) {
    // The coins the screen paid into the purse go with the player, as they do after a floor.
    if (UI_script* hud = UI.Get()) hud->SavedCoin();
    arena->ProssimaArena();
    return;
  }
  Log::WarnOnce("end-level-arena", "object \"", gameObject().Path(),
                "\": no arena waves in this scene lead to a next arena");
}

// The reload is the advert's reward: it happens only if the advert is watched to the end.
void EndLevelScript::Restart() {
  RequestAdvert(&EndLevelScript::RestartLevel);
}

void EndLevelScript::RestartLevel() {
  // Loads the running scene again by name. Unlike CaricaProssimoLivello, it does not call
  // resetPosition or SavedCoin.
  if (GameManager* gm = Manager.Get())
    gm->CambiaScena(Engine::Current().scenes().ActiveSceneName());
}

void EndLevelScript::ADSRaddoppia() {
  RequestAdvert(&EndLevelScript::SavedRaddoppio);
}

// Adds nothing to NumberCoin itself: the amount is handed to the reward component, which Attiva
// switches on. Hiding the button keeps the same bonus from being claimed through it again.
void EndLevelScript::SavedRaddoppio() {
  if (AnimatorCoinRicompensa* reward = CoinRicompense.Get()) {
    reward->ricompensa = raddoppio;
    reward->Attiva = true;
  }
  SetText(RicompensaText, "+" + std::to_string(raddoppio));
  Show(ButtonAds, false);
}

// reward is the member function to run after a completed advert, which lets Restart and
// ADSRaddoppia share the same request and checks.
void EndLevelScript::RequestAdvert(void (EndLevelScript::*reward)()) {
  RewardedAds& ads = Engine::Current().rewardedAds();
  const std::string unit = AdUnits::Rewarded();
  ads.Load(unit, [](const AdLoadResult& r) {
    if (!r.loaded) Log::Info("advert not loaded: ", r.error);
  });
  // The answer comes in a later frame: the screen may be gone by then, and then nothing runs.
  Handle<EndLevelScript> self = this;
  // unit and reward are captured by value because this function has returned by the time the
  // answer arrives. The callback compares the unit so that an answer for another advert pays
  // nothing.
  ads.Show(unit, [self, reward, unit](const AdShowResult& r) {
    if (r.unitId != unit || r.kind != AdShowResult::Kind::Completed) {
      if (r.kind == AdShowResult::Kind::Failed) Log::Info("advert not shown: ", r.error);
      return;  // nothing for an advert not watched to the end
    }
    if (EndLevelScript* me = self.Get()) (me->*reward)();
  });
}

}  // namespace hb
