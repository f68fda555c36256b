#include "engine/render/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace hb {
namespace {

// The time of a state that was entered but has not ticked yet: its first tick plays from just
// before 0, so the events at time 0 fire on entry.
constexpr float kEntering = -1.0f;
// A looping state that has run this long is wound back by whole loops, so its float time keeps
// enough precision for frame-sized steps however long the loop runs.
constexpr float kRewindAbove = 1024.0f;
constexpr float kRewindTo = 512.0f;
// More loops than this in one tick (an absurd speed) fire only the events of the last ones.
constexpr double kMaxLoopsPerTick = 1000;
// The most clip time one tick may cover, so that no speed can push a state's time to infinity.
constexpr float kMaxTickSeconds = 3600.0f;
// Rounding slack for frame indices and exit times reached by summing frame times.
constexpr float kSlack = 1e-4f;
// Parameter values are floats, which hold every whole number up to here exactly.
constexpr float kIntLimit = 16777216.0f;

const char* KindName(AnimParamKind k) {
  switch (k) {
    case AnimParamKind::Bool:
      return "bool";
    case AnimParamKind::Int:
      return "int";
    case AnimParamKind::Float:
      return "float";
    case AnimParamKind::Trigger:
      return "trigger";
  }
  return "?";
}

const AnimationClip* ClipOf(const AnimatorController* c, int state) {
  if (!c || state < 0 || state >= static_cast<int>(c->states.size())) return nullptr;
  int clip = c->states[static_cast<size_t>(state)].clip;
  if (clip < 0 || clip >= static_cast<int>(c->clips.size())) return nullptr;
  return &c->clips[static_cast<size_t>(clip)];
}

/// What a getter reports for a controller that is assigned but not bound yet: its default.
float DefaultOf(const AnimatorController* c, std::string_view name) {
  if (!c) return 0;
  int p = c->FindParam(std::string(name));
  return p < 0 ? 0.0f : c->params[static_cast<size_t>(p)].defaultValue;
}

bool Holds(const AnimCondition& c, AnimParamKind kind, float value, bool trigger) {
  switch (c.mode) {
    case AnimCondition::Mode::If:
      return kind == AnimParamKind::Trigger ? trigger : value != 0;
    case AnimCondition::Mode::IfNot:
      return kind == AnimParamKind::Trigger ? !trigger : value == 0;
    case AnimCondition::Mode::Greater:
      return value > c.threshold;
    case AnimCondition::Mode::Less:
      return value < c.threshold;
    case AnimCondition::Mode::Equals:
      return value == c.threshold;
    case AnimCondition::Mode::NotEqual:
      return value != c.threshold;
  }
  return false;
}

/// Calls the event's operation on every component of the object that declares it. The
/// receivers are collected first: a call may add or remove components.
void SendEvent(GameObject& object, const AnimationEvent& e, const AnimationClip& clip,
               const AnimatorController& ctrl) {
  std::vector<std::pair<Handle<Component>, const OpInfo*>> receivers;
  for (const auto& c : object.Components()) {
    if (c->IsBeingDestroyed()) continue;
    if (const OpInfo* op = c->Type().Op(e.function)) receivers.emplace_back(c.get(), op);
  }
  if (receivers.empty()) {
    Log::WarnOnce("anim-event:" + ctrl.name + ":" + clip.name + ":" + e.function,
                  "animation event \"", e.function, "\" of clip \"", clip.name, "\" (", ctrl.name,
                  "): no component on ", object.Path(), " has that operation (ignored)");
    return;
  }
  for (auto& [handle, op] : receivers) {
    Component* c = handle.Get();
    if (c && !c->IsBeingDestroyed()) op->call(*c, e.arg);
  }
}

void ApplyCurve(GameObject& target, const AnimationCurve& curve, float v,
                const AnimationClip& clip) {
  const std::string& p = curve.property;
  Transform& t = target.transform();
  // Only real changes are written: a transform write marks the body as moved for physics.
  if (p == "position.x" || p == "position.y") {
    Vec3 pos = t.LocalPosition();
    float& axis = p == "position.x" ? pos.x : pos.y;
    if (axis != v) {
      axis = v;
      t.SetLocalPosition(pos);
    }
  } else if (p == "scale.x" || p == "scale.y") {
    Vec3 s = t.LocalScale();
    float& axis = p == "scale.x" ? s.x : s.y;
    if (axis != v) {
      axis = v;
      t.SetLocalScale(s);
    }
  } else if (p == "rotation") {
    if (t.LocalRotation() != v) t.SetLocalRotation(v);
  } else if (p == "active") {
    target.SetActive(v > 0.5f);
  } else if (p == "alpha") {
    // Interface branches fade through their canvas group (popups, notices).
    if (auto* g = target.GetComponent<CanvasGroup>())
      g->alpha = v;
    else
      Log::WarnOnce("anim-curve:" + clip.name + ":" + target.Path() + ":" + p, "clip \"", clip.name,
                    "\": ", target.Path(), " has no CanvasGroup for \"alpha\" (ignored)");
  } else {
    auto* r = target.GetComponent<SpriteRenderer>();
    if (!r) {
      Log::WarnOnce("anim-curve:" + clip.name + ":" + target.Path() + ":" + p, "clip \"", clip.name,
                    "\": ", target.Path(), " has no SpriteRenderer for \"", p, "\" (ignored)");
      return;
    }
    if (p == "enabled")
      r->SetEnabled(v > 0.5f);
    else if (p == "color.r")
      r->color.r = v;
    else if (p == "color.g")
      r->color.g = v;
    else if (p == "color.b")
      r->color.b = v;
    else if (p == "color.a")
      r->color.a = v;
  }
}

}  // namespace

