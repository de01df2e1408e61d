#include "kernel/numeric/rounding.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace koba {
namespace {

struct RoundingCase {
  double (*round)(double);
  const char* name;
  double input;
  double expected;  // the double nearest the decimal figure
};

// Half-way figures go away from zero, judged on the value's decimal text, not
// on its binary value: 1.005 is 1.00499999999999989... in binary.
constexpr std::array kRoundingCases{
    RoundingCase{round3, "round3", 0.0625, 0.063},
    RoundingCase{round3, "round3", -0.0625, -0.063},
    RoundingCase{round2, "round2", -1.125, -1.13},
    RoundingCase{round2, "round2", -1.126, -1.13},
    RoundingCase{round2, "round2", 1.125, 1.13},
    RoundingCase{round2, "round2", 1.124, 1.12},
    RoundingCase{round2, "round2", 1.005, 1.01},
    RoundingCase{round2, "round2", 1024.09 / 2, 512.05},  // 512.045 in binary lies below the tie
    RoundingCase{round2, "round2", 2.675, 2.68},
    RoundingCase{round3, "round3", 0.2844999999999999, 0.285},  // a tie short of a unit in its 16th digit
    RoundingCase{round3, "round3", 0.28449999999999, 0.284},    // not a tie in 15 digits
    RoundingCase{round3, "round3", 100.0 * 0.095395, 9.54},     // 9.539499999999999 in binary
    RoundingCase{round4, "round4", 0.00005, 0.0001},
    RoundingCase{round4, "round4", -0.00005, -0.0001},
    RoundingCase{round4, "round4", 2.71828, 2.7183},
    RoundingCase{round2, "round2", 0.1 + 0.2, 0.3},
    RoundingCase{round2, "round2", 123456789012.345, 123456789012.35},  // a cent tie at 15 digits
    RoundingCase{round2, "round2", 1e20 / 3, 33333333333333300000.0},   // past 15 digits only zeros
    RoundingCase{round3, "round3", 1e300, 1e300},
    RoundingCase{round2, "round2", 0.004999, 0.0},
};

TEST(Rounding, RoundsTheDecimalTextHalfAwayFromZero) {
  for (const RoundingCase& c : kRoundingCases) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.input << ")");
    EXPECT_EQ(c.round(c.input), c.expected);
  }
}

TEST(Rounding, AFigureOfZeroHasNoSign) {
  for (double value : {-0.001, -0.0049999, -1e-300, -0.0}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(round2(value), 0.0);
    EXPECT_FALSE(std::signbit(round2(value)));
  }
}

TEST(Rounding, FiguresAlreadyRoundedComeBackUnchanged) {
  for (double value : {1.2345, -1.2345, 0.0001, -0.0001, 12.5, 1000.0, 0.0, -3.0001, 98765432.1234}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(round4(value), value);
    EXPECT_EQ(round4(round4(value)), round4(value));
  }
}

TEST(Rounding, ValuesThatAreNotFiniteComeBackUnchanged) {
  EXPECT_EQ(round2(HUGE_VAL), HUGE_VAL);
  EXPECT_EQ(round2(-HUGE_VAL), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(round2(std::nan(""))));
  // Rounding up past the largest double.
  EXPECT_EQ(round2(1.7976931348623157e308), HUGE_VAL);
}

}  // namespace
}  // namespace koba
