#pragma once
// The supernormal growth model of a share's value: a table of dividends for 1
// to 10 years of unusual growth, then constant growth for ever. The price is
// the present value of the table's dividends plus the constant growth value at
// the end of the last year, discounted to today.

#include <span>
#include <string_view>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

// What to check when YEARS is no row count of the dividend table.
inline constexpr std::string_view kYearsNotInTable = "YEARS MUST BE A WHOLE NUMBER FROM 1 TO 10";

// True for a whole number of years from 1 to the table's 10 rows.
bool isSupernormalYears(double years);

struct SupernormalPrice {
  double dividendsPresentValue = 0;  // PV: the table's dividends discounted
  double terminalPresentValue = 0;   // T: the constant growth value after year n, discounted
  double price = 0;                  // PRICE = PV + T
  Refusal refusal{};
};

// Rates in percent, dividends[t - 1] the dividend at the end of year t. No
// price for YEARS outside the table (the terminal part needs DIVIDEND(n)), for a
// required rate of -100 % (nothing to discount by) or equal rates.
SupernormalPrice supernormalPrice(double requiredPercent, double years, std::span<const double> dividends,
                                  double growthPercent);

// The report of REQRATE, YEARS, GRATE, the dividends of years 1 to YEARS and
// PRICE as they stand; YEARS is a row count of the table.
Report supernormalReport(const AnalysisState& capm);

// Zeroes YEARS, GRATE, the dividends and PRICE and counts a clear of the
// record; REQRATE stays.
void clearSupernormal(AnalysisState& capm);

}  // namespace koba
