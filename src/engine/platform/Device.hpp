#pragma once
#include <optional>
#include <string>

namespace hb {

/// What the device says of itself: its preferred language and its platform. Tests and the
/// command line can override both.
class Device {
 public:
  enum class Platform { Desktop, Android, Ios };

  /// The preferred language as a two-letter code ("en", "it", ...), lower case; empty when the
  /// system names none.
  std::string Language() const;
  Platform GetPlatform() const { return platform_.value_or(Platform::Desktop); }
  void OverrideLanguage(std::string code) { language_ = std::move(code); }
  void OverridePlatform(Platform p) { platform_ = p; }

  /// A language index the command line forces for this run (`--lang N`), over both the
  /// device's language and the stored choice; not saved.
  std::optional<int> ForcedLanguage() const { return forcedLanguage_; }
  void ForceLanguage(int index) { forcedLanguage_ = index; }

 private:
  std::optional<std::string> language_;
  std::optional<Platform> platform_;
  std::optional<int> forcedLanguage_;
};

}  // namespace hb
