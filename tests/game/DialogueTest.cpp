#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "story/DialogueManager.hpp"
#include "story/Localization_System.hpp"
#include "story/PlayerDialogue.hpp"
#include "story/StorySequences.hpp"
#include "story/SubtitleStyle.hpp"
#include "story/texts/Texts.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

class DialogueTest : public test::GameFixture {
 protected:
  /// A level with the dialogue manager and the player's subtitle label.
  void Ready(int level = 1) {
    Build([&] {
      gm->Level = level;
      dm = scene->CreateObject("DialogueManager")->AddComponent<DialogueManager>();
      GameObject* label = scene->CreateObject("Label", &player->gameObject());
      subtitle = label->AddComponent<Text>();
      player->gameObject().AddComponent<PlayerDialogue>()->DialogueTxt = subtitle;
    });
    Step();
  }
  void Key(const char* name, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.name = name;
    engine.input().BeginFrame();
    engine.input().Apply(e);
  }
  /// Seconds until the player's idle remark shows (or -1 within the limit).
  double SecondsUntilRemark(double limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      Step();
      if (!dm->DialoguePlayer.empty()) return frame / 60.0;
    }
    return -1;
  }

  DialogueManager* dm = nullptr;
  Text* subtitle = nullptr;
  GameObject* backdrop = nullptr;
  SubtitleStyle* style = nullptr;
};

TEST_F(DialogueTest, IdleRemarkAfterStandingStillShowsFourSecondsThenWaitsFifteenToNineteen) {
  Ready();
  const double first = SecondsUntilRemark(20);
  EXPECT_NEAR(first, 15.0, 0.05) << "the first countdown is the field's 15 s";
  const std::set<std::string> remarks(Texts::English().IdleRemarks.begin(),
                                      Texts::English().IdleRemarks.end());
  EXPECT_TRUE(remarks.contains(dm->DialoguePlayer)) << dm->DialoguePlayer;
  Step();
  EXPECT_EQ(subtitle->text, dm->DialoguePlayer) << "the line shows beside the player";
  StepSeconds(3.9);
  EXPECT_FALSE(dm->DialoguePlayer.empty());
  StepSeconds(0.2);
  EXPECT_TRUE(dm->DialoguePlayer.empty()) << "a remark stays four seconds";
  // The next countdown was drawn when the remark began, 15 to 19 s.
  const double next = SecondsUntilRemark(20) + 4.1;
  EXPECT_GE(next, 15.0 - 0.05);
  EXPECT_LE(next, 19.0 + 0.05);
}

TEST_F(DialogueTest, WalkingResetsTheCountdownAndSequencesSilenceIt) {
  Ready();
  StepSeconds(10);
  Key("Right", true);
  Step(3);
  Key("Right", false);
  Step();
  EXPECT_GE(dm->TimerIdleDialogue, 15.0f) << "walking draws a fresh 15-19 s countdown";
  const double after = SecondsUntilRemark(25);
  EXPECT_GE(after, 15.0 - 0.05);
  EXPECT_LE(after, 19.0 + 0.05);

  dm->DialoguePlayer.clear();
  dm->DialogueIdle = false;  // what a dialogue sequence does while it talks
  dm->TimerIdleDialogue = 1;
  EXPECT_EQ(SecondsUntilRemark(5), -1) << "no countdown while idle remarks are off";
}

TEST_F(DialogueTest, SubtitleSpeedSettingSetsTheWaitAfterALine) {
  struct Case {
    float setting, wait;
  } cases[] = {{-1, 2.5f}, {0, 1.5f}, {1, 0.5f}};
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    store().SetFloat("VelocitàSottotitoli", c.setting);
    Ready();
    EXPECT_EQ(dm->VelocitaDialogo, c.wait) << "setting " << c.setting;
  }
}

