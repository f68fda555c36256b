#pragma once
#include <string>

namespace hb {

/// The advertising service's rewarded unit the game shows its adverts from, by device platform
/// (the service's configuration: a release build puts the service's own ids here).
class AdUnits {
 public:
  static constexpr const char* kRewardedAndroid = "Rewarded_Android";
  static constexpr const char* kRewardedIos = "Rewarded_iOS";

  /// The unit for the running device; desktops use the Android one, as the service's test
  /// setups do.
  static std::string Rewarded();
};

}  // namespace hb
