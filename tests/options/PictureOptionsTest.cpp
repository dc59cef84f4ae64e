// The strict reading of whole numbers that every option of a number uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PictureOptions.h"

namespace quelmora {
namespace {

// --- Strict integers -------------------------------------------------------

struct IntCase {
  const char* text;
  bool ok;
  std::int64_t value;
  bool negativeZero;
};

TEST(ParseStrictInt, AcceptsOnlyPlainDecimalDigits) {
  const IntCase cases[] = {
      {"0", true, 0, false},
      {"10", true, 10, false},
      {"007", true, 7, false},
      {"2147483647", true, 2147483647, false},
      {"-5", true, -5, false},
      {"-0", true, 0, true},
      {"-000", true, 0, true},
      {"2147483648", false, 0, false},
      {"4294967296", false, 0, false},
      {"99999999999999999999", false, 0, false},
      {"", false, 0, false},
      {"-", false, 0, false},
      {"+5", false, 0, false},
      {" 5", false, 0, false},
      {"5 ", false, 0, false},
      {"5x", false, 0, false},
      {"--5", false, 0, false},
      {"0x10", false, 0, false},
      {"1e3", false, 0, false},
      {"1.0", false, 0, false},
      {"\xD9\xA3", false, 0, false},  // ARABIC-INDIC DIGIT THREE
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    std::int64_t value = 12345;
    bool negativeZero = !c.negativeZero;
    const bool ok = ParseStrictInt(c.text, value, negativeZero);
    ASSERT_EQ(ok, c.ok);
    if (ok) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(negativeZero, c.negativeZero);
    }
  }
}

}  // namespace
}  // namespace quelmora
