#pragma once

#include <map>
#include <optional>
#include <string>

namespace hb::tools {

/// Named numbers and strings visible to recipe expressions. Scopes chain to a parent so a
/// group or a reused definition can shadow a variable without touching the caller's.
class Scope {
 public:
  Scope() = default;
  explicit Scope(const Scope* parent) : parent_(parent) {}

  void setNumber(const std::string& name, double value) { numbers_[name] = value; }
  void setString(const std::string& name, const std::string& value) { strings_[name] = value; }

  std::optional<double> number(const std::string& name) const {
    for (const Scope* s = this; s != nullptr; s = s->parent_) {
      auto it = s->numbers_.find(name);
      if (it != s->numbers_.end()) return it->second;
    }
    return std::nullopt;
  }

  std::optional<std::string> string(const std::string& name) const {
    for (const Scope* s = this; s != nullptr; s = s->parent_) {
      auto it = s->strings_.find(name);
      if (it != s->strings_.end()) return it->second;
    }
    return std::nullopt;
  }

 private:
  const Scope* parent_ = nullptr;
  std::map<std::string, double> numbers_;
  std::map<std::string, std::string> strings_;
};

}  // namespace hb::tools
