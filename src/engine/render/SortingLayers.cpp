#include "engine/render/SortingLayers.hpp"

#include "engine/core/Log.hpp"

namespace hb {

const std::vector<std::string>& SortingLayers::Names() {
  static const std::vector<std::string> kNames = {"BackGround", "Floor",   "Default", "Player",
                                                  "Foreground", "Effects", "UI"};
  return kNames;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  Log::WarnOnce("sorting:" + std::string(name), "unknown sorting layer \"", name,
                "\" (drawn as Default)");
  return 2;
}

}  // namespace hb
