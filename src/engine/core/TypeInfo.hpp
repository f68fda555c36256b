#pragma once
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
  /// Whether the type has code for any contact callback: contacts are delivered only to those
  /// (a pile of zombies touching each other would otherwise call every renderer and collider).
  bool hearsContacts = true;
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
