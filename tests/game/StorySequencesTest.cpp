#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/TextLayout.hpp"
#include "story/DialogueManager.hpp"
#include "story/StorySequences.hpp"
#include "story/texts/Texts.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace story_sequences_test {

// A wait as the story's design gives it: the base wait V plus an extra, or a fixed time.
struct W {
  double seconds;
  bool fixed = false;
};
constexpr W v(double extra) {
  return {extra, false};
}
constexpr W f(double seconds) {
  return {seconds, true};
}

// The design's table of the 29 sequences, by starter: how many lines the English block speaks,
// whether the starter switches the idle remarks off or holds the player, what the sequence
// calls on others in order, and, where the design fixes them, how long each thing on screen
// stays (a leading pause shows as an empty screen). The texts are not repeated here.
struct Row {
  const char* starter;
  int lines;
  bool idleOff;
  bool freezes;
  std::vector<std::string> calls;
  std::vector<W> shown;     // empty: the writers chose the waits (checked apart)
  bool releases = false;    // the player moves again at the end
  bool leavesIdle = false;  // the idle flag is not touched at all
  int keepsLast = -1;       // a speaker whose last line stays at the end
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"IntroD",
       7,
       false,
       false,
       {"IntroDialogue.Anim1", "IntroDialogue.Anim2"},
       {f(3), f(3), f(5), f(4), f(4), f(4), f(4), f(4)}},
      {"StanzaInsanguinata", 3, true, false, {}, {v(1), v(0.5), v(2)}},
      {"primoZombi", 3, true, false, {}, {v(0.5), v(0.5), v(1)}},
      {"DonnaMorta", 2, true, false, {"DestroyObjTrigger.attivacoll"}, {v(1.5), v(0.5)}},
      {"DonnaMorta2", 1, true, false, {}, {f(2), v(1.5)}},
      {"ArmaRandom", 1, false, false, {}, {v(2.5)}, false, true},
      {"PrimoBoss", 4, false, false, {}, {f(0.8), v(0.5), v(0.5), v(0.5)}, false, true},
      {"DeadBoss",
       6,
       false,
       true,
       {"AttivaSlimeETombini.Sound", "AttivaSlimeETombini.RiattivaTombini"},
       {v(-0.5), v(0.5), v(0.5), v(-0.5), v(-0.5), v(0.5), v(1)},
       true,
       true},
      {"OctoBoss1", 4, false, true, {}, {v(-0.5), f(0.8), v(0.5), v(0.5), v(0.5)}, true},
      {"OctoBossEnd", 4, false, false, {}, {v(-0.5), f(1), v(0.5), v(0.5), v(0.5)}, true},
      {"OradaEnd", 3, true, false, {}, {v(-0.5), v(-0.5), v(1.5)}},
      {"OradaEndLeve8", 3, true, false, {}, {v(-0.5), v(-0.5), v(1.5)}},
      {"OradaEndLeve8_2", 2, true, false, {}, {v(-0.5), v(-0.5), v(1.5)}},
      {"Equipaggiati", 3, true, false, {}, {v(-0.5), v(-0.5), v(1)}},
      {"Serra", 3, true, false, {}, {v(1.5), v(0.5), v(1.5)}},
      {"PiantaGigante", 4, true, true, {}, {v(1.5), v(1), v(1.5), v(1.5)}, true},
      {"PiantaDeath", 2, true, true, {}, {v(1.5), v(1.5)}, true},
      {"FinalBossPrimoImpatto",
       14,
       true,
       false,
       {"Final_Boss.AvviaImpatto"},
       {v(0.5), v(0.5), v(0.5), v(0.5), v(0.5), v(0.5), v(0.5), v(1.5), v(1.5), v(1.5), v(1.5),
        v(0.5), v(0.5), v(0.5)}},
      {"FinalBossEnd",
       23,
       true,
       false,
       {"Final_Boss.Riattiva"},
       {},
       false,
       false,
       static_cast<int>(Speaker::Boss)},
      {"UltimoDialogo",
       2,
       true,
       false,
       {"Final_Boss.Finish"},
       {v(0.5)},
       false,
       false,
       static_cast<int>(Speaker::Boss)},
      {"UltimoDialogoPlayer", 2, true, false, {}, {v(-0.5), v(-0.5)}},
      {"PrimoDialogoDoc", 34, true, false, {"Altri_Soggetti.StopDialogueDoc1"}, {}},
      {"DocDialogoFermo", 0, true, false, {}, {}},  // one of four exchanges, below
      {"LV5DialogoDoc", 14, true, false, {"Altri_Soggetti.StopDialogueDoc1"}, {}},
      {"DialogoDocLV8",
       12,
       true,
       false,
       {"Altri_Soggetti.soundMonster", "Altri_Soggetti.StopDialogueDoc1"},
       {}},
      {"DialogoDocLV82", 3, true, false, {}, {v(0.5), v(0.5), v(0.5), v(0.5)}},
      {"DialogoDocLV9", 20, true, false, {"Altri_Soggetti.StopDialogueDoc1"}, {}},
      {"Dipendente1LV3",
       24,
       true,
       false,
       {"Dipendente_Script.StartDip1", "Dipendente_Script.Restart"},
       {}},
      {"Dipendente2V7",
       21,
       true,
       false,
       {"Dipendente_Script.StartDip1", "Dipendente_Script.Restart"},
       {}},
  };
  return rows;
}

