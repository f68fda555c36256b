// Input scripts: good lines give their events; every bad line stops the script with one message
// naming the file and the line, the names that exist, and no raw bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.hpp"

namespace hb {
namespace {

TEST(ScriptedInputTest, GoodLinesGiveTheirEvents) {
  ScriptedInput s;
  std::string error;
  ASSERT_TRUE(
      s.Parse("# a comment\n"
              "60 key up Left Ctrl\n"
              "0 key down right\n"
              "90 touch down 7 300 800\n"
              "120 touch up 7\n"
              "130 pad axis righttrigger -1\n"
              "140 pad button dpup down\n"
              "151 mouse down 3 -5 2000\n"
              "153 mouse wheel -1\n",
              "ok.txt", error))
      << error;
  // Events are ordered by frame, not by line: the key up for frame 60 is written first but comes
  // second, after the key down for frame 0. The comment line gives no event, which leaves eight.
  const auto& e = s.Events();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].frame, 0);
  // The SDL name is "Right"; the lower-case spelling is accepted and kept as it was written.
  EXPECT_EQ(e[0].event.name, "right");
  EXPECT_EQ(e[1].event.name, "Left Ctrl");
  EXPECT_EQ(e[2].event.id, 7);
  // A touch up may leave out its position, and the event then says so instead of passing off 0, 0
  // as a real place.
  EXPECT_FALSE(e[3].event.hasPosition);
  EXPECT_EQ(e[4].event.name, "righttrigger");
  EXPECT_EQ(e[4].event.value, -1.0f);
  EXPECT_EQ(e[6].event.id, 3);
  // Positions outside the canvas are legal, and Events() gives them as written, before any scaling
  // to a screen. Only extreme values such as -1e9 are refused.
  EXPECT_EQ(e[6].event.position.y, 2000.0f);
}

TEST(ScriptedInputTest, BadLinesNameTheLineAndWhatExists) {
  struct Case {
    std::string line;
    // A part of the expected message, so long lists of known names need not be repeated in full.
    const char* message;
  } cases[] = {
      {"10 jump", "unknown event \"jump\""},
      {"x key down A", "expected a frame number"},
      {"1e300 key down A", "expected a frame number"},
      {"-3 key down A", "expected a frame number"},
      {"0 key down Rigth", "unknown key \"Rigth\" (SDL key names: \"Right\""},
      {"0 pad axis triggerright 1.0",
       "unknown pad axis \"triggerright\" (known: leftx, lefty, rightx, righty, lefttrigger, "
       "righttrigger)"},
      {"0 pad axis leftx 1.5", "expected an axis value from -1 to 1, found \"1.5\""},
      {"0 pad axis leftx nan", "expected an axis value"},
      {"0 pad button jump down", "unknown pad button \"jump\" (known: a, b, x, y, back"},
      {"0 touch down 1e300 10 10", "expected a touch id (a whole number from 0 to 2147483647)"},
      {"0 touch down -1 10 10", "expected a touch id"},
      {"0 touch down 1.5 10 10", "expected a touch id"},
      {"0 touch down 1 1e300 10", "the position \"1e300 10\" is out of range"},
      {"0 touch move 1 10 inf", "expected a position X Y"},
      {"0 touch up 1 10", "expected touch down, move, up or cancel"},
      {"0 mouse down 9 10 10", "expected a mouse button"},
      {"0 mouse move 10 -1e9", "is out of range"},
      {"0 mouse wheel 1e30", "expected wheel steps from -1000 to 1000"},
      {"0 key down \x1b[2J\xff", "unknown key \"\\x1B[2J\\xFF\""},
      {"\x01\x02 key down A", "found \"\\x01\\x02\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedInput s;
    std::string error;
    EXPECT_FALSE(s.Parse("0 key down A\n" + c.line + "\n", "moves.txt", error));
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(error.rfind("moves.txt:2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Printable ASCII only, so not even a line break may appear: the escape byte has to show up as
    // the four characters \x1B.
    for (unsigned char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << error;
  }
}

}  // namespace
}  // namespace hb
