/*
 * Turns a page number into name and text pairs and lays them out as labels in columns. ShowPage
 * clamps the page, removes the old labels, asks Lines for the pairs and makes a label for each;
 * Update only works out which page comes next. Lines picks its source by page: the dialogue
 * manager's fields, the language's fixed tables, or a slice of the story list. PageCount and Lines
 * build that story list in the same way, so the last page number matches the last slice.
 */
#include "ui/TextSheet.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "story/DialogueManager.hpp"
#include "story/StorySequences.hpp"
#include "story/texts/Texts.hpp"

namespace hb {

void TextSheet::Describe(ComponentInfo<TextSheet>& info) {
  info.field("Pagina", &TextSheet::Pagina)
      .field("Righe", &TextSheet::Righe)
      .field("Dimensione", &TextSheet::Dimensione)
      .op("ShowPage", &TextSheet::ShowPage);
}

void TextSheet::Start() {
  ShowPage(Pagina);
}

void TextSheet::Update() {
  const Input& in = Engine::Current().input();
  const int pages = PageCount();
  // Turning wraps round at both ends. Going left adds the page count first, because the remainder
  // of a negative number is negative in C++: with 5 pages, page 0 gives (0 + 5 - 1) % 5 = 4.
  if (in.GetKeyDown("Right") || in.GetMouseButtonDown(1)) ShowPage((Pagina + 1) % pages);
  if (in.GetKeyDown("Left")) ShowPage((Pagina + pages - 1) % pages);
}

namespace {
// The story's lines fill the pages after the first two, this many to a page.
constexpr int kStoryLinesPerPage = 60;

std::vector<std::pair<std::string, std::string>> StoryLinesOf(int language) {
  std::vector<std::pair<std::string, std::string>> lines;
  const StoryLines& story = Texts::For(language).Story;
  for (const StorySequence& s : StorySequences::All()) {
    const std::span<const std::string_view> texts = s.lines(story);
    // The number in the name is the place in the sequence's own list, so skipped empty texts leave
    // gaps: with text 1 empty, the names run [0], [2].
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty())
        lines.emplace_back(std::string(s.routine) + "[" + std::to_string(i) + "]",
                           std::string(texts[i]));
  }
  return lines;
}
}  // namespace

int TextSheet::PageCount() const {
  GameManager* gm = FindObjectOfType<GameManager>();
  const int n = static_cast<int>(StoryLinesOf(gm ? gm->SavedLanguage : 0).size());
  // Rounds up, so a part-filled page counts: no story lines give 2 pages, 60 give 3 and 61 give 4.
  // The result is at least 2, which keeps the remainders in Update and the clamp in ShowPage
  // valid.
  return 2 + (n + kStoryLinesPerPage - 1) / kStoryLinesPerPage;
}