void Animator::Describe(ComponentInfo<Animator>& info) {
  info.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("updateMode", &Animator::updateMode);
}

void Animator::Awake() {
  // Binding starts the controller afresh: parameter defaults, its default state entered at the
  // next tick. A controller changed at run time is bound the same way before its next use.
  if (controller == bound_) return;
  bound_ = controller;
  values_.assign(bound_ ? bound_->params.size() : 0, Value{});
  for (size_t i = 0; i < values_.size(); ++i) values_[i].f = bound_->params[i].defaultValue;
  state_ = -1;
  time_ = 0;
  if (!bound_ || bound_->states.empty()) return;
  int def = bound_->defaultState;
  Enter(def >= 0 && def < static_cast<int>(bound_->states.size()) ? def : 0);
}

void Animator::OnEnable() {
  if (!registered_) scene().render().Add(*this);
  registered_ = true;
  // Shown or enabled again after a disable, the animation starts afresh from its default state
  // (an explosion that is shown again explodes again).
  if (rewind_) {
    rewind_ = false;
    bound_ = nullptr;
    Awake();
  }
}

void Animator::OnDisable() {
  if (registered_) scene().render().Remove(*this);
  registered_ = false;
  rewind_ = true;
}

int Animator::Param(std::string_view name, const char* what) const {
  if (!bound_) {
    Log::WarnOnce("anim-noctrl:" + std::string(name), "animator on ", gameObject().Path(),
                  " has no controller: parameter \"", name, "\" ignored");
    return -1;
  }
  int p = bound_->FindParam(std::string(name));
  if (p < 0) {
    Log::WarnOnce("anim-param:" + bound_->name + ":" + std::string(name),
                  "unknown animator parameter \"", name, "\" in controller \"", bound_->name,
                  "\" (ignored)");
    return -1;
  }
  const char* kind = KindName(bound_->params[static_cast<size_t>(p)].kind);
  if (std::string_view(kind) != what) {
    Log::WarnOnce("anim-kind:" + bound_->name + ":" + std::string(name), "animator parameter \"",
                  name, "\" of controller \"", bound_->name, "\" is a ", kind, ", not a ", what,
                  " (ignored)");
    return -1;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (controller != bound_) Awake();
  if (int p = Param(name, "bool"); p >= 0) values_[static_cast<size_t>(p)].f = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (controller != bound_) Awake();
  int p = Param(name, "int");
  if (p < 0) return;
  float v = static_cast<float>(value);
  if (std::fabs(v) > kIntLimit) {
    Log::WarnOnce("anim-intlimit:" + std::string(name), "animator parameter \"", name,
                  "\": ", value, " is beyond +-16777216 and was clamped");
    v = std::clamp(v, -kIntLimit, kIntLimit);
  }
  values_[static_cast<size_t>(p)].f = v;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (controller != bound_) Awake();
  int p = Param(name, "float");
  if (p < 0) return;
  if (std::isnan(value)) {
    // NaN would make every comparison false and silently block the transitions that test it.
    Log::WarnOnce("anim-nan:" + std::string(name), "animator parameter \"", name,
                  "\": not a number (ignored)");
    return;
  }
  values_[static_cast<size_t>(p)].f = value;
}

void Animator::SetTrigger(std::string_view name) {
  if (controller != bound_) Awake();
  if (int p = Param(name, "trigger"); p >= 0) values_[static_cast<size_t>(p)].trigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (controller != bound_) Awake();
  if (int p = Param(name, "trigger"); p >= 0) values_[static_cast<size_t>(p)].trigger = false;
}

bool Animator::GetBool(std::string_view name) const {
  if (controller != bound_) return DefaultOf(controller, name) != 0;
  int p = Param(name, "bool");
  return p >= 0 && values_[static_cast<size_t>(p)].f != 0;
}

int Animator::GetInteger(std::string_view name) const {
  if (controller != bound_) return static_cast<int>(std::lround(DefaultOf(controller, name)));
  int p = Param(name, "int");
  return p < 0 ? 0 : static_cast<int>(std::lround(values_[static_cast<size_t>(p)].f));
}

float Animator::GetFloat(std::string_view name) const {
  if (controller != bound_) return DefaultOf(controller, name);
  int p = Param(name, "float");
  return p < 0 ? 0.0f : values_[static_cast<size_t>(p)].f;
}

void Animator::Play(std::string_view state) {
  if (controller != bound_) Awake();
  if (!bound_) {
    Log::WarnOnce("anim-noctrl-play:" + std::string(state), "animator on ", gameObject().Path(),
                  " has no controller: Play(\"", state, "\") ignored");
    return;
  }
  int s = bound_->FindState(std::string(state));
  if (s < 0) {
    Log::WarnOnce("anim-state:" + bound_->name + ":" + std::string(state),
                  "unknown animator state \"", state, "\" in controller \"", bound_->name,
                  "\" (ignored)");
    return;
  }
  Enter(s);
}

std::string Animator::CurrentStateName() const {
  const AnimatorController* c = controller;
  int s = state_;
  if (!c) return "";
  int count = static_cast<int>(c->states.size());
  if (c != bound_) s = c->defaultState >= 0 && c->defaultState < count ? c->defaultState : 0;
  if (s < 0 || s >= count) return "";
  return c->states[static_cast<size_t>(s)].name;
}

bool Animator::IsInState(std::string_view state) const {
  return !state.empty() && CurrentStateName() == state;
}

float Animator::NormalizedTime() const {
  if (controller != bound_ || state_ < 0 || time_ < 0) return 0;
  const AnimationClip* clip = ClipOf(bound_, state_);
  // A state with nothing to play has played it all as soon as it has ticked.
  if (!clip || clip->length <= 0) return 1;
  return time_ / clip->length;
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = kEntering;
}

void Animator::Tick(float scaledDt, float unscaledDt) {
  if (controller != bound_) Awake();
  if (!bound_ || state_ < 0) return;
  bool unscaled = updateMode == AnimatorUpdateMode::Unscaled;
  // While the game is paused a scaled animator stands still: no time, no transitions, no events.
  if (!unscaled && !(scaledDt > 0)) return;

  // Transitions from any state come first, then those of the current state; the first one
  // that holds fires, and only one a tick.
  const AnimTransition* fired = nullptr;
  for (int pass = 0; pass < 2 && !fired; ++pass) {
    for (const AnimTransition& t : bound_->transitions) {
      if (pass == 0 ? t.from != -1 : t.from != state_) continue;
      if (t.to < 0 || t.to >= static_cast<int>(bound_->states.size())) continue;
      if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && NormalizedTime() + kSlack < t.exitTime) continue;
      bool all = true;
      for (const AnimCondition& c : t.conditions) {
        if (c.param < 0 || c.param >= static_cast<int>(values_.size())) {
          all = false;
          break;
        }
        const Value& v = values_[static_cast<size_t>(c.param)];
        if (!Holds(c, bound_->params[static_cast<size_t>(c.param)].kind, v.f, v.trigger)) {
          all = false;
          break;
        }
      }
      if (all) {
        fired = &t;
        break;
      }
    }
  }
  if (fired) {
    for (const AnimCondition& c : fired->conditions)
      if (bound_->params[static_cast<size_t>(c.param)].kind == AnimParamKind::Trigger)
        values_[static_cast<size_t>(c.param)].trigger = false;
    Enter(fired->to);
  }

  const AnimState& st = bound_->states[static_cast<size_t>(state_)];
  float dt = (unscaled ? unscaledDt : scaledDt) * speed * st.speed;
  // Clips do not play backwards: a negative or broken speed holds the pose.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  dt = std::min(dt, kMaxTickSeconds);
  float from = time_;
  float to = std::max(time_, 0.0f) + dt;
  time_ = to;
  int state = state_;
  const AnimatorController* ctrl = bound_;
  FireEvents(from, to);
  // An event may have jumped to another state, changed the controller, or hidden, disabled or
  // removed this animator; then this tick ends here.
  if (state_ != state || time_ != to || bound_ != ctrl || !IsActiveAndEnabled()) return;

  const AnimationClip* clip = ClipOf(bound_, state_);
  if (clip && clip->loop && clip->length > 0 && time_ > kRewindAbove)
    time_ = kRewindTo + std::fmod(time_ - kRewindTo, clip->length);  // fmod is exact
  ApplyFrame();
}

