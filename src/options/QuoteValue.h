// Values that someone typed, shown back in a one-line message: a terminal
// or a page must see plain, visible characters, never the bytes themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelmora {

// How many characters of a value a message shows before it cuts it.
constexpr std::size_t kQuotedValueChars = 40;

// The value made visible and short, without quotes around it:
// - control characters are written C-style: \a \b \t \n \v \f \r, \e for
//   ESC, \x00 to \x1f and \x7f for the others (a NUL included);
// - a backslash is doubled, so that "\n" typed as two characters stays
//   distinguishable from a newline;
// - UTF-8 letters pass unchanged, but the C1 controls (U+0080 to U+009F),
//   the line and paragraph separators and the characters that change the
//   direction of text (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066
//   to U+2069) are written \u0085, \u202e and so on, and a byte that is not
//   part of valid UTF-8 as \xff;
// - after maxChars characters of the value the rest is cut and "…"
//   (U+2026) ends the text; `shortened` says whether that happened.
// Takes the value with its length, so that a NUL inside it is shown, not
// an end.
std::string EscapeValue(std::string_view value, std::size_t maxChars, bool& shortened);

// The value for an English one-line message: EscapeValue between single
// quotes, and for a value that was cut its length after it:
// 'AAAA…' (100000 bytes).
std::string QuoteValue(std::string_view value);

// A file name for a message: escaped like a value and between single
// quotes, but never cut, since the name is what the reader must find.
std::string QuoteFileName(std::string_view name);

}  // namespace quelmora