// The sequences at the three subtitle speeds: each line (or pause) in the player's slot and how
// long it stays, the idle remarks off while the sequence talks and on again after it, and the
// dead woman's flag that makes her second visit short.
TEST_F(DialogueTest, SequencesWaitTheBaseWaitPlusEachLinesExtraAndTurnIdleRemarksBackOn) {
  const LanguageTexts& en = Texts::English();
  auto words = [](auto& list) { return std::vector<std::string>(list.begin(), list.end()); };
  auto one = [](std::string_view line) { return std::vector<std::string>{std::string(line)}; };
  struct Line {
    std::vector<std::string> texts;  // what may show; an empty text is a pause
    double extra;                    // on top of the base wait, or the whole wait if fixed
    bool fixed = false;
  };
  struct Case {
    const char* starter;  // the operation the trigger calls
    std::vector<Line> lines;
    bool idleOff;  // the starter switches the idle remarks off while it talks
    int donna;     // PlayerMove.Donna afterwards
  } cases[] = {
      {"StanzaInsanguinata",
       {{one(en.Story.TestoStanzaInsanguinata[0]), 1},
        {one(en.Story.TestoStanzaInsanguinata[1]), 0.5},
        {one(en.Story.TestoStanzaInsanguinata[2]), 2}},
       true,
       0},
      {"DonnaMorta",
       {{one(en.Story.DonnaMortaT[0]), 1.5}, {one(en.Story.DonnaMortaT[1]), 0.5}},
       true,
       1},
      {"DonnaMorta2", {{one(""), 2, true}, {one(en.Story.DonnaMortaT2[0]), 1.5}}, true, 0},
      {"ArmaRandom", {{words(en.Story.ArmaText), 2.5}}, false, 0},
  };
  struct Speed {
    float setting;
    double base;
  } speeds[] = {{-1, 2.5}, {0, 1.5}, {1, 0.5}};
  for (const Case& c : cases) {
    for (const Speed& v : speeds) {
      const std::string what = std::string(c.starter) + " at speed " + std::to_string(v.setting);
      scene = std::make_unique<Scene>(engine, "Test");
      store().SetFloat("VelocitàSottotitoli", v.setting);
      Ready();
      dm->TimerIdleDialogue = 1000;  // no idle remark in the way
      ASSERT_TRUE(dm->CallOp(c.starter)) << c.starter;
      EXPECT_EQ(dm->DialogueIdle, !c.idleOff) << what;
      // What the slot shows, text by text, until it has been empty for a second.
      struct Shown {
        std::string text;
        double seconds;
      };
      std::vector<Shown> shown;
      std::string current = dm->DialoguePlayer;
      int since = 0, frame = 0;
      for (; frame < 60 * 15 && !(current.empty() && frame - since > 60 && !shown.empty());) {
        Step();
        ++frame;
        if (dm->DialoguePlayer != current) {
          shown.push_back({current, (frame - since) / 60.0});
          current = dm->DialoguePlayer;
          since = frame;
        }
      }
      ASSERT_EQ(shown.size(), c.lines.size()) << what;
      for (size_t i = 0; i < shown.size(); ++i) {
        const Line& want = c.lines[i];
        EXPECT_NE(std::find(want.texts.begin(), want.texts.end(), shown[i].text), want.texts.end())
            << what << ", line " << i << ": " << shown[i].text;
        EXPECT_NEAR(shown[i].seconds, want.fixed ? want.extra : v.base + want.extra, 1.5 / 60)
            << what << ", line " << i;
      }
      EXPECT_TRUE(dm->DialoguePlayer.empty()) << what;
      EXPECT_TRUE(dm->DialogueIdle) << what << ": idle remarks come back after it";
      EXPECT_EQ(player->Donna, c.donna) << what;
    }
  }
}

// The Director's speech after his robot falls: the lines the story fixes keep their waits
// (his life at the station, the retort and the line before it, the second laugh), every other
// line stays the base wait plus 1.5 s, and at the end only his last line is left on screen.
TEST_F(DialogueTest, TheDirectorsEndingKeepsTheFixedLinesOnTheirWaits) {
  const auto& lines = Texts::English().Story.FinalBossEENd;
  store().SetFloat("VelocitàSottotitoli", 0);  // base wait 1.5 s
  Ready();
  dm->TimerIdleDialogue = 1000;
  ASSERT_TRUE(dm->CallOp("FinalBossEnd"));
  struct Shown {
    std::string text;
    bool boss;
    double seconds = 0;  // until the next line
  };
  std::vector<Shown> shown{{dm->DialogueFinalBoss, true}};
  std::string boss = dm->DialogueFinalBoss, player = dm->DialoguePlayer;
  int since = 0;
  for (int frame = 1; frame < 60 * 90 && shown.size() < lines.size() + 1; ++frame) {
    Step();
    for (auto [slot, last, isBoss] : {std::tuple{&dm->DialogueFinalBoss, &boss, true},
                                      std::tuple{&dm->DialoguePlayer, &player, false}}) {
      if (*slot == *last) continue;
      *last = *slot;
      if (slot->empty()) continue;
      shown.back().seconds = (frame - since) / 60.0;
      shown.push_back({*slot, isBoss});
      since = frame;
    }
    if (shown.size() == lines.size() && frame - since > 60 * 5) break;
  }
  ASSERT_EQ(shown.size(), lines.size());
  auto at = [&](std::string_view text, int nth = 0) {
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i].text == text && nth-- == 0) return i;
    ADD_FAILURE() << "never shown: " << text;
    return size_t{0};
  };
  const size_t life = at("I've worked at this station my whole life");
  const size_t retort = at("if only you could!");
  const size_t laugh = at("Ha Ha Ha", 1);
  std::vector<double> want(shown.size(), 3.0);
  want[0] = want[life] = want[retort] = 1.5;
  want[laugh] = want[retort - 1] = 2.0;
  for (size_t i = 0; i + 1 < shown.size(); ++i)
    EXPECT_NEAR(shown[i].seconds, want[i], 1.5 / 60) << i << ": " << shown[i].text;
  for (size_t i : {life, retort, laugh, at("Ha Ha Ha")}) EXPECT_TRUE(shown[i].boss) << i;
  EXPECT_TRUE(dm->DialoguePlayer.empty());
  EXPECT_EQ(dm->DialogueFinalBoss, lines.back()) << "he walks off with his last word showing";
}

