/*
 * Picks the rewarded advert unit by the current device's platform: iOS gets its own, everything
 * else the Android one.
 */
#include "services/AdUnits.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Device.hpp"

namespace hb {

std::string AdUnits::Rewarded() {
  return Engine::Current().device().GetPlatform() == Device::Platform::Ios ? kRewardedIos
                                                                           : kRewardedAndroid;
}

}  // namespace hb