void Animator::FireEvents(float from, float to) {
  const AnimationClip* clip = ClipOf(bound_, state_);
  if (!clip || clip->events.empty()) return;
  const int state = state_;
  const float time = time_;
  const AnimatorController* ctrl = bound_;
  // After each event: did it end this tick? A jump to another state or controller stands as
  // it is. Hidden or disabled, the animator is left at the event's time, so the events after
  // it fire once it runs again.
  auto stopped = [&](float at) {
    if (state_ != state || time_ != time || bound_ != ctrl) return true;
    if (IsActiveAndEnabled()) return false;
    time_ = at;
    return true;
  };
  const float length = clip->length;
  if (!clip->loop || length <= 0) {
    // One pass: the clip holds its end, so its end events fire once.
    float lo = from < 0 ? kEntering : std::min(from, length), hi = std::min(to, length);
    for (const AnimationEvent& e : clip->events) {
      if (e.time <= lo || e.time > hi) continue;
      SendEvent(gameObject(), e, *clip, *ctrl);
      if (stopped(e.time)) return;
    }
    return;
  }
  // A loop fires each event once per pass, in time order across as many passes as the tick
  // covers; from < 0 starts at the entry, so the events at 0 of the first pass are included.
  // Pass numbers are doubles (an absurd speed may put them beyond any integer type), counted
  // with an int so the loop ends even where a double no longer tells k from k + 1.
  double last = std::floor(static_cast<double>(to) / length);
  double first = from < 0 ? 0.0 : std::floor(static_cast<double>(from) / length);
  if (last - first >= kMaxLoopsPerTick) {
    Log::WarnOnce("anim-loops:" + ctrl->name + ":" + clip->name, "clip \"", clip->name, "\" (",
                  ctrl->name, ") looped more than ", kMaxLoopsPerTick,
                  " times in one tick; only the events of the last loops fired");
    first = last - (kMaxLoopsPerTick - 1);
  }
  int passes = static_cast<int>(last - first) + 1;
  for (int i = 0; i < passes; ++i) {
    float base = static_cast<float>(first + i) * length;
    for (const AnimationEvent& e : clip->events) {
      float at = e.time + base;
      if (at <= from || at > to) continue;
      SendEvent(gameObject(), e, *clip, *ctrl);
      if (stopped(at)) return;
    }
  }
}

