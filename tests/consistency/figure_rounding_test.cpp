// One rounding rule on the screen and on paper: a value sent with DISPLAY and
// shown by the engine in a number field reads exactly as the same value printed
// through a report mask with as many decimals, and round2/round3/round4 give
// that figure back as a number that shows and prints the same again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/number_text.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "kernel/numeric/compound_rate.hpp"
#include "kernel/numeric/rounding.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba::testing {
namespace {

constexpr int kWidth = 30;

std::string onScreen(double value, int decimals) {
  std::string sent = valueText(value);  // sign place, number, blank
  sent.pop_back();
  if (sent.front() == ' ') sent.erase(0, 1);
  return engine::showNumber(sent, {.width = kWidth, .decimals = decimals});
}

std::string onPaper(double value, int decimals) {
  std::string mask(static_cast<std::size_t>(kWidth - (decimals > 0 ? decimals + 1 : 0)), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  return fillMask(mask, {value});
}

double roundedTo(double value, int decimals) {
  switch (decimals) {
    case 2: return round2(value);
    case 3: return round3(value);
    case 4: return round4(value);
    default: return roundToDecimals(value, decimals);
  }
}

struct FigureCase {
  const char* source;
  double value;
  int decimals;
  const char* figure;  // the decimal figure, rounded half away from zero
};

const FigureCase kFigureCases[] = {
    {"TVAMOR: 1024.09 / 2, just below the cent tie in binary", 1024.09 / 2, 2, "512.05"},
    {"TVFV at 0 %: PV 1.005, 1.00499999999999989... in binary", 1.005, 2, "1.01"},
    {"TVFV at 0 %: 1.005 x 1.0^1", 1.005 * 1.0, 2, "1.01"},
    {"a PV of -0.001: no sign on zero", -0.001, 2, "0.00"},
    {"a last balance a hair below zero", -1.1368683772161603e-13, 2, "0.00"},
    {"negative zero", -0.0, 2, "0.00"},
    {"a negative figure keeps its sign", -0.005, 2, "-0.01"},
    {"half-cent ties", 0.125, 2, "0.13"},
    {"half-cent ties, negative: away from zero", -0.125, 2, "-0.13"},
    {"half-cent ties", 2.675, 2, "2.68"},
    {"half-cent ties", 10.005, 2, "10.01"},
    {"half-cent ties", 100.005, 2, "100.01"},
    {"half-cent ties", 1000.005, 2, "1000.01"},
    {"half-cent ties", 123456.785, 2, "123456.79"},
    {"half-cent ties, the carry adds a digit", 9.995, 2, "10.00"},
    {"below a tie", 2.674999, 2, "2.67"},
    // Noise from the 15th digit on is no tie: why yearly rates are expm1(M log1p(i)).
    {"growth: (1 + 0.002845) x 100 - 100 in binary", (1 + 0.002845) * 100 - 100, 3, "0.284"},
    {"growth: (1 + 0.002845)^1 - 1 as the calculators work it", effectiveAnnualRate(0.002845, 1) * 100, 3,
     "0.285"},
    {"bond: 0.095395 x 100 in binary", 0.095395 * 100, 3, "9.540"},
    {"annuity: 0.216505 x 100 in binary", 0.216505 * 100, 3, "21.651"},
    {"a 17-digit value whose 16 digits end in 5", 1.0049999999999946, 2, "1.01"},
    {"a 17-digit value just below", 1.0049999999999937, 2, "1.00"},
    {"binary noise of a sum", 0.1 + 0.2, 2, "0.30"},
    {"four decimals", 0.00005, 4, "0.0001"},
    {"four decimals, negative", -0.00005, 4, "-0.0001"},
    {"large: a cent tie in 15 digits", 123456789012.345, 2, "123456789012.35"},
    {"large: past 15 digits only zeros", 1e20 / 3, 2, "33333333333333300000.00"},
    {"large: 1e20", 1e20, 2, "100000000000000000000.00"},
    {"large, negative", -98765432109876.5, 0, "-98765432109877"},
    {"small: below any decimal shown", 1.5e-20, 4, "0.0000"},
};

std::string trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

TEST(FigureRounding, TheScreenAndThePaperShowTheSameFigure) {
  for (const FigureCase& c : kFigureCases) {
    SCOPED_TRACE(::testing::Message() << c.source << ": " << c.value);
    EXPECT_EQ(trimmed(onPaper(c.value, c.decimals)), c.figure);
    EXPECT_EQ(onScreen(c.value, c.decimals), onPaper(c.value, c.decimals));
  }
}

TEST(FigureRounding, RoundedResultsShowAndPrintTheirFigure) {
  for (const FigureCase& c : kFigureCases) {
    SCOPED_TRACE(::testing::Message() << c.source << ": " << c.value);
    const double rounded = roundedTo(c.value, c.decimals);
    EXPECT_EQ(trimmed(onPaper(rounded, c.decimals)), c.figure);
    EXPECT_EQ(onScreen(rounded, c.decimals), onPaper(rounded, c.decimals));
    // Sent as its figure, not as the binary value's sixteen digits.
    const std::string sent = valueText(rounded);
    EXPECT_LE(sent.size(), std::string(c.figure).size() + 2) << sent;
  }
}

}  // namespace
}  // namespace koba::testing