// A story line fits two subtitle rows above its speaker in every language (the intro's
// narration runs across the whole screen instead).
TEST_F(DialogueTest, EveryStoryLineFitsTwoSubtitleRows) {
  for (int language = 0; language < Texts::kLanguages; ++language)
    for (const StorySequence& s : StorySequences::All())
      if (s.routine != "Intro")
        for (std::string_view line : s.lines(Texts::For(language).Story)) {
          const auto letters =
              std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
          EXPECT_LE(letters, 70) << "language " << language << ", " << s.routine << ": " << line;
        }
}

// Every text the screens copy is filled in every language; only the speaker slots (empty until
// someone talks) and the unused full-power-up word stay empty.
TEST_F(DialogueTest, EveryTextFieldIsFilledInAllFiveLanguages) {
  const std::set<std::string> leftEmpty = {
      "DialoguePlayer", "DialogueFinalBoss",     "DialogueFinalBossCatch",
      "DialogueDoc1",   "DialogueDipendenteLV3", "IntroTxt",
      "PowerUpPieno"};
  for (int language = 0; language < Texts::kLanguages; ++language) {
    scene = std::make_unique<Scene>(engine, "Test");
    store().SetInt("SavedLanguage", language);
    Ready();
    dm->MenuStart();
    for (std::string_view setter : DialogueManager::kMessageSetters)
      ASSERT_TRUE(dm->CallOp(setter)) << setter;
    int checked = 0;
    for (const FieldInfo& field : dm->Type().fields) {
      const Json value = field.dump(*dm);
      if (field.expected != "a text") continue;  // the texts, not the references
      if (field.name == "VelocitàSubtitle" || leftEmpty.contains(field.name)) continue;
      ++checked;
      EXPECT_FALSE(value.get<std::string>().empty())
          << "language " << language << ": " << field.name << " is empty";
    }
    EXPECT_GE(checked, 30) << "the table found the text fields";
    EXPECT_FALSE(dm->VelocitaSubtitle.empty());
    const LanguageTexts& words = Texts::For(language);
    for (std::string_view line : words.IdleRemarks) EXPECT_FALSE(line.empty()) << language;
    for (std::string_view line : words.Story.ArmaText) EXPECT_FALSE(line.empty()) << language;
    for (std::string_view title : words.TitoloMappa) EXPECT_FALSE(title.empty()) << language;
    for (const auto& a : words.Achievements) EXPECT_FALSE(a.name.empty()) << a.report;
  }
}