void Animator::ApplyFrame() {
  const AnimationClip* clip = ClipOf(bound_, state_);
  if (!clip) return;
  float t = std::max(time_, 0.0f);
  float at =
      clip->loop && clip->length > 0 ? std::fmod(t, clip->length) : std::min(t, clip->length);
  const int state = state_;
  const AnimatorController* ctrl = bound_;
  for (const AnimationCurve& curve : clip->curves) {
    Transform* target = transform().Find(curve.path);
    if (!target) {
      Log::WarnOnce("anim-path:" + ctrl->name + ":" + clip->name + ":" + curve.path, "clip \"",
                    clip->name, "\" (", ctrl->name, "): no object \"", curve.path, "\" under ",
                    gameObject().Path(), " (curve ignored)");
      continue;
    }
    ApplyCurve(target->gameObject(), curve, curve.Evaluate(at), *clip);
    // Showing or hiding objects runs their code, which may change this animator.
    if (state_ != state || bound_ != ctrl || !IsActiveAndEnabled()) return;
  }
  SpriteRenderer* renderer = renderer_.Get();  // one look-up, not one per use
  if (!renderer) renderer_ = renderer = GetComponent<SpriteRenderer>();
  if (!renderer || clip->frames.empty()) return;
  float index = std::floor(at * clip->fps + kSlack);
  size_t last = clip->frames.size() - 1;
  size_t i = index <= 0 ? 0 : index >= static_cast<float>(last) ? last : static_cast<size_t>(index);
  renderer->sprite = clip->frames[i];
}

}  // namespace hb
