#pragma once
#include <string_view>

#include "story/texts/LanguageTexts.hpp"

namespace hb {

/// The texts of each language, by the language index: 0 English, 1 Italian, 2 Spanish,
/// 3 French, 4 German. Any other index reads English, so nothing is ever left without words.
class Texts {
 public:
  static constexpr int kLanguages = 5;
  static const LanguageTexts& For(int language);
  /// The unlock notice's name for an achievement report; the report's own name if unknown.
  static std::string_view AchievementName(int language, std::string_view report);

  static const LanguageTexts& English();
  static const LanguageTexts& Italian();
  static const LanguageTexts& Spanish();
  static const LanguageTexts& French();
  static const LanguageTexts& German();
};

}  // namespace hb
