#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/store/Store.hpp"
#include "engine/store/StoreTestDir.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;
using test::StoreTestDir;

constexpr int kKeys = 200;

std::string Key(int k) {
  return "SavedSegnalatore" + std::to_string(k);
}

/// The child: picks up where the last run stopped, then saves generation after generation (every
/// key holds the generation) and tells the parent through the pipe each time a save returned.
[[noreturn]] void WriteGenerationsForever(const fs::path& dir, int ackFd) {
  Store store(dir, [](const std::string&) {});
  int gen = store.GetInt("Gen");
  for (;;) {
    ++gen;
    for (int k = 0; k < kKeys; ++k) store.SetInt(Key(k), gen);
    store.SetFloat("VelocitàSottotitoli", gen * 0.5f);
    store.SetInt("Gen", gen);
    if (store.Flush() && ::write(ackFd, &gen, sizeof gen) != sizeof gen) ::_exit(3);
  }
}

using StoreCrashTest = StoreTestDir;

TEST_F(StoreCrashTest, KilledMidSaveLeavesOneWholeGeneration) {
  constexpr int kRounds = 200;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int acked = 0;   // the newest generation a save reported as done
  int loaded = 0;  // what the previous round found on disk
  int killedAfterWrite = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      WriteGenerationsForever(dir_, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    int gen = 0;
    const int before = acked;
    while (::read(fds[0], &gen, sizeof gen) == sizeof gen) acked = std::max(acked, gen);
    ::close(fds[0]);
    if (acked > before) ++killedAfterWrite;

    std::vector<std::string> lines;
    Store store(dir_, [&](const std::string& line) { lines.push_back(line); });
    const StoreLoadReport& report = store.LoadReport();
    ASSERT_TRUE(lines.empty()) << "round " << round << ": " << lines.front();
    ASSERT_NE(report.source, StoreLoadReport::Source::Backup) << "round " << round;
    const int onDisk = store.GetInt("Gen");
    for (int k = 0; k < kKeys; ++k) {
      ASSERT_EQ(store.GetInt(Key(k)), onDisk) << "round " << round << ", key " << k;
    }
    ASSERT_EQ(store.GetFloat("VelocitàSottotitoli"), onDisk * 0.5f) << "round " << round;
    // Never older than what was reported saved or found before, and at most the one save that
    // was in flight past that (a child may land a save and die before saying so; the next child
    // then starts from it, which is why the previous round's find counts too).
    ASSERT_GE(onDisk, acked) << "round " << round;
    ASSERT_GE(onDisk, loaded) << "round " << round;
    ASSERT_LE(onDisk, std::max(acked, loaded) + 1) << "round " << round;
    loaded = onDisk;
  }
  EXPECT_GT(killedAfterWrite, 0);  // the kills did land among the saves
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find(".bad-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace hb
