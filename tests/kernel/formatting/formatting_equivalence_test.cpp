// The allocation-free digits, screen texts and mask fields against the
// printf-and-strings reference, over edge values and a few hundred thousand
// doubles of every kind: random bit patterns, decimal figures, money, ties
// and near-ties of every rounding point, both ends of the double range.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "kernel/engine_link/number_text.hpp"
#include "kernel/numeric/decimal_digits.hpp"
#include "kernel/report/using_mask.hpp"
#include "tests/kernel/formatting/printf_reference.hpp"

namespace koba {
namespace {

// Zeros and non-finite values have their own branches in the text functions, and magnitudes()
// drops them, so the tests run them separately. Texts are compared, not numbers, so NaN can be
// checked for equality.
constexpr double kSpecial[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};

double fromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Positive finite magnitudes of the kinds that make formatting go wrong.
std::vector<double> magnitudes() {
  std::vector<double> values{DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             1.0,
                             0.5,
                             9.995,
                             0.1 + 0.2,
                             2.0 / 3.0,
                             0.99999999999999989,
                             1234567890123.4375,
                             8.421,
                             1e15,
                             1e16,
                             1e17,
                             1e-16,
                             1e-17,
                             999999999999999.5,
                             99999999999999.95,
                             0.0005,
                             0.005,
                             0.045};
  // Takes 40 doubles on each side of every edge. Below DBL_MIN these are subnormals; above DBL_MAX
  // the walk reaches infinity at once and stays there, so the finite check leaves those out.
  for (double edge : {DBL_MAX, DBL_MIN, 1.0, 1e15, 1e16, 1e308}) {
    double below = edge, above = edge;
    for (int i = 0; i < 40; ++i) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, INFINITY);
      values.push_back(below);
      if (std::isfinite(above)) values.push_back(above);
    }
  }
  // The fixed seed gives the same values on every run with the same library, so a failure can be
  // repeated.
  std::mt19937_64 random(20261225);
  // Drawing bit patterns spreads the sample over the exponents; a uniform draw of values would
  // nearly always land near the top of the range.
  std::uniform_int_distribution<std::uint64_t> bits(0, 0x7fefffffffffffffULL);  // every positive finite
  for (int i = 0; i < 150000; ++i) values.push_back(fromBits(bits(random)));
  // Decimal figures as typed, money, rates: k / 10^j, and halves of each last place.
  std::uniform_int_distribution<std::int64_t> mantissa(1, 999999999999999999LL);
  std::uniform_int_distribution<int> places(0, 18), length(1, 18);
  for (int i = 0; i < 150000; ++i) {
    // The modulus caps the figure at the drawn length. With length 3 and places 2, a mantissa
    // ending in 125 gives k = 125, and so 1.25, 1.255 and 12500.
    const std::int64_t limit = static_cast<std::int64_t>(std::pow(10.0, length(random)));
    const double k = static_cast<double>(mantissa(random) % limit);
    const double scale = std::pow(10.0, places(random));
    values.push_back(k / scale);
    // Half a unit of the last place makes a tie there. From 2^52 up a double cannot hold the half,
    // and the sum rounds to a whole number.
    values.push_back((k + 0.5) / scale);
    values.push_back(k * scale);
  }
  // The results of arithmetic: payments and rates with binary noise.
  std::uniform_real_distribution<double> money(0, 1e7);
  for (int i = 0; i < 50000; ++i) values.push_back(money(random) * 1.0075 / 12);
  // k is 0 when the limit divides the mantissa, and printfDigits() takes only positive finite
  // magnitudes. The tests form the negative values themselves.
  std::erase_if(values, [](double v) { return !(v > 0) || !std::isfinite(v); });
  return values;
}

// Built on first use and then shared by the tests, so the large list is made once per process.
const std::vector<double>& testValues() {
  static const std::vector<double> values = magnitudes();
  return values;
}

TEST(FormattingEquivalence, RoundedDigitsAreThoseOfPrintf) {
  for (double m : testValues()) {
    const DecimalDigits shortest = shortestDigits(m);
    for (int count : {15, 16}) {
      const reference::Digits expected = reference::printfDigits(m, count);
      const DecimalDigits got = leadingDigits(m, shortest, count);
      ASSERT_EQ(got.text(), expected.digits) << m << " to " << count;
      ASSERT_EQ(got.exponent, expected.exponent) << m << " to " << count;
    }
  }
  // Every count, over fewer values.
  for (std::size_t i = 0; i < testValues().size(); i += 41) {
    // The decimal figures were added in threes, and 41 is no multiple of 3, so the sample still
    // meets each of the three kinds.
    const double m = testValues()[i];
    for (int count = 1; count <= 17; ++count) {
      const reference::Digits expected = reference::printfDigits(m, count);
      const DecimalDigits got = leadingDigits(m, count);
      ASSERT_EQ(got.text(), expected.digits) << m << " to " << count;
      ASSERT_EQ(got.exponent, expected.exponent) << m << " to " << count;
    }
  }
}

TEST(FormattingEquivalence, ValueTextIsByteForByteTheSame) {
  for (double m : testValues()) {
    for (double v : {m, -m}) ASSERT_EQ(valueText(v), reference::valueText(v)) << v;
  }
  for (double v : kSpecial) EXPECT_EQ(valueText(v), reference::valueText(v)) << v;
}

TEST(FormattingEquivalence, MaskFieldsAreByteForByteTheSame) {
  // Covers no decimals, grouping, and more decimals than a figure's 15 digits can fill. The narrow
  // fields also overflow: 100 with one decimal needs five characters, one more than width 4, and
  // brings out the % form.
  const MaskField fields[] = {
      {.width = 4, .decimals = 1, .grouping = false},  {.width = 14, .decimals = 2, .grouping = true},
      {.width = 3, .decimals = 0, .grouping = false},  {.width = 19, .decimals = 2, .grouping = true},
      {.width = 13, .decimals = 3, .grouping = false}, {.width = 9, .decimals = 6, .grouping = false},
      {.width = 24, .decimals = 20, .grouping = false}};
  for (std::size_t i = 0; i < testValues().size(); i += 4) {
    const double m = testValues()[i];
    for (const MaskField& field : fields) {
      for (double v : {m, -m}) ASSERT_EQ(fillField(field, v), reference::fillField(field, v)) << v;
    }
  }
  for (double v : kSpecial) {
    for (const MaskField& field : fields) EXPECT_EQ(fillField(field, v), reference::fillField(field, v)) << v;
  }
}

}  // namespace
}  // namespace koba
