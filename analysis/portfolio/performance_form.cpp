/*
 * Describes the performance measures form as data. Its entries go straight into PortfolioState,
 * except the market rate, which goes into AnalysisState; the calculation reads both records and
 * keeps three indexes in PortfolioState for the result fields and the report.
 */
#include "analysis/portfolio/performance_form.hpp"

#include "analysis/portfolio/portfolio_performance.hpp"
#include "kernel/dialogue/fraction_reading.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

// The returned form points into both records, so portfolio and capm must outlive it. A market rate
// entered here changes the one the CAPM forms use, and the form's clear leaves it alone because
// clearPortfolio does not reach AnalysisState.
Form performanceForm(Session& session, PortfolioState& portfolio, AnalysisState& capm) {
  return {
      .screen = "PRTPRF.AID",
      .items =
          {
              FormField{.name = "PORTRET", .number = &portfolio.PORTRET},
              FormField{.name = "RISKFREE", .number = &portfolio.RISKFREE},
              FormField{.name = "STDDEV",
                        .number = &portfolio.STDDEV,
                        // The Sharpe index divides a fraction by it: 22 gives 0.0045, not 0.4545.
                        .afterStore = fractionReading(session.link(), portfolio.STDDEV,
                                                      {.what = "THE DEVIATION", .readsAsPercentAbove = 1})},
              FormField{.name = "BETA", .number = &portfolio.BETA},
              FormField{.name = "MKTRATE", .number = &capm.MKTRATE},
          },
      .clear = [&portfolio] { clearPortfolio(portfolio); },
      .calculation =
          {
              // A refusal stores nothing: no report pairs these entries with the indexes of others.
              .run = keepWith([&portfolio, &capm] { return performanceIndexes(portfolio, capm.MKTRATE); },
                              [&portfolio](const PerformanceIndexes& indexes) {
                                // The indexes are stored unrounded. The result fields and
                                // performanceReport each apply round4 to these stored values, so
                                // the screen and the print show the same figures.
                                portfolio.JENSEN = indexes.jensen;
                                portfolio.SHARPE = indexes.sharpe;
                                portfolio.TREYNOR = indexes.treynor;
                              }),
              .results =
                  {
                      {.field = "JENSEN", .value = &portfolio.JENSEN, .rounding = round4},
                      {.field = "SHARPE", .value = &portfolio.SHARPE, .rounding = round4},
                      {.field = "TREYNOR", .value = &portfolio.TREYNOR, .rounding = round4},
                  },
              .report = [&portfolio, &capm] { return performanceReport(portfolio, capm.MKTRATE); },
          },
  };
}

}  // namespace koba
