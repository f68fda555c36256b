#include "engine/services/LocalAuthService.hpp"

#include <cstddef>
#include <utility>

#include "engine/services/MainThreadQueue.hpp"

namespace hb {
namespace {

/// Overwrites a secret before its memory goes back to the allocator; the volatile writes keep
/// the compiler from dropping them as dead stores.
void Wipe(std::string& secret) {
  volatile char* bytes = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = '\0';
  secret.clear();
}

}  // namespace

LocalAuthService::LocalAuthService(MainThreadQueue& queue) : LocalAuthService(queue, Script{}) {}

LocalAuthService::LocalAuthService(MainThreadQueue& queue, Script script)
    : queue_(queue), script_(std::move(script)) {}

void LocalAuthService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = script_.dependencies;
  if (done) queue_.Post([done = std::move(done), status] { done(status); });
}

void LocalAuthService::SignInWithServerCode(std::string code,
                                            std::function<void(SignInResult)> done) {
  SignInResult result;
  if (script_.dependencies != DependencyStatus::Available) {
    result = {SignInResult::Kind::Failed, "the authentication service is not available"};
  } else if (code.empty()) {
    result = {SignInResult::Kind::Failed, "no server code: not signed in to game services"};
  } else {
    // The local credential is the code itself; a real service would trade it here. Either way
    // the code must not outlive this call.
    result = script_.signIn;
    if (result.kind == SignInResult::Kind::Done) {
      result.error.clear();
      userName_ = script_.userName;
    } else if (result.error.empty()) {
      result.error =
          result.kind == SignInResult::Kind::Canceled ? "sign-in canceled" : "sign-in failed";
    }
  }
  Wipe(code);
  if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace hb
