/*
 * Fills a fixed set of text rows from the entries and freezes the game clock while the panel is
 * open. Show saves the time scale, and either Chiudi or OnDestroy puts it back, with paused_
 * making sure that happens once.
 */
#include "ui/LeaderboardPanel.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

void LeaderboardPanel::Describe(ComponentInfo<LeaderboardPanel>& info) {
  info.field("Titolo", &LeaderboardPanel::Titolo)
      .field("Vuoto", &LeaderboardPanel::Vuoto)
      .field("TestoChiudi", &LeaderboardPanel::TestoChiudi)
      .field("Posizioni", &LeaderboardPanel::Posizioni)
      .field("Nomi", &LeaderboardPanel::Nomi)
      .field("Punteggi", &LeaderboardPanel::Punteggi)
      .field("Evidenziato", &LeaderboardPanel::Evidenziato)
      .op("Chiudi", &LeaderboardPanel::Chiudi);
}

void LeaderboardPanel::Show(int language, const std::vector<LeaderboardEntry>& entries) {
  const LanguageTexts& words = Texts::For(language);
  if (Text* t = Titolo.Get()) t->SetText(std::string(words.Leaderboard));
  if (Text* t = TestoChiudi.Get()) t->SetText(std::string(words.Close));
  if (Text* t = Vuoto.Get()) {
    t->SetText(std::string(words.LeaderboardEmpty));
    t->gameObject().SetActive(entries.empty());
  }
  // The columns may differ in length, so a row past a column's end is skipped.
  auto put = [](std::vector<Handle<Text>>& column, std::size_t row, std::string text, Color c) {
    if (row >= column.size()) return;
    if (Text* t = column[row].Get()) {
      t->SetText(std::move(text));
      t->color = c;
    }
  };
  const std::size_t rows = std::max({Posizioni.size(), Nomi.size(), Punteggi.size()});
  for (std::size_t row = 0; row < rows; ++row) {
    // Rows beyond the entries are still written, with empty text and the default colour, so a
    // second Show with fewer scores leaves no old lines.
    const bool used = row < entries.size();
    const Color c = used && entries[row].you ? Evidenziato : Color{};
    put(Posizioni, row, used ? std::to_string(entries[row].rank) + "." : "", c);
    put(Nomi, row, used ? entries[row].player : "", c);
    put(Punteggi, row, used ? std::to_string(entries[row].score) : "", c);
  }
  // Only the first Show saves the scale; a second one would save the 0 set here, and closing would
  // leave the game frozen.
  if (!paused_) {
    Clock& clock = Engine::Current().clock();
    timeScale_ = clock.TimeScale();
    clock.SetTimeScale(0);
    paused_ = true;
  }
}

void LeaderboardPanel::Chiudi() {
  if (paused_ && Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(timeScale_);
  paused_ = false;
  Destroy(&gameObject());
}

// Covers a panel destroyed without Chiudi; after Chiudi paused_ is false and the scale is left
// alone.
void LeaderboardPanel::OnDestroy() {
  if (paused_ && Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(timeScale_);
  paused_ = false;
}

}  // namespace hb