/// Everything that shows on screen while a sequence runs: the six speaker slots.
struct Screen {
  std::array<std::string, kSpeakerCount> slots;
  bool operator==(const Screen&) const = default;
  bool Empty() const {
    return std::all_of(slots.begin(), slots.end(), [](const std::string& s) { return s.empty(); });
  }
};

class StorySequencesTest : public test::GameFixture {
 protected:
  void Ready(int language, float speed) {
    scene = std::make_unique<Scene>(engine, "Test");
    store().SetInt("SavedLanguage", language);
    store().SetFloat("VelocitàSottotitoli", speed);
    Build([&] { dm = scene->CreateObject("DialogueManager")->AddComponent<DialogueManager>(); });
    Step();
    dm->TimerIdleDialogue = 1e7f;  // no idle remark in the way
    dm->callLog = &calls;
    calls.clear();
  }
  Screen Now() {
    Screen s;
    for (int k = 0; k < kSpeakerCount; ++k) s.slots[k] = dm->SpeakerSlot(static_cast<Speaker>(k));
    return s;
  }
  /// Plays the sequence for `seconds`, noting each change of the screen: what showed before it
  /// and for how long, and every line that appeared.
  struct Run {
    std::vector<std::pair<Screen, double>> states;
    std::vector<std::string> lines;
    Screen last;
  };
  Run Play(double seconds) {
    Run r;
    Screen current = Now();
    for (int k = 0; k < kSpeakerCount; ++k)
      if (!current.slots[k].empty()) r.lines.push_back(current.slots[k]);
    int since = 0;
    for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
      Step();
      Screen next = Now();
      if (next == current) continue;
      for (int k = 0; k < kSpeakerCount; ++k)
        if (!next.slots[k].empty() && next.slots[k] != current.slots[k])
          r.lines.push_back(next.slots[k]);
      r.states.emplace_back(current, (frame - since) / 60.0);
      current = next;
      since = frame;
    }
    r.last = current;
    return r;
  }
  /// Long enough for any block and its closing actions at the normal speed.
  static double Length(const StorySequence& s) {
    double t = 3;
    auto add = [&t](std::span<const StoryStep> steps) {
      for (const StoryStep& step : steps)
        t += std::max(0.0, step.wait.fixed ? step.wait.seconds : 1.5 + step.wait.seconds);
    };
    add(s.steps);
    add(s.closing);
    for (auto variant : s.variants) add(variant);
    return t;
  }

  DialogueManager* dm = nullptr;
  std::vector<std::string> calls;
};

