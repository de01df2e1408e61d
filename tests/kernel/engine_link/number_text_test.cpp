/*
 * Checks how numbers are written into commands and read back from replies. Indexes and values are
 * compared with exact texts, covering the sign place, the 16-digit limit and the change to the
 * exponent form. Values are then sent through valueText and parseNumberReply in turn, first a few
 * chosen ones and then thousands of random ones, and must come back nearly unchanged. A table of
 * reply lines settles last what the parser accepts, what it reads as zero and what it refuses.
 */
#include "kernel/engine_link/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace koba {
namespace {

TEST(IndexText, SignPositionThenDigits) {
  EXPECT_EQ(indexText(1), " 1");
  EXPECT_EQ(indexText(12), " 12");
  EXPECT_EQ(indexText(0), " 0");
  EXPECT_EQ(indexText(-3), "-3");
  // The smallest long long has no positive counterpart, so dropping its sign by negating it would
  // overflow.
  EXPECT_EQ(indexText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// No zero is written before the point, and negative zero loses its sign.
TEST(ValueText, PlainDecimalWithSignPositionAndTrailingBlank) {
  EXPECT_EQ(valueText(12.5), " 12.5 ");
  EXPECT_EQ(valueText(3), " 3 ");
  EXPECT_EQ(valueText(0.25), " .25 ");
  EXPECT_EQ(valueText(-0.25), "-.25 ");
  EXPECT_EQ(valueText(0), " 0 ");
  EXPECT_EQ(valueText(-0.0), " 0 ");
  EXPECT_EQ(valueText(-3.5), "-3.5 ");
  EXPECT_EQ(valueText(0.0625), " .0625 ");
  EXPECT_EQ(valueText(100), " 100 ");
  EXPECT_EQ(valueText(-1234567.891), "-1234567.891 ");
}

TEST(ValueText, RoundsToSixteenSignificantDigits) {
  // The sum is really 0.30000000000000004. At 16 digits only zeros follow the 3, and trailing
  // zeros are dropped.
  EXPECT_EQ(valueText(0.1 + 0.2), " .3 ");
  EXPECT_EQ(valueText(2.0 / 3.0), " .6666666666666666 ");
  EXPECT_EQ(valueText(-1.0 / 3.0), "-.3333333333333333 ");
  EXPECT_EQ(valueText(123456.78901234567), " 123456.7890123457 ");
  EXPECT_EQ(valueText(1e15), " 1000000000000000 ");
  EXPECT_EQ(valueText(9999999999999998.0), " 9999999999999998 ");
}

// The shortest figure that reads back as the same double is preferred as long as it needs no more
// than 16 digits; beyond that the value is rounded to 16.
TEST(ValueText, AFigureThatReadsBackInFewerDigitsIsWrittenSo) {
  // floor(8421.5) / 1000 lies just below 8.421; its 16 digits would read 8.420999999999999.
  EXPECT_EQ(valueText(std::floor(8.421 * 1000 + 0.5) / 1000), " 8.421 ");
  EXPECT_EQ(valueText(std::floor(8.771 * 1000 + 0.5) / 1000), " 8.771 ");
  EXPECT_EQ(valueText(10.0 / 0.9), " 11.11111111111111 ");  // 17 digits needed: 16 rounded
}

// Zeros count as places too, before the point as well as after it: 1e16 has 17 digits in full and
// so changes form, though only one of them is significant. The exponent is marked by D and carries
// its sign.
TEST(ValueText, MoreThanSixteenDigitPlacesTakeTheExponentForm) {
  EXPECT_EQ(valueText(1e20), " 1D+20 ");
  EXPECT_EQ(valueText(1.5e-20), " 1.5D-20 ");
  EXPECT_EQ(valueText(-1.5e-20), "-1.5D-20 ");
  EXPECT_EQ(valueText(1e16), " 1D+16 ");               // 17 places
  EXPECT_EQ(valueText(1e-16), " .0000000000000001 ");  // 16 places: still plain
  EXPECT_EQ(valueText(1e-17), " 1D-17 ");              // 17 places
  EXPECT_EQ(valueText(0.000123), " .000123 ");
  EXPECT_EQ(valueText(1.2345e-13), " 1.2345D-13 ");  // ".00000000000012345" needs 17
  // Eighteen places call for the exponent form, and the figure itself is still rounded to 16
  // digits.
  EXPECT_EQ(valueText(123456789012345678.0), " 1.234567890123457D+17 ");
  EXPECT_EQ(valueText(1e300), " 1D+300 ");
  EXPECT_EQ(valueText(-2.5e-300), "-2.5D-300 ");
}

// These names don't read back: the reply table below refuses inf and nan.
TEST(ValueText, ANumberThatIsNotFiniteIsNamed) {
  EXPECT_EQ(valueText(std::numeric_limits<double>::infinity()), " INF ");
  EXPECT_EQ(valueText(-std::numeric_limits<double>::infinity()), "-INF ");
  EXPECT_EQ(valueText(std::numeric_limits<double>::quiet_NaN()), " NAN ");
}

// Rounding to 16 digits can move a value by up to about 5 parts in 10^16, so the tolerance is
// relative and a little wider than that.
TEST(ValueText, ReadsBackAsTheSameNumberToSixteenDigits) {
  for (double value : {12.5, -0.0625, 1e20, -1.5e-20, 2.0 / 3.0, 123456789.125, 1e-300}) {
    SCOPED_TRACE(value);
    const std::optional<double> back = parseNumberReply(valueText(value));
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(*back, value, std::abs(value) * 1e-15);
  }
}

TEST(ValueText, EveryFiniteDoubleReadsBack) {
  // The largest doubles round up past the largest double at 16 digits; a
  // field passed over must still answer with a number.
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Ordinary rounding would end in 316, above the largest double, and the text would then be
  // refused as too large; the last digit is therefore kept at 5.
  EXPECT_EQ(valueText(kLargest), " 1.797693134862315D+308 ");
  EXPECT_EQ(valueText(-kLargest), "-1.797693134862315D+308 ");
  std::vector<double> values{std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()};
  // Two values are already in the list, so this adds the ten largest doubles, stepping down one
  // neighbour at a time.
  for (double top = kLargest; values.size() < 12; top = std::nextafter(top, 0.0)) values.push_back(top);
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 bits(20261223);
  while (values.size() < 20000) {
    // Taking random bits as a double spreads the values over all exponents, very small and very
    // large ones alike, which an even spread over a range would hardly reach.
    const double value = std::bit_cast<double>(bits());
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double value : values) {
    for (double signedValue : {value, -value}) {
      SCOPED_TRACE(valueText(signedValue));
      const std::optional<double> back = parseNumberReply(valueText(signedValue));
      ASSERT_TRUE(back.has_value());
      // For the smallest doubles the tolerance itself underflows to zero, so those must come back
      // exactly.
      EXPECT_NEAR(*back, signedValue, std::abs(signedValue) * 1e-15);
    }
  }
}

struct ReplyCase {
  const char* line;
  // No value means that the line must be refused, which is different from an expected 0.
  std::optional<double> value;
};

// Empty and blank lines read as zero, and blanks are allowed around a number but not inside it.
// The two ends of the range differ: 1E-400 quietly becomes zero, while 1E400 is refused.
const std::array kReplies{
    ReplyCase{" 12 ", 12.0},
    ReplyCase{"", 0.0},
    ReplyCase{"   ", 0.0},
    ReplyCase{"\t7\t", 7.0},
    ReplyCase{"1.5E3", 1500.0},
    ReplyCase{"1.5D3", 1500.0},
    ReplyCase{"1.5d-3", 0.0015},
    ReplyCase{"2e+2", 200.0},
    ReplyCase{"-.5", -0.5},
    ReplyCase{"+2", 2.0},
    ReplyCase{"5.", 5.0},
    ReplyCase{"007", 7.0},
    ReplyCase{"-0", 0.0},
    ReplyCase{"1E-400", 0.0},  // too small for a double: zero
    ReplyCase{"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
              "0001",
              0.0},
    ReplyCase{"abc", std::nullopt},
    ReplyCase{"1x", std::nullopt},
    ReplyCase{"1..2", std::nullopt},
    ReplyCase{"1.2.3", std::nullopt},
    ReplyCase{".", std::nullopt},
    ReplyCase{"-", std::nullopt},
    ReplyCase{"+-1", std::nullopt},
    ReplyCase{"1E", std::nullopt},
    ReplyCase{"1E+", std::nullopt},
    ReplyCase{"E5", std::nullopt},
    ReplyCase{"1 2", std::nullopt},
    ReplyCase{"- 5", std::nullopt},
    ReplyCase{"0x10", std::nullopt},
    ReplyCase{"inf", std::nullopt},
    ReplyCase{"nan", std::nullopt},
    ReplyCase{"1E400", std::nullopt},  // too large for a double
    ReplyCase{"-1E99999999999999999999", std::nullopt},
};

TEST(ParseNumberReply, AcceptsOnlyADecimalNumberOrAnEmptyLine) {
  for (const ReplyCase& c : kReplies) {
    SCOPED_TRACE(testing::Message() << "\"" << c.line << "\"");
    const std::optional<double> parsed = parseNumberReply(c.line);
    // An ASSERT, so that a wrongly refused line ends the test here, before *parsed is read without
    // a value.
    ASSERT_EQ(parsed.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_DOUBLE_EQ(*parsed, *c.value);
    }
  }
}

}  // namespace
}  // namespace koba
