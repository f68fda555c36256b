/*
 * Runs the sign-in as a chain of asynchronous steps, sends achievement and score reports, and
 * draws the unlock notice and leaderboard panel. Start begins the chain and each good answer calls
 * the next step: OnAuthenticated, OnDependencies, OnServerCode, OnSignedIn. The callbacks capture
 * a Handle rather than this, so an answer that comes after the component has gone does nothing.
 * Status texts go through SetLabel, which also keeps them in string members for the accessors.
 * Awake registers the component as the overlay, and g_overlayOwner decides whether OnDestroy may
 * withdraw it.
 */
#include "services/PlayGameService.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/services/AuthService.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "services/ServiceIds.hpp"
#include "ui/AchievementNotice.hpp"
#include "ui/LeaderboardPanel.hpp"

namespace hb {
namespace {

/// The component the services draw through; only it may clear them when it goes.
PlayGameService* g_overlayOwner = nullptr;

}  // namespace

#ifdef NDEBUG
// Start reads this once per component, so switching it on later does not bring back labels already
// hidden.
bool PlayGameService::ShowStatusLabels = false;
#else
bool PlayGameService::ShowStatusLabels = true;
#endif

// The achievement operations have the same names as the strings their methods pass to Report, but
// these are separate literals. The string given to Report is the key looked up in the achievement
// ids, so a rename has to cover both and the configuration.
void PlayGameService::Describe(ComponentInfo<PlayGameService>& info) {
  info.field("Punti", &PlayGameService::Punti)
      .field("StatoAccesso", &PlayGameService::StatoAccesso)
      .field("StatoAutenticazione", &PlayGameService::StatoAutenticazione)
      .field("DebugTrofeo", &PlayGameService::DebugTrofeo)
      .field("Manager", &PlayGameService::Manager)
      .field("Notifica", &PlayGameService::Notifica)
      .field("Classifica", &PlayGameService::Classifica)
      .op("TrofeoPrimoImpatto", &PlayGameService::TrofeoPrimoImpatto)
      .op("TroveoPrimoOmicidio", &PlayGameService::TroveoPrimoOmicidio)
      .op("TrofeoAreAsegrete1", &PlayGameService::TrofeoAreAsegrete1)
      .op("TrofeoAreAsegrete2", &PlayGameService::TrofeoAreAsegrete2)
      .op("TrofeoAreAsegrete3", &PlayGameService::TrofeoAreAsegrete3)
      .op("TrofeoPianta", &PlayGameService::TrofeoPianta)
      .op("TrofeoTentacolare", &PlayGameService::TrofeoTentacolare)
      .op("TrofeoSlime", &PlayGameService::TrofeoSlime)
      .op("TrofeoMegaBoss", &PlayGameService::TrofeoMegaBoss)
      .op("TrofeoDoc1", &PlayGameService::TrofeoDoc1)
      .op("TrofeoUnlimoIncontro", &PlayGameService::TrofeoUnlimoIncontro)
      .op("TrofeoDir1", &PlayGameService::TrofeoDir1)
      .op("TrofeoDir2", &PlayGameService::TrofeoDir2)
      .op("TrofeoZombi1", &PlayGameService::TrofeoZombi1)
      .op("TrofeoZombi2", &PlayGameService::TrofeoZombi2)
      .op("TrofeoZombi3", &PlayGameService::TrofeoZombi3)
      .op("TrofeoZombi4", &PlayGameService::TrofeoZombi4)
      .op("TrofeoBombe1", &PlayGameService::TrofeoBombe1)
      .op("TrofeoBombe2", &PlayGameService::TrofeoBombe2)
      .op("TrofeoArmi0", &PlayGameService::TrofeoArmi0)
      .op("TrofeoArmi1", &PlayGameService::TrofeoArmi1)
      .op("TrofeoArmi2", &PlayGameService::TrofeoArmi2)
      .op("TrofeoArmi3", &PlayGameService::TrofeoArmi3)
      .op("TrofeoArmi4", &PlayGameService::TrofeoArmi4)
      .op("TrofeOrda1", &PlayGameService::TrofeOrda1)
      .op("TrofeOrda2", &PlayGameService::TrofeOrda2)
      .op("TrofeInvincibile", &PlayGameService::TrofeInvincibile)
      .op("TrofeFine", &PlayGameService::TrofeFine)
      .op("TrofeContinua", &PlayGameService::TrofeContinua)
      .op("TrofeCam", &PlayGameService::TrofeCam)
      .op("PunteggioClassifica", &PlayGameService::PunteggioClassifica)
      .op("TrofeoLeaderBord", &PlayGameService::TrofeoLeaderBord);
}

void PlayGameService::Awake() {
  // Registered here so that the overlay is in place before Start activates the services. A later
  // instance simply takes over both pointers.
  Engine::Current().gameServices().SetOverlay(this);
  g_overlayOwner = this;
}

void PlayGameService::OnDestroy() {
  // Another instance may have taken over since. If A wakes and then B, the end of A returns here
  // and B keeps drawing; without the check A would unregister B.
  if (g_overlayOwner != this) return;
  g_overlayOwner = nullptr;
  // The component can be destroyed when no engine is current any more, so that is asked first.
  if (Engine::HasCurrent()) Engine::Current().gameServices().SetOverlay(nullptr);
}

void PlayGameService::Start() {
  // Hiding switches off the label's object only. SetLabel goes on storing the texts, so
  // LastAnswer, SignInStatus and AuthStatus work with the labels hidden too.
  if (!ShowStatusLabels) {
    for (Handle<Text>* label : {&StatoAccesso, &StatoAutenticazione, &DebugTrofeo}) {
      if (Text* t = label->Get()) t->gameObject().SetActive(false);
    }
  }
  // The starting text goes in before SignIn, so it cannot overwrite an answer.
  SetLabel(StatoAutenticazione, auth_, "NULL");
  Engine::Current().gameServices().Activate();
  SignIn();
  // The search replaces whatever Manager held before. If the manager turns up later,
  // PunteggioClassifica and LanguageIndex search again for themselves, but the score label stays
  // unchanged.
  Manager = FindObjectOfType<GameManager>();
}

void PlayGameService::Update() {
  Text* punti = Punti.Get();
  // Resolved through the handle on each frame: once the manager has gone, the label just keeps its
  // last score.
  GameManager* gm = Manager.Get();
  if (punti && gm) punti->SetText(std::to_string(gm->Punteggio));
}

void PlayGameService::SetLabel(Handle<Text>& label, std::string& shown, std::string text) {
  // The stored copy comes first because text is empty or unspecified after the move; the label
  // must read from shown. A missing label still leaves the status recorded.
  shown = std::move(text);
  if (Text* t = label.Get()) t->SetText(shown);
}

// Each step runs when the one before answers. The answers arrive at the start of a frame; the
// scene may have gone by then, so each one checks that this component still exists.
void PlayGameService::SignIn() {
  Handle<PlayGameService> self = this;
  Engine::Current().gameServices().Authenticate([self](AuthResult result) {
    if (PlayGameService* me = self.Get()) me->OnAuthenticated(result);
  });
}

void PlayGameService::OnAuthenticated(AuthResult result) {
  // Anything but success ends the sign-in quietly: the reports will just fail.
  if (result != AuthResult::Success) return;
  // signIn_ is set nowhere else, so SignInStatus() is empty until authentication succeeds.
  SetLabel(StatoAccesso, signIn_, std::string(kLoggedIn));
  Handle<PlayGameService> self = this;
  Engine::Current().authService().CheckAndFixDependencies([self](DependencyStatus status) {
    if (PlayGameService* me = self.Get()) me->OnDependencies(status);
  });
}

void PlayGameService::OnDependencies(DependencyStatus status) {
  // Any status but Available ends the chain here: no access code is requested and the error text
  // stays as the authentication status.
  if (status != DependencyStatus::Available) {
    SetLabel(StatoAutenticazione, auth_, "dependence Error");
    return;
  }
  Handle<PlayGameService> self = this;
  Engine::Current().gameServices().RequestServerAccessCode(true, [self](std::string code) {
    if (PlayGameService* me = self.Get()) me->OnServerCode(std::move(code));
  });
}

void PlayGameService::OnServerCode(std::string code) {
  // The code is a credential: handed straight over, never kept, logged or shown.
  Handle<PlayGameService> self = this;
  Engine::Current().authService().SignInWithServerCode(std::move(code), [self](SignInResult r) {
    if (PlayGameService* me = self.Get()) me->OnSignedIn(r);
  });
}

void PlayGameService::OnSignedIn(const SignInResult& result) {
  if (result.kind == SignInResult::Kind::Canceled) {
    SetLabel(StatoAutenticazione, auth_, "sign is Cancelled");
  } else if (result.kind == SignInResult::Kind::Failed) {
    SetLabel(StatoAutenticazione, auth_, "Error:" + result.error);
  }
  // Success has no text of its own above; the current user's name stands for it. With no name,
  // auth_ keeps what it had, such as the "NULL" from Start.
  if (auto name = Engine::Current().authService().CurrentUserName()) {
    SetLabel(StatoAutenticazione, auth_, "sign in as " + *name);
  }
}

void PlayGameService::Report(const std::string& report) {
  // Some reports come every frame (a camera that sees the player): keep only the latest.
  if (reported_.size() >= kReportedKept) reported_.erase(reported_.begin());
  // Recorded before the answer is known, so Reported() lists failed reports as well. The size
  // never passes 256: the 257th report pushes out the first.
  reported_.push_back(report);
  const std::string& id = ServiceIds::Game().Achievement(report);
  // The key holds the report's name, so a report repeated every frame warns once while another
  // report still gets its own warning. There is no return: the empty id is sent on and its answer
  // reaches the label like any other.
  if (id.empty()) Log::WarnOnce("service-id:" + report, "no achievement id for ", report);
  Handle<PlayGameService> self = this;
  Engine::Current().gameServices().ReportProgress(id, 100.0, [self](bool ok) {
    if (PlayGameService* me = self.Get()) {
      me->SetLabel(me->DebugTrofeo, me->debug_, ok ? "success Sbloccato" : "NOn sbloccato");
    }
  });
}

void PlayGameService::PunteggioClassifica() {
  GameManager* gm = Manager.Get();
  // Covers a manager that appeared after Start. With none at all nothing is sent and lastScore_
  // keeps its value, -1 before the first score.
  if (!gm) gm = FindObjectOfType<GameManager>();
  if (!gm) return;
  // Copied so that the answer names the score that was sent. If 1200 goes out and the player has
  // 1500 by the time the answer comes, the label reads "Success 1200". lastScore_ is set at
  // sending, whatever the answer.
  const int score = gm->Punteggio;
  lastScore_ = score;
  Handle<PlayGameService> self = this;
  Engine::Current().gameServices().ReportScore(
      score, ServiceIds::Game().Leaderboard(), [self, score](bool ok) {
        if (PlayGameService* me = self.Get()) {
          me->SetLabel(me->DebugTrofeo, me->debug_,
                       ok ? "Success " + std::to_string(score) : "No Success");
        }
      });
}

void PlayGameService::TrofeoLeaderBord() {
  // With the local services, the screen is drawn by ShowLeaderboard below.
  Engine::Current().gameServices().ShowLeaderboard(ServiceIds::Game().Leaderboard());
}

// Uses the manager found at Start, then a fresh search, and falls back to index 0 when the scene
// has no manager.
int PlayGameService::LanguageIndex() const {
  if (GameManager* gm = Manager.Get()) return gm->SavedLanguage;
  if (GameManager* gm = FindObjectOfType<GameManager>()) return gm->SavedLanguage;
  return 0;
}

void PlayGameService::AchievementUnlocked(const std::string& achievementId) {
  // An empty template reference turns the notices off without a warning.
  if (Notifica.Empty()) return;
  GameObject* shown = Instantiate(Notifica.name);
  // A failed placing and a template without the component both end as a null notice, so one check
  // covers them.
  AchievementNotice* notice = shown ? shown->GetComponent<AchievementNotice>() : nullptr;
  if (!notice) {
    Log::WarnOnce("notice-template:" + Notifica.name, "the template '", Notifica.name,
                  "' has no AchievementNotice; no unlock notice shows");
    return;
  }
  // Notices that come together stack (downwards from the top) instead of covering each other.
  int row = 0;
  // Counts the other live notices to get the row. The new one is already among the scene's objects
  // and must be left out, as must those on their way out: two live notices and one being destroyed
  // give row 2.
  for (auto& o : scene().Objects())
    if (o.get() != shown && !o->IsBeingDestroyed() && o->GetComponent<AchievementNotice>()) ++row;
  const std::string& report = ServiceIds::Game().ReportOf(achievementId);
  // An id that the configuration does not list is passed as it is, so the notice still has a text
  // to work with.
  notice->Show(LanguageIndex(), report.empty() ? achievementId : report, row);
}

void PlayGameService::ShowLeaderboard(const std::string& leaderboardId,
                                      const std::vector<LeaderboardEntry>& entries) {
  (void)leaderboardId;
  if (Classifica.Empty()) return;
  // One panel at a time: a second press while it is open does nothing.
  if (FindObjectOfType<LeaderboardPanel>()) return;
  GameObject* shown = Instantiate(Classifica.name);
  LeaderboardPanel* panel = shown ? shown->GetComponent<LeaderboardPanel>() : nullptr;
  if (!panel) {
    Log::WarnOnce("board-template:" + Classifica.name, "the template '", Classifica.name,
                  "' has no LeaderboardPanel; the leaderboard does not show");
    return;
  }
  // The entries are passed on in the order received.
  panel->Show(LanguageIndex(), entries);
}

}  // namespace hb
