#include "QuoteValue.h"

#include <cstdint>
#include <cstdio>

namespace quelmora {

namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%s%0*x", prefix, digits, value);
  out += buffer;
}

// The length of the UTF-8 sequence at value[i] and its code point, or 0
// when the bytes there are not a valid, shortest-form sequence.
std::size_t DecodeUtf8(std::string_view value, std::size_t i, std::uint32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(value[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t cp = 0;
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1Fu;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0Fu;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07u;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > value.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return length;
}

// Characters that a terminal or a page would act on rather than show.
bool ShownEscaped(std::uint32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

void AppendControl(std::string& out, unsigned char c) {
  switch (c) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case 0x1B: out += "\\e"; return;
    default: AppendHex(out, "\\x", c, 2);
  }
}

}  // namespace

std::string EscapeValue(std::string_view value, std::size_t maxChars, bool& shortened) {
  std::string out;
  shortened = false;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < value.size()) {
    if (chars == maxChars) {
      shortened = true;
      out += "\xE2\x80\xA6";  // …
      break;
    }
    ++chars;
    const auto c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c == 0x7F) {
      AppendControl(out, c);
      ++i;
    } else if (c == '\\') {
      out += "\\\\";
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else {
      std::uint32_t cp = 0;
      const std::size_t length = DecodeUtf8(value, i, cp);
      if (length == 0) {
        AppendHex(out, "\\x", c, 2);
        ++i;
      } else {
        if (ShownEscaped(cp))
          AppendHex(out, "\\u", cp, 4);
        else
          out.append(value.substr(i, length));
        i += length;
      }
    }
  }
  return out;
}

std::string QuoteValue(std::string_view value) {
  bool shortened = false;
  std::string quoted = "'" + EscapeValue(value, kQuotedValueChars, shortened) + "'";
  if (shortened) quoted += " (" + std::to_string(value.size()) + " bytes)";
  return quoted;
}

std::string QuoteFileName(std::string_view name) {
  bool shortened = false;
  return "'" + EscapeValue(name, name.size(), shortened) + "'";
}

}  // namespace quelmora
