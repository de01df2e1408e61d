#pragma once
// The Jensen, Sharpe and Treynor indexes of a portfolio's performance, with
// their report. Main menu item 13. The indexes are fractions: a Jensen index
// of 0.016 means 1.6 %.

#include <string_view>

#include "analysis/portfolio/portfolio_state.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

inline constexpr std::string_view kNoMeaningfulIndexes =
    "BETA AND/OR STD. DEV. = 0, NO MEANINGFUL CALCULATIONS.";
inline constexpr std::string_view kIndexesTooLarge = "FIGURES TOO LARGE FOR THE INDEXES";

struct PerformanceIndexes {
  // STDDEV or BETA is 0 (kNoMeaningfulIndexes, a failed check), or an index
  // overflowed (kIndexesTooLarge, an undefined result).
  Refusal refusal{};
  double jensen = 0;
  double sharpe = 0;   // excess return as a fraction per unit of STDDEV as entered
  double treynor = 0;  // excess return as a fraction per unit of beta
};

// marketRatePercent: AnalysisState's MKTRATE. A STDDEV or BETA of 0 gives no indexes.
PerformanceIndexes performanceIndexes(const PortfolioState& s, double marketRatePercent);

// The entries and round4 of the stored indexes.
Report performanceReport(const PortfolioState& s, double marketRatePercent);

}  // namespace koba
