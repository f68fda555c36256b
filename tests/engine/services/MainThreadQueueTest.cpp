/*
 * Checks the queue that carries callbacks from any thread to the one that calls Drain. Post only
 * stores a callback; Drain runs those that were waiting when it began and returns how many it ran.
 * The tests cover order, posting and draining from inside a callback, exceptions, and a second
 * thread posting during the drains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/MainThreadQueue.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

TEST(MainThreadQueueTest, RunsCallbacksOnlyAtDrainInPostingOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  // The number is captured by value, because the loop variable no longer exists when the callbacks
  // run.
  for (int i = 1; i <= 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  queue.Post({});  // an empty callback is dropped, not run
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.Pending(), 3u);

  EXPECT_EQ(queue.Drain(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(queue.Drain(), 0u);
  EXPECT_EQ(ran.size(), 3u) << "a callback runs once";
}

TEST(MainThreadQueueTest, CallbackPostedWhileDrainingWaitsForTheNextDrain) {
  MainThreadQueue queue;
  int runs = 0;
  // No drain here could return 99, so the 0 checked at the end proves that the nested call was
  // made.
  std::size_t nestedDrain = 99;
  // Posts itself again every time it runs: without the cut-off one drain would never end.
  std::function<void()> again = [&] {
    ++runs;
    nestedDrain = queue.Drain();
    queue.Post(again);
  };
  queue.Post(again);
  // Every round runs the one waiting callback, which posts itself again, so one is pending after
  // each drain.
  for (int drain = 1; drain <= 3; ++drain) {
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, drain);
    EXPECT_EQ(queue.Pending(), 1u);
  }
  EXPECT_EQ(nestedDrain, 0u) << "a drain from inside a callback runs nothing";
}

TEST(MainThreadQueueTest, ThrowingCallbackIsLoggedAndTheRestStillRun) {
  test::LogCapture logs;
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] { ran.push_back("before"); });
  queue.Post([] { throw std::runtime_error("lost connection"); });
  // An int is not a std::exception, so only a catch-all handler stops it. If it escaped, "after"
  // would never run.
  queue.Post([] { throw 42; });
  queue.Post([&] { ran.push_back("after"); });

  // Callbacks that throw are counted too: two that finish and two that fail make four.
  EXPECT_EQ(queue.Drain(), 4u);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(logs.Contains("lost connection"));
  EXPECT_EQ(logs.lines.size(), 2u) << "one line for each failed callback";
  // The queue still works afterwards.
  queue.Post([&] { ran.push_back("next"); });
  EXPECT_EQ(queue.Drain(), 1u);
}

TEST(MainThreadQueueTest, PostFromAnotherThreadArrivesWholeAndInOrder) {
  MainThreadQueue queue;
  constexpr int kPosts = 2000;
  // Needs no lock: the other thread only posts, and the callbacks that append here run on this
  // thread, inside Drain.
  std::vector<int> ran;
  std::thread platform([&] {
    for (int i = 0; i < kPosts; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  });
  // The game thread drains while the platform thread is still posting.
  while (ran.size() < static_cast<std::size_t>(kPosts) / 2) queue.Drain();
  platform.join();
  // After the join no more posts can come, so this one drain collects all that is left.
  queue.Drain();

  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kPosts));
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(ran[i], i);
  EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace hb
