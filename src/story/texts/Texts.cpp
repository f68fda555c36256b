/*
 * Turns a language index into that language's table of texts, and finds an achievement's display
 * name by searching the table so chosen.
 */
#include "story/texts/Texts.hpp"

namespace hb {

// The desktop page passes GameManager's SavedLanguage straight in, so these case numbers have to
// keep agreeing with the saved value. Index 0 has no case of its own and reaches English through
// the default, as a negative or too large index does.
const LanguageTexts& Texts::For(int language) {
  switch (language) {
    case 1:
      return Italian();
    case 2:
      return Spanish();
    case 3:
      return French();
    case 4:
      return German();
    default:
      return English();
  }
}

// A linear search on the exact report name: language 2 with "TrofeoSlime" gives "Adiós Baba". The
// report strings are keys, so their spelling, as in "TroveoPrimoOmicidio", must stay as the caller
// sends it; a corrected spelling in the table would no longer match.
std::string_view Texts::AchievementName(int language, std::string_view report) {
  for (const LanguageTexts::Achievement& a : For(language).Achievements)
    if (a.report == report) return a.name;
  // This hands back the caller's own view, not one into the table, so it is valid only as long as
  // the characters the caller passed in.
  return report;
}

}  // namespace hb
