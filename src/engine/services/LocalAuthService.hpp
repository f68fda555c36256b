#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/services/AuthService.hpp"

namespace hb {

class MainThreadQueue;

/// The authentication stand-in: answers what its script says, through the queue. By default the
/// dependencies are there and any non-empty server code signs in as "Player". Game thread only.
class LocalAuthService final : public AuthService {
 public:
  /// What the stand-in answers; tests set the outcome they need.
  struct Script {
    DependencyStatus dependencies = DependencyStatus::Available;
    SignInResult signIn = {SignInResult::Kind::Done, {}};
    std::string userName = "Player";
  };

  explicit LocalAuthService(MainThreadQueue& queue);
  LocalAuthService(MainThreadQueue& queue, Script script);

  /// Changes the answers of later requests (those already made keep theirs).
  void SetScript(Script script) { script_ = std::move(script); }
  const Script& script() const { return script_; }

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  /// Fails without a code or with the dependencies unavailable, whatever the script says; a
  /// failed or canceled sign-in leaves an earlier sign-in as it was.
  void SignInWithServerCode(std::string code, std::function<void(SignInResult)> done) override;
  std::optional<std::string> CurrentUserName() const override { return userName_; }

 private:
  MainThreadQueue& queue_;
  Script script_;
  std::optional<std::string> userName_;
};

}  // namespace hb
