/*
 * Runs two entry pages and three result pages over one shared StatementState. The form fields hold
 * pointers into that state, and the result pages calculate from it into slots their result fields
 * point at. The figure functions use totals and income lines as last computed, so the page
 * callbacks and the print choice recompute them before relying on them. Data that cannot be used
 * ends in an error and a set returning flag instead of a page or a report.
 */
#include "analysis/statements/statement_pages.hpp"

#include <algorithm>
#include <cassert>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/statements/statement_figures.hpp"
#include "analysis/statements/statement_report.hpp"
#include "kernel/dialogue/pages.hpp"
#include "kernel/dialogue/print_choice.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

constexpr std::string_view kUnbalanced =
    "TOTAL ASSETS DO NOT EQUAL TOTAL LIABILITIES.  RECHECK YOUR ENTRIES.";
constexpr std::string_view kTaxMissing = "YOU HAVE STATED INCOME,  YOU MUST ALSO HAVE TAX";

void display(EngineLink& link, const StatementState& s, std::span<const StatementItem> items) {
  for (const StatementItem& item : items) link.display(item.field, s.*item.member);
}

// The fields hold addresses inside `s`, not copies, so a later computeTotals or computeIncomeLines
// changes what they point at without the fields being rebuilt. `s` must outlive them.
ResultFields resultFieldsOf(StatementState& s, std::span<const StatementItem> items) {
  ResultFields fields;
  for (const StatementItem& item : items)
    fields.push_back({.field = std::string(item.field), .value = &(s.*item.member)});
  return fields;
}

std::vector<std::string_view> fieldsOf(std::span<const CommonSizeLine> lines) {
  std::vector<std::string_view> fields;
  for (const CommonSizeLine& line : lines) fields.push_back(line.field);
  return fields;
}

// The figures one result page shows, each in its own slot for its result field.
class ShownFigures {
 public:
  // fields_ is declared before values_ and so is filled first, which lets values_ take its size
  // from it. The size stays fixed afterwards, so the slot addresses stay valid.
  explicit ShownFigures(std::vector<std::string_view> fields)
      : fields_(std::move(fields)), values_(fields_.size()) {}

  // Hands out addresses of this object's slots. The object has to stay alive and in place while a
  // page uses the fields; a copy of it would have other slots.
  ResultFields resultFields() const {
    ResultFields results;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      results.push_back({.field = std::string(fields_[i]), .value = &values_[i]});
    }
    return results;
  }

  // Figures are matched to slots by position, so a page function must return them in the order of
  // the field list. The asserts check count and names, since a shifted list would put a number
  // under the wrong field.
  void take(const PageFigures& figures) {
    assert(figures.size() == fields_.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
      assert(figures[i].field == fields_[i]);
      values_[i] = figures[i].value;
    }
  }

 private:
  std::vector<std::string_view> fields_;
  std::vector<double> values_;
};

// Owns the slots and holds the references that the page callbacks need. The callbacks capture
// `this` and the result pages keep slot addresses, so the object must not be moved or destroyed
// while runPages runs.
class StatementAnalysis {
 public:
  StatementAnalysis(Session& session, StatementState& s)
      : session_(session),
        link_(session.link()),
        s_(s),
        balanceSheetShown_([] {
          // The 11 asset fields, then the 10 liability fields, in the order in which
          // commonSizeBalanceSheet appends its figures; ShownFigures::take asserts that the two
          // agree.
          std::vector<std::string_view> fields = fieldsOf(commonSizeAssets());
          for (const std::string_view field : fieldsOf(commonSizeLiabilities())) fields.push_back(field);
          return fields;
        }()),
        incomeShown_(fieldsOf(commonSizeIncomeLines())),
        ratiosShown_(ratioFields()) {}

  void run() {
    const PagedForm paged{
        .pages = {balanceSheetPage(), incomeStatementPage(),
                  resultPage("RATIOS3.AID", balanceSheetShown_,
                             [this] {
                               // Page 3 itself reads no income line. The lines are brought up to
                               // date here because the calculations of pages 4 and 5 read them
                               // without computing them.
                               computeIncomeLines(s_);
                               return commonSizeBalanceSheet(s_);
                             }),
                  resultPage("RATIOS4.AID", incomeShown_, [this] { return commonSizeIncomeStatement(s_); }),
                  resultPage("RATIOS5.AID", ratiosShown_, [this] { return ratioFigures(s_); })},
        .returningFlag = &s_.returningFlag,
        .wraps = true,
    };
    runPages(session_, paged);
  }

 private:
  // FK9 on every field of the two entry pages: the print choice, then the page from its USE.
  KeyOverride printThenShowAgain() {
    return {Key::Fk9, [this](const StepAt&) {
              // The page restarts whether a report was printed or the data was refused; in both
              // cases printChoice has recomputed the totals and lines the page shows.
              printChoice();
              return StepOutcome(Move::Restart);
            }};
  }

