#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.hpp"
#include "story/StorySequences.hpp"
#include "story/texts/Texts.hpp"

// The house rules of the game's writing, held for every text of every language: every text is
// written and every letter is in the font; brackets, quotes and the Spanish ¿ ¡ are paired;
// French puts a no-break space before ? ! : ; and inside « », the other languages no space at
// all; and Italian, Spanish, French and German write sentences in sentence case, not in the
// English title case.
namespace hb {
namespace {

enum Language { kEnglish, kItalian, kSpanish, kFrench, kGerman };

// LanguageTexts holds nothing but texts (single ones, arrays of them, the achievements' pairs,
// the story's arrays), so a language reads as one row of texts in declaration order, and a text
// added to it is linted with no change here.
constexpr size_t kCount = sizeof(LanguageTexts) / sizeof(std::string_view);
using Row = std::array<std::string_view, kCount>;
static_assert(sizeof(LanguageTexts) % sizeof(std::string_view) == 0 &&
              sizeof(Row) == sizeof(LanguageTexts));

Row TextsOf(int language) {
  return std::bit_cast<Row>(Texts::For(language));
}

size_t IndexOf(const void* member, const LanguageTexts& texts) {
  return static_cast<size_t>(static_cast<const char*>(member) -
                             reinterpret_cast<const char*>(&texts)) /
         sizeof(std::string_view);
}

/// The place of a member in the row and how many texts it holds.
struct Span {
  size_t first, count;
};
template <class M>
Span SpanOf(M LanguageTexts::*member) {
  return {IndexOf(&(Texts::English().*member), Texts::English()),
          sizeof(M) / sizeof(std::string_view)};
}

// The game's design quotes these texts word for word in all five languages, and they stay as it
// has them, oddities included: "Velocita'", the Spanish "Enfrenta La Oleada Asesina!" with no ¡
// and in title case, the French "Combattez la horde meurtrière !" with a plain space and
// "UN CADEAU POUR VOUS! ..." with none, the two spaces of "ÉTAGE  1". The lint checks only that
// they are there and drawable. (The English texts it quotes, the idle and weapon remarks, the
// intro and the Director's first speech among them, break none of the rules English is held to.)
std::vector<Span> Quoted() {
  using L = LanguageTexts;
  return {SpanOf(&L::EndLevelCoin),
          SpanOf(&L::EndLevelEnemyConteggio),
          SpanOf(&L::EndLevelSkull),
          SpanOf(&L::MessaggioArma),
          SpanOf(&L::Velocita),
          SpanOf(&L::Danno),
          SpanOf(&L::Resistenza),
          SpanOf(&L::Usura),
          SpanOf(&L::Abbandona),
          SpanOf(&L::Equipaggia),
          SpanOf(&L::ProssimaOndata),
          SpanOf(&L::AiutoArena),
          SpanOf(&L::HelthOff),
          SpanOf(&L::DroneHaiGiaUnDrone),
          SpanOf(&L::DroneCarico),
          SpanOf(&L::NoDroni),
          SpanOf(&L::PotenziamentoGiaPresente),
          SpanOf(&L::ScudoMax),
          SpanOf(&L::ArmaRicarica),
          SpanOf(&L::MessaggioOrda),
          SpanOf(&L::MesgProxOnda),
          SpanOf(&L::SelezionaLivello),
          SpanOf(&L::MiraAssisitita),
          SpanOf(&L::SelezionaPlayer),
          SpanOf(&L::VelocitaSubtitle),
          SpanOf(&L::TitoloMappa)};
}

bool In(size_t index, const std::vector<Span>& spans) {
  for (const Span& s : spans)
    if (index >= s.first && index < s.first + s.count) return true;
  return false;
}

/// The achievements' report names are keys, not texts: every other entry from the first.
bool IsReportName(size_t index) {
  const Span a = SpanOf(&LanguageTexts::Achievements);
  return index >= a.first && index < a.first + a.count && (index - a.first) % 2 == 0;
}

/// The story lines a language leaves unsaid (French and German have none for the slime boss's
/// death): empty by design.
std::set<size_t> Unsaid(int language) {
  const LanguageTexts& texts = Texts::For(language);
  std::set<size_t> out;
  for (const StorySequence& s : StorySequences::All()) {
    const std::span<const std::string_view> lines = s.lines(texts.Story);
    for (size_t i = static_cast<size_t>(StorySequences::LineCount(s, language)); i < lines.size();
         ++i)
      out.insert(IndexOf(&lines[i], texts));
  }
  return out;
}

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7Fu >> n);
    for (size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string Utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

constexpr char32_t kNoBreak = 0xA0, kNarrowNoBreak = 0x202F;

bool IsNoBreak(char32_t c) {
  return c == kNoBreak || c == kNarrowNoBreak;
}
bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || IsNoBreak(c);
}
bool IsUpper(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x152;
}
bool IsLower(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0x153;
}
bool IsLetter(char32_t c) {
  return IsUpper(c) || IsLower(c);
}

/// Brackets, quotes and the Spanish ¿ ¡ close in the order they opened, within the text.
std::vector<std::string> PairFaults(int language, std::string_view text) {
  std::vector<std::pair<char32_t, char32_t>> pairs = {{'(', ')'}, {'[', ']'}};
  switch (language) {
    case kGerman:
      pairs.push_back({U'„', U'“'});
      break;
    case kFrench:
      pairs.push_back({U'«', U'»'});
      break;
    case kSpanish:
      pairs.insert(pairs.end(), {{U'¿', '?'}, {U'¡', '!'}, {U'«', U'»'}, {U'“', U'”'}});
      break;
    default:
      pairs.insert(pairs.end(), {{U'“', U'”'}, {U'«', U'»'}});
  }
  std::vector<std::string> faults;
  std::vector<char32_t> open;
  for (char32_t c : CodePoints(text)) {
    for (const auto& [opener, closer] : pairs) {
      if (c == opener) {
        open.push_back(closer);
        break;
      }
      if (c == closer) {
        if (open.empty() || open.back() != c)
          faults.push_back("\"" + Utf8(c) + "\" closes what was not opened");
        else
          open.pop_back();
        break;
      }
    }
  }
  for (char32_t c : open) faults.push_back("\"" + Utf8(c) + "\" missing");
  return faults;
}

/// French: a no-break space (U+00A0 or the narrow U+202F) before ? ! : ; and » and after «,
/// never a plain one and never none; a mark may follow another (?!, !!). Other languages: no
/// space before ? ! : ;. Nowhere two plain spaces in a row.
std::vector<std::string> SpacingFaults(int language, std::string_view text) {
  const std::vector<char32_t> cps = CodePoints(text);
  const std::u32string_view marks = U"?!:;";
  std::vector<std::string> faults;
  for (size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i], before = i > 0 ? cps[i - 1] : 0;
    if (c == ' ' && before == ' ') faults.push_back("two spaces in a row");
    if (language == kFrench) {
      const bool closes = marks.find(c) != std::u32string_view::npos || c == U'»';
      if (closes && !IsNoBreak(before) && !(i > 0 && marks.find(before) != marks.npos))
        faults.push_back("no no-break space before \"" + Utf8(c) + "\"");
      if (c == U'«' && !(i + 1 < cps.size() && IsNoBreak(cps[i + 1])))
        faults.push_back("no no-break space after \"«\"");
    } else if (marks.find(c) != marks.npos && IsSpace(before)) {
      faults.push_back("a space before \"" + Utf8(c) + "\"");
    }
  }
  return faults;
}

