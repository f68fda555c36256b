#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeInfo.hpp"

namespace hb {

/// Every component type of the game, registered by name in one explicit function per module
/// (RegisterEngineComponents, RegisterGameComponents). Types are described by their own
/// static Describe(ComponentInfo<T>&), which lists fields and operations once.
class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  /// Registers T under a name with an execution priority (lower runs first). Registering the
  /// same name twice keeps the first.
  template <class T>
  void Add(std::string name, int priority = 0);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

 private:
  TypeInfo& Insert(std::string name, int priority, std::type_index type);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  /// Looked up by any string kind without making a std::string (templates ask for every
  /// component of every object they place).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace hb
