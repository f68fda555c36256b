/*
 * Checks a sign-in service whose outcomes come from a script handed to it. Each request leaves its
 * answer in a MainThreadQueue, so a test passes Into(slot) as the callback, drains the queue and
 * only then reads the slot. One test walks a table of scripted outcomes with a new queue and
 * service per row. The other changes the script between two sign-ins on one service, so that state
 * kept from the first can be seen after the second fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/LocalAuthService.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/ServicesFixture.hpp"

namespace hb {
namespace {

using Kind = SignInResult::Kind;
using test::Into;

// Shared by both tests, so the searches through error texts and log lines look for exactly the
// text that was passed in.
constexpr const char* kCode = "local-0123456789abcdef";

TEST(LocalAuthServiceTest, AnswersWhatTheScriptSaysThroughTheQueue) {
  // Plain pointers in the table: GCC 12 misreads arrays of aggregates holding strings.
  struct Case {
    const char* name;
    DependencyStatus scriptDependencies;
    Kind scriptKind;
    const char* scriptError;
    const char* code;
    Kind kind;
    const char* error;  ///< the exact text, or "*" for any non-empty one
    const char* user;   ///< null: signed out
  };
  constexpr auto kOk = DependencyStatus::Available;
  // In the last two rows the script says Done, yet the sign-in must fail: missing dependencies and
  // an empty code both outrank the scripted result.
  const Case cases[] = {
      {"done", kOk, Kind::Done, "", kCode, Kind::Done, "", "Ada"},
      {"canceled", kOk, Kind::Canceled, "", kCode, Kind::Canceled, "*", nullptr},
      {"failed", kOk, Kind::Failed, "no network", kCode, Kind::Failed, "no network", nullptr},
      {"unavailable", DependencyStatus::Unavailable, Kind::Done, "", kCode, Kind::Failed, "*",
       nullptr},
      {"empty code", kOk, Kind::Done, "", "", Kind::Failed, "*", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainThreadQueue queue;
    LocalAuthService auth(queue, {c.scriptDependencies, {c.scriptKind, c.scriptError}, "Ada"});
    std::optional<DependencyStatus> dependencies;
    std::optional<SignInResult> signIn;
    auth.CheckAndFixDependencies(Into(dependencies));
    auth.SignInWithServerCode(c.code, Into(signIn));
    EXPECT_FALSE(dependencies || signIn) << "nothing answers inside the request";

    // Two requests give two callbacks in every row, because a failure is answered too.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(dependencies, c.scriptDependencies);
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->kind, c.kind);
    // Made a std::string first, since == between two char pointers would compare addresses and not
    // text.
    if (std::string(c.error) == "*") {
      EXPECT_FALSE(signIn->error.empty()) << "a failure says why";
    } else {
      EXPECT_EQ(signIn->error, c.error);
    }
    EXPECT_EQ(signIn->error.find(kCode), std::string::npos) << "the code is a secret";
    EXPECT_EQ(auth.CurrentUserName(), c.user ? std::optional<std::string>(c.user) : std::nullopt);
  }
}

TEST(LocalAuthServiceTest, AFailedSignInLeavesTheEarlierOneAndLogsNoCode) {
  test::LogCapture logs;
  MainThreadQueue queue;
  LocalAuthService auth(queue);  // the defaults: available, any code signs in as "Player"
  EXPECT_EQ(auth.CurrentUserName(), std::nullopt);
  auth.SignInWithServerCode(kCode, {});
  queue.Drain();
  ASSERT_EQ(auth.CurrentUserName(), "Player");

  // The failing script carries another user name, so a failed sign-in that still replaced the user
  // would show up as "Other".
  auth.SetScript({DependencyStatus::Available, {Kind::Failed, "expired"}, "Other"});
  std::optional<SignInResult> result;
  auth.SignInWithServerCode(kCode, Into(result));
  queue.Drain();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, Kind::Failed);
  EXPECT_EQ(auth.CurrentUserName(), "Player");
  for (const std::string& line : logs.lines) EXPECT_EQ(line.find(kCode), std::string::npos);
}

}  // namespace
}  // namespace hb
