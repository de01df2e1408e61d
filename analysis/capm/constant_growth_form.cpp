/*
 * Binds the constant growth model to its entry fields, its result field and its report. The
 * callbacks hold the record by reference, so each run, check and print reads the entries as they
 * are at that moment.
 */
#include "analysis/capm/constant_growth_form.hpp"

#include "analysis/capm/constant_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"

namespace koba {

// The first function given to keepWith computes and the second stores, which keeps the model
// itself free of the record.
Calculation constantGrowthCalculation(AnalysisState& capm) {
  return {
      .run = keepWith([&capm] { return constantGrowthValue(capm.DIV, capm.RRET, capm.GRATE); },
                      [&capm](const ConstantGrowthValue& result) { capm.VAL = result.value; }),
      .results = {{.field = "VAL", .value = &capm.VAL}},
      .report = [&capm] { return constantGrowthReport(capm); },
  };
}

// Both rate fields carry the same check because either entry can break the relation; each passes
// the other field's name.
Form constantGrowthForm(Session&, AnalysisState& capm) {
  return {
      .screen = "COMM2.AID",
      .items =
          {
              FormField{.name = "DIV", .number = &capm.DIV},
              FormField{.name = "RRET",
                        .number = &capm.RRET,
                        .checks = {rateAboveGrowthCheck(capm.RRET, capm.GRATE, "GRATE")}},
              FormField{.name = "GRATE",
                        .number = &capm.GRATE,
                        .checks = {rateAboveGrowthCheck(capm.RRET, capm.GRATE, "RRET")}},
          },
      .clear = [&capm] { capm.clearValuation(); },
      .calculation = constantGrowthCalculation(capm),
  };
}

void runConstantGrowthForm(Session& session, AnalysisState& capm) {
  capm.clearValuation();
  runForm(session, constantGrowthForm(session, capm));
}

}  // namespace koba
