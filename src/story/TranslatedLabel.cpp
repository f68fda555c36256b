/*
 * Turns a text key into words of the saved language and writes them to a Text. Start does this
 * once through Refresh, and later language changes need another call to Refresh, since nothing
 * here watches for them. Refresh picks the language's LanguageTexts, and Find maps the key to one
 * of its fields through a constant table of names and member pointers. The table holds no words
 * itself, so one list serves every language.
 */
#include "story/TranslatedLabel.hpp"

#include <array>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "story/texts/Texts.hpp"

namespace hb {
namespace {

// Each entry pairs the key with a pointer to a LanguageTexts member, not with a text, so the same
// entry reads the right field from whichever language object Find is given. A new key needs a
// field in LanguageTexts, an entry here and a higher count. The count must equal the number of
// entries: too small does not compile, while too large fills the end with empty names and null
// member pointers, which an empty Key would then match.
constexpr std::array<std::pair<std::string_view, std::string_view LanguageTexts::*>, 83> kKeys{{
    {"Controls", &LanguageTexts::Controls},
    {"Close", &LanguageTexts::Close},
    {"Loading", &LanguageTexts::Loading},
    {"Leaderboard", &LanguageTexts::Leaderboard},
    {"AchievementUnlocked", &LanguageTexts::AchievementUnlocked},
    {"PressGameTitle", &LanguageTexts::PressGameTitle},
    {"PressGameHint", &LanguageTexts::PressGameHint},
    {"PressGameButton", &LanguageTexts::PressGameButton},
    {"NotEnoughCoins", &LanguageTexts::NotEnoughCoins},
    {"PlaceholderFloor", &LanguageTexts::PlaceholderFloor},
    {"MessaggioArma", &LanguageTexts::MessaggioArma},
    {"EndLevelSkull", &LanguageTexts::EndLevelSkull},
    {"EndLevelEarned", &LanguageTexts::EndLevelEarned},
    {"EndLevelPurse", &LanguageTexts::EndLevelPurse},
    {"EndLevelContinue", &LanguageTexts::EndLevelContinue},
    {"EndLevelNextArena", &LanguageTexts::EndLevelNextArena},
    {"EndLevelRestart", &LanguageTexts::EndLevelRestart},
    {"EndLevelBonus", &LanguageTexts::EndLevelBonus},
    {"TestoSalta", &LanguageTexts::TestoSalta},
    // the pause menu
    {"PausaTitolo", &LanguageTexts::PausaTitolo},
    {"PausaVolume", &LanguageTexts::PausaVolume},
    {"PausaRiprendi", &LanguageTexts::PausaRiprendi},
    {"PausaRicomincia", &LanguageTexts::PausaRicomincia},
    {"PausaMenu", &LanguageTexts::PausaMenu},
    {"PausaConferma", &LanguageTexts::PausaConferma},
    {"PausaSi", &LanguageTexts::PausaSi},
    {"PausaNo", &LanguageTexts::PausaNo},
    {"LayoutOneStick", &LanguageTexts::LayoutOneStick},
    {"LayoutTwoSticks", &LanguageTexts::LayoutTwoSticks},
    // the main menu
    {"MenuPlay", &LanguageTexts::MenuPlay},
    {"MenuArena", &LanguageTexts::MenuArena},
    {"MenuContinue", &LanguageTexts::MenuContinue},
    {"MenuOptions", &LanguageTexts::MenuOptions},
    {"MenuCredits", &LanguageTexts::MenuCredits},
    {"MenuLanguage", &LanguageTexts::MenuLanguage},
    {"MenuAudio", &LanguageTexts::MenuAudio},
    {"MenuGameplay", &LanguageTexts::MenuGameplay},
    {"MenuVolume", &LanguageTexts::MenuVolume},
    {"MenuMusic", &LanguageTexts::MenuMusic},
    {"MenuSelectArena", &LanguageTexts::MenuSelectArena},
    {"MenuOneStick", &LanguageTexts::MenuOneStick},
    {"MenuTwoSticks", &LanguageTexts::MenuTwoSticks},
    // the credits and the tutorial hints
    {"CreditsDesign", &LanguageTexts::CreditsDesign},
    {"CreditsProgramming", &LanguageTexts::CreditsProgramming},
    {"CreditsArt", &LanguageTexts::CreditsArt},
    {"CreditsSound", &LanguageTexts::CreditsSound},
    {"CreditsWriting", &LanguageTexts::CreditsWriting},
    {"CreditsItalian", &LanguageTexts::CreditsItalian},
    {"CreditsSpanish", &LanguageTexts::CreditsSpanish},
    {"CreditsFrench", &LanguageTexts::CreditsFrench},
    {"CreditsGerman", &LanguageTexts::CreditsGerman},
    {"CreditsTeam", &LanguageTexts::CreditsTeam},
    {"CreditsBuiltWith", &LanguageTexts::CreditsBuiltWith},
    {"CreditsZlib", &LanguageTexts::CreditsZlib},
    {"CreditsMit", &LanguageTexts::CreditsMit},
    {"CreditsLgpl", &LanguageTexts::CreditsLgpl},
    {"CreditsFonts", &LanguageTexts::CreditsFonts},
    {"CreditsThanks", &LanguageTexts::CreditsThanks},
    {"CreditsMenu", &LanguageTexts::CreditsMenu},
    {"TutoZona", &LanguageTexts::TutoZona},
    {"TutoOk", &LanguageTexts::TutoOk},
    {"TutoDitoMappa", &LanguageTexts::TutoDitoMappa},
    {"TutoDitoArma1", &LanguageTexts::TutoDitoArma1},
    {"TutoDitoArma2", &LanguageTexts::TutoDitoArma2},
    // the desktop options
    {"DeskTitle", &LanguageTexts::DeskTitle},
    {"DeskFullscreen", &LanguageTexts::DeskFullscreen},
    {"DeskMusic", &LanguageTexts::DeskMusic},
    {"DeskEffects", &LanguageTexts::DeskEffects},
    {"DeskSubtitleSize", &LanguageTexts::DeskSubtitleSize},
    {"DeskSubtitleBackground", &LanguageTexts::DeskSubtitleBackground},
    {"DeskKeys", &LanguageTexts::DeskKeys},
    {"DeskPad", &LanguageTexts::DeskPad},
    {"DeskReset", &LanguageTexts::DeskReset},
    // the shops
    {"ShopArmi", &LanguageTexts::ShopArmi},
    {"ShopPotenziamenti", &LanguageTexts::ShopPotenziamenti},
    // Chests and lockers
    {"ChestTake", &LanguageTexts::ChestTake},
    {"ChestLeave", &LanguageTexts::ChestLeave},
    {"ChestCoins", &LanguageTexts::ChestCoins},
    {"ChestHeart", &LanguageTexts::ChestHeart},
    {"ChestExtraHeart", &LanguageTexts::ChestExtraHeart},
    {"ChestDrone", &LanguageTexts::ChestDrone},
    {"ChestWeapon", &LanguageTexts::ChestWeapon},
    {"ChestShield", &LanguageTexts::ChestShield},
}};

}  // namespace

void TranslatedLabel::Describe(ComponentInfo<TranslatedLabel>& info) {
  info.field("Key", &TranslatedLabel::Key).field("Label", &TranslatedLabel::Label);
}

// Scans the table in order and returns the first exact match, upper and lower case being distinct:
// "Close" is found, "close" is not. The result points at the field inside the given texts, so it
// is valid only as long as that object lives. A known key whose text is empty still gives a
// non-null pointer; null means only that the key is not in the table.
const std::string_view* TranslatedLabel::Find(const LanguageTexts& texts, std::string_view key) {
  for (const auto& [name, member] : kKeys) {
    // Applying the member pointer to texts reaches the field itself, so the address taken is that
    // of the caller's object and not of a local copy. For "Loading" this is the same as
    // &texts.Loading.
    if (name == key) return &(texts.*member);
  }
  return nullptr;
}

void TranslatedLabel::Start() {
  // The first fill and later language changes share one path, so they cannot come to differ.
  Refresh();
}

void TranslatedLabel::Refresh() {
  // The fallback is looked up here and not in Start, so Refresh also works when it is called
  // before Start has run. A Label that is already set is kept.
  if (!Label) Label = GetComponent<Text>();
  Text* label = Label.Get();
  if (!label) return;
  // The manager is looked up again on each call, so the language is the one saved at this moment.
  // Without a manager, language 0 is used and the label still gets a text.
  GameManager* gm = FindObjectOfType<GameManager>();
  const std::string_view* words = Find(Texts::For(gm ? gm->SavedLanguage : 0), Key);
  if (!words) {
    // The warning's id is built from the key, so several labels with the same unknown key share
    // one id, while a different wrong key has its own. The object's name is in the message to help
    // find the label.
    Log::WarnOnce("text-key:" + Key, gameObject().Name(), ": no text is called '", Key,
                  "'; the label keeps its own");
    // Leaving before SetText keeps the words the label already had, so a mistyped key shows the
    // old text rather than a blank.
    return;
  }
  // The table's fields are string views, so the words are copied into a string of their own for
  // the label.
  label->SetText(std::string(*words));
}

}  // namespace hb
