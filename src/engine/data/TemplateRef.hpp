#pragma once
#include <string>

namespace hb {

/// A field that names a template to place ("template:Cuore" in data).
struct TemplateRef {
  std::string name;
  bool Empty() const { return name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

}  // namespace hb
