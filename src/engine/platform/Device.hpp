#pragma once
#include <optional>
#include <string>

namespace hb {

/// What the device says of itself: its preferred language and its platform. Tests and the
/// command line can override both.
class Device {
 public:
  enum class Platform { Desktop, Android, Ios };

  /// The preferred language as a two-letter code ("en", "it", ...), lower case.
  std::string Language() const;
  Platform GetPlatform() const { return platform_.value_or(Platform::Desktop); }
  void OverrideLanguage(std::string code) { language_ = std::move(code); }
  void OverridePlatform(Platform p) { platform_ = p; }

 private:
  std::optional<std::string> language_;
  std::optional<Platform> platform_;
};

}  // namespace hb
