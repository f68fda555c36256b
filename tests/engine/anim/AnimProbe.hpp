/*
 * Gives animation tests a component whose ops serve as event targets and leave a record in two
 * vectors. Some ops also act on the object or its animator from inside the event.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"

namespace hb::test {

/// Receives animation events and writes down what it got, in order.
class AnimProbe : public Component {
 public:
  static void Describe(ComponentInfo<AnimProbe>& info) {
    info.op("Mark", &AnimProbe::Mark)
        .op("Sound", &AnimProbe::Sound)
        .op("Hide", &AnimProbe::Hide)
        .op("StartWalking", &AnimProbe::StartWalking)
        .op("PlayHit", &AnimProbe::PlayHit);
  }
  void Mark(std::string what) { calls.push_back(std::move(what)); }
  void Sound(int n) { sounds.push_back(n); }
  void Hide() {
    calls.push_back("Hide");
    // Recorded before this call, which switches off the probe's own object.
    gameObject().SetActive(false);
  }
  // The animator is used unchecked, so the object must have one.
  void StartWalking() { GetComponent<Animator>()->SetBool("movement", true); }
  void PlayHit() {
    calls.push_back("PlayHit");
    GetComponent<Animator>()->Play("Hit");
  }

  std::vector<std::string> calls;
  std::vector<int> sounds;
};

}  // namespace hb::test
