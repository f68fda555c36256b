#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hb {

/// The sorting layers, back to front. Unknown names sort as "Default" (logged once).
class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  static int IndexOf(std::string_view name);
};

}  // namespace hb