TEST_F(DialogueTest, TextsKeepTheirExactWordingQuirksIncluded) {
  struct Case {
    int language;
    std::string_view LanguageTexts::*field;
    std::string_view expected;
  } cases[] = {
      {0, &LanguageTexts::Danno, "Resistance"},  // the two gun-shop words hold each other's
      {0, &LanguageTexts::Resistenza, "Damage"},
      {0, &LanguageTexts::Usura, "usury"},
      {0, &LanguageTexts::EndLevelCoin, "COINS COLLECTED\t"},
      {4, &LanguageTexts::EndLevelCoin, "MÜNZEN GESAMMELT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts::For(c.language).*c.field, c.expected) << "language " << c.language;
  EXPECT_EQ(Texts::German().TitoloMappa[2], "STOCK 3 WORKSHOPS");
  EXPECT_EQ(&Texts::For(7), &Texts::English()) << "an unknown language reads English";
  EXPECT_EQ(&Texts::For(-1), &Texts::English());
}

TEST_F(DialogueTest, FloorTitleFollowsTheLevelAndArenasHaveNone) {
  Ready(3);
  EXPECT_EQ(dm->TitoloMappa, Texts::English().TitoloMappa[2]);
  scene = std::make_unique<Scene>(engine, "Test");
  Ready(12);
  EXPECT_TRUE(dm->TitoloMappa.empty());
}

class LocaleTest : public test::GameFixture {
 protected:
  void Ready(const std::string& deviceLanguage) {
    engine.device().OverrideLanguage(deviceLanguage);
    Build([&] { loc = scene->CreateObject("Localization")->AddComponent<Localization_System>(); });
    Step();
  }
  Localization_System* loc = nullptr;
};

TEST_F(LocaleTest, FirstStartTakesTheDevicesLanguageWhenTheGameHasIt) {
  struct Case {
    const char* locale;
    int stored, expected;
  } cases[] = {{"it", 0, 1},    {"es-MX", 0, 2}, {"fr_CA", 0, 3}, {"de-AT", 0, 4},
               {"en-GB", 3, 0}, {"pt", 2, 2},    {"", 3, 3}};
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    store().SetInt("SavedLanguage", c.stored);
    store().SetInt("Infunsione", 0);
    Ready(c.locale);
    EXPECT_EQ(gm->SavedLanguage, c.expected) << "locale '" << c.locale << "'";
    EXPECT_EQ(store().GetInt("SavedLanguage"), c.expected) << "locale '" << c.locale << "'";
  }
}

TEST_F(LocaleTest, AChosenLanguageIsKeptWhateverTheDeviceSays) {
  store().SetInt("SavedLanguage", 1);
  Ready("de-DE");
  ASSERT_EQ(gm->SavedLanguage, 4);
  // The player picks Italian in the menu: the menu saves it and switches the device choice off.
  gm->SavedLanguage = 1;
  gm->SalvaLingu();
  loc->LocalizzazioneDisattiva();
  scene = std::make_unique<Scene>(engine, "Test");
  Ready("de-DE");
  EXPECT_EQ(gm->SavedLanguage, 1);
}

TEST_F(LocaleTest, StoredLanguageOutOfRangeReadsEnglishAndForcedOneWinsUnsaved) {
  store().SetInt("SavedLanguage", 9);
  Ready("");
  EXPECT_EQ(gm->SavedLanguage, 0);
  scene = std::make_unique<Scene>(engine, "Test");
  store().SetInt("SavedLanguage", 1);
  engine.device().ForceLanguage(3);
  Ready("de");
  EXPECT_EQ(gm->SavedLanguage, 3);
  EXPECT_EQ(store().GetInt("SavedLanguage"), 1) << "a language forced for one run is not saved";
}

// A camera cut that looks away from the player keeps what he says on screen: his label is held
// inside the view while a line shows, and goes back above his head once it is gone.
TEST_F(DialogueTest, PlayersLineStaysInsideTheViewWhenTheCameraLooksAway) {
  engine.input().SetScreenSize({1920, 1080});
  Ready();
  GameObject* elsewhere = scene->CreateObject("Zombie");
  elsewhere->transform().SetPosition({12, -6, 0});
  auto* camera = scene->CreateObject("Camera")->AddComponent<FollowCamera>();
  camera->confineToMap = false;
  camera->Follow = elsewhere;
  player->transform().SetPosition({0, 0, 0});
  // The label and its backdrop side by side, a hundredth of a unit per pixel, as in the player.
  subtitle->gameObject().transform().SetLocalScale({0.01f, 0.01f, 1});
  subtitle->gameObject().AddComponent<RectTransform>()->sizeDelta = {760, 220};
  backdrop = scene->CreateObject("Backdrop", &player->gameObject());
  backdrop->transform().SetLocalScale({0.01f, 0.01f, 1});
  auto* boxRect = backdrop->AddComponent<RectTransform>();
  style = subtitle->gameObject().AddComponent<SubtitleStyle>();
  style->Sfondo = boxRect;
  Step(3);
  style->Use(1.0f, true);  // the backdrop setting on
  dm->DialoguePlayer = "What is that thing?";
  Step(2);
  const Vec2 centre = camera->ViewCentre();
  ASSERT_NEAR(centre.x, 12, 0.01);
  const Vec3 at = subtitle->gameObject().transform().Position();
  const float halfW = 5.0f * 1920.0f / 1080.0f, halfH = 5.0f;
  EXPECT_GE(at.x - 3.8f, centre.x - halfW - 0.01f) << "the line's left end is on screen";
  EXPECT_LE(at.y + 1.2f, centre.y + halfH + 0.01f) << "and its two rows under the top edge";
  EXPECT_GE(at.y, centre.y - halfH - 0.01f);
  // The readability box goes with the line.
  const Vec3 box = backdrop->transform().Position();
  EXPECT_NEAR(box.x, at.x, 0.01);
  EXPECT_NEAR(box.y, at.y - style->Margine * 0.01f, 0.01);
  EXPECT_TRUE(backdrop->ActiveSelf());
  dm->DialoguePlayer.clear();
  Step(2);
  const Vec3 home = subtitle->gameObject().transform().Position();
  EXPECT_NEAR(home.x, 0, 0.01);
  EXPECT_NEAR(home.y, 0, 0.01) << "with nothing to say the label is back on its holder";
}

}  // namespace
}  // namespace hb
