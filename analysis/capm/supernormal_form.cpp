#include "analysis/capm/supernormal_form.hpp"

#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"
#include "kernel/dialogue/rows_in_use.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {
namespace {

long long year(std::size_t index) { return static_cast<long long>(index + 1); }

}  // namespace

bool computeSupernormal(EngineLink& link, CapmState& capm) {
  const SupernormalPrice result = supernormalPrice(capm.REQRATE, capm.YEARS, capm.DIVIDEND, capm.GRATE);
  if (undefinedIf(link, !result.undefinedBecause.empty(), result.undefinedBecause)) return false;
  capm.PRICE = result.price;
  link.display("PRICE", capm.PRICE);
  return true;
}

void showSupernormal(EngineLink& link, const CapmState& capm) {
  link.display("REQRATE", capm.REQRATE);
  link.display("YEARS", capm.YEARS);
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    link.display("DIVIDEND", element(year(i)), capm.DIVIDEND[i]);
  }
  link.display("PRICE", capm.PRICE);
}

void computeAndShowSupernormal(EngineLink& link, CapmState& capm) {
  if (computeSupernormal(link, capm)) showSupernormal(link, capm);
}

void layOutDividendRows(EngineLink& link, CapmState& capm) {
  if (capm.YEARS != capm.shownYears) {
    capm.shownYears = capm.YEARS;
    for (std::size_t i = 0; i < kMaxDividendYears; ++i) {
      link.clearField("N", element(year(i)));
      link.clearField("DIVIDEND", element(year(i)));
    }
  }
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    link.display("N", element(year(i)), static_cast<double>(year(i)));
  }
}

void printSupernormalReport(Session& session, CapmState& capm) {
  if (computeSupernormal(session.link(), capm)) session.printReport(supernormalReport(capm));
}

Form supernormalForm(Session& session, CapmState& capm) {
  EngineLink& link = session.link();
  // F3 in the rate and years fields computes the price alone; in the rows it
  // also shows the entries the price was computed from.
  const KeyOverride computePriceOnly{.key = Key::Fk3, .action = [&link, &capm] {
                                       computeSupernormal(link, capm);
                                       return StepOutcome::SameField;
                                     }};
  const auto afterYears = [&link, &capm](Key key, std::function<void()> then) {
    return KeyOverride{.key = key, .action = [&link, &capm, then] {
                         layOutDividendRows(link, capm);
                         then();
                         return StepOutcome::SameField;
                       }};
  };
  return {
      .screen = "COMM3.AID",
      .items =
          {
              FormField{.name = "REQRATE", .number = &capm.REQRATE, .keyOverrides = {computePriceOnly}},
              FormField{.name = "YEARS",
                        .number = &capm.YEARS,
                        .checks = {supernormalYearsCheck(capm)},
                        .keyOverrides = {afterYears(Key::Fk3, [&link, &capm] { computeSupernormal(link, capm); }),
                                         afterYears(Key::Fk9, [&session, &capm] { printSupernormalReport(session, capm); })},
                        .onLeaveForward = [&link, &capm] { layOutDividendRows(link, capm); }},
              FormField{.name = "GRATE",
                        .number = &capm.GRATE,
                        .checks = {rateAboveGrowthCheck(capm.REQRATE, capm.GRATE, "REQRATE")},
                        .keyOverrides = {computePriceOnly}},
              RowBlock{.count = &capm.YEARS, .labelField = {}, .columns = {{.name = "DIVIDEND", .elements = capm.DIVIDEND}}},
          },
      .compute = [&link, &capm] { computeAndShowSupernormal(link, capm); },
      .clear = [&capm] { clearSupernormal(capm); },
      .report = [&session, &capm] { printSupernormalReport(session, capm); },
  };
}

void runSupernormalForm(Session& session, CapmState& capm) {
  clearSupernormal(capm);
  runForm(session, supernormalForm(session, capm));
}

}  // namespace koba
