#include "analysis/capm/constant_growth_form.hpp"

#include "analysis/capm/constant_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {

bool computeConstantGrowth(EngineLink& link, AnalysisState& capm) {
  const ConstantGrowthValue result = constantGrowthValue(capm.DIV, capm.RRET, capm.GRATE);
  if (undefinedIf(link, !result.undefinedBecause.empty(), result.undefinedBecause)) return false;
  capm.VAL = result.value;
  if (!capm.printing) link.display("VAL", capm.VAL);
  return true;
}

void printConstantGrowthReport(Session& session, AnalysisState& capm) {
  if (computeConstantGrowth(session.link(), capm)) session.printReport(constantGrowthReport(capm));
}

Form constantGrowthForm(Session& session, AnalysisState& capm) {
  return {
      .screen = "COMM2.AID",
      .items =
          {
              FormField{.name = "DIV", .number = &capm.DIV},
              FormField{.name = "RRET", .number = &capm.RRET, .checks = {rateAboveGrowthCheck(capm.RRET, capm.GRATE, "GRATE")}},
              FormField{.name = "GRATE", .number = &capm.GRATE, .checks = {rateAboveGrowthCheck(capm.RRET, capm.GRATE, "RRET")}},
          },
      .compute = [&session, &capm] { computeConstantGrowth(session.link(), capm); },
      .clear = [&capm] { capm.clearValuation(); },
      .report = [&session, &capm] { printConstantGrowthReport(session, capm); },
  };
}

void runConstantGrowthForm(Session& session, AnalysisState& capm) {
  capm.clearValuation();
  runForm(session, constantGrowthForm(session, capm));
}

}  // namespace koba
