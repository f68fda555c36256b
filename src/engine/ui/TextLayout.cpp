#include "engine/ui/TextLayout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/FontLibrary.hpp"

namespace hb {
namespace {

float Width(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0.0f;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

/// A line of text split at its tabs into runs; each tab jumps to the next stop.
TextLayout::Line Build(TTF_Font* font, const std::string& text) {
  TextLayout::Line line;
  float stop = std::max(1.0f, Width(font, "    "));
  float x = 0;
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t tab = text.find('\t', begin);
    std::string piece =
        text.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
    float w = Width(font, piece);
    if (!piece.empty()) line.runs.push_back({piece, x, w});
    x += w;
    if (tab == std::string::npos) break;
    x = (std::floor(x / stop) + 1.0f) * stop;
    begin = tab + 1;
  }
  // The width ends where the last letter does: trailing space or tabs do not count.
  line.width = 0;
  for (const TextLayout::Run& r : line.runs) {
    size_t end = r.text.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    line.width = std::max(line.width, r.x + Width(font, r.text.substr(0, end + 1)));
  }
  return line;
}

std::string TrimEnd(const std::string& s) {
  size_t end = s.find_last_not_of(" \t");
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

/// The length in bytes of the UTF-8 character that starts at s[i].
size_t CharLen(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

/// True when a no-break space (U+00A0, or the narrow U+202F) starts or ends at byte i: French
/// glues its ? ! : ; and » to the word with one, so a line never breaks there.
bool NoBreakAt(const std::string& s, size_t i) {
  auto at = [&](size_t p, std::string_view mark) { return s.compare(p, mark.size(), mark) == 0; };
  for (std::string_view mark : {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")})
    if (at(i, mark) || (i >= mark.size() && at(i - mark.size(), mark))) return true;
  return false;
}

/// Splits one paragraph (no newlines) into lines no wider than maxWidth where possible.
void Wrap(TTF_Font* font, const std::string& para, float maxWidth, TextLayout::Result& out) {
  std::string cur;
  auto flush = [&] {
    out.lines.push_back(Build(font, TrimEnd(cur)));
    cur.clear();
  };
  size_t i = 0;
  while (i < para.size()) {
    // The next word and the blanks after it.
    size_t wordEnd = i;
    while (wordEnd < para.size() && !IsSpace(para[wordEnd])) ++wordEnd;
    size_t blankEnd = wordEnd;
    while (blankEnd < para.size() && IsSpace(para[blankEnd])) ++blankEnd;
    std::string word = para.substr(i, wordEnd - i);
    std::string blanks = para.substr(wordEnd, blankEnd - wordEnd);
    i = blankEnd;
    if (!cur.empty() && Build(font, cur + word).width > maxWidth) flush();
    if (cur.empty() && Build(font, word).width > maxWidth) {
      // Longer than a whole line: break between letters, at least one a line.
      out.brokeWord = true;
      size_t at = 0;
      while (at < word.size()) {
        size_t take = CharLen(word, at);
        std::vector<size_t> fits{take};
        while (at + take < word.size()) {
          size_t next = take + CharLen(word, at + take);
          if (Build(font, word.substr(at, next)).width > maxWidth) break;
          take = next;
          fits.push_back(take);
        }
        // The longest piece that fits and does not cut beside a no-break space, if any does.
        if (at + take < word.size())
          for (auto it = fits.rbegin(); it != fits.rend(); ++it)
            if (!NoBreakAt(word, at + *it)) {
              take = *it;
              break;
            }
        std::string piece = word.substr(at, take);
        at += take;
        if (at < word.size()) {
          cur = piece;
          flush();
        } else {
          cur = piece;
        }
      }
    } else {
      cur += word;
    }
    cur += blanks;
  }
  flush();
}

}  // namespace

float TextLayout::Result::HeightOf(size_t n) const {
  if (n == 0) return 0.0f;
  return lineHeight * static_cast<float>(n - 1) + fontHeight;
}

float TextLayout::Measure(const std::string& fontFile, int pixelSize, const std::string& text) {
  TTF_Font* font = FontLibrary::Get(fontFile, pixelSize);
  return font ? Width(font, text) : 0.0f;
}

TextLayout::Result TextLayout::Lay(const Request& request) {
  Result out;
  TTF_Font* font = FontLibrary::Get(request.fontFile, request.pixelSize);
  if (!font) return out;
  out.ok = true;
  out.fontHeight = static_cast<float>(TTF_FontHeight(font));
  float spacing = std::isfinite(request.lineSpacing) ? request.lineSpacing : 1.0f;
  out.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * spacing;
  size_t begin = 0;
  const std::string& text = request.text;
  while (begin <= text.size()) {
    size_t nl = text.find('\n', begin);
    std::string para = text.substr(begin, nl == std::string::npos ? std::string::npos : nl - begin);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (request.wrap && request.maxWidth > 0)
      Wrap(font, para, request.maxWidth, out);
    else
      out.lines.push_back(Build(font, para));
    if (nl == std::string::npos) break;
    begin = nl + 1;
  }
  for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
  return out;
}

}  // namespace hb
