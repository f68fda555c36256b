/*
 * Gives a component its way into the scene and engine around it. The component does little work
 * itself: delayed calls go to the scene's invoke list, sequences to its sequence runner, and
 * creation and removal to the scene, mostly with this component passed along as the owner.
 * Operation names are resolved through the component's type entry before anything is scheduled or
 * called.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeInfo.hpp"

namespace hb {

// Needs owner_, which is still null while a derived constructor runs; the same holds for scene()
// and all that goes through it.
Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}
const std::string& Component::TypeName() const {
  return type_->name;
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again is dropped here, so the scene hears of real changes only, and by
  // then enabled_ holds the new value.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  scene().OnEnabledChanged(*this);
}

namespace {
const OpInfo* FindOp(const Component& c, std::string_view op) {
  const OpInfo* info = c.Type().Op(op);
  if (!info) {
    // The key joins type and operation, so a bad name called every frame on many components of one
    // type logs once.
    std::string key = c.TypeName() + "." + std::string(op);
    Log::WarnOnce(key, "no operation \"", op, "\" on component ", c.TypeName(), " (ignored)");
  }
  return info;
}
}  // namespace

// The due time is absolute: at clock time 10 a delay of 2 gives 12. The period of 0.0 marks a call
// that does not repeat.
void Component::Invoke(std::string_view op, float delay, OpArg arg) {
  if (const OpInfo* info = FindOp(*this, op))
    scene().invokes().Schedule(*this, *info, std::move(arg),
                               Engine::Current().clock().Time() + delay, 0.0);
}

void Component::InvokeRepeating(std::string_view op, float first, float period) {
  if (const OpInfo* info = FindOp(*this, op)) {
    // A period of zero or less repeats once a frame rather than spinning.
    double p = period > 0 ? period : 1e-9;
    scene().invokes().Schedule(*this, *info, {}, Engine::Current().clock().Time() + first, p);
  }
}

void Component::CancelInvoke() {
  scene().invokes().CancelAll(*this);
}
void Component::CancelInvoke(std::string_view op) {
  scene().invokes().Cancel(*this, op);
}
bool Component::IsInvoking(std::string_view op) const {
  return scene().invokes().IsInvoking(*this, op);
}
bool Component::IsInvoking() const {
  return scene().invokes().IsInvoking(*this);
}

bool Component::CallOp(std::string_view op, const OpArg& arg) {
  const OpInfo* info = FindOp(*this, op);
  if (!info) return false;
  info->call(*this, arg);
  return true;
}

uint64_t Component::StartSequence(Sequence seq) {
  return scene().sequences().Start(std::move(seq), this);
}
// Goes by id alone, unlike StopAllSequences, which selects by this component as owner.
void Component::StopSequence(uint64_t id) {
  scene().sequences().Stop(id);
}
void Component::StopAllSequences() {
  scene().sequences().StopAll(this);
}

GameObject* Component::Instantiate(std::string_view templateName, Vec3 position, float rotation,
                                   Transform* parent) {
  return scene().Instantiate(templateName, position, rotation, parent);
}
GameObject* Component::Instantiate(std::string_view templateName, Transform* parent) {
  return scene().Instantiate(templateName, parent);
}
void Component::Destroy(GameObject* object, float delay) {
  scene().Destroy(object, delay);
}
void Component::Destroy(Component* component, float delay) {
  scene().Destroy(component, delay);
}
GameObject* Component::FindWithTag(std::string_view tag) const {
  return scene().FindWithTag(tag);
}

}  // namespace hb
