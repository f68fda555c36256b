/*
 * Fills an achievement banner and moves it to its place in the stack of notices. Show does all the
 * work: it shifts the panel by its row, then takes the heading and the name from Texts in the
 * given language. Each of the three handles is checked on its own, so a banner without one of the
 * parts still fills the others.
 */
#include "ui/AchievementNotice.hpp"

#include <string>

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

void AchievementNotice::Describe(ComponentInfo<AchievementNotice>& info) {
  info.field("Titolo", &AchievementNotice::Titolo)
      .field("Nome", &AchievementNotice::Nome)
      .field("Pannello", &AchievementNotice::Pannello)
      .field("Riga", &AchievementNotice::Riga);
}

// Meant to be called once for each banner, because the shift is added to the panel's present
// position and a second call would move it again.
void AchievementNotice::Show(int language, std::string_view report, int row) {
  // Row 0 leaves the panel where it was laid out; with the default Riga of -118, row 2 moves it by
  // -236.
  if (RectTransform* r = Pannello.Get()) r->anchoredPosition.y += Riga * static_cast<float>(row);
  if (Text* t = Titolo.Get()) t->SetText(std::string(Texts::For(language).AchievementUnlocked));
  // A report missing from the language's table shows its raw report name here, so the banner is
  // not left blank.
  if (Text* t = Nome.Get()) t->SetText(std::string(Texts::AchievementName(language, report)));
}

}  // namespace hb
