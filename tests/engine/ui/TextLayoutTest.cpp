#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/TextLayout.hpp"

namespace hb {
namespace {

constexpr int kSize = 20;

std::vector<std::string> Lines(const std::string& text, float width) {
  TextLayout::Result r = TextLayout::Lay({FontLibrary::FileFor(0), kSize, text, width});
  std::vector<std::string> out;
  for (const TextLayout::Line& line : r.lines) {
    std::string s;
    for (const TextLayout::Run& run : line.runs) s += run.text;
    out.push_back(s);
  }
  return out;
}

float Width(const std::string& text) {
  return TextLayout::Measure(FontLibrary::FileFor(0), kSize, text);
}

// French glues its marks to the word before with a no-break space: where a plain space would
// let "?" wrap alone onto the next line, the mark goes down with its word.
TEST(TextLayoutTest, NoBreakSpacesKeepTheirMarkWithTheWord) {
  ASSERT_GT(Width("a"), 0) << "the font opens";
  const float width = Width("aaaa bbbb");
  EXPECT_EQ(Lines("aaaa bbbb ?", width), (std::vector<std::string>{"aaaa bbbb", "?"}))
      << "a plain space is a break";
  struct Case {
    std::string text, first, second;
  } cases[] = {
      {"aaaa bbbb\u202F?", "aaaa", "bbbb\u202F?"},
      {"aaaa bbbb\u00A0:", "aaaa", "bbbb\u00A0:"},
      {"aaaa \u00AB\u00A0bbbb\u00A0\u00BB", "aaaa", "\u00AB\u00A0bbbb\u00A0\u00BB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(c.text, width), (std::vector<std::string>{c.first, c.second})) << c.text;
}

// A glued word too long for a whole line is cut between letters, but never beside the
// no-break space: no line starts or ends with one, and no letter is lost.
TEST(TextLayoutTest, AWordTooLongForTheWidthIsNotCutAtANoBreakSpace) {
  for (const std::string space : {"\u00A0", "\u202F"}) {
    const std::string word = "abcdefgh" + space + "ij";
    const std::vector<std::string> lines = Lines(word, Width("abcdefgh" + space));
    ASSERT_GE(lines.size(), 2u) << "the width is narrower than the word";
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.starts_with(space) || line.ends_with(space)) << line;
      joined += line;
    }
    EXPECT_EQ(joined, word);
  }
}

}  // namespace
}  // namespace hb
