/*
 * Connects the security market line calculation to its form. One calculation reads the three
 * entries, stores the required return and supplies the report; the form takes a copy of it with a
 * chart offer added, and its callbacks work on the caller's record by reference.
 */
#include "analysis/capm/sml_form.hpp"

#include "analysis/capm/security_market_line.hpp"
#include "analysis/capm/sml_chart.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/engine_link/engine_link.hpp"

namespace koba {

Calculation smlCalculation(AnalysisState& capm) {
  return {
      .run = keepWith([&capm] { return requiredReturn(capm); },
                      [&capm](const RequiredReturn& required) {
                        // The return is stored twice because the two growth models read different
                        // members: RRET serves constant growth, REQRATE supernormal growth.
                        capm.RRET = required.percent;
                        capm.REQRATE = required.percent;
                      }),
      .results = {{.field = "REQRATE", .value = &capm.RRET}},
      .report = [&capm] { return capmReport(capm); },
  };
}

// On the SML form the calculation also offers its chart; the linked
// valuation's first page does not.
Calculation chartedSml(AnalysisState& capm) {
  // Works on a fresh Calculation, so adding the chart here does not affect other users of
  // smlCalculation.
  Calculation calculation = smlCalculation(capm);
  calculation.afterShow = [&capm] { offerChart([&capm] { return smlChart(capm); }); };
  return calculation;
}

Form smlForm(Session&, AnalysisState& capm) {
  return {
      .screen = "CAPM3.AID",
      .merges = {"CPM3NXTA.AID"},
      .items =
          {
              FormField{.name = "BETA", .number = &capm.BETA},
              FormField{.name = "RFRATE", .number = &capm.RFRATE},
              FormField{.name = "MKTRATE", .number = &capm.MKTRATE},
          },
      .clear = [&capm] { capm.clearCapm(); },
      .calculation = chartedSml(capm),
  };
}

}  // namespace koba
