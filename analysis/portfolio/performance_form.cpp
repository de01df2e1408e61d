#include "analysis/portfolio/performance_form.hpp"

#include "analysis/portfolio/portfolio_performance.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// Stores the indexes. A zero beta or deviation, or an overflow, shows its
// ERROR and stores nothing: no index is displayed (the fields keep what they
// showed) and no report pairs these entries with the indexes of others.
bool computePerformance(EngineLink& link, PortfolioState& portfolio, const AnalysisState& capm) {
  const PerformanceIndexes indexes = performanceIndexes(portfolio, capm.MKTRATE);
  if (indexes.outcome == IndexOutcome::ZeroRisk) {
    link.error(kNoMeaningfulIndexes);
    return false;
  }
  if (undefinedIf(link, indexes.outcome == IndexOutcome::TooLarge, kIndexesTooLarge)) return false;
  portfolio.JENSEN = indexes.jensen;
  portfolio.SHARPE = indexes.sharpe;
  portfolio.TREYNOR = indexes.treynor;
  return true;
}

}  // namespace

Form performanceForm(Session& session, PortfolioState& portfolio, AnalysisState& capm) {
  return {
      .screen = "PRTPRF.AID",
      .items =
          {
              FormField{.name = "PORTRET", .number = &portfolio.PORTRET},
              FormField{.name = "RISKFREE", .number = &portfolio.RISKFREE},
              FormField{.name = "STDDEV", .number = &portfolio.STDDEV},
              FormField{.name = "BETA", .number = &portfolio.BETA},
              FormField{.name = "MKTRATE", .number = &capm.MKTRATE},
          },
      .clear = [&portfolio] { clearPortfolio(portfolio); },
      .calculation = {
          .run = [&session, &portfolio,
                  &capm] { return computePerformance(session.link(), portfolio, capm); },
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