  Page balanceSheetPage() {
    std::vector<FormItem> fields;
    // The fields follow balanceSheetInputs, so an item added at its end becomes the last field and
    // gets the TAB override below. That override needs the list not to be empty.
    for (const StatementItem& item : balanceSheetInputs()) {
      fields.push_back(FormField{.name = std::string(item.field), .number = &(s_.*item.member)});
    }
    // TAB on the last field totals the sheet as RET does.
    std::get<FormField>(fields.back()).keyOverrides = {
        {Key::Tab, [](const StepAt&) { return StepOutcome(Move::LikeRet); }}};
    return FormPage{
        .form = {
            .screen = "RATIOS1.AID",
            .exitKeys = exit_keys::kFirstPage,
            .items = std::move(fields),
            .clear = [this] { clearBalanceSheet(s_); },
            .calculation = totalsCalculation(),
            .keyOverrides = {printThenShowAgain()},
            .onShow =
                [this] {
                  // The totals must be computed first: the helper below only displays what the
                  // state holds, and totalsRefusal judges the totals as last computed.
                  computeTotals(s_);
                  showBesideHeldEntries(balanceSheetInputs(), balanceSheetTotals(), totalsRefusal);
                },
            .refusedPageDownAt = "CASH",
        },

    };
  }

  // Stated income must carry tax: refused, the tax is asked again.
  StepOutcome taxRule(StepOutcome passed) {
    // `passed` is the move the key makes when the rule holds: NextField for RET and TAB on TAX,
    // SameField for FK3 on PFDIV.
    if (!taxMissing(s_)) return passed;
    link_.error(kTaxMissing);
    return goToField("TAX");
  }

  // A page's entries shown back with the figures formed from them (the
  // balance sheet's totals, the income statement's lines).
  Calculation figuresCalculation(void (*form)(StatementState&), Refusal (*refusal)(const StatementState&),
                                 std::span<const StatementItem> inputs,
                                 std::span<const StatementItem> figures) {
    // The callbacks keep the spans and function pointers, so the item lists behind the spans must
    // outlive the page. `run` forms the figures before it asks for the refusal, which therefore
    // judges the entries as they are now.
    return {.run =
                [this, form, refusal] {
                  form(s_);
                  return refusal(s_);
                },
            .results = resultFieldsOf(s_, figures),
            .showFirst = [this, inputs] { display(link_, s_, inputs); }};
  }

  Calculation totalsCalculation() {
    return figuresCalculation(computeTotals, totalsRefusal, balanceSheetInputs(), balanceSheetTotals());
  }

  Calculation incomeCalculation() {
    return figuresCalculation(computeIncomeLines, incomeLinesRefusal, incomeStatementInputs(),
                              incomeStatementLines());
  }

  Page incomeStatementPage() {
    // RET and TAB share this, so neither of them leaves TAX forward without the tax check.
    const auto taxRuleThenNext = [this](const StepAt&) { return taxRule(Move::NextField); };
    return FormPage{
        .form = {
            .screen = "RATIOS2.AID",
            .exitKeys = exit_keys::kMiddlePage,
            .items =
                {
                    FormField{.name = "SALES", .number = &s_.SALES},
                    FormField{.name = "CGS", .number = &s_.CGS},
                    FormField{.name = "OPEXP", .number = &s_.OPEXP},
                    FormField{.name = "INTEXP", .number = &s_.INTEXP},
                    // Pretax income of 0 or less carries no tax: TAX is set to 0, shown and not asked.
                    FormField{.name = "TAX",
                              .number = &s_.TAX,
                              .keyOverrides = {{Key::Ret, taxRuleThenNext}, {Key::Tab, taxRuleThenNext}},
                              .askIf =
                                  [this] {
                                    // The entries above may have changed pretax income, so it is
                                    // computed again before it is tested. The same call settles
                                    // TAX, which whenSkipped then displays.
                                    computeIncomeLines(s_);
                                    return s_.PTINC > 0;
                                  },
                              .whenSkipped = [this] { link_.display("TAX", s_.TAX); }},
                    FormField{.name = "PFDIV",
                              .number = &s_.PFDIV,
                              .keyOverrides = {{Key::Fk3,
                                                [this](const StepAt&) {
                                                  // The lines are computed and shown before the tax
                                                  // check, so the check uses current figures and the
                                                  // user sees them even when the tax is refused.
                                                  computeAndShow(session_, incomeCalculation());
                                                  return taxRule(Move::SameField);
                                                }},
                                               {Key::Tab,
                                                [](const StepAt&) { return StepOutcome(Move::LikeRet); }}}},
                },
            .clear = [this] { clearIncomeStatement(s_); },
            .calculation = incomeCalculation(),
            .keyOverrides = {printThenShowAgain()},
            // The totals cleared with the income statement are computed again.
            .onShow =
                [this] {
                  computeTotals(s_);
                  // No pretax income carries no tax: a tax held from before is 0 now, and blank.
                  const double heldTax = s_.TAX;
                  // Must come after heldTax is read, because this call can change TAX and the
                  // comparison below needs the earlier value. It must come before the lines are
                  // displayed beside the entries.
                  computeIncomeLines(s_);
                  if (s_.TAX != heldTax) link_.displayText("TAX", " ");
                  showBesideHeldEntries(incomeStatementInputs(), incomeStatementLines(), incomeLinesRefusal);
                },
        },
        .mayEnter = [this] { return balanceSheetChecked(); },
    };
  }

