#pragma once
// GEOMEAN's calculator: the time-weighted rate of return of a stock held for
// 1 to 12 years, the geometric mean of its yearly holding-period relatives,
// with the printed report.

#include <array>
#include <string>

#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr int kMaxYears = 12;  // the form's rows and the tables' entries

struct TimeWeightedValues {
  double years = 0;           // N: a whole number from 1 to 12 once its field has been left
  double beginningPrice = 0;  // BEGPRICE: the price at the start of year 1
  std::array<double, kMaxYears> yearEndPrices{};  // PRICE(i) at [i - 1]: the price at the end of year i
  std::array<double, kMaxYears> dividends{};      // DIVIDEND(i) at [i - 1]: received during year i
  double preparedRows = 0;                        // the N whose screen rows were last blanked
  double geometricMean = 0;         // G: the time-weighted return as a fraction, from the last calculation
  double geometricMeanPercent = 0;  // G x 100, as GMEAN shows it (rounded to 3 decimals there)
};

// N as the form accepts it: a whole number from 1 to 12.
bool isYearCount(double years);

struct TimeWeightedResult {
  Refusal refusal{};
  double geometricMean = 0;  // G, a fraction per year
};

// values.years: a year count.
TimeWeightedResult timeWeightedReturn(const TimeWeightedValues& values);

// FK5: the tables and N go back to 0; BEGPRICE, G and the prepared rows stay.
void clearYears(TimeWeightedValues& values);

// values.geometricMean: from a defined calculation.
Report timeWeightedReport(const TimeWeightedValues& values);

}  // namespace koba