// Words allowed a capital in the middle of a sentence: the names of the game, its font and its
// licences, the keys, the man behind it all, and the room he worked in ("Sala A").
const std::set<std::string, std::less<>> kNames = {
    "Hullbreach", "DejaVu",   "Bitstream", "Vera", "Expat", "Esc",    "Échap",
    "Direttore",  "Director", "Directeur", "Sala", "Salle", "Chambre"};

// German capitalises its nouns, so there the rule is about the words that are never nouns:
// articles, pronouns (not the polite Sie, Ihnen, Ihr), prepositions, conjunctions, common verbs
// and adverbs. Capitalised in the middle of a sentence they are the English title case copied.
const std::set<std::string, std::less<>> kGermanSmallWords = {
    "der",   "die",    "das",    "den",   "dem",    "des",  "ein",   "eine",  "einen",   "einem",
    "einer", "eines",  "kein",   "keine", "ich",    "du",   "er",    "es",    "wir",     "mich",
    "mir",   "dich",   "dir",    "uns",   "euch",   "ihn",  "mein",  "meine", "dein",    "deine",
    "sein",  "seine",  "ab",     "an",    "auf",    "aus",  "bei",   "bis",   "durch",   "für",
    "gegen", "hinter", "im",     "in",    "mit",    "nach", "ohne",  "über",  "um",      "unter",
    "von",   "vor",    "zu",     "zum",   "zur",    "und",  "oder",  "aber",  "dass",    "wenn",
    "weil",  "als",    "ob",     "bin",   "bist",   "ist",  "sind",  "hast",  "habe",    "hat",
    "haben", "wird",   "werden", "kann",  "kannst", "muss", "musst", "soll",  "findest", "jetzt",
    "nie",   "noch",   "schon",  "nicht", "nur",    "auch", "sehr"};

std::string Lower(std::string_view word) {
  std::string out;
  for (char32_t c : CodePoints(word)) out += Utf8(c == 0x152 ? 0x153 : IsUpper(c) ? c + 0x20 : c);
  return out;
}

