#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/services/SignInResult.hpp"

namespace hb {

/// Whether the authentication service can run on this device.
enum class DependencyStatus { Available, Unavailable };

/// The authentication service the game signs in to with a code from the game-services platform.
/// Answers go through the engine's MainThreadQueue, like those of GameServices.
class AuthService {
 public:
  virtual ~AuthService() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// Builds the credential from the server code and signs in with it. The code is a secret: it
  /// is neither logged nor kept once the credential is built.
  virtual void SignInWithServerCode(std::string code, std::function<void(SignInResult)> done) = 0;
  /// The signed-in user's display name; none while signed out.
  virtual std::optional<std::string> CurrentUserName() const = 0;
};

}  // namespace hb
