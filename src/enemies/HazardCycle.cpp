/*
 * A clock that wraps at onTime plus offTime decides each frame what shows: the target during the
 * first onTime seconds, the warning during the tail of the rest.
 */
#include "enemies/HazardCycle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Time.hpp"

namespace hb {

void HazardCycle::Describe(ComponentInfo<HazardCycle>& info) {
  info.field("target", &HazardCycle::target)
      .field("onTime", &HazardCycle::onTime)
      .field("offTime", &HazardCycle::offTime)
      .field("startOffset", &HazardCycle::startOffset)
      .field("warning", &HazardCycle::warning)
      .field("warnTime", &HazardCycle::warnTime);
}

void HazardCycle::Start() {
  clock_ = startOffset;
}

void HazardCycle::Update() {
  float period = onTime + offTime;
  // A zero period would make fmod return NaN.
  if (period <= 0) return;
  clock_ = std::fmod(clock_ + Time::deltaTime(), period);
  bool on = clock_ < onTime;
  if (GameObject* t = target.Get(); t && t->ActiveSelf() != on) t->SetActive(on);
  // With onTime 1, offTime 2 and warnTime 0.5 the warning shows from 2.5 to 3.
  bool warn = !on && clock_ >= period - std::min(warnTime, offTime);
  if (GameObject* w = warning.Get(); w && w->ActiveSelf() != warn) w->SetActive(warn);
}

}  // namespace hb
