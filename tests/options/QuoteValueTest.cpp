// Values and file names as messages show them.
#include <gtest/gtest.h>

#include <string>

#include "QuoteValue.h"

namespace quelmora {
namespace {

// --- Values shown in messages ---------------------------------------------

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(QuoteValue, ShowsControlAndDirectionCharactersEscapedAndCutsLongValues) {
  struct Case {
    const char* label;
    std::string value;
    std::string quoted;
  };
  const std::string a40 = std::string(40, 'a');
  const Case cases[] = {
      {"plain", "circle", "'circle'"},
      {"empty", "", "''"},
      {"terminal title and clear", "\x1b]0;pwned\a\x1b[2J", "'\\e]0;pwned\\a\\e[2J'"},
      {"line breaks and tabs", "a\nb\tc\rd\v\f\b", "'a\\nb\\tc\\rd\\v\\f\\b'"},
      {"other C0 controls and DEL", "\x01\x1f\x7f", "'\\x01\\x1f\\x7f'"},
      {"a NUL does not end the value", std::string("3\0abc", 5), "'3\\x00abc'"},
      {"backslash doubled", "a\\n", "'a\\\\n'"},
      {"Hungarian letters pass", "K\xC3\xB6r \xC5\x91", "'K\xC3\xB6r \xC5\x91'"},
      {"C1 control (8-bit CSI)", "\xC2\x9B" "2J", "'\\u009b2J'"},
      {"right-to-left override", "abc\xE2\x80\xAE" "def", "'abc\\u202edef'"},
      {"isolates and marks", "\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C", "'\\u2066x\\u2069\\u200f\\u061c'"},
      {"line separator", "\xE2\x80\xA8", "'\\u2028'"},
      {"bytes that are not UTF-8", "\xff\xC3", "'\\xff\\xc3'"},
      {"overlong slash", "\xC0\xAF", "'\\xc0\\xaf'"},
      {"surrogate half", "\xED\xA0\x80", "'\\xed\\xa0\\x80'"},
      {"40 characters, whole", a40, "'" + a40 + "'"},
      {"41 characters, cut", a40 + "b", "'" + a40 + "\xE2\x80\xA6' (41 bytes)"},
      {"100000 bytes", std::string(100000, 'x'), "'" + std::string(40, 'x') + "\xE2\x80\xA6' (100000 bytes)"},
      {"cut between letters, not inside one", Repeat("\xC5\x91", 41),
       "'" + Repeat("\xC5\x91", 40) + "\xE2\x80\xA6' (82 bytes)"},
      {"an escape counts as one character", std::string(50, '\n'),
       "'" + Repeat("\\n", 40) + "\xE2\x80\xA6' (50 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(QuoteValue(c.value), c.quoted);
  }
}

TEST(QuoteValue, FileNamesAreEscapedButNeverCut) {
  const std::string name = "/tmp/" + std::string(200, 'p') + "/a\nb.png";
  EXPECT_EQ(QuoteFileName(name), "'/tmp/" + std::string(200, 'p') + "/a\\nb.png'");
}

TEST(QuoteValue, TheEscapedTextAloneForOtherQuotes) {
  bool shortened = true;
  EXPECT_EQ(EscapeValue("a\nb", 10, shortened), "a\\nb");
  EXPECT_FALSE(shortened);
  EXPECT_EQ(EscapeValue("abcdef", 3, shortened), "abc\xE2\x80\xA6");
  EXPECT_TRUE(shortened);
}

}  // namespace
}  // namespace quelmora
