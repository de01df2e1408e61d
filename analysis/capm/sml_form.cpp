#include "analysis/capm/sml_form.hpp"

#include "analysis/capm/security_market_line.hpp"
#include "analysis/capm/sml_chart.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {

bool computeSml(EngineLink& link, AnalysisState& capm) {
  const double required = requiredReturnPercent(capm.BETA, capm.RFRATE, capm.MKTRATE);
  if (undefinedUnlessFinite(link, {required}, "FIGURES TOO LARGE FOR A REQUIRED RETURN")) return false;
  capm.RRET = required;
  capm.REQRATE = required;
  if (!capm.printing) link.display("REQRATE", capm.RRET);
  return true;
}

void showCapmInputs(EngineLink& link, const AnalysisState& capm, bool withResult) {
  link.display("BETA", capm.BETA);
  link.display("MKTRATE", capm.MKTRATE);
  link.display("RFRATE", capm.RFRATE);
  if (withResult) link.display("REQRATE", capm.RRET);
}

bool printCapmReport(Session& session, AnalysisState& capm) {
  if (!computeSml(session.link(), capm)) return false;
  session.printReport(capmReport(capm));
  return true;
}

Form smlForm(Session& session, AnalysisState& capm) {
  return {
      .screen = "CAPM3.AID",
      .merges = {"CPM3NXTA.AID"},
      .items =
          {
              FormField{.name = "BETA", .number = &capm.BETA},
              FormField{.name = "RFRATE", .number = &capm.RFRATE},
              FormField{.name = "MKTRATE", .number = &capm.MKTRATE},
          },
      .compute =
          [&session, &capm] {
            if (computeSml(session.link(), capm)) offerChart([&capm] { return smlChart(capm); });
          },
      .clear = [&capm] { capm.clearCapm(); },
      .report =
          [&session, &capm] {
            if (printCapmReport(session, capm)) offerChart([&capm] { return smlChart(capm); });
          },
  };
}

}  // namespace koba
