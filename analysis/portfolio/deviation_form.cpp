#include "analysis/portfolio/deviation_form.hpp"

#include "analysis/portfolio/portfolio_deviation.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// Stores and shows the deviation; false (after the ERROR) when it is undefined.
bool computePortfolioDeviation(EngineLink& link, PortfolioState& portfolio) {
  const DeviationResult result = portfolioDeviation(portfolio);
  if (undefinedIf(link, !result.undefinedBecause.empty(), result.undefinedBecause)) return false;
  portfolio.portfolioDeviation = result.deviation;
  link.display("PRTSTDDEV", round4(portfolio.portfolioDeviation));
  return true;
}

}  // namespace

Form deviationForm(Session& session, PortfolioState& portfolio) {
  EngineLink& link = session.link();
  return {
      .screen = "PRTSTDEV.AID",
      .items =
          {
              FormField{.name = "WEIGHTA", .number = &portfolio.WEIGHTA},
              FormField{.name = "STDDEVA", .number = &portfolio.STDDEVA},
              FormField{.name = "WEIGHTB",
                        .number = &portfolio.WEIGHTB,
                        .checks = {{.passes = [&portfolio] { return weightsTotalHundred(portfolio); },
                                    .message = std::string(kWeightsNotHundred),
                                    .continueAt = "WEIGHTA"}}},
              FormField{.name = "STDDEVB", .number = &portfolio.STDDEVB},
              FormField{.name = "CORCOEF", .number = &portfolio.CORCOEF},
          },
      .compute = [&link, &portfolio] { computePortfolioDeviation(link, portfolio); },
      .clear = [&portfolio] { clearPortfolio(portfolio); },
      .report =
          [&session, &portfolio] {
            if (computePortfolioDeviation(session.link(), portfolio)) {
              session.printReport(deviationReport(portfolio));
            }
          },
  };
}

}  // namespace koba
