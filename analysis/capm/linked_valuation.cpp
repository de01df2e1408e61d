#include "analysis/capm/linked_valuation.hpp"

#include "analysis/analysis_state/analysis_state.hpp"
#include "analysis/capm/constant_growth_form.hpp"
#include "analysis/capm/sml_form.hpp"
#include "analysis/capm/supernormal_form.hpp"
#include "analysis/capm/supernormal_growth.hpp"
#include "analysis/capm/valuation_checks.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/pages.hpp"
#include "kernel/dialogue/print_choice.hpp"
#include "kernel/numeric/rows_in_use.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {
namespace {

// The page the print choice is opened from: the first page has no PRICE field.
enum class LinkedPage { Capm, Valuation };

void printValuationReport(Session& session, AnalysisState& capm, LinkedPage from) {
  if (capm.growthMode == GrowthMode::Constant) {
    printConstantGrowthReport(session, capm);
  } else {
    printSupernormalReport(session, capm, from == LinkedPage::Valuation ? PriceField::Shown : PriceField::Absent);
  }
}

void capmPrintChoice(Session& session, AnalysisState& capm, LinkedPage from) {
  // While the pop-up's reports print, the SML and constant growth
  // computations leave the fields of the page beneath as they are.
  const auto printing = [&capm](std::function<void()> print) {
    return [&capm, print] {
      capm.printing = true;
      print();
      capm.printing = false;
    };
  };
  runPrintChoice(
      session,
      {.popup = "CAPMPRT.AID",
       .closesByName = true,
       .items = {{1, printing([&session, &capm] { printCapmReport(session, capm); })},
                 {2, printing([&session, &capm, from] { printValuationReport(session, capm, from); })},
                 {3, printing([&session, &capm, from] {
                    // The value as it stands before printing decides.
                    const double value = capm.growthMode == GrowthMode::Constant ? capm.VAL : capm.PRICE;
                    printCapmReport(session, capm);
                    if (value > 0) printValuationReport(session, capm, from);
                  })}},
       // Both page keys end field entry on either page until it is shown anew.
       .afterClose = [&session] { session.link().exitKeys(exit_keys::kMiddlePage); }});
}

KeyOverride printChoiceKey(Session& session, AnalysisState& capm, LinkedPage from) {
  return {.key = Key::Fk9, .action = [&session, &capm, from](const StepAt&) {
            capmPrintChoice(session, capm, from);
            return Move::SameField;
          }};
}

FormPage capmPage(Session& session, AnalysisState& capm) {
  EngineLink& link = session.link();
  return {
      .form =
          {
              .screen = "CAPM3.AID",
              .merges = {"CPM3NXTC.AID"},
              .exitKeys = exit_keys::kFirstPage,
              .items =
                  {
                      FormField{.name = "BETA", .number = &capm.BETA},
                      FormField{.name = "RFRATE", .number = &capm.RFRATE},
                      FormField{.name = "MKTRATE", .number = &capm.MKTRATE},
                  },
              .compute = [&link, &capm] { computeSml(link, capm); },
              .clear = [&capm] { capm.clearCapm(); },
              .keyOverrides = {printChoiceKey(session, capm, LinkedPage::Capm)},
              // The second page values the share at the return computed here;
              // without one the user stays on this page.
              .mayPageDown = [&link, &capm] { return computeSml(link, capm); },
          },
      .redisplay = [&link, &capm] { showCapmInputs(link, capm, computeSml(link, capm)); },
  };
}

// FK5 on the constant growth page clears both pages and goes back to the first.
KeyOverride clearToFirstPage(AnalysisState& capm) {
  return {.key = Key::Fk5, .action = [&capm](const StepAt&) {
            capm.clearCapm();
            return Move::FirstPage;
          }};
}

FormPage constantGrowthPage(Session& session, AnalysisState& capm) {
  EngineLink& link = session.link();
  return {.form = {
              .screen = "COMM2.AID",
              .merges = {"CM23NXTC.AID"},
              .exitKeys = exit_keys::kLastPage,
              .items =
                  {
                      FormField{.name = "DIV", .number = &capm.DIV},
                      FormField{.name = "GRATE", .number = &capm.GRATE, .checks = {rateAboveGrowthCheck(capm.RRET, capm.GRATE, "")}},
                  },
              .compute = [&link, &capm] { computeConstantGrowth(link, capm); },
              .keyOverrides = {clearToFirstPage(capm), printChoiceKey(session, capm, LinkedPage::Valuation)},
              // RRET comes from the first page and is shown, not entered, here.
              .onShow =
                  [&link, &capm] {
                    link.display("RRET", capm.RRET);
                    if (!capm.returningFlag) return;
                    link.display("GRATE", capm.GRATE);
                    link.display("RRET", capm.RRET);
                    link.display("DIV", capm.DIV);
                    computeConstantGrowth(link, capm);
                  },
          }};
}

// The dividend rows of the supernormal page: PGU moves on to the next row but
// leaves the last for the first page; once the rows are done the price is
// computed again (RET in the last row has shown it with the entries first).
std::vector<KeyOverride> linkedDividendRowKeys(Session& session, AnalysisState& capm) {
  EngineLink& link = session.link();
  return {
      dividendRowsCompute(link, capm),
      dividendRowsPrint(session, capm),
      {.key = Key::Ret, .action = [&link, &capm](const StepAt& at) {
         if (at.lastField) computeAndShowSupernormal(link, capm);
         return Move::LikeRet;
       }},
      {.key = Key::Tab, .action = [](const StepAt&) { return Move::LikeRet; }},
      {.key = Key::PgUp, .action = [](const StepAt& at) { return at.lastField ? Move::PageUp : Move::NextField; }},
  };
}

// Built by appending: GCC 12 at -O3 misreports " " + string as an overlapping
// copy (-Wrestrict).
std::string blankThen(const std::string& text) {
  std::string label(1, ' ');
  label += text;
  return label;
}

void redisplaySupernormal(EngineLink& link, AnalysisState& capm) {
  for (std::size_t i = 0; i < rowsInUse(capm.YEARS, kMaxDividendYears); ++i) {
    const Element row = element(static_cast<long long>(i + 1));
    link.displayText("N", row, blankThen(valueText(static_cast<double>(i + 1))));
    link.displayText("DIVIDEND", row, blankThen(valueText(capm.DIVIDEND[i])));
  }
  link.display("GRATE", capm.GRATE);
  link.display("YEARS", capm.YEARS);
  link.display("REQRATE", capm.REQRATE);
  computeSupernormal(link, capm);
}

FormPage supernormalPage(Session& session, AnalysisState& capm) {
  EngineLink& link = session.link();
  return {.form = {
              .screen = "COMM3.AID",
              .merges = {"CM23NXTC.AID"},
              .exitKeys = exit_keys::kLastPage,
              .items = supernormalEntries(link, capm, "YEARS", linkedDividendRowKeys(session, capm)),
              .compute = [&link, &capm] { computeSupernormal(link, capm); },
              // Only this page's values: the first page's stay.
              .clear = [&capm] { clearSupernormal(capm); },
              .keyOverrides = {printChoiceKey(session, capm, LinkedPage::Valuation)},
              // REQRATE comes from the first page and is shown, not entered, here.
              .onShow =
                  [&link, &capm] {
                    link.display("REQRATE", capm.RRET);
                    if (capm.returningFlag) redisplaySupernormal(link, capm);
                  },
          }};
}

void runLinkedDialogue(Session& session, AnalysisState& capm) {
  const FormPage valuationPage =
      capm.growthMode == GrowthMode::Constant ? constantGrowthPage(session, capm) : supernormalPage(session, capm);
  runPages(session, {.pages = {capmPage(session, capm), valuationPage}, .returningFlag = &capm.returningFlag});
}

}  // namespace

void runLinkedMenu(Session& session, AnalysisState& capm) {
  const auto withModel = [&session, &capm](GrowthMode mode) {
    return [&session, &capm, mode] {
      capm.growthMode = mode;
      runLinkedDialogue(session, capm);
    };
  };
  runMenuLoop(session, {.screen = "CAPM1-4.AID",
                        .items = {{1, withModel(GrowthMode::Constant)}, {2, withModel(GrowthMode::Supernormal)}},
                        .returnsAfterOneChoice = true});
}

}  // namespace koba
