/*
 * Runs the entry of a growth rate, a number of years and a dividend for each of those years, and
 * prices the share from them. Storing YEARS lays out the numbered dividend rows, and the keys in
 * those rows compute, redisplay or print. The entry fields and key actions are built by functions
 * the linked valuation also uses, each caller adding its own row keys. DividendRows remembers
 * which YEARS the rows were last laid out for.
 */
#include "analysis/capm/supernormal_form.hpp"

#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/engine_link.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

// Turns a zero-based array index into the year and form row number: index 0 is year 1.
long long year(std::size_t index) { return static_cast<long long>(index + 1); }

// The clear and layout callbacks keep a reference to rows, so the caller must keep it alive as
// long as the form.
Form supernormalForm(Session& session, AnalysisState& capm, DividendRows& rows) {
  // RET in the last row shows the entries with the price, then entry starts again at REQRATE.
  const KeyOverride lastRowComputes{.key = Key::Ret, .action = [&session, &capm](const StepAt& at) {
                                      if (!at.lastField) return StepOutcome(Move::NextField);
                                      computeAndShowEntries(session, capm);
                                      return StepOutcome(Move::FirstField);
                                    }};
  // REQRATE goes in ahead of the shared entries, which makes it the field that Move::FirstField
  // returns to.
  std::vector<FormItem> items = {FormField{.name = "REQRATE", .number = &capm.REQRATE}};
  for (FormItem& entry : supernormalEntries(session, capm, rows, "REQRATE",
                                            {dividendRowsCompute(session, capm), lastRowComputes})) {
    items.push_back(std::move(entry));
  }
  return {
      .screen = "COMM3.AID",
      .items = std::move(items),
      .clear =
          [&capm, &rows] {
            clearSupernormal(capm);
            // Without this reset, a YEARS equal to the one before the clear would pass as already
            // laid out and the old rows would not be cleared.
            rows = {};
          },
      // F3 in the rate and years fields computes the price alone.
      .calculation = supernormalCalculation(capm),
  };
}

// Enter on YEARS goes on to the dividend rows only with a whole YEARS of 1 to
// 10; a YEARS it refuses blanks PRICE like any refused entry.
KeyOverride yearsBeforeTheRows(Session& session, AnalysisState& capm) {
  return {.key = Key::Ret, .action = [&session, &capm](const StepAt&) {
            if (isSupernormalYears(capm.YEARS)) return StepOutcome(Move::LikeRet);
            refuseResults(session, supernormalCalculation(capm), undefinedMessage(kYearsNotInTable));
            return StepOutcome(Move::SameField);
          }};
}

}  // namespace

Calculation supernormalCalculation(AnalysisState& capm) {
  return {
      .run =
          keepWith([&capm] { return supernormalPrice(capm.REQRATE, capm.YEARS, capm.DIVIDEND, capm.GRATE); },
                   [&capm](const SupernormalPrice& result) { capm.PRICE = result.price; }),
      .results = {{.field = "PRICE", .value = &capm.PRICE}},
      .report = [&capm] { return supernormalReport(capm); },
  };
}

// Redisplays the stored values, with dividends only for the rows in use: a YEARS of 3 shows
// DIVIDEND 1 to 3.
void showSupernormal(EngineLink& link, const AnalysisState& capm) {
  link.display("REQRATE", capm.REQRATE);
  link.display("YEARS", capm.YEARS);
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    link.display("DIVIDEND", element(year(i)), capm.DIVIDEND[i]);
  }
  link.display("PRICE", capm.PRICE);
}

// The entries are redisplayed only when the calculation succeeds; after a refusal they are left as
// they stand on the screen.
void computeAndShowEntries(Session& session, AnalysisState& capm) {
  if (computeAndShow(session, supernormalCalculation(capm))) showSupernormal(session.link(), capm);
}

void layOutDividendRows(EngineLink& link, const AnalysisState& capm, DividendRows& rows) {
  // An unusable YEARS leaves both the screen rows and laidOutFor untouched.
  if (!isSupernormalYears(capm.YEARS)) return;
  // Only a changed count clears the rows, so storing the same YEARS again keeps the dividends on
  // the screen. The clearing touches the screen alone; capm.DIVIDEND keeps its figures.
  if (capm.YEARS != rows.laidOutFor) {
    rows.laidOutFor = capm.YEARS;
    // All ten rows are cleared, not just those in use: going from 5 years to 3 would otherwise
    // leave rows 4 and 5 showing.
    for (std::size_t i = 0; i < kMaxDividendYears; ++i) {
      link.clearField("N", element(year(i)));
      link.clearField("DIVIDEND", element(year(i)));
    }
  }
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    link.display("N", element(year(i)), static_cast<double>(year(i)));
  }
}

// Unlike the form's own calculation, this also redisplays the entries beside the price.
KeyOverride dividendRowsCompute(Session& session, AnalysisState& capm) {
  return {.key = Key::Fk3, .action = [&session, &capm](const StepAt&) {
            computeAndShowEntries(session, capm);
            return Move::SameField;
          }};
}

KeyOverride dividendRowsPrint(Session& session, AnalysisState& capm) {
  return {.key = Key::Fk9, .action = [&session, &capm](const StepAt&) {
            computeAndPrint(session, supernormalCalculation(capm));
            return Move::SameField;
          }};
}

// rateTestGoesTo differs by caller: the form here passes REQRATE, while the linked page, where
// that rate is not entered, passes YEARS. The callbacks hold session, capm and rows by reference,
// so all three must outlive the returned items.
std::vector<FormItem> supernormalEntries(Session& session, AnalysisState& capm, DividendRows& rows,
                                         std::string rateTestGoesTo, std::vector<KeyOverride> rowKeys) {
  EngineLink& link = session.link();
  return {
      // YEARS is checked where it is needed: by Enter, which goes on to the
      // dividend rows it numbers, and by every calculation; PgUp, Tab, F5 and
      // the print choice pass a blank YEARS.
      FormField{.name = "YEARS",
                .number = &capm.YEARS,
                .keyOverrides = {yearsBeforeTheRows(session, capm)},
                .afterStore = [&link, &capm, &rows] { layOutDividendRows(link, capm, rows); }},
      FormField{.name = "GRATE",
                .number = &capm.GRATE,
                .checks = {rateAboveGrowthCheck(capm.REQRATE, capm.GRATE, std::move(rateTestGoesTo))}},
      RowBlock{
          .count = &capm.YEARS,
          .labelField = {},
          .columns = {{.name = "DIVIDEND", .elements = capm.DIVIDEND, .keyOverrides = std::move(rowKeys)}}},
  };
}

void runSupernormalForm(Session& session, AnalysisState& capm) {
  clearSupernormal(capm);
  // Declared outside the form so that it lasts until runForm returns; each entry starts with no
  // remembered layout.
  DividendRows rows;
  runForm(session, supernormalForm(session, capm, rows));
}

}  // namespace koba
