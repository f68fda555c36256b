/*
 * Converts hex colour text to channels in 0..1. All characters are checked before any pair is
 * decoded, so the -1 from the digit lookup never reaches the arithmetic.
 */
#include "Color.h"

#include "RecipeError.h"

namespace hb::tools {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::parseHex(const std::string& text) {
  auto bad = [&]() {
    return RecipeError("bad colour \"" + text + "\" (want #rrggbb or #rrggbbaa)");
  };
  if (text.empty() || text[0] != '#') throw bad();
  std::string h = text.substr(1);
  for (char c : h) {
    if (hexDigit(c) < 0) throw bad();
  }
  // Doubles each digit of the short form: "#f80" becomes ff8800, or 1, 0.533, 0 with alpha 1.
  if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
  if (h.size() != 6 && h.size() != 8) throw bad();
  auto byte = [&](size_t i) { return (hexDigit(h[i]) * 16 + hexDigit(h[i + 1])) / 255.0; };
  return {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0};
}

}  // namespace hb::tools
