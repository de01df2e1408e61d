#include "analysis/portfolio/performance_form.hpp"

#include "analysis/portfolio/portfolio_performance.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// Stores and shows the indexes. A zero beta or deviation, or an overflow,
// shows its ERROR and no index: the fields keep what they showed and the
// stored indexes stay those of the last computation (false).
bool computePerformance(EngineLink& link, PortfolioState& portfolio, const CapmState& capm) {
  const PerformanceIndexes indexes = performanceIndexes(portfolio, capm.MKTRATE);
  if (indexes.outcome == IndexOutcome::ZeroRisk) {
    link.error(kNoMeaningfulIndexes);
    return false;
  }
  if (undefinedIf(link, indexes.outcome == IndexOutcome::TooLarge, kIndexesTooLarge)) return false;
  portfolio.JENSEN = indexes.jensen;
  portfolio.SHARPE = indexes.sharpe;
  portfolio.TREYNOR = indexes.treynor;
  link.display("JENSEN", round4(portfolio.JENSEN));
  link.display("SHARPE", round4(portfolio.SHARPE));
  link.display("TREYNOR", round4(portfolio.TREYNOR));
  return true;
}

}  // namespace

Form performanceForm(Session& session, PortfolioState& portfolio, CapmState& capm) {
  EngineLink& link = session.link();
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
      .compute = [&link, &portfolio, &capm] { computePerformance(link, portfolio, capm); },
      .clear = [&portfolio] { clearPortfolio(portfolio); },
      .report =
          [&session, &portfolio, &capm] {
            // The indexes of other entries beside these would be a wrong report.
            if (computePerformance(session.link(), portfolio, capm)) {
              session.printReport(performanceReport(portfolio, capm.MKTRATE));
            }
          },
  };
}

}  // namespace koba
