#pragma once
#include <string>

namespace hb {

/// How a sign-in to the authentication service ended; error says why when it did not.
struct SignInResult {
  enum class Kind { Done, Canceled, Failed } kind = Kind::Failed;
  std::string error;
};

}  // namespace hb
