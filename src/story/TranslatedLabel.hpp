#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Text;
struct LanguageTexts;

/// A fixed label of a screen in the game's language: at start it writes the text named by
/// Key ("Controls", "Close", "Loading", "Leaderboard", "AchievementUnlocked", "NotEnoughCoins",
/// "MessaggioArma" ...) into Label.
class TranslatedLabel : public Component {
 public:
  static void Describe(ComponentInfo<TranslatedLabel>& info);

  std::string Key;
  Handle<Text> Label;  // this object's Text when left empty

  void Start() override;
  /// Writes the text again, in the language the game state holds now (a language chosen in
  /// the menu shows at once).
  void Refresh();

  /// The text of a key in a language's texts; none for an unknown key.
  static const std::string_view* Find(const LanguageTexts& texts, std::string_view key);
};

}  // namespace hb
