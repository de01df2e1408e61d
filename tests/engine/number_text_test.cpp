#include "engine/core/number_text.hpp"
#include "engine/core/number_fit.hpp"

#include <gtest/gtest.h>

namespace koba::engine {
namespace {

using screens::NumberField;

TEST(ShowNumber, RoundsTheDecimalDigitsHalfAwayFromZero) {
  struct Case {
    const char* text;
    NumberField picture;
    const char* shown;
  };
  const Case cases[] = {
      {"12.5", {10, 4}, "   12.5000"},
      {"3.333333333333333", {10, 4}, "    3.3333"},
      {".125", {5, 2}, " 0.13"},  // 0.125 is exact in binary; printf would give 0.12
      {"-.125", {5, 2}, "-0.13"},
      {"2.5", {2, 0}, " 3"},
      {"-.001", {5, 2}, " 0.00"},  // no minus sign on a shown zero
      {"9.999", {5, 2}, "10.00"},
      {"99.999", {5, 2}, "*****"},  // rounds up past the width
      {".25", {3, 2}, ".25"},       // the zero before the point gives way
      {"1D+20", {13, 3}, "*************"},
      {"1.5D+3", {8, 1}, "  1500.0"},
      {"1.5D-20", {6, 2}, "  0.00"},
      {"007.50", {6, 1}, "   7.5"},
      {"0", {4, 1}, " 0.0"},
      {"-3.5", {4, 1}, "-3.5"},
      {"-13.5", {4, 1}, "****"},
      {"123456789012345678", {6, 0}, "******"},
      {"1E9223372036854775807", {6, 2}, "******"},  // exponents beyond any field
      {"1E-9223372036854775808", {6, 2}, "  0.00"},
      {"5E99999999999999999999", {6, 2}, "******"},
      {".000001E+6", {6, 2}, "  1.00"},
      // 15 significant digits first, as the reports round: a tie short of a
      // unit in the 16th digit is a tie.
      {".2844999999999999", {6, 3}, " 0.285"},
      {"1.004999999999995", {5, 2}, " 1.01"},
      {"1.004999999999994", {5, 2}, " 1.00"},
      {"-9.999999999999999", {6, 2}, "-10.00"},
      {"99999999999999.95", {18, 1}, " 100000000000000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(showNumber(c.text, c.picture), c.shown);
  }
}

TEST(NumberText, CompleteNumbersAndTheirPrefixes) {
  for (const char* text : {"12.5", "-.25", "5.", "+3", "1E5", "1.5D+20", "2e-3"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(isNumberText(text));
    EXPECT_TRUE(isNumberPrefix(text));
  }
  for (const char* text : {"", "-", ".", "1E", "1E+", "-."}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isNumberText(text));
    EXPECT_TRUE(isNumberPrefix(text));
  }
  for (const char* text : {" 3:", "1E5E", "--1", "1.2.3", "E5", "inf", "1 2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isNumberText(text));
    EXPECT_FALSE(isNumberPrefix(text));
  }
}

// A figure too wide for its picture gives up decimals, then takes the exponent
// form; asterisks only where not even one digit and its exponent fit.
TEST(FitNumber, AFigureTooWideGivesUpDecimalsThenTakesTheExponentForm) {
  EXPECT_EQ(fitNumber("12.5", {7, 3}), " 12.500");   // fits: the picture's own form
  EXPECT_EQ(fitNumber("99999", {7, 3}), "99999.0");  // the longest loan's years
  EXPECT_EQ(fitNumber("-100", {7, 3}), "-100.00");
  EXPECT_EQ(fitNumber("99.999", {5, 2}), "100.0");  // rounds up past the width first
  EXPECT_EQ(fitNumber("1D+20", {13, 3}), "        1E+20");
  EXPECT_EQ(fitNumber("-1.25D+20", {10, 2}), " -1.25E+20");
  EXPECT_EQ(fitNumber("123456789012345678", {6, 0}), " 1E+17");  // 1.2E+17 is a digit too wide
  EXPECT_EQ(fitNumber("1.7976931348623157D+308", {7, 3}),
            " 2E+308");                                               // rounding carries into the first digit
  EXPECT_EQ(fitNumber("9.96E+20", {7, 2}), "  1E+21");                // 9.96 rounded to two digits carries
  EXPECT_EQ(fitNumber("1.2499999999999999D+20", {7, 2}), "1.3E+20");  // 15 digits first: 1.25, then 1.3
  EXPECT_EQ(fitNumber("12345", {3, 0}), "***");
  EXPECT_EQ(fitNumber("-.001", {5, 2}), " 0.00");  // small figures round to zero as before
}

}  // namespace
}  // namespace koba::engine
