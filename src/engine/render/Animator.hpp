#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/InlineList.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AnimatorController;
class SpriteRenderer;

enum class AnimatorUpdateMode { Scaled = 0, Unscaled = 1 };

/// Plays an animation controller on its object: parameters (bool, int, float, trigger),
/// states with clips, transitions, a playback speed and an update mode. Clip events call named
/// operations, with their argument, on the components of the animated object (names nobody
/// has are ignored). Sprite frames go to the SpriteRenderer of the same object.
class Animator final : public Component {
 public:
  static void Describe(ComponentInfo<Animator>& info);

  const AnimatorController* controller = nullptr;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  /// Jumps to a state by name and plays it from the start.
  void Play(std::string_view state);
  std::string CurrentStateName() const;
  bool IsInState(std::string_view state) const;
  /// Time in the current state divided by its clip length (grows past 1 on loops).
  float NormalizedTime() const;

  /// One tick: transitions, clip time, events, curves, sprite frame. Called by the render
  /// world in the animators' phase of the frame.
  void Tick(float scaledDt, float unscaledDt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  uint32_t worldSlot_ = ~0u;  // where the render world lists it; it ticks only while listed
  struct Value {
    float f = 0;
    bool trigger = false;
  };
  int Param(std::string_view name, const char* what) const;
  void Enter(int state);
  void ApplyFrame();
  void FireEvents(float from, float to);
  const AnimatorController* bound_ = nullptr;
  InlineList<Value, 6> values_;  // read by every tick's transitions: kept inside the animator
  int state_ = -1;
  float time_ = 0;
  bool registered_ = false;
  bool rewind_ = false;              // disabled since the last start: begin again when enabled
  Handle<SpriteRenderer> renderer_;  // found once, looked for again only once it is gone
};

}  // namespace hb
