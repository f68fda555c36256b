/*
 * Runs the game's platform service against local services that answer as scripted: sign-in,
 * achievement reports, unlock notices, scores and the leaderboard panel. Ready() installs those
 * services before the scene is built, then steps until the sign-in has finished. Answers arrive
 * through the main thread on a later frame, so a case makes its call, steps, and only then reads
 * LastAnswer() or looks for a notice or panel. The last case needs no scene and checks the table
 * that maps report names to platform ids.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "enemies/TrainingTarget.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/services/LocalAuthService.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/ServiceIds.hpp"
#include "story/texts/Texts.hpp"
#include "support/GameFixture.hpp"
#include "ui/AchievementNotice.hpp"
#include "ui/LeaderboardPanel.hpp"

namespace hb {
namespace {

class PlayGameServiceTest : public test::GameFixture {
 protected:
  // The flag is static and outlives a fixture, so it is set again for each case, whatever the one
  // before left in it.
  PlayGameServiceTest() { PlayGameService::ShowStatusLabels = true; }
  ~PlayGameServiceTest() override {
#ifdef NDEBUG
    // Builds with NDEBUG get the labels switched off again, so that later tests in the same
    // process do not inherit them.
    PlayGameService::ShowStatusLabels = false;
#endif
  }

  /// Local services answering as told; the scene is built and its first frame run.
  void Ready(bool staySignedOut = false, LocalAuthService::Script auth = {}) {
    // The engine takes ownership on the next line. The raw pointer is kept to query unlocks and is
    // valid only while the engine holds these services; another Ready() replaces them.
    local = new LocalGameServices(engine.mainThread(), {}, {.staySignedOut = staySignedOut});
    engine.SetGameServices(std::unique_ptr<GameServices>(local));
    engine.SetAuthService(std::make_unique<LocalAuthService>(engine.mainThread(), auth));
    Build([&] {
      auto label = [&](const char* name) {
        return scene->CreateObject(name)->AddComponent<Text>();
      };
      // Assigned while the scene is being built, so the labels are in place before the service's
      // first frame.
      service->StatoAccesso = label("SignIn");
      service->StatoAutenticazione = label("Auth");
      service->DebugTrofeo = label("Debug");
    });
    Step(5);  // each sign-in step answers at the start of the next frame
  }
  // Returns the first live component of the type, or null. Objects already marked for destruction
  // are skipped, so a closing panel counts as gone.
  template <class T>
  T* Find() {
    for (auto& o : scene->Objects())
      if (T* c = o->GetComponent<T>(); c && !o->IsBeingDestroyed()) return c;
    return nullptr;
  }
  // Unlocks are recorded under the platform's id, not the report name, so names go through the
  // game's own table first.
  static std::string Id(const char* report) {
    return ServiceIds::Game().Achievement(report);
  }

  LocalGameServices* local = nullptr;
};

TEST_F(PlayGameServiceTest, SignInSequenceEndsWithItsStatusTexts) {
  using Kind = SignInResult::Kind;
  struct Case {
    const char* name;
    bool staySignedOut;
    LocalAuthService::Script auth;
    // The signIn column is only a flag: empty expects no sign-in text, and anything else, here
    // "x", expects kLoggedIn. A failed dependency check or authentication still expects that text,
    // because the platform sign-in comes before them.
    std::string signIn, status;
  } cases[] = {
      {"platform refuses", true, {}, "", "NULL"},
      {"no dependencies",
       false,
       {.dependencies = DependencyStatus::Unavailable},
       "x",
       "dependence Error"},
      {"canceled", false, {.signIn = {Kind::Canceled, "by the player"}}, "x", "sign is Cancelled"},
      {"failed", false, {.signIn = {Kind::Failed, "no network"}}, "x", "Error:no network"},
      {"signed in", false, {.userName = "Ada"}, "x", "sign in as Ada"},
  };
  for (const Case& c : cases) {
    // Each row gets a new scene, so the service starts its sequence from the beginning. The engine
    // stays, and Ready() swaps its services.
    scene = std::make_unique<Scene>(engine, "Test");
    Ready(c.staySignedOut, c.auth);
    const std::string loggedIn = c.signIn.empty() ? "" : std::string(PlayGameService::kLoggedIn);
    EXPECT_EQ(service->SignInStatus(), loggedIn) << c.name;
    EXPECT_EQ(service->AuthStatus(), c.status) << c.name;
    EXPECT_EQ(service->StatoAutenticazione->text, c.status) << c.name << ": the label shows it";
  }
}

TEST_F(PlayGameServiceTest, StatusLabelsAreHiddenOutsideDebugBuilds) {
  // Overrides the constructor's setting before the scene is built. The status is read from the
  // service itself, which keeps it even when the label is hidden.
  PlayGameService::ShowStatusLabels = false;
  Ready();
  EXPECT_FALSE(service->DebugTrofeo->gameObject().ActiveSelf());
  EXPECT_FALSE(service->StatoAutenticazione->gameObject().ActiveSelf());
  EXPECT_EQ(service->AuthStatus(), "sign in as Player") << "the sign-in still runs";
}

TEST_F(PlayGameServiceTest, ReportsUnlockOnceAndAnswerOnALaterFrame) {
  Ready();
  service->TrofeoSlime();
  EXPECT_EQ(service->LastAnswer(), "") << "the answer waits for the next frame";
  Step();
  EXPECT_EQ(service->LastAnswer(), "success Sbloccato");
  EXPECT_TRUE(local->IsUnlocked(Id("TrofeoSlime")));
  service->TrofeoSlime();  // reporting again is harmless
  Step();
  EXPECT_EQ(service->LastAnswer(), "success Sbloccato");
}

TEST_F(PlayGameServiceTest, SignedOutEveryReportFailsAndThePlayGoesOn) {
  Ready(true);
  for (int i = 0; i < 10; ++i) gm->trofeoArmi();
  gm->Punteggio = 120;
  gm->SalvaClassifa();
  service->TrofeoLeaderBord();
  Step();
  EXPECT_EQ(service->LastAnswer(), "No Success");
  // The counter is not simply the number of calls: ten calls are expected to end at 12.
  EXPECT_EQ(gm->AquistoArmi, 12) << "the counters go on as if the reports had worked";
  EXPECT_FALSE(local->IsUnlocked(Id("TrofeoArmi0")));
  EXPECT_EQ(Find<LeaderboardPanel>(), nullptr);
  EXPECT_EQ(Find<AchievementNotice>(), nullptr);
}

TEST_F(PlayGameServiceTest, FirstKillOfATargetShowsTheUnlockNoticeInTheGamesLanguage) {
  // Stored before the scene starts. Index 1 is Italian, and the same index is passed to
  // AchievementName() below.
  store().SetInt("SavedLanguage", 1);
  Ready();
  GameObject* t = scene->CreateObject("Target");
  t->SetTag("Enemy");
  t->AddComponent<BoxCollider2D>();
  TrainingTarget* target = t->AddComponent<TrainingTarget>();
  Step();
  target->OnTriggerEnter(Toucher("Bomba"));
  // The kill reports during the contact; this frame delivers the answer, which unlocks the
  // achievement and brings up the notice.
  Step();
  EXPECT_TRUE(local->IsUnlocked(Id("TroveoPrimoOmicidio")));
  AchievementNotice* notice = Find<AchievementNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Titolo->text, "Obiettivo sbloccato");
  EXPECT_EQ(notice->Nome->text, Texts::AchievementName(1, "TroveoPrimoOmicidio"));
  StepSeconds(4);
  EXPECT_EQ(Find<AchievementNotice>(), nullptr) << "the notice goes by itself";
}

TEST_F(PlayGameServiceTest, NoticesThatComeTogetherStackDownwardsFromTheTop) {
  Ready();
  service->TrofeoSlime();
  // Both reports are made before a single step, so their notices appear in the same frame and have
  // to share the space.
  service->TrofeoPianta();
  Step();
  std::vector<float> heights;
  for (auto& o : scene->Objects())
    if (auto* n = o->GetComponent<AchievementNotice>())
      heights.push_back(n->Pannello->anchoredPosition.y);
  ASSERT_EQ(heights.size(), 2u);
  // Heights are gathered in the scene's object order. A positive difference means the second
  // notice sits below the first, as y grows upwards.
  EXPECT_FLOAT_EQ(heights[0] - heights[1], 118.0f) << "one banner and a gap lower";
}

TEST_F(PlayGameServiceTest, ScoreReachesTheLeaderboardPanelWhichStopsTheGameWhileOpen) {
  Ready();
  gm->Punteggio = 120;
  service->PunteggioClassifica();
  Step();
  EXPECT_EQ(service->LastAnswer(), "Success 120");
  gm->Punteggio = 80;  // a lower score keeps the best
  // The lower score and the panel request are sent together, so the row showing 120 proves that 80
  // did not replace the best.
  service->PunteggioClassifica();
  service->TrofeoLeaderBord();
  Step();
  LeaderboardPanel* panel = Find<LeaderboardPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Posizioni[0]->text, "1.");
  EXPECT_EQ(panel->Nomi[0]->text, "Player");
  EXPECT_EQ(panel->Punteggi[0]->text, "120");
  // With a single entry the second row stays blank, and the text for an empty board is hidden.
  EXPECT_EQ(panel->Nomi[1]->text, "");
  EXPECT_FALSE(panel->Vuoto->gameObject().ActiveSelf());
  EXPECT_EQ(engine.clock().TimeScale(), 0.0f);
  service->TrofeoLeaderBord();
  Step();
  // Counted by hand, since Find() stops at the first panel and could not tell one from two.
  int panels = 0;
  for (auto& o : scene->Objects())
    if (o->GetComponent<LeaderboardPanel>() && !o->IsBeingDestroyed()) ++panels;
  EXPECT_EQ(panels, 1) << "a second press does not stack another panel";
  panel->Chiudi();
  Step();
  EXPECT_EQ(engine.clock().TimeScale(), 1.0f);
  EXPECT_EQ(Find<LeaderboardPanel>(), nullptr);
}

TEST_F(PlayGameServiceTest, AMissingOrBrokenIdFileLeavesTheIdsEmptyAndSaysWhy) {
  // Has to exist before the loads below, or their messages would not be captured.
  test::LogCapture log;
  const ServiceIds missing = ServiceIds::Load("/nonexistent/services.json");
  EXPECT_EQ(missing.Achievement("TrofeoSlime"), "");
  EXPECT_FALSE(missing.Problem().empty());
  EXPECT_TRUE(log.Contains("cannot open"));
  // A folder in the file's place is refused the same way, never read as empty.
  const ServiceIds folder = ServiceIds::Load(std::filesystem::temp_directory_path());
  EXPECT_FALSE(folder.Problem().empty());
  EXPECT_TRUE(log.Contains("cannot open the file: it is a folder"));
  // The game's own file names every report once, and ids are unique.
  const ServiceIds& game = ServiceIds::Game();
  EXPECT_EQ(game.Problem(), "");
  EXPECT_FALSE(game.Leaderboard().empty());
  for (const auto& a : Texts::English().Achievements) {
    EXPECT_FALSE(game.Achievement(a.report).empty()) << a.report;
    // The way back from id to report is what proves uniqueness: if two reports shared an id,
    // ReportOf() could name only one of them and the other would fail.
    EXPECT_EQ(game.ReportOf(game.Achievement(a.report)), a.report);
  }
}

}  // namespace
}  // namespace hb
