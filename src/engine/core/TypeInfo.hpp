#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/OpArg.hpp"

namespace hb {

class Component;
class LoadContext;
using Json = nlohmann::ordered_json;

/// One declared field of a component: how to load it from data and how to dump it.
struct FieldInfo {
  std::string name;
  std::string expected;  // what the data must hold, for error messages ("a number")
  std::function<void(Component&, const Json&, LoadContext&)> load;
  std::function<Json(const Component&)> dump;
  /// Copies the value from another component of the type (a prepared template's values).
  std::function<void(Component&, const Component&)> copy;
  /// Loads one element of a list field ("Field[2]"); empty for fields that are not lists.
  std::function<void(Component&, size_t, const Json&, LoadContext&)> loadElement;
  /// Lists only: how many entries the data must give (0: any), and how many it holds.
  size_t minCount = 0;
  std::function<size_t(const Component&)> count;
};

/// One named operation: what delayed calls, animation events and buttons call by name.
struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

/// The bit of TypeInfo::contactCalls for a callback: phase 0 begin, 1 stay, 2 end; triggers
/// in the low three bits, collisions in the next three.
constexpr uint8_t ContactCallBit(int phase, bool trigger) {
  return static_cast<uint8_t>(1u << (phase + (trigger ? 0 : 3)));
}

/// Everything the engine knows of a component type: its name, priority, fields and operations,
/// declared once in the type's Describe function.
struct TypeInfo {
  std::string name;
  /// Lower runs first in every step; ties go by scene and creation order.
  int priority = 0;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  /// Which of the per-frame calls the type has its own code for: the steps call only those
  /// (a scene of thousands of shots has far more renderers and colliders than scripts).
  bool fixedUpdates = true, updates = true, lateUpdates = true;
  /// Which contact callbacks the type has code for, one bit each (ContactCallBit): each
  /// contact event goes only to those (a pile of zombies touching each other would otherwise
  /// call every renderer and collider, and every script that only cares when a touch begins).
  uint8_t contactCalls = 0x3f;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const FieldInfo* Field(std::string_view n) const {
    for (const FieldInfo& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const OpInfo* Op(std::string_view n) const {
    for (const OpInfo& o : ops)
      if (o.name == n) return &o;
    return nullptr;
  }
};

}  // namespace hb
