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
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "kernel/numeric/rows_in_use.hpp"

namespace koba {
namespace {

// Which second page the dialogue shows, as the model menu chose.
enum class GrowthModel { Constant, Supernormal };

// The page the print choice is opened from: the first page has no PRICE field.
enum class LinkedPage { Capm, Valuation };

class LinkedValuation {
 public:
  LinkedValuation(Session& session, AnalysisState& capm, LinkedValuationMemory& memory, GrowthModel model)
      : session_(session), link_(session.link()), capm_(capm), memory_(memory), model_(model) {}

  void run() {
    // A record cleared since the dialogue was left has nothing to re-display.
    if (memory_.recordClears != capm_.clears) memory_.returning = false;
    const FormPage valuationPage = model_ == GrowthModel::Constant ? constantGrowthPage() : supernormalPage();
    runPages(session_, {.pages = {capmPage(), valuationPage}, .returningFlag = &memory_.returning});
    memory_.recordClears = capm_.clears;
  }

 private:
  Calculation valuation() const {
    return model_ == GrowthModel::Constant ? constantGrowthCalculation(capm_) : supernormalCalculation(capm_);
  }

  // FK5 on the first page or the constant growth page: the record and the
  // pages' memory cleared, the first page shown anew.
  void clearCapm() {
    capm_.clearCapm();
    memory_.returning = false;
  }

  // The pop-up covers the page while its reports print: the SML and constant
  // growth leave its fields as they are, the supernormal price shows in PRICE
  // when the page has that field.
  void printValuation(LinkedPage from) {
    if (model_ == GrowthModel::Supernormal && from == LinkedPage::Valuation) {
      computeAndPrint(session_, valuation());
    } else {
      computeAndPrintOnly(session_, valuation());
    }
  }

  void printCapm() { computeAndPrintOnly(session_, smlCalculation(capm_)); }

  void printChoice(LinkedPage from) {
    runPrintChoice(session_, {.popup = "CAPMPRT.AID",
                              .closesByName = true,
                              .items = {{1, [this] { printCapm(); }},
                                        {2, [this, from] { printValuation(from); }},
                                        {3,
                                         [this, from] {
                                           // The value as it stands before printing decides.
                                           const double value =
                                               model_ == GrowthModel::Constant ? capm_.VAL : capm_.PRICE;
                                           printCapm();
                                           if (value > 0) printValuation(from);
                                         }}},
                              // Both page keys end field entry on either page until it is shown anew.
                              .afterClose = [this] { link_.exitKeys(exit_keys::kMiddlePage); }});
  }

  KeyOverride printChoiceKey(LinkedPage from) {
    return {.key = Key::Fk9, .action = [this, from](const StepAt&) {
              printChoice(from);
              return Move::SameField;
            }};
  }

  FormPage capmPage() {
    return {
        .form = {
            .screen = "CAPM3.AID",
            .merges = {"CPM3NXTC.AID"},
            .exitKeys = exit_keys::kFirstPage,
            .items =
                {
                    FormField{.name = "BETA", .number = &capm_.BETA},
                    FormField{.name = "RFRATE", .number = &capm_.RFRATE},
                    FormField{.name = "MKTRATE", .number = &capm_.MKTRATE},
                },
            .clear = [this] { clearCapm(); },
            .calculation = smlCalculation(capm_),
            .keyOverrides = {printChoiceKey(LinkedPage::Capm)},
            // The second page values the share at the return computed here;
            // without one the user stays on this page.
            .mayPageDown = [this] { return computeAndShow(session_, smlCalculation(capm_)); },
        },
        // The entries show themselves as held values; the required return comes with them.
        .redisplay = [this] { computeAndShow(session_, smlCalculation(capm_)); },
    };
  }

  // FK5 on the constant growth page clears both pages and goes back to the first.
  KeyOverride clearToFirstPage() {
    return {.key = Key::Fk5, .action = [this](const StepAt&) {
              clearCapm();
              return Move::FirstPage;
            }};
  }

