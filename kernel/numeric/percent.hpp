#pragma once
// A rate entered in percent as the fraction the formulas use. There are two
// ways to write it and they are not the same double: 0.01 has no exact binary
// form, so percent * 0.01 and percent / 100 can differ in the last place, and
// a figure searched or rounded from one can differ from the other's. Each
// calculator's figures were settled with one of them, so every use names which.

namespace koba {

enum class RateScaling {
  TimesHundredth,  // percent * 0.01
  OverHundred,     // percent / 100 (the correctly rounded quotient)
};

constexpr double percentToFraction(double percent, RateScaling scaling) {
  return scaling == RateScaling::TimesHundredth ? percent * 0.01 : percent / 100;
}

}  // namespace koba
