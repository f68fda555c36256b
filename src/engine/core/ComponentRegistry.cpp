/*
 * Keeps one descriptor for each registration and finds it again by name or by C++ type. The vector
 * owns the descriptors while both maps hold plain pointers into it; lookups give null for an
 * unknown key.
 */
#include "engine/core/ComponentRegistry.hpp"

#include "engine/core/Log.hpp"

namespace hb {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

TypeInfo& ComponentRegistry::Insert(std::string name, int priority, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->priority = priority;
  info->type = type;
  // Taken before the move below empties info. The descriptor sits on the heap, so the pointer
  // stays good when types_ grows.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  // On a repeated type, emplace leaves the first entry in place.
  byName_[raw->name] = raw;
  // One C++ type, one entry: lookups by type (GetComponent of a final type) compare entries.
  if (auto [it, added] = byType_.emplace(type, raw); !added) {
    Log::Error("component type ", raw->name, " is already registered as ", it->second->name,
               "; the second name only creates it");
  }
  return *raw;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ComponentRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace hb
