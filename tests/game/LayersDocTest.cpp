#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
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

using Pair = std::pair<int, int>;
Pair Sorted(int a, int b) {
  return {std::min(a, b), std::max(a, b)};
}

TEST(LayersDocTest, ThePairsThatNeverCollideAreTheCodes) {
  std::string text = Sections()["Pairs that never collide"];
  std::multiset<Pair> doc, code;
  std::regex pair(R"((\d+)-(\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator();
       ++it)
    doc.insert(Sorted(std::stoi((*it)[1]), std::stoi((*it)[2])));
  for (auto [a, b] : Layers::kIgnoredPairs) code.insert(Sorted(a, b));
  EXPECT_EQ(doc, code);
}

TEST(LayersDocTest, TheLayerTableIsTheCodesNamedLayers) {
  std::istringstream text(Sections()["What our templates use"]);
  std::regex row(R"(^\| *(\d+) *\| *`(\w+)` *\|)");
  std::vector<std::pair<int, std::string>> doc, code;
  std::smatch m;
  for (std::string line; std::getline(text, line);) {
    if (std::regex_search(line, m, row))
      doc.emplace_back(std::stoi(m[1]), m[2]);
    else
      EXPECT_FALSE(line.starts_with("| ") && std::isdigit(static_cast<unsigned char>(line[2])))
          << "a row the test cannot read: " << line;
  }
  for (const Layers::Named& n : Layers::kNamed) code.emplace_back(n.layer, std::string(n.name));
  EXPECT_EQ(doc, code);
}

}  // namespace
}  // namespace hb