std::vector<std::pair<std::string, std::string>> TextSheet::Lines(int page) const {
  std::vector<std::pair<std::string, std::string>> lines;
  GameManager* gm = FindObjectOfType<GameManager>();
  const int language = gm ? gm->SavedLanguage : 0;
  if (page == 0) {
    DialogueManager* dm = FindObjectOfType<DialogueManager>();
    if (!dm) return lines;
    // Every text the screens copy, straight from the manager's own field table.
    dm->MenuStart();
    // These calls act on the live manager, not on a copy, and must come before the loop so that it
    // reads the fields as the setters leave them.
    for (std::string_view setter : DialogueManager::kMessageSetters) dm->CallOp(setter);
    for (const FieldInfo& field : dm->Type().fields) {
      const Json value = field.dump(*dm);
      if (field.expected != "a text" || !value.is_string()) continue;  // texts, not references
      const std::string text = value.get<std::string>();
      if (text.empty()) continue;
      lines.emplace_back(field.name, text);
    }
    return lines;
  }
  if (page >= 2) {
    auto story = StoryLinesOf(language);
    const std::size_t from = static_cast<std::size_t>((page - 2) * kStoryLinesPerPage);
    // ShowPage clamps its page, but Lines can be called directly; a page past the end gives an
    // empty list instead of a bad range. With 61 lines, page 3 starts at 60 and holds one.
    if (from >= story.size()) return lines;
    const std::size_t to = std::min(story.size(), from + kStoryLinesPerPage);
    return {story.begin() + static_cast<std::ptrdiff_t>(from),
            story.begin() + static_cast<std::ptrdiff_t>(to)};
  }
  const LanguageTexts& w = Texts::For(language);
  for (std::size_t i = 0; i < w.IdleRemarks.size(); ++i)
    lines.emplace_back("IdleRemarks[" + std::to_string(i) + "]", std::string(w.IdleRemarks[i]));
  // Titles are numbered from 1 in their names, unlike the remarks above, which start at 0.
  for (std::size_t i = 0; i < w.TitoloMappa.size(); ++i)
    lines.emplace_back("TitoloMappa[" + std::to_string(i + 1) + "]", std::string(w.TitoloMappa[i]));
  for (const auto& a : w.Achievements)
    lines.emplace_back(std::string(a.report), std::string(a.name));
  lines.emplace_back("AchievementUnlocked", std::string(w.AchievementUnlocked));
  lines.emplace_back("Leaderboard", std::string(w.Leaderboard));
  lines.emplace_back("LeaderboardEmpty", std::string(w.LeaderboardEmpty));
  lines.emplace_back("Close", std::string(w.Close));
  lines.emplace_back("Controls", std::string(w.Controls));
  lines.emplace_back("NotEnoughCoins", std::string(w.NotEnoughCoins));
  // The first entry spells out std::pair so that the list's element type can be deduced; the plain
  // braces after it convert to that type.
  for (const auto& [key, words] : {std::pair{"EndLevelEarned", w.EndLevelEarned},
                                   {"EndLevelPurse", w.EndLevelPurse},
                                   {"EndLevelContinue", w.EndLevelContinue},
                                   {"EndLevelNextArena", w.EndLevelNextArena},
                                   {"EndLevelRestart", w.EndLevelRestart},
                                   {"EndLevelBonus", w.EndLevelBonus}})
    lines.emplace_back(key, std::string(words));
  return lines;
}

void TextSheet::ShowPage(int page) {
  Pagina = std::clamp(page, 0, PageCount() - 1);
  // The list holds plain pointers, so it is emptied as soon as its objects are destroyed;
  // otherwise the next page turn would destroy them again.
  for (GameObject* o : labels_) Destroy(o);
  labels_.clear();
  const auto lines = Lines(Pagina);
  const int rows = std::max(1, Righe);
  // Rounds up to whole columns: 61 lines at 30 rows give (61 + 29) / 30 = 3. An empty page still
  // counts as one column, which keeps the width division below from dividing by zero.
  const int columns = std::max(1, static_cast<int>((lines.size() + rows - 1) / rows));
  const float width = 1880.0f / static_cast<float>(columns);
  const float height = 1040.0f / static_cast<float>(rows);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
    GameObject* o = scene().CreateObject(lines[i].first, &gameObject());
    auto* rect = o->AddComponent<RectTransform>();
    // Anchors and pivot all sit at the top left, so x grows to the right and y must fall with each
    // row.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {20 + col * width, -20 - row * height};
    rect->sizeDelta = {width - 12, height};
    auto* text = o->AddComponent<Text>();
    text->fontSize = Dimensione;
    text->alignment = TextAnchor::MiddleLeft;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->raycastTarget = false;
    // Long descriptions are cut to their first line's worth: the sheet is for the letters.
    std::string shown = lines[i].second;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    // Takes half the font size as the width of a letter: a 626-unit column at size 19 allows 65.
    // The limit counts bytes of the text alone, without the name put in front of it.
    std::size_t limit = static_cast<std::size_t>(width / (static_cast<float>(Dimensione) * 0.5f));
    if (shown.size() > limit) {
      // Never cut inside a letter's bytes.
      while (limit > 0 && (static_cast<unsigned char>(shown[limit]) & 0xC0) == 0x80) --limit;
      shown = shown.substr(0, limit) + "...";
    }
    text->SetText(lines[i].first + ": " + shown);
    labels_.push_back(o);
  }
}

}  // namespace hb
