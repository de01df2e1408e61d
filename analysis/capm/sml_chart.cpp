/*
 * Builds the chart of required return against beta: captions, three marked points and a sampled
 * line. The line is computed afresh from the record's rates, while the security's mark uses the
 * stored RRET, so the calculation must have run on the current entries for that mark to lie on the
 * line.
 */
#include "analysis/capm/sml_chart.hpp"

#include <algorithm>

#include "analysis/capm/security_market_line.hpp"
#include "kernel/dialogue/chart_offer.hpp"

namespace koba {

ChartNotice smlChart(const AnalysisState& capm) {
  ChartNotice chart{
      .title = "CAPM REQUIRED RETURN",
      .entries = {chartEntry("Beta", "####.##", capm.BETA),
                  chartEntry("Risk-Free Return %", "####.###", capm.RFRATE),
                  chartEntry("Market Return %", "####.###", capm.MKTRATE),
                  chartEntry("Required Return %", "###.###", capm.RRET)},
      .about = {"The security market line: the return a stock must earn for its beta,",
                "RFRATE + BETA x (MKTRATE - RFRATE), for betas from 0 to 2 (and on to the",
                "security's beta where it lies outside).",
                "  risk-free  beta 0: no market risk, the risk-free return;",
                "  market     beta 1: the market's own return;",
                "  security   the beta entered and the required return the form shows.",
                "The slope is the market's risk premium, MKTRATE - RFRATE.", kChartKeysLine},
      .x = {.name = "Beta", .decimals = 2},
      .y = {.name = "Required return, %", .decimals = 3},
      .series = {{.style = ChartSeries::Style::Line, .name = "Security market line", .points = {}}},
      .marks = {{.at = {0, capm.RFRATE}, .name = "risk-free"},
                {.at = {1, capm.MKTRATE}, .name = "market"},
                {.at = {capm.BETA, capm.RRET}, .name = "security"}},
  };
  // Widens the range just far enough to include the security: a beta of 2.5 gives 0 to 2.5, and
  // one of -0.5 gives -0.5 to 2.
  const double low = std::min(0.0, capm.BETA);
  const double high = std::max(2.0, capm.BETA);
  for (int step = 0; step <= kSmlChartSteps; ++step) {
    // There are 101 points, both ends included. The last takes high itself, so rounding cannot end
    // the line beside it.
    const double beta = step == kSmlChartSteps ? high : low + (high - low) * step / kSmlChartSteps;
    chart.series[0].points.push_back({beta, requiredReturnPercent(beta, capm.RFRATE, capm.MKTRATE)});
  }
  return chart;
}

}  // namespace koba