  // The entries a page holds show themselves when it is shown; the totals
  // computed from them stand beside them, so no blank total reads as 0, while
  // they are finite (entries near the largest double can add up beyond it).
  void showBesideHeldEntries(std::span<const StatementItem> entries, std::span<const StatementItem> totals,
                             Refusal (*refusal)(const StatementState&)) {
    // One nonzero entry is enough. With all entries at 0 no totals are displayed, so an empty form
    // stays free of computed zeros.
    const bool held = std::any_of(entries.begin(), entries.end(),
                                  [this](const StatementItem& item) { return s_.*item.member != 0; });
    if (held && !refusal(s_)) display(link_, s_, totals);
  }

  // Every way into page 2 totals the balance sheet and checks that it balances.
  bool balanceSheetChecked() {
    // The order matters: totals first, then their refusal, then the balance test, which so
    // compares only totals that totalsRefusal accepts. Returning false keeps page 2 closed, with
    // the reason already shown as an error.
    computeTotals(s_);
    if (const Refusal refusal = totalsRefusal(s_)) {
      link_.error(refusal.message);
      return false;
    }
    if (balanceSheetBalances(s_)) return true;
    link_.error(kUnbalanced);
    return false;
  }

  // `figures` is any callable that gives optional PageFigures. `shown` is taken by reference
  // because `calculate` must write the same slots whose addresses `results` holds. When there are
  // no figures the slots are left as they were and `calculate` returns false.
  template <typename Figures>
  Page resultPage(std::string screen, ShownFigures& shown, Figures figures) {
    return ResultPage{
        .screen = std::move(screen),
        .calculate =
            [this, &shown, figures] {
              const std::optional<PageFigures> page = figures();
              if (!page) return dataNotCorrect();
              shown.take(*page);
              return true;
            },
        .results = shown.resultFields(),
        .print = [this] { printChoice(); },
    };
  }

  // Statements a page or the report cannot use: the pages 1 and 2 shown next
  // show what they hold, so the user can see what to correct.
  bool dataNotCorrect() {
    // run() gives runPages the address of this same flag, so setting it here is what tells the
    // pages to show their held entries.
    s_.returningFlag = true;
    link_.error(kDataNotCorrect);
    return false;
  }

  // FK9 can arrive in the middle of an entry, so totals and lines may be behind the fields. Both
  // are computed before statementsPrintable, which does not compute them itself, and the state it
  // accepts is the one statementReport requires.
  void printChoice() {
    computeTotals(s_);
    computeIncomeLines(s_);
    if (!statementsPrintable(s_)) {
      dataNotCorrect();
      return;
    }
    // The enum values double as the item numbers of the pop-up, so Ratios becomes item 3. The
    // inner callback copies `choice` because it runs after this lambda has returned, and the
    // report is built only when its item is picked.
    const auto item = [this](StatementReportChoice choice) {
      return PrintChoiceItem{static_cast<int>(choice),
                             [this, choice] { session_.printReport(statementReport(s_, choice)); }};
    };
    runPrintChoice(
        session_,
        {.popup = "RATIOPRT.AID",
         .closesByName = true,
         .close = PopupClose::AfterPrinting,
         .items = {item(StatementReportChoice::BalanceSheet), item(StatementReportChoice::IncomeStatement),
                   item(StatementReportChoice::Ratios), item(StatementReportChoice::All)}});
  }

  Session& session_;
  EngineLink& link_;
  StatementState& s_;
  // Each result page has its own slots, so calculating one page leaves the figures of the others
  // alone.
  ShownFigures balanceSheetShown_;
  ShownFigures incomeShown_;
  ShownFigures ratiosShown_;
};

}  // namespace

// The temporary lives until the end of this statement, so it covers the whole of run(). The
// statements belong to the caller and keep their entries afterwards.
void runStatementAnalysis(Session& session, StatementState& statements) {
  StatementAnalysis(session, statements).run();
}

}  // namespace koba
