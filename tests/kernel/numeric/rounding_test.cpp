#include "kernel/numeric/rounding.hpp"

#include <gtest/gtest.h>

#include <array>

namespace koba {
namespace {

struct RoundingCase {
  double (*round)(double);
  const char* name;
  double input;
  double expected;
};

// Half-way values go to the higher step, for negative values too.
constexpr std::array kHalfWayCases{
    RoundingCase{round3, "round3", 0.0625, 0.063},
    RoundingCase{round3, "round3", -0.0625, -0.062},
    RoundingCase{round2, "round2", -1.125, -1.12},
    RoundingCase{round2, "round2", -1.126, -1.13},
    RoundingCase{round2, "round2", 1.125, 1.13},
    RoundingCase{round2, "round2", 1.124, 1.12},
    RoundingCase{round4, "round4", 0.00005, 0.0001},
    RoundingCase{round4, "round4", -0.00005, 0.0},
    RoundingCase{round4, "round4", 2.71828, 2.7183},
};

TEST(Rounding, HalfWayGoesToTheHigherStep) {
  for (const RoundingCase& c : kHalfWayCases) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.input << ")");
    EXPECT_DOUBLE_EQ(c.round(c.input), c.expected);
  }
}

TEST(Rounding, Round4KeepsValuesThatHaveFourDecimalsOrFewer) {
  for (double value : {1.2345, -1.2345, 0.0001, -0.0001, 12.5, 1000.0, 0.0, -3.0001}) {
    SCOPED_TRACE(value);
    EXPECT_DOUBLE_EQ(round4(value), value);
    EXPECT_EQ(round4(round4(value)), round4(value));
  }
}

}  // namespace
}  // namespace koba
