#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hb::tools {

/// Runs independent jobs on all cores. The first exception thrown by a job is rethrown on the
/// calling thread after every worker has stopped, so errors are never lost.
class Parallel {
 public:
  static void forEach(size_t count, const std::function<void(size_t)>& job) {
    size_t workers = std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    if (workers <= 1) {
      for (size_t i = 0; i < count; ++i) job(i);
      return;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto run = [&] {
      for (;;) {
        size_t i = next.fetch_add(1);
        if (i >= count || failed.load()) return;
        try {
          job(i);
        } catch (...) {
          std::lock_guard lock(errorMutex);
          if (!error) error = std::current_exception();
          failed.store(true);
        }
      }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (size_t w = 0; w < workers; ++w) threads.emplace_back(run);
    for (auto& t : threads) t.join();
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace hb::tools
