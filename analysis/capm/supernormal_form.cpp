#include "analysis/capm/supernormal_form.hpp"

#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"
#include "kernel/numeric/rows_in_use.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace koba {
namespace {

long long year(std::size_t index) { return static_cast<long long>(index + 1); }

// PRICE from the record, stored but not shown; false after the ERROR.
bool calculateSupernormal(EngineLink& link, AnalysisState& capm) {
  const SupernormalPrice result = supernormalPrice(capm.REQRATE, capm.YEARS, capm.DIVIDEND, capm.GRATE);
  if (undefinedIf(link, !result.undefinedBecause.empty(), result.undefinedBecause)) return false;
  capm.PRICE = result.price;
  return true;
}

}  // namespace

bool computeSupernormal(EngineLink& link, AnalysisState& capm) {
  if (!calculateSupernormal(link, capm)) return false;
  link.display("PRICE", capm.PRICE);
  return true;
}

void showSupernormal(EngineLink& link, const AnalysisState& capm) {
  link.display("REQRATE", capm.REQRATE);
  link.display("YEARS", capm.YEARS);
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    link.display("DIVIDEND", element(year(i)), capm.DIVIDEND[i]);
  }
  link.display("PRICE", capm.PRICE);
}

void computeAndShowSupernormal(EngineLink& link, AnalysisState& capm) {
  if (computeSupernormal(link, capm)) showSupernormal(link, capm);
}

void layOutDividendRows(EngineLink& link, AnalysisState& capm) {
  if (!isSupernormalYears(capm.YEARS)) return;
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

void printSupernormalReport(Session& session, AnalysisState& capm, PriceField price) {
  const bool priced = price == PriceField::Shown ? computeSupernormal(session.link(), capm)
                                                 : calculateSupernormal(session.link(), capm);
  if (priced) session.printReport(supernormalReport(capm));
}

KeyOverride dividendRowsCompute(EngineLink& link, AnalysisState& capm) {
  return {.key = Key::Fk3, .action = [&link, &capm](const StepAt&) {
            computeAndShowSupernormal(link, capm);
            return Move::SameField;
          }};
}

KeyOverride dividendRowsPrint(Session& session, AnalysisState& capm) {
  return {.key = Key::Fk9, .action = [&session, &capm](const StepAt&) {
            printSupernormalReport(session, capm);
            return Move::SameField;
          }};
}

std::vector<FormItem> supernormalEntries(EngineLink& link, AnalysisState& capm, std::string rateTestGoesTo,
                                         std::vector<KeyOverride> rowKeys) {
  return {
      FormField{.name = "YEARS",
                .number = &capm.YEARS,
                .checks = {supernormalYearsCheck(capm)},
                .afterStore = [&link, &capm] { layOutDividendRows(link, capm); }},
      FormField{.name = "GRATE",
                .number = &capm.GRATE,
                .checks = {rateAboveGrowthCheck(capm.REQRATE, capm.GRATE, std::move(rateTestGoesTo))}},
      RowBlock{.count = &capm.YEARS,
               .labelField = {},
               .columns = {{.name = "DIVIDEND", .elements = capm.DIVIDEND, .keyOverrides = std::move(rowKeys)}}},
  };
}

Form supernormalForm(Session& session, AnalysisState& capm) {
  EngineLink& link = session.link();
  // RET in the last row shows the entries with the price, then entry starts again at REQRATE.
  const KeyOverride lastRowComputes{.key = Key::Ret, .action = [&link, &capm](const StepAt& at) {
                                      if (!at.lastField) return StepOutcome(Move::NextField);
                                      computeAndShowSupernormal(link, capm);
                                      return StepOutcome(Move::FirstField);
                                    }};
  std::vector<FormItem> items = {FormField{.name = "REQRATE", .number = &capm.REQRATE}};
  for (FormItem& entry : supernormalEntries(link, capm, "REQRATE", {dividendRowsCompute(link, capm), lastRowComputes})) {
    items.push_back(std::move(entry));
  }
  return {
      .screen = "COMM3.AID",
      .items = std::move(items),
      // F3 in the rate and years fields computes the price alone.
      .compute = [&link, &capm] { computeSupernormal(link, capm); },
      .clear = [&capm] { clearSupernormal(capm); },
      .report = [&session, &capm] { printSupernormalReport(session, capm); },
  };
}

void runSupernormalForm(Session& session, AnalysisState& capm) {
  clearSupernormal(capm);
  runForm(session, supernormalForm(session, capm));
}

}  // namespace koba