  FormPage constantGrowthPage() {
    return {.form = {
                .screen = "COMM2.AID",
                .merges = {"CM23NXTC.AID"},
                .exitKeys = exit_keys::kLastPage,
                .items =
                    {
                        FormField{.name = "DIV", .number = &capm_.DIV},
                        FormField{.name = "GRATE",
                                  .number = &capm_.GRATE,
                                  .checks = {rateAboveGrowthCheck(capm_.RRET, capm_.GRATE, "")}},
                    },
                .calculation = constantGrowthCalculation(capm_),
                .keyOverrides = {clearToFirstPage(), printChoiceKey(LinkedPage::Valuation)},
                // RRET comes from the first page and is shown, not entered, here.
                .onShow = [this] { showConstantGrowthPage(); },
            }};
  }

  void showConstantGrowthPage() {
    link_.display("RRET", capm_.RRET);
    if (!memory_.returning) return;
    computeAndShow(session_, constantGrowthCalculation(capm_));
  }

  // The dividend rows of the supernormal page: PGU moves on to the next row but
  // leaves the last for the first page; once the rows are done the price is
  // computed again (RET in the last row has shown it with the entries first).
  std::vector<KeyOverride> dividendRowKeys() {
    return {
        dividendRowsCompute(session_, capm_),
        dividendRowsPrint(session_, capm_),
        {.key = Key::Ret,
         .action =
             [this](const StepAt& at) {
               if (at.lastField) computeAndShowEntries(session_, capm_);
               return Move::LikeRet;
             }},
        {.key = Key::Tab, .action = [](const StepAt&) { return Move::LikeRet; }},
        {.key = Key::PgUp,
         .action = [](const StepAt& at) { return at.lastField ? Move::PageUp : Move::NextField; }},
    };
  }

  FormPage supernormalPage() {
    return {.form = {
                .screen = "COMM3.AID",
                .merges = {"CM23NXTC.AID"},
                .exitKeys = exit_keys::kLastPage,
                .items = supernormalEntries(session_, capm_, rows_, "YEARS", dividendRowKeys()),
                // Only this page's values: the first page's stay.
                .clear =
                    [this] {
                      clearSupernormal(capm_);
                      memory_.returning = false;
                      rows_ = {};
                    },
                .calculation = supernormalCalculation(capm_),
                .keyOverrides = {printChoiceKey(LinkedPage::Valuation)},
                // REQRATE comes from the first page and is shown, not entered, here.
                .onShow = [this] { showSupernormalPage(); },
            }};
  }

  void showSupernormalPage() {
    link_.display("REQRATE", capm_.RRET);
    if (!memory_.returning) return;
    for (std::size_t i = 0; i < rowsInUse(capm_.YEARS, kMaxDividendYears); ++i) {
      const Element row = element(static_cast<long long>(i + 1));
      link_.displayText("N", row, " " + valueText(static_cast<double>(i + 1)));
    }
    link_.display("REQRATE", capm_.REQRATE);
    // No ERROR before a key is pressed: a page left with YEARS blank comes back blank.
    if (isSupernormalYears(capm_.YEARS)) computeAndShow(session_, supernormalCalculation(capm_));
  }

  Session& session_;
  EngineLink& link_;
  AnalysisState& capm_;
  LinkedValuationMemory& memory_;
  const GrowthModel model_;
  DividendRows rows_;
};

}  // namespace

void runLinkedMenu(Session& session, AnalysisState& capm, LinkedValuationMemory& memory) {
  const auto withModel = [&session, &capm, &memory](GrowthModel model) {
    return [&session, &capm, &memory, model] { LinkedValuation(session, capm, memory, model).run(); };
  };
  runMenuLoop(session,
              {.screen = "CAPM1-4.AID",
               .items = {{1, withModel(GrowthModel::Constant)}, {2, withModel(GrowthModel::Supernormal)}},
               .returnsAfterOneChoice = true});
}

}  // namespace koba