/// Italian, Spanish, French: no capitalised word in the middle of a sentence but a name (all
/// capitals, like ZERO or EMP, is not title case). German: none of its small words.
std::vector<std::string> CaseFaults(int language, std::string_view text) {
  std::vector<std::string> faults;
  bool sentenceStart = true;
  std::string word;
  bool upperFirst = false, anyLower = false;
  auto endWord = [&] {
    if (word.empty()) return;
    const bool titled = upperFirst && anyLower;
    if (titled && !sentenceStart) {
      const bool fault =
          language == kGerman ? kGermanSmallWords.contains(Lower(word)) : !kNames.contains(word);
      if (fault) faults.push_back("\"" + word + "\" capitalised in the middle of a sentence");
    }
    sentenceStart = false;
    word.clear();
  };
  for (char32_t c : CodePoints(text)) {
    if (IsLetter(c)) {
      if (word.empty())
        upperFirst = IsUpper(c), anyLower = false;
      else
        anyLower = anyLower || IsLower(c);
      word += Utf8(c);
      continue;
    }
    endWord();
    // A sentence starts after its end, a colon, a new line or an opening quote.
    if (std::u32string_view(U".!?:\n«„“").find(c) != std::u32string_view::npos)
      sentenceStart = true;
  }
  endWord();
  return faults;
}

std::string Describe(int language, size_t index, std::string_view text) {
  return "text " + std::to_string(index) + " of language " + std::to_string(language) + " \"" +
         std::string(text) + "\" (in English \"" + std::string(TextsOf(kEnglish)[index]) + "\")";
}

// The rules themselves, on texts that break them and texts that keep them.
TEST(TextLintRules, CatchWhatTheyAreFor) {
  struct Case {
    int language;
    std::string_view text;
    bool pairs, spacing, casing;  // which rules it keeps
  } cases[] = {
      {kFrench, "Êtes-vous sûr\u202F?", true, true, true},
      {kFrench, "Quoi\u00A0?! C'est «\u00A0lui\u00A0»", true, true, true},
      {kFrench, "Êtes-vous sûr ?", true, false, true},
      {kFrench, "Êtes-vous sûr?", true, false, true},
      {kFrench, "«\u00A0Il dit\u00A0: non", false, true, true},
      {kSpanish, "¡¿Qué?! Vuelve, ¿vale?", true, true, true},
      {kSpanish, "Enfrenta la oleada!", false, true, true},
      {kSpanish, "¿Qué ha pasado aquí", false, true, true},
      {kItalian, "Sei sicuro ?", true, false, true},
      {kItalian, "Hai Sbloccato Un'Arma Speciale", true, true, false},
      {kItalian, "Collezionista d'Armi IV", true, true, false},
      {kItalian, "Questa è la Sala A. Il cuore del progetto del Direttore, sul pianeta ZERO", true,
       true, true},
      {kItalian, "(licenza MIT", false, true, true},
      {kGerman, "Du Hast Eine Spezialwaffe Freigeschaltet", true, true, false},
      {kGerman, "Machen Sie sich bereit für die nächste Welle: Das wird hart", true, true, true},
      {kGerman, "„Lauf“, sagte er", true, true, true},
      {kGerman, "„Lauf, sagte er", false, true, true},
      {kEnglish, "Two  spaces", true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PairFaults(c.language, c.text).empty(), c.pairs) << c.text;
    EXPECT_EQ(SpacingFaults(c.language, c.text).empty(), c.spacing) << c.text;
    EXPECT_EQ(CaseFaults(c.language, c.text).empty(), c.casing) << c.text;
  }
}

class TextLint : public testing::TestWithParam<int> {};

TEST_P(TextLint, EveryTextIsWrittenAndEveryLetterDraws) {
  TTF_Font* regular = FontLibrary::Get(FontLibrary::kRegular, 34);
  TTF_Font* bold = FontLibrary::Get(FontLibrary::kBold, 34);
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(bold, nullptr);
  const int language = GetParam();
  const Row texts = TextsOf(language);
  const std::set<size_t> unsaid = Unsaid(language);
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_LT(texts[i].size(), 4096u) << "text " << i << ": LanguageTexts holds something else";
    if (unsaid.contains(i)) continue;
    EXPECT_FALSE(texts[i].empty()) << Describe(language, i, texts[i]) << " is missing";
    for (char32_t cp : CodePoints(texts[i]))
      for (TTF_Font* font : {regular, bold})
        EXPECT_TRUE(cp == '\t' || cp == '\n' || TTF_GlyphIsProvided32(font, cp))
            << "U+" << std::hex << static_cast<uint32_t>(cp) << " in "
            << Describe(language, i, texts[i]);
  }
}

TEST_P(TextLint, MarksArePairedAndSpacedAndSentencesAreNotTitleCased) {
  const int language = GetParam();
  const Row texts = TextsOf(language);
  const std::vector<Span> quoted = Quoted();
  for (size_t i = 0; i < texts.size(); ++i) {
    if (In(i, quoted) || IsReportName(i)) continue;
    std::vector<std::string> faults = PairFaults(language, texts[i]);
    for (std::string& f : SpacingFaults(language, texts[i])) faults.push_back(f);
    if (language != kEnglish)
      for (std::string& f : CaseFaults(language, texts[i])) faults.push_back(f);
    for (const std::string& f : faults)
      ADD_FAILURE() << Describe(language, i, texts[i]) << ": " << f;
  }
}

std::string LanguageName(const testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"English", "Italian", "Spanish", "French", "German"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLint,
                         testing::Values(kEnglish, kItalian, kSpanish, kFrench, kGerman),
                         LanguageName);

}  // namespace
}  // namespace hb
