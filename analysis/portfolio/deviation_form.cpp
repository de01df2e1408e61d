/*
 * Describes the two-asset deviation form as data: fields bound to PortfolioState, and a
 * calculation that reads the same record. The computed deviation is kept there unrounded, and the
 * result field, the chart and the report then take it from the record.
 */
#include "analysis/portfolio/deviation_form.hpp"

#include "analysis/portfolio/deviation_chart.hpp"
#include "analysis/portfolio/portfolio_deviation.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {

Form deviationForm(Session&, PortfolioState& portfolio) {
  // The form keeps pointers and references into portfolio, which must outlive it. The weight test
  // hangs on WEIGHTB because it needs both weights; 30 and 60 fail and send the user back to
  // WEIGHTA, so that either can be corrected.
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
      .clear = [&portfolio] { clearPortfolio(portfolio); },
      .calculation = {
          .run = keepWith(
              [&portfolio] { return portfolioDeviation(portfolio); },
              [&portfolio](const DeviationResult& r) { portfolio.portfolioDeviation = r.deviation; }),
          .results = {{.field = "PRTSTDDEV", .value = &portfolio.portfolioDeviation, .rounding = round4}},
          .afterShow = [&portfolio] { offerChart([&portfolio] { return deviationChart(portfolio); }); },
          .report = [&portfolio] { return deviationReport(portfolio); },
      },
  };
}

}  // namespace koba
