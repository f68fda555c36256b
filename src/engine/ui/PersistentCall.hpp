#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/OpArg.hpp"

namespace hb {

class GameObject;

/// A call stored in data: a named operation on an object, with an optional argument. It calls
/// the first component of the target that declares the operation. In a template:
/// {"target": "@Path", "op": "SelectJ1", "int": 2} ("float" or "string" instead of "int";
/// a map object id as the target in Tiled).
class PersistentCall {
 public:
  PersistentCall() = default;
  PersistentCall(GameObject* target, std::string op, OpArg arg = {});

  std::string op;
  OpArg arg;

  GameObject* Target() const;
  void SetTarget(GameObject* target);
  /// A target was given (it may have been removed since).
  bool HasTarget() const;
  /// Calls it; with no argument of its own the call gets dynamicArg (a slider's value).
  /// Returns whether an operation ran. A removed target is skipped quietly; a target without
  /// the operation logs once.
  bool Invoke(const OpArg& dynamicArg = {}) const;

  /// Where a reference resolved after loading lands. Shared with the loader's deferred step,
  /// which keeps only a weak pointer: a call replaced before references are resolved (a map
  /// property overriding a template's list) is then simply skipped.
  std::shared_ptr<Handle<GameObject>> TargetCell();

 private:
  std::shared_ptr<Handle<GameObject>> target_;
};

}  // namespace hb
