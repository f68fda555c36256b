#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/services/LocalGameServices.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/store/Store.hpp"
#include "engine/store/StoreTestDir.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

/// A callback that keeps its answer in slot, so a test can see whether and what it was answered.
template <class T>
std::function<void(T)> Into(std::optional<T>& slot) {
  return [&slot](T value) { slot = std::move(value); };
}

/// A temp folder for the services file, the queue the services answer through, and the log.
class ServicesFixture : public StoreTestDir {
 protected:
  using Settings = LocalGameServices::Settings;

  void SetUp() override {
    StoreTestDir::SetUp();
    Log::ResetOnce();
  }

  std::unique_ptr<LocalGameServices> Open(Settings settings = {}) {
    return std::make_unique<LocalGameServices>(queue, dir_, std::move(settings));
  }
  /// Opened as player and signed in, with the sign-in answer already drained.
  std::unique_ptr<LocalGameServices> OpenSignedIn(const std::string& player = "Player") {
    auto services = Open({.staySignedOut = false, .playerName = player});
    services->Authenticate({});
    queue.Drain();
    EXPECT_TRUE(services->IsSignedIn());
    return services;
  }
  /// Writes the services file by hand, the way a player or a tester would edit it.
  void EditServicesFile(const std::function<void(Store&)>& edit) {
    Store file(dir_, {}, {"services.txt", "services.bak"});
    edit(file);
    ASSERT_TRUE(file.Flush()) << file.LastError();
  }
  std::filesystem::path ServicesMain() const { return dir_ / "services.txt"; }

  MainThreadQueue queue;
  LogCapture logs;
};

}  // namespace hb::test