// Each starter in each language: the design's number of lines, none of them empty, the idle
// remarks and the player held as the table says, its calls on others in order, and the screen
// left clear (but for a speaker who keeps his last word).
TEST_F(StorySequencesTest, EveryStarterSpeaksItsLinesInEveryLanguageAndEndsAsTheTableSays) {
  ASSERT_EQ(StorySequences::All().size(), Rows().size());
  for (const Row& row : Rows()) {
    const StorySequence* s = StorySequences::ByStarter(row.starter);
    ASSERT_NE(s, nullptr) << row.starter;
    for (int language = 0; language < Texts::kLanguages; ++language) {
      const std::string what =
          std::string(row.starter) + " in language " + std::to_string(language);
      Ready(language, 0);
      dm->DialogueIdle = !row.leavesIdle;  // a sequence that leaves the flag keeps it off
      ASSERT_TRUE(dm->CallOp(row.starter)) << what;
      EXPECT_EQ(dm->DialogueIdle, !row.idleOff && !row.leavesIdle) << what;
      // French and German have nothing to say over the slime: he is released at once.
      const bool silent = std::string_view(row.starter) == "DeadBoss" && language >= 3;
      EXPECT_EQ(player->StopPlayer, row.freezes && !silent) << what << ": the player is held";
      const Run r = Play(Length(*s));
      if (std::string_view(row.starter) == "DocDialogoFermo") {
        const std::set<size_t> variants = {4, 2, 3};
        EXPECT_TRUE(variants.contains(r.lines.size())) << what << ": " << r.lines.size();
      } else {
        EXPECT_EQ(static_cast<int>(r.lines.size()), silent ? 0 : row.lines) << what;
      }
      for (const std::string& line : r.lines) EXPECT_FALSE(line.empty()) << what;
      EXPECT_EQ(calls, row.calls) << what;
      for (int k = 0; k < kSpeakerCount; ++k) {
        if (k != row.keepsLast) {
          EXPECT_TRUE(r.last.slots[k].empty()) << what << ": slot " << k << " left on screen";
        }
      }
      if (row.keepsLast >= 0 && !r.last.slots[row.keepsLast].empty()) {
        EXPECT_EQ(r.last.slots[row.keepsLast], r.lines.back()) << what << ": his last word stays";
      }
      EXPECT_EQ(dm->DialogueIdle, !row.leavesIdle) << what << ": idle remarks afterwards";
      if (row.freezes || row.releases) {
        EXPECT_EQ(player->StopPlayer, !row.releases) << what << ": the player moves again";
      }
    }
  }
}

// At the three subtitle speeds (V = 2.5, 1.5, 0.5 s) each line stays its base wait plus its
// extra, or its fixed time: a line with V-0.5 at the fast speed is gone the next frame.
TEST_F(StorySequencesTest, LinesStayTheirWaitsAtTheThreeSubtitleSpeeds) {
  const std::pair<float, double> speeds[] = {{-1.0f, 2.5}, {0.0f, 1.5}, {1.0f, 0.5}};
  for (const Row& row : Rows()) {
    if (row.shown.empty()) continue;
    for (auto [setting, base] : speeds) {
      const std::string what = std::string(row.starter) + " at V " + std::to_string(base);
      Ready(0, setting);
      ASSERT_TRUE(dm->CallOp(row.starter));
      const Run r = Play(Length(*StorySequences::ByStarter(row.starter)) * 2);
      ASSERT_GE(r.states.size(), row.shown.size()) << what;
      for (size_t i = 0; i < row.shown.size(); ++i) {
        const W& want = row.shown[i];
        const double seconds = want.fixed ? want.seconds : std::max(0.0, base + want.seconds);
        // A wait of zero or less runs the next step in the next frame.
        EXPECT_NEAR(r.states[i].second, std::max(seconds, 1 / 60.0), 1.5 / 60) << what << ", " << i;
      }
    }
  }
}

// The sequences whose waits the writers chose keep to the ranges the design allows.
TEST_F(StorySequencesTest, WrittenSequencesKeepTheirWaitsInTheDesignsRanges) {
  struct Range {
    const char* routine;
    std::set<double> allowed;  // extras on V
    double low = 0, high = 0;  // or a range of extras
  } ranges[] = {
      {"Dottore1", {}, -0.5, 2.5}, {"DottoreLV5", {0.5, 1, 0}}, {"DottoreLV8", {}, -0.5, 1.5},
      {"DottoreLV9", {0.5, 1}},    {"DipLV3", {}, 0.2, 1.2},    {"DipLV7", {}, -1, 1.5},
  };
  for (const Range& range : ranges) {
    const StorySequence* s = StorySequences::ByRoutine(range.routine);
    ASSERT_NE(s, nullptr) << range.routine;
    for (const StoryStep& step : s->steps) {
      if (step.kind != StoryStep::Kind::Line) continue;
      EXPECT_FALSE(step.wait.fixed) << range.routine;
      const double x = step.wait.seconds;
      if (!range.allowed.empty())
        EXPECT_TRUE(range.allowed.contains(x)) << range.routine << ": V+" << x;
      else
        EXPECT_TRUE(x >= range.low - 1e-6 && x <= range.high + 1e-6)
            << range.routine << ": V+" << x;
    }
  }
  // The Director's speech: 18 lines at V+1.5, two at V+0.5 (his second laugh and the line
  // before "if only you could!"), three at V (the first, his life's work and that answer).
  const StorySequence* end = StorySequences::ByRoutine("FinalBossEENd");
  std::map<double, int> waits;
  for (const StoryStep& step : end->steps)
    if (step.kind == StoryStep::Kind::Line) ++waits[step.wait.seconds];
  EXPECT_EQ(waits, (std::map<double, int>{{0, 3}, {0.5, 2}, {1.5, 18}}));
  const auto& en = Texts::English().Story.FinalBossEENd;
  auto at = [&](std::string_view line) {
    return static_cast<size_t>(std::find(en.begin(), en.end(), line) - en.begin());
  };
  std::vector<const StoryStep*> lines;
  for (const StoryStep& step : end->steps)
    if (step.kind == StoryStep::Kind::Line) lines.push_back(&step);
  const size_t life = at("I've worked at this station my whole life"),
               could = at("if only you could!");
  ASSERT_LT(life, en.size());
  ASSERT_LT(could, en.size());
  ASSERT_GT(could, 0u);
  EXPECT_EQ(lines[0]->wait.seconds, 0);
  EXPECT_EQ(lines[life]->wait.seconds, 0);
  EXPECT_EQ(lines[life]->speaker, Speaker::Boss);
  EXPECT_EQ(lines[could]->wait.seconds, 0);
  EXPECT_EQ(lines[could]->speaker, Speaker::Boss);
  EXPECT_EQ(lines[could - 1]->wait.seconds, 0.5);
}

