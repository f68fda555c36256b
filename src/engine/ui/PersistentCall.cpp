/*
 * Runs a stored call by looking its operation up on the target's components at the moment of
 * invoking. The target sits in a shared cell, so copies made once the cell exists also see a
 * target resolved later, until SetTarget gives one of them its own.
 */
#include "engine/ui/PersistentCall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeInfo.hpp"

namespace hb {

PersistentCall::PersistentCall(GameObject* target, std::string op_, OpArg arg_)
    : op(std::move(op_)), arg(std::move(arg_)) {
  SetTarget(target);
}

GameObject* PersistentCall::Target() const {
  return target_ ? target_->Get() : nullptr;
}

bool PersistentCall::HasTarget() const {
  return target_ && target_->WasSet();
}

void PersistentCall::SetTarget(GameObject* target) {
  // A fresh cell: copies of this call keep the target they had.
  target_ = std::make_shared<Handle<GameObject>>(target);
}

std::shared_ptr<Handle<GameObject>> PersistentCall::TargetCell() {
  if (!target_) target_ = std::make_shared<Handle<GameObject>>();
  return target_;
}

bool PersistentCall::Invoke(const OpArg& dynamicArg) const {
  GameObject* target = Target();
  if (!target || target->IsBeingDestroyed() || op.empty()) return false;
  // A stored argument wins: with int 2 stored, the operation gets 2 even when a slider passes 0.5.
  const OpArg& a = std::holds_alternative<std::monostate>(arg) ? dynamicArg : arg;
  for (const auto& c : target->Components()) {
    if (c->IsBeingDestroyed() || !c->Type().Op(op)) continue;
    c->CallOp(op, a);
    return true;
  }
  Log::WarnOnce("ui-call:" + target->Path() + "." + op, "no component of \"", target->Path(),
                "\" has the operation \"", op, "\" (the call is skipped)");
  return false;
}

}  // namespace hb
