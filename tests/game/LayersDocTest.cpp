/*
 * Checks that docs/layers.md and the tables in Layers state the same facts, so that neither can
 * change alone. Sections cuts the document up by heading, and each test takes one section and
 * turns its text into numbers and names with ReadNumber and Cells. The result is then compared
 * whole with a table from the code, so an entry missing on either side fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/names/Layers.hpp"

namespace hb {
namespace {

// docs/layers.md, split into its "## " sections by heading.
std::map<std::string, std::string> Sections() {
  std::ifstream in(HB_SOURCE_DIR "/docs/layers.md");
  EXPECT_TRUE(in) << "docs/layers.md is missing";
  std::map<std::string, std::string> sections;
  std::string line, heading;
  while (std::getline(in, line)) {
    if (line.starts_with("## "))
      heading = line.substr(3);
    else
      sections[heading] += line + "\n";
  }
  return sections;
}

// The number at text[i], moving i past it; -1 when no digit stands there.
int ReadNumber(const std::string& text, size_t& i) {
  // The cast matters because isdigit is undefined for a negative char, which a UTF-8 byte in the
  // document can be.
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  int n = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    n = n * 10 + (text[i++] - '0');
  return n;
}

// The cells of a table row "| a | b | c |", trimmed.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  // Dropping the leading bar avoids an empty first cell, and getline yields none after the last
  // bar, so "| 6 | x |" gives two cells.
  std::istringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    size_t b = cell.find_first_not_of(' '), e = cell.find_last_not_of(' ');
    cells.push_back(b == std::string::npos ? "" : cell.substr(b, e - b + 1));
  }
  return cells;
}

using Pair = std::pair<int, int>;
Pair Sorted(int a, int b) {
  return {std::min(a, b), std::max(a, b)};
}

TEST(LayersDocTest, ThePairsThatNeverCollideAreTheCodes) {
  std::string text = Sections()["Pairs that never collide"];
  // A multiset keeps repeats, so a pair listed twice in the document but once in the code fails.
  std::multiset<Pair> doc, code;
  // Every "a-b" of the section.
  for (size_t i = 0; i < text.size();) {
    int a = ReadNumber(text, i);
    if (a < 0) {
      ++i;
      continue;
    }
    if (i < text.size() && text[i] == '-') {
      ++i;
      // With "12-7", a is 12 and b is 7, stored as (7, 12), so the order in which either side
      // writes a pair is irrelevant.
      if (int b = ReadNumber(text, i); b >= 0) doc.insert(Sorted(a, b));
    }
  }
  for (auto [a, b] : Layers::kIgnoredPairs) code.insert(Sorted(a, b));
  EXPECT_EQ(doc, code);
}

TEST(LayersDocTest, TheLayerTableIsTheCodesNamedLayers) {
  std::istringstream text(Sections()["What our templates use"]);
  std::vector<std::pair<int, std::string>> doc, code;
  for (std::string line; std::getline(text, line);) {
    if (!line.starts_with("| ") || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    // A layer row: "| 6 | `PlayerShots` | what it is for |".
    std::vector<std::string> cells = Cells(line);
    size_t at = 0;
    // The number must fill its whole cell: "6a" reads 6 but leaves at on 1 of 2, so the row is
    // reported and skipped before stoi.
    const bool readable = cells.size() >= 2 && cells[1].size() > 2 && cells[1].front() == '`' &&
                          cells[1].back() == '`' && ReadNumber(cells[0], at) >= 0 &&
                          at == cells[0].size();
    EXPECT_TRUE(readable) << "a row the test cannot read: " << line;
    if (readable) doc.emplace_back(std::stoi(cells[0]), cells[1].substr(1, cells[1].size() - 2));
  }
  for (const Layers::Named& n : Layers::kNamed) code.emplace_back(n.layer, std::string(n.name));
  // Vectors compare in order, so the rows must follow the order of kNamed.
  EXPECT_EQ(doc, code);
}

}  // namespace
}  // namespace hb