// A scene that ends in the middle of a talk takes the talk with it: nothing is left running.
TEST_F(StorySequencesTest, ASceneChangeMidSequenceEndsItCleanly) {
  Ready(0, 0);
  ASSERT_TRUE(dm->CallOp("PrimoDialogoDoc"));
  StepSeconds(5);
  EXPECT_FALSE(Now().Empty());
  scene = std::make_unique<Scene>(engine, "Next");
  Step(120);  // a sequence outliving its manager would write into freed slots here
  SUCCEED();
}

/// Code points of UTF-8 text.
std::vector<uint32_t> CodePoints(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : c & (0x7Fu >> n);
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// Every language has every line of every sequence (none empty, none for a language the design
// leaves silent), each line fits two rows of a subtitle above its speaker, and every letter of
// every text the game shows is in the game's font.
TEST_F(StorySequencesTest, EveryLanguageHasEveryLineAndEveryLetterDraws) {
  TTF_Font* regular = FontLibrary::Get(FontLibrary::FileFor(0), 34);
  TTF_Font* bold = FontLibrary::Get(FontLibrary::FileFor(1), 34);
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(bold, nullptr);
  std::map<int, int> written;
  for (int language = 0; language < Texts::kLanguages; ++language) {
    const LanguageTexts& words = Texts::For(language);
    std::vector<std::string_view> all;
    for (const StorySequence& s : StorySequences::All()) {
      const std::span<const std::string_view> lines = s.lines(words.Story);
      const int count = StorySequences::LineCount(s, language);
      ASSERT_EQ(static_cast<int>(lines.size()), std::max(count, StorySequences::LineCount(s, 0)))
          << s.routine;
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where =
            std::string(s.routine) + "[" + std::to_string(i) + "] in " + std::to_string(language);
        if (static_cast<int>(i) >= count) {
          EXPECT_TRUE(lines[i].empty()) << where << ": this language has no lines here";
          continue;
        }
        EXPECT_FALSE(lines[i].empty()) << where;
        all.push_back(lines[i]);
        ++written[language];
        if (s.routine == "Intro") continue;  // the narrator has the whole screen's width
        TextLayout::Request request{FontLibrary::FileFor(1), 34, std::string(lines[i]), 760};
        EXPECT_LE(TextLayout::Lay(request).lines.size(), 2u) << where << ": " << lines[i];
      }
    }
    for (std::string_view remark : words.IdleRemarks) all.push_back(remark);
    for (std::string_view title : words.TitoloMappa) all.push_back(title);
    for (const auto& a : words.Achievements) all.push_back(a.name);
    for (std::string_view text : all)
      for (uint32_t cp : CodePoints(text))
        for (TTF_Font* font : {regular, bold})
          EXPECT_TRUE(cp == '\t' || cp == '\n' || TTF_GlyphIsProvided32(font, cp))
              << "U+" << std::hex << cp << " in " << text;
  }
  EXPECT_GT(written[0], 200) << "the English story is written";
}

}  // namespace story_sequences_test
}  // namespace hb
