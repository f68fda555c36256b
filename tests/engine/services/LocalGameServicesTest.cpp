/*
 * Checks the achievements, leaderboards and server codes of a game service that keeps its state in
 * a local file. Requests change the service's state at once but answer through the fixture's
 * queue, so a test has to drain before it reads a slot or the overlay. Many tests close one
 * service and open another on the same folder to see what really reached the disk. DiskWrites, the
 * captured log and RecordingOverlay show the side effects that the answers alone would hide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalGameServices.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/RecordingOverlay.hpp"
#include "engine/services/ServicesFixture.hpp"

namespace hb {
namespace {

using test::Into;
using test::RecordingOverlay;

// The helpers each make one request and drain the shared queue, so they also run whatever a test
// had left waiting there. A test that cares about the moment of the answer calls the service
// directly.
class LocalGameServicesTest : public test::ServicesFixture {
 protected:
  /// The answer of one report, drained.
  std::optional<bool> Progress(LocalGameServices& s, const std::string& id, double percent) {
    // Stays empty if no answer comes, so comparing the result with true or false also proves that
    // the callback ran.
    std::optional<bool> ok;
    s.ReportProgress(id, percent, Into(ok));
    queue.Drain();
    return ok;
  }
  std::optional<bool> Score(LocalGameServices& s, std::int64_t score, const std::string& board) {
    std::optional<bool> ok;
    s.ReportScore(score, board, Into(ok));
    queue.Drain();
    return ok;
  }
  std::vector<LeaderboardEntry> Load(LocalGameServices& s, const std::string& board) {
    std::optional<std::vector<LeaderboardEntry>> entries;
    s.LoadScores(board, Into(entries));
    queue.Drain();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing answer is
    // recorded here and an empty list is returned for the test to go on with.
    EXPECT_TRUE(entries.has_value());
    return entries.value_or(std::vector<LeaderboardEntry>{});
  }
  int WarningsContaining(const std::string& part) const {
    int n = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds the text.
    for (const std::string& line : logs.lines) n += line.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(LocalGameServicesTest, AnswersArriveOnlyAtTheDrainNeverInsideTheRequest) {
  auto s = Open();
  std::optional<AuthResult> auth;
  std::optional<std::string> code;
  std::optional<bool> progress, score;
  std::optional<std::vector<LeaderboardEntry>> scores;
  RecordingOverlay overlay;
  s->SetOverlay(&overlay);

  s->Authenticate(Into(auth));
  EXPECT_TRUE(s->IsSignedIn()) << "the state changes at the request";
  s->RequestServerAccessCode(false, Into(code));
  s->ReportProgress("TrofeoPianta", 100, Into(progress));
  s->ReportScore(10, "Classifica", Into(score));
  s->LoadScores("Classifica", Into(scores));
  s->ShowLeaderboard("Classifica");
  EXPECT_FALSE(auth || code || progress || score || scores);
  EXPECT_EQ(overlay.Calls(), 0);

  queue.Drain();
  EXPECT_EQ(auth, AuthResult::Success);
  EXPECT_TRUE(code && !code->empty());
  EXPECT_EQ(progress, true);
  EXPECT_EQ(score, true);
  ASSERT_TRUE(scores);
  EXPECT_EQ(scores->size(), 1u);
  EXPECT_EQ(overlay.unlocked, (std::vector<std::string>{"TrofeoPianta"}));
  EXPECT_EQ(overlay.boards, (std::vector<std::string>{"Classifica"}));
}

TEST_F(LocalGameServicesTest, StaySignedOutComesFromTheSettingsOrTheFile) {
  struct Case {
    bool setting;
    std::optional<int> inFile;
    AuthResult expected;
  };
  const Case cases[] = {
      {false, std::nullopt, AuthResult::Success},
      {true, std::nullopt, AuthResult::Failed},
      {false, 1, AuthResult::Failed},
      {true, 0, AuthResult::Success},  // the file, edited by hand, wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "setting " << c.setting << ", file "
                                      << (c.inFile ? std::to_string(*c.inFile) : "none"));
    // The rows share one folder, and a row without a file value has to start with no services file
    // left by the row before.
    std::filesystem::remove_all(dir_);
    if (c.inFile) {
      EditServicesFile(
          [&](Store& f) { f.SetInt(LocalGameServices::kStaySignedOutKey, *c.inFile); });
    }
    auto s = Open({.staySignedOut = c.setting, .playerName = "Player"});
    std::optional<AuthResult> auth;
    s->Authenticate(Into(auth));
    queue.Drain();
    EXPECT_EQ(auth, c.expected);
    EXPECT_EQ(s->IsSignedIn(), c.expected == AuthResult::Success);
  }
}

TEST_F(LocalGameServicesTest, SignedOutReportsFailAndWriteNothing) {
  // Set to stay signed out: signed out from the start, and Authenticate does not change it.
  auto before = Open({.staySignedOut = true, .playerName = "Player"});
  auto stays = Open({.staySignedOut = true, .playerName = "Player"});
  stays->Authenticate({});
  queue.Drain();
  // Raw pointers, because an initializer list copies its elements and a unique_ptr cannot be
  // copied.
  for (LocalGameServices* s : {before.get(), stays.get()}) {
    ASSERT_FALSE(s->IsSignedIn());
    EXPECT_EQ(Progress(*s, "TrofeoPianta", 100), false);
    // Partial progress answers true when signed in, so this false comes from being signed out and
    // not from the low percentage.
    EXPECT_EQ(Progress(*s, "TrofeoPianta", 10), false);
    EXPECT_EQ(Score(*s, 500, "Classifica"), false);
    EXPECT_FALSE(s->IsUnlocked("TrofeoPianta"));
    EXPECT_FALSE(s->BestScore("Classifica", "Player"));
    EXPECT_TRUE(Load(*s, "Classifica").empty());
    EXPECT_EQ(s->DiskWrites(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(ServicesMain()));
}

TEST_F(LocalGameServicesTest, UnlockPersistsAndARepeatCostsNoWriteAndNoSecondBanner) {
  // Declared outside the block so that it outlives the first service and gathers the banners of
  // both runs in one list.
  RecordingOverlay overlay;
  {
    auto s = OpenSignedIn();
    s->SetOverlay(&overlay);
    // Just below the limit: 99.9 is accepted and answered with true, but must not be rounded up to
    // an unlock.
    EXPECT_EQ(Progress(*s, "TrofeoSlime", 99.9), true);
    EXPECT_FALSE(s->IsUnlocked("TrofeoSlime"));
    EXPECT_EQ(s->DiskWrites(), 0) << "progress short of 100 changes nothing";

    EXPECT_EQ(Progress(*s, "TrofeoSlime", 100), true);
    EXPECT_TRUE(s->IsUnlocked("TrofeoSlime"));
    EXPECT_EQ(s->DiskWrites(), 1) << "a first unlock goes to the disk at once";
    // A repeat still answers true. Six full reports in all leave one write and one banner.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Progress(*s, "TrofeoSlime", 100), true);
    EXPECT_EQ(s->DiskWrites(), 1);
    EXPECT_EQ(overlay.unlocked, (std::vector<std::string>{"TrofeoSlime"}));
    s->SetOverlay(nullptr);
  }
  // A new run on the same folder: still unlocked, and reporting it again is a repeat.
  auto again = OpenSignedIn();
  again->SetOverlay(&overlay);
  EXPECT_TRUE(again->IsUnlocked("TrofeoSlime"));
  EXPECT_FALSE(again->IsUnlocked("TrofeoPianta"));
  EXPECT_EQ(Progress(*again, "TrofeoSlime", 100), true);
  EXPECT_EQ(again->DiskWrites(), 0);
  // The one entry is from the first run; the second run read the unlock from the file and so had
  // nothing new to announce.
  EXPECT_EQ(overlay.unlocked.size(), 1u);
}

TEST_F(LocalGameServicesTest, RepeatsDoNotRetryAFailedWriteEveryFrame) {
  // A plain file where the folder should be: every write fails.
  std::filesystem::create_directories(dir_.parent_path());
  Write(dir_, "not a folder");
  auto s = OpenSignedIn();
  EXPECT_EQ(Progress(*s, "TrofeoSlime", 100), false) << "a write that failed is no success";
  EXPECT_TRUE(s->IsUnlocked("TrofeoSlime")) << "it stays unlocked for this run";
  EXPECT_EQ(Score(*s, 50, "Classifica"), false);
  // Taken after the first failures, so the check below counts only what the loop adds, whether or
  // not a failed attempt is counted itself.
  const int writes = s->DiskWrites();
  for (int frame = 0; frame < 5; ++frame) {
    // The unlock is known in memory but was not saved, so a repeat keeps answering false and does
    // not report a success that the disk never saw.
    EXPECT_EQ(Progress(*s, "TrofeoSlime", 100), false);
    // 10 is below the 50 already held, so there is nothing new to write, yet the answer still
    // reflects the failed save.
    EXPECT_EQ(Score(*s, 10, "Classifica"), false);
  }
  EXPECT_EQ(s->DiskWrites(), writes) << "repeats and lower scores never reach the disk";
}

TEST_F(LocalGameServicesTest, OverlayIsReadWhenTheAnswerRunsNotAtTheRequest) {
  RecordingOverlay atRequest, later;
  auto s = OpenSignedIn();

  s->SetOverlay(&atRequest);
  // This helper drains at once, while atRequest is still set, so a banner for 0 percent would be
  // counted below.
  Progress(*s, "TrofeoArmi0", 0);  // nothing to show yet
  s->ReportProgress("TrofeoArmi1", 100, {});
  s->ShowLeaderboard("Classifica");
  s->SetOverlay(nullptr);  // the component that drew them went away
  queue.Drain();
  // Both requests were made while atRequest was set. A call here would mean the pointer was kept
  // from the request, and a component destroyed in between would then be used after its end.
  EXPECT_EQ(atRequest.Calls(), 0);

  s->SetOverlay(&atRequest);
  s->ReportProgress("TrofeoArmi2", 100, {});
  // The swap falls between the request and the drain, so the banner belongs to the overlay that is
  // set when the answer runs.
  s->SetOverlay(&later);
  queue.Drain();
  EXPECT_EQ(atRequest.Calls(), 0);
  EXPECT_EQ(later.unlocked, (std::vector<std::string>{"TrofeoArmi2"}));

  // Answers still queued when the service goes find nothing to call.
  s->ReportProgress("TrofeoArmi3", 100, {});
  // The answer for TrofeoArmi3 is now queued with no service behind it. Draining must neither
  // touch the destroyed object nor add a second banner to later.
  s.reset();
  queue.Drain();
  EXPECT_EQ(later.unlocked.size(), 1u);
}

TEST_F(LocalGameServicesTest, ScoresKeepTheBestPerPlayerAndRankTiesTogether) {
  for (const auto& [player, score] :
       std::vector<std::pair<std::string, int>>{{"Ann", 500}, {"Bob", 300}, {"Dan", 100}}) {
    // Each temporary service is destroyed at the end of this statement, before the next one opens
    // the folder, so Cid's service below gets these three scores from the file.
    EXPECT_EQ(Score(*OpenSignedIn(player), score, "Classifica"), true);
  }
  auto cid = OpenSignedIn("Cid");
  RecordingOverlay overlay;
  cid->SetOverlay(&overlay);
  // 200 and then 300 are both new bests for Cid, which makes the two writes; 250 is below 300 and
  // adds none.
  EXPECT_EQ(Score(*cid, 200, "Classifica"), true);
  EXPECT_EQ(Score(*cid, 300, "Classifica"), true);
  EXPECT_EQ(cid->DiskWrites(), 2);
  EXPECT_EQ(Score(*cid, 250, "Classifica"), true) << "a lower score is no error";
  EXPECT_EQ(cid->DiskWrites(), 2) << "and writes nothing";
  EXPECT_EQ(cid->BestScore("Classifica", "Cid"), 300);
  EXPECT_EQ(cid->BestScore("Classifica", "Ann"), 500);
  EXPECT_EQ(Score(*cid, 1, "Altra"), true);
  EXPECT_EQ(cid->BestScore("Altra", "Cid"), 1) << "each leaderboard keeps its own best";

  const auto entries = Load(*cid, "Classifica");
  // Has to stop the test on a mismatch, because the loop below runs to entries.size() and indexes
  // the four expected rows with it.
  ASSERT_EQ(entries.size(), 4u);
  // Bob and Cid tie at 300 and share rank 2. Dan has three better scores above him and so gets
  // rank 4, not 3.
  const std::pair<int, std::string> expected[] = {{1, "Ann"}, {2, "Bob"}, {2, "Cid"}, {4, "Dan"}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].rank, expected[i].first) << i;
    EXPECT_EQ(entries[i].player, expected[i].second) << i;
    EXPECT_EQ(entries[i].you, entries[i].player == "Cid") << i;
  }
  cid->ShowLeaderboard("Classifica");
  queue.Drain();
  ASSERT_EQ(overlay.shown.size(), 4u);
  EXPECT_EQ(overlay.shown[2].player, "Cid");
  EXPECT_TRUE(overlay.shown[2].you);
}

TEST_F(LocalGameServicesTest, ScoresClampTo32BitsAndOddNamesRoundTripThroughTheFile) {
  // The colon separates the parts of a key, so one inside a name is written as %3A. The percent
  // sign becomes %25, or a name that already holds "%3A" could not be told from an escaped colon.
  EXPECT_EQ(LocalGameServices::BestKey("a:b", "50%"), "best:a%3Ab:50%25");
  {
    auto s = OpenSignedIn("ex:100%");
    // Clamping gives the largest 32-bit value. Keeping just the low 32 bits would turn this score
    // into -1.
    EXPECT_EQ(Score(*s, std::numeric_limits<std::int64_t>::max(), "board:1"), true);
    EXPECT_EQ(Score(*s, 5, "low"), true);
    // Clamped, this is still far below the 5 already held, so it counts as a lower score: answered
    // with true and not kept.
    EXPECT_EQ(Score(*s, std::numeric_limits<std::int64_t>::min(), "low"), true);
  }
  // Opened under the default player name, so the scores of "ex:100%" are found only if the escaped
  // keys in the file are turned back into the same names.
  auto s = Open();
  EXPECT_EQ(s->BestScore("board:1", "ex:100%"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(s->BestScore("low", "ex:100%"), 5);
}

TEST_F(LocalGameServicesTest, MalformedFileEntriesAreIgnoredWithOneWarning) {
  // Ten entries, of which the first three are well formed. The other seven are each broken in some
  // way, and together they may log only one warning.
  EditServicesFile([](Store& f) {
    f.SetInt("best:Classifica:Ann", 700);
    f.SetInt("ach:TrofeoDoc1", 1);
    f.SetInt("ach:TrofeoDir1", 0);         // locked again by hand: not malformed
    f.SetInt("best:NoPlayer", 5);          // no separator
    f.SetFloat("best:Classifica:Bob", 9);  // not an int
    f.SetInt("best:Classifica:%41", 9);    // an escape the service never writes
    f.SetInt("best::Eve", 9);              // empty leaderboard
    f.SetInt("best:Classifica:p:q", 100);  // raw ':' in a name
    f.SetFloat("ach:TrofeoDir2", 1);
    f.SetInt("ach:", 1);
  });
  auto s = OpenSignedIn("p:q");
  EXPECT_EQ(WarningsContaining("malformed"), 1);
  EXPECT_TRUE(s->IsUnlocked("TrofeoDoc1"));
  EXPECT_FALSE(s->IsUnlocked("TrofeoDir1"));
  EXPECT_FALSE(s->IsUnlocked("TrofeoDir2"));
  const auto entries = Load(*s, "Classifica");
  // Ann is the only one left: Bob, the %41 entry and the raw "p:q" entry name the same leaderboard
  // but were passed over.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].player, "Ann");

  // The raw "p:q" entry must not come back as a second spelling of this player's score and
  // push the new best back down at the next load.
  EXPECT_EQ(Score(*s, 400, "Classifica"), true);
  // Closing the service and opening a new one makes the 400 come from the file and not from
  // memory.
  s.reset();
  EXPECT_EQ(Open()->BestScore("Classifica", "p:q"), 400);
}

TEST_F(LocalGameServicesTest, EmptyIdsAnswerFalseWithOneWarningEach) {
  auto s = OpenSignedIn();
  // Three rounds stand for a game that asks every frame. Score, Load and ShowLeaderboard make nine
  // requests with an empty leaderboard, and one warning covers them all.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Progress(*s, "", 100), false);
    EXPECT_EQ(Score(*s, 10, ""), false);
    EXPECT_TRUE(Load(*s, "").empty());
    s->ShowLeaderboard("");
  }
  // NaN compares false with every number, so a test such as percent < 100 would not hold it back
  // and it could pass for a full unlock. It needs a check of its own.
  EXPECT_EQ(Progress(*s, "TrofeoCam", std::numeric_limits<double>::quiet_NaN()), false);
  EXPECT_FALSE(s->IsUnlocked("TrofeoCam"));
  EXPECT_EQ(WarningsContaining("empty achievement"), 1);
  EXPECT_EQ(WarningsContaining("empty leaderboard"), 1);
  EXPECT_EQ(WarningsContaining("NaN"), 1);
  EXPECT_EQ(s->DiskWrites(), 0);
}

TEST_F(LocalGameServicesTest, ServerCodeIsEmptySignedOutAndNeverLoggedOrStored) {
  std::optional<std::string> signedOut, first, same, fresh;
  // The temporary service is gone before the drain, yet its answer must still reach the caller. An
  // unanswered slot would not equal the empty string expected below.
  Open({.staySignedOut = true, .playerName = "Player"})
      ->RequestServerAccessCode(false, Into(signedOut));
  queue.Drain();
  EXPECT_EQ(signedOut, "");

  // The device's account is remembered from an earlier run: signed in before Authenticate.
  auto s = Open();
  EXPECT_TRUE(s->IsSignedIn());

  s->Authenticate({});
  s->RequestServerAccessCode(false, Into(first));
  s->RequestServerAccessCode(false, Into(same));
  // Asked last, so that first and same are both taken before the refresh replaces the code.
  s->RequestServerAccessCode(true, Into(fresh));
  queue.Drain();
  ASSERT_TRUE(first && same && fresh);
  ASSERT_FALSE(first->empty());
  EXPECT_EQ(*same, *first);
  EXPECT_NE(*fresh, *first) << "a forced refresh gives a new code";

  Progress(*s, "TrofeFine", 100);  // something on disk to look through
  // Closed before the file is read, so that anything saved on closing would be searched as well.
  s.reset();
  for (const std::string* code : {&*first, &*fresh}) {
    for (const std::string& line : logs.lines) EXPECT_EQ(line.find(*code), std::string::npos);
    EXPECT_EQ(Read(ServicesMain()).find(*code), std::string::npos);
  }
}

TEST_F(LocalGameServicesTest, WithoutAFolderEverythingStaysInMemory) {
  // Built from the queue alone, not through Open, which passes dir_ to every service it makes.
  LocalGameServices s(queue);
  s.Authenticate({});
  EXPECT_EQ(Progress(s, "TrofeoZombi1", 100), true);
  EXPECT_EQ(Score(s, 42, "Classifica"), true);
  EXPECT_TRUE(s.IsUnlocked("TrofeoZombi1"));
  EXPECT_EQ(s.BestScore("Classifica", "Player"), 42);
  EXPECT_EQ(s.DiskWrites(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_));
}

}  // namespace
}  // namespace hb
