// FORMTEST: a small test-only calculator that exercises every shared dialogue
// pattern through the kernel: menus, count-and-list forms with checks and keys
// of their own, pages with returningFlag, result pages among form pages, print
// choices, row pages and a search refused at its limits.

#include <array>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/pages.hpp"
#include "kernel/dialogue/print_choice.hpp"
#include "kernel/dialogue/row_pages.hpp"
#include "kernel/dialogue/search_limit_message.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/rounding.hpp"
#include "kernel/numeric/step_down_search.hpp"

namespace {

using namespace koba;

// Menu items 1 to 4 and 10 work on one such object in main. The forms keep pointers and references
// into it, so it must outlive them, and assigning a new TestValues{} empties the values in place
// without breaking those links.
struct TestValues {
  std::string code;
  // Kept as a fraction: the form's RATE field stores a typed 25 as 0.25 and shows it as 25 again.
  double rate = 0;
  // A double because the form field stores through a pointer to double. The check on N holds it to
  // 3, the number of elements in x and y that the row block can reach.
  double count = 0;
  std::array<double, 3> x{}, y{};
  double total = 0;
  double pageA = 0, pageB = 0;
  // One flag for both pages of the paged form; page 1's clear resets it together with A.
  bool returningFlag = false;
};

// The search form's results: the rate found and the limit it met.
struct RootSearch {
  // The search's own lambda leaves this at its default; a search that failed shows in limit.
  Refusal refusal{};
  double rate = 0;
  SearchLimit limit = SearchLimit::None;
};

// The values of the wrapping pages, the keys form, the schedule and the search.
struct MoreValues {
  // One MoreValues serves menu items 5 to 8 and 11. The keys form clears by assigning a whole new
  // MoreValues{}, so FK5 there also empties what the wrapping pages, the schedule, the search and
  // the HUGE form hold.
  double a = 0, b = 0, third = 0;
  bool returningFlag = false;

  // periods isn't typed: it is years times m, worked out after YRS is stored, and it is the row
  // count for the dividends.
  double m = 0, years = 0, periods = 0, pretax = 0, tax = 0, total = 0;
  std::array<double, 4> dividends{};

  double scheduleRows = 0;
  // Runs on from one schedule page to the next, so it counts rows of the whole schedule and not
  // rows on the screen.
  int rowsShown = 0;

  double root = 0;
  RootSearch found;
  double x = 0, huge = 0;
};

// Inverse of percentOfFraction. The RATE field uses this one on the way in and the other on the
// way out, so the two must change together.
double fractionOfPercent(double percent) { return percent / 100; }
double percentOfFraction(double fraction) { return fraction * 100; }

void compute(Session& session, TestValues& v) {
  // All three elements of each array are added, whatever N is. The 0.0 matters: a start of plain 0
  // would make accumulate add in int and drop the decimals.
  const double sum =
      std::accumulate(v.x.begin(), v.x.end(), 0.0) + std::accumulate(v.y.begin(), v.y.end(), 0.0);
  // A typed 100 is stored as exactly 1, so the exact comparison catches it before the division by
  // 1 - rate becomes a division by zero. The total then keeps its earlier value.
  if (v.rate == 1) return session.link().error(undefinedMessage("RATE CANNOT BE 100%"));
  // With X = 1, 2, 3, no Y and a rate of 25%, this gives 6 / 0.75 = 8.
  v.total = sum / (1 - v.rate);
  session.link().display("TOTAL", v.total);
}

Report formReport(const TestValues& v) {
  // Only reads the values, so the caller must have computed the total first, as countForm's report
  // does.
  Report report{textLine("*** FORM TEST ***"), blankLine(), maskLine("TOTAL = ####.##", {v.total})};
  // The span hands over all three elements of X, not just the first N.
  appendRowListing(report, "X ##.#  ", std::span<const double>(v.x.data(), 3), 2, 1);
  report.push_back(separatorLine(SeparatorLine::Hyphens76));
  return report;
}

// The lambdas hold session and v by reference and the fields point into v, so both must live as
// long as the returned form. N stands before the row block because its value sets how many rows
// are asked.
Form countForm(Session& session, TestValues& v) {
  return {
      .screen = "TESTFORM.AID",
      .items =
          {
              FormField{.name = "CODE", .text = &v.code},
              FormField{.name = "RATE",
                        .number = &v.rate,
                        .storeAs = fractionOfPercent,
                        .shownAs = percentOfFraction,
                        .checks = {{[&v] { return v.rate >= 0; }, "RATE CANNOT BE NEGATIVE.", ""}},
                        .keyOverrides = {{Key::Fk5,
                                          [&session](const StepAt&) {
                                            // The field's own FK5 leaves every value alone and
                                            // stays on RATE, where the form's clear would have
                                            // emptied all of TestValues.
                                            session.link().error("FK5 DOES NOT CLEAR ON RATE.");
                                            return Move::SameField;
                                          }}}},
              FormField{.name = "N",
                        .number = &v.count,
                        .checks = {{[&v] { return v.count <= 3; }, "N CANNOT BE GREATER THAN 3.", ""}}},
              RowBlock{.count = &v.count,
                       .labelField = "ROWLABEL",
                       .labelEnd = ": ",
                       .columns = {{.name = "X", .elements = v.x}, {.name = "Y", .elements = v.y}}},
          },
      .compute = [&session, &v] { compute(session, v); },
      .clear = [&v] { v = TestValues{}; },
      .report =
          [&session, &v] {
            // Computing again first makes the printed total fit the values as they now stand. The
            // menu's print choice calls this report directly, perhaps before the form was ever
            // run.
            compute(session, v);
            session.printReport(formReport(v));
          },
  };
}

// Both pages write into the same TestValues, which is how page 2 can show A + B. Page 1 alone
// guards PGD, and each page clears its own value.
std::vector<Page> pages(Session& session, TestValues& v) {
  const auto noop = [] {};
  return {
      FormPage{
          .form = {.screen = "PAGE1.AID",
                   .exitKeys = exit_keys::kFirstPage,
                   .items = {FormField{.name = "A", .number = &v.pageA}},
                   .compute = noop,
                   .clear = [&v] { v.pageA = 0, v.returningFlag = false; },
                   .report = noop,
                   .mayPageDown =
                       [&session, &v] {
                         // Zero counts as not entered, so a typed 0 is refused like an empty
                         // field.
                         if (v.pageA != 0) return true;
                         session.link().error("ENTER A FIRST.");
                         return false;
                       }},
      },
      FormPage{.form = {.screen = "PAGE2.AID",
                        .exitKeys = exit_keys::kLastPage,
                        .items = {FormField{.name = "B", .number = &v.pageB}},
                        .compute = [&session, &v] { session.link().display("SUM", v.pageA + v.pageB); },
                        .clear = [&v] { v.pageB = 0; },
                        .report = noop}},
  };
}

// One element of an array field asked on its own; the other two repeat it.
// It has nothing to clear: FK5 only shows it again.
Form elementForm(Session& session, TestValues& v) {
  // The value goes into pageA, the same number as A on the first page of the paged form, so a PMT1
  // entered here also turns up there and in the result page's DOUBLE.
  return {.screen = "ELEMENT.AID",
          .items = {FormField{.name = "PMT1",
                              .element = fixedElement(1),
                              .number = &v.pageA,
                              .afterStore =
                                  [&session, &v] {
                                    // Elements 2 and 3 are only displayed, never stored.
                                    // fixedElement writes the index as a bare digit, without the
                                    // leading blank that element() puts before it.
                                    session.link().display("PMT1", fixedElement(2), v.pageA);
                                    session.link().display("PMT1", fixedElement(3), v.pageA);
                                  }}},
          .compute = [] {},
          .report = [] {}};
}

// Two form pages and a result page; PGD on the result page wraps to page 1.
PagedForm wrappingPages(Session& session, MoreValues& v) {
  // As link is itself a reference, the lambdas that capture it refer to the session's EngineLink
  // and not to this local name, so they stay valid after the function returns.
  EngineLink& link = session.link();
  return {
      .pages =
          {
              FormPage{.form = {.screen = "WRAP1.AID",
                                .exitKeys = exit_keys::kFirstPage,
                                .items = {FormField{.name = "A", .number = &v.a}},
                                .clear = [&v] { v.a = 0, v.returningFlag = false; }}},
              FormPage{.form = {.screen = "WRAP2.AID",
                                .exitKeys = exit_keys::kMiddlePage,
                                .items = {FormField{.name = "B",
                                                    .number = &v.b,
                                                    .keyOverrides = {{Key::Fk5,
                                                                      [&v](const StepAt&) {
                                                                        // FK5 on B differs from the page's own clear: it
                                                                        // also resets the returning flag and leads back to
                                                                        // page 1. A keeps its value.
                                                                        v.b = 0, v.returningFlag = false;
                                                                        return Move::FirstPage;
                                                                      }}}}},
                                .clear = [&v] { v.b = 0; }}},
              ResultPage{.screen = "WRAP3.AID",
                         .calculate =
                             [&link, &v] {
                               // Exactly 100 still passes: A = 60 and B = 40 are accepted, A = 60
                               // and B = 41 refused. On refusal the earlier third is left as it
                               // was.
                               if (v.a + v.b > 100) {
                                 link.error(undefinedMessage("A + B ABOVE 100"));
                                 return false;
                               }
                               // Stored unrounded, so 100 / 3 stays 33.333...; round2 is named
                               // with the result field instead.
                               v.third = (v.a + v.b) / 3;
                               return true;
                             },
                         .results = {{.field = "THIRD", .value = &v.third, .rounding = round2}},
                         .mayEnter =
                             [&link, &v] {
                               // As with A in the other paged form, zero stands for not entered.
                               if (v.b != 0) return true;
                               link.error("ENTER B FIRST.");
                               return false;
                             }},
          },
      .returningFlag = &v.returningFlag,
      .wraps = true,
  };
}

Report keysReport(const MoreValues& v) {
  return {textLine("*** KEYS TEST ***"), maskLine("TOTAL = ####.###", {v.total})};
}

// Keys of a form's, a field's and a row column's own, askIf, afterStore,
// exitFirst, a calculation as data and a print choice with its options.
Form keysForm(Session& session, MoreValues& v) {
  EngineLink& link = session.link();
  // An empty Refusal means the calculation succeeded. The check on M must come first, since the
  // sum is divided by it. With TAX 10, dividends 5 and 5 and M = 2 the total is 20 / 2 = 10.
  auto runCalculation = [&v] {
    if (v.m == 0) return undefinedResult("PERIODS PER YEAR CANNOT BE 0");
    double sum = v.tax;
    // Goes through all four elements and not just the rows asked for.
    for (double dividend : v.dividends) sum += dividend;
    v.total = sum / v.m;
    return Refusal{};
  };
  // The same description serves the form itself and item 1 of its print choice, so screen and
  // printout come from one calculation. Copies of it still read the current values, because the
  // lambdas inside refer to v.
  const Calculation calculation{.run = runCalculation,
                                .results = {{.field = "TOTAL", .value = &v.total, .rounding = round3}},
                                .report = [&v] { return keysReport(v); }};
  // Item 1 captures the calculation by copy, since the local one is gone once keysForm has
  // returned. After the popup closes, afterClose sends the exit keys again.
  const PrintChoice printChoice{
      .popup = "KEYSPRT.AID",
      .declaresExit = false,
      .closesByName = true,
      .itemNumbers = ItemNumbers::Nearest,
      .items = {{1, [&session, calculation] { computeAndPrint(session, calculation); }}},
      .afterClose = [&link] { link.exitKeys(exit_keys::kMiddlePage); },
  };
  // M must come before YRS, whose afterStore multiplies the two: M = 2 and YRS = 2 give N = 4,
  // which fills the four dividends. TAX is asked only for a PTINC above 0; when it is skipped it
  // is set to 0, so that an earlier tax doesn't stay in the total.
  return {
      .screen = "KEYS.AID",
      .exitFirst = true,
      .items =
          {
              FormField{.name = "M", .number = &v.m},
              FormField{.name = "YRS",
                        .number = &v.years,
                        .afterStore = [&link, &v] { link.display("N", v.periods = v.years * v.m); }},
              FormField{.name = "PTINC", .number = &v.pretax},
              FormField{.name = "TAX",
                        .number = &v.tax,
                        .askIf = [&v] { return v.pretax > 0; },
                        .whenSkipped = [&link, &v] { link.display("TAX", v.tax = 0); }},
              RowBlock{.count = &v.periods,
                       .columns = {{.name = "DIV",
                                    .elements = v.dividends,
                                    .keyOverrides = {{Key::Fk9,
                                                      [&session, &v](const StepAt& at) {
                                                        // Rows count from 1 and the array from 0, hence the
                                                        // - 1. The row is turned into a double because the
                                                        // mask's values are doubles.
                                                        session.printReport({maskLine(
                                                            "DIVIDEND ## = ###.##",
                                                            {double(at.row), v.dividends[at.row - 1]})});
                                                        return Move::SameField;
                                                      }},
                                                     {Key::PgUp,
                                                      [](const StepAt& at) {
                                                        // PGUP leaves the rows for PTINC only where the step
                                                        // is marked as the last field; elsewhere it just
                                                        // moves on. Naming StepOutcome gives both arms of
                                                        // the conditional one type.
                                                        return at.lastField ? goToField("PTINC")
                                                                            : StepOutcome(Move::NextField);
                                                      }}}}}},
          },
      .clear = [&v] { v = MoreValues{}; },
      .calculation = calculation,
      .keyOverrides = {{Key::Fk9,
                        [&session, printChoice](const StepAt&) {
                          // This is FK9 for the form as a whole; the DIV column has an FK9 of its
                          // own that prints one row instead. The print choice is held by copy
                          // because the local one doesn't outlive keysForm.
                          runPrintChoice(session, printChoice);
                          return Move::SameField;
                        }}},
  };
}

// A form whose PGD shows a schedule of ROWS rows, three to a page.
Form scheduleForm(Session& session, MoreValues& v) {
  EngineLink& link = session.link();
  // row is the place on the screen, while rowsShown numbers the rows of the whole schedule. With
  // ROWS = 5 the first page shows 1 to 3 under FIRST = 1 and the second 4 and 5 under FIRST = 4.
  // rowsRemain compares with the unrounded ROWS, so 2.5 lets a third row through.
  const RowPages schedule{
      .screen = "SCHEDULE.AID",
      .rowsPerPage = 3,
      .waitField = "EXIT",
      .rowsRemain = [&v] { return v.rowsShown < v.scheduleRows; },
      .showNextRow = [&link, &v](int row) { link.display("K", element(row), ++v.rowsShown); },
      .beforeRows = [&link, &v] { link.display("FIRST", v.rowsShown + 1); },
      .print = [&session, &v] { session.printReport({maskLine("ROWS SHOWN ##", {double(v.rowsShown)})}); },
  };
  return {
      .screen = "SCHEDFORM.AID",
      .exitKeys = exit_keys::kFirstPage,
      .items = {FormField{.name = "ROWS", .number = &v.scheduleRows}},
      .clear = [&v] { v.scheduleRows = 0; },
      .keyOverrides = {{Key::PgDn,
                        [&session, &link, &v, schedule](const StepAt&) {
                          // The count is left over from the last showing; without this reset a
                          // second PGD would find no rows remaining.
                          v.rowsShown = 0;
                          switch (runRowPages(session, schedule)) {
                            case RowPagesExit::Back:
                            case RowPagesExit::Finished: link.message("BACK FROM THE SCHEDULE"); break;
                            // Only a cleared schedule empties ROWS. After the other two exits the
                            // number stays, ready for another PGD.
                            case RowPagesExit::Cleared: v.scheduleRows = 0; break;
                          }
                          return Move::Restart;
                        }}},
  };
}

// A rate found by the step-down search for a test that accepts every rate
// at or below ROOT; a search ended at either limit is refused. The report
// prints the rate kept.
Form searchForm(MoreValues& v) {
  // The result field and the report both read v.found.rate, so the search's outcome has to be kept
  // in v.found and not in a local of the lambda.
  return {
      .screen = "SEARCH.AID",
      .items = {FormField{.name = "ROOT", .number = &v.root}},
      .clear = [&v] { v.root = 0; },
      .calculation = {.run = keepIn(v.found,
                                    [&v] {
                                      // The test is true up to ROOT and false above it, so there
                                      // is one crossing to find. A ROOT of -1 turns down every
                                      // rate from 0 up, the case worded as belowZero; a ROOT of 5
                                      // still accepts rates well above the start of 1, the case
                                      // worded as ceiling.
                                      const SearchResult found =
                                          stepDownSearch({.start = 1, .firstStep = 0.1, .stages = 3},
                                                         [&v](double t) { return t <= v.root; });
                                      return RootSearch{.rate = found.value, .limit = found.limit};
                                    },
                                    {.belowZero = "NO RATE OF 0% OR MORE ... CHECK THE ROOT.",
                                     .ceiling = "RATE ABOVE THE SEARCH LIMIT OF 1.11 ... CHECK THE ROOT."}),
                      .results = {{.field = "RATE", .value = &v.found.rate, .rounding = round3}},
                      .report = [&v] { return Report{maskLine("RATE #.###", {v.found.rate})}; }},
  };
}

// X times the largest double, shown and printed to the cent: X = 1 gives a
// finite result that its rounding carries past the largest double.
Form hugeForm(MoreValues& v) {
  return {.screen = "HUGE.AID",
          .items = {FormField{.name = "X", .number = &v.x}},
          .calculation = {.run =
                              [&v] {
                                // Any X above 1 makes the product itself infinite, while X = 1
                                // leaves it at the largest double. Neither is refused here: the
                                // function returns an empty Refusal for both.
                                v.huge = v.x * std::numeric_limits<double>::max();
                                return Refusal{};
                              },
                          .results = {{.field = "HUGE", .value = &v.huge, .rounding = round2}},
                          .report = [&v] { return Report{maskLine("HUGE = ####.##", {round2(v.huge)})}; }}};
}

// A sub-menu that rounds its item number and returns after one choice.
Menu roundingMenu(Session& session) {
  // Builds a menu action from a text. The inner lambda copies the text, because the parameter is
  // gone by the time the item is chosen. Item 2 is left out on purpose of the numbering: 2.6
  // rounds to item 3, but 2 matches nothing.
  auto says = [&session](std::string text) { return [&session, text] { session.link().message(text); }; };
  return {.screen = "ROUNDMENU.AID",
          .items = {{1, says("ITEM 1")}, {3, says("ITEM 3")}},
          .itemNumbers = ItemNumbers::Nearest,
          .returnsAfterOneChoice = true};
}

}  // namespace

// The session and the two value objects come before the forms and menus that refer to them, and
// all of them stay alive until the menu loop returns. Values entered under one menu item are
// therefore still there when another item is chosen.
int main() {
  Session session({.name = "FORMTEST", .library = "TEST.LBR"});
  TestValues values;
  const Form form = countForm(session, values);
  // The flag is given by address, so it is the same one that page 1's clear resets.
  const PagedForm twoPages{.pages = pages(session, values), .returningFlag = &values.returningFlag};
  double doubled = 0;
  // The comma expression stores the result first and then returns true, so this page never
  // refuses: A = 4 gives DOUBLE = 8. doubled is declared before it because the result field points
  // at it.
  const ResultPage result{.screen = "RESULT.AID",
                          .calculate = [&] { return doubled = 2 * values.pageA, true; },
                          .results = {{.field = "DOUBLE", .value = &doubled}},
                          .print = [&] { session.printReport({textLine("RESULT PAGE")}); }};
  MoreValues more;
  const PagedForm wrapping = wrappingPages(session, more);
  const Form keys = keysForm(session, more);
  const Form scheduled = scheduleForm(session, more);
  const Form search = searchForm(more);
  const Menu rounding = roundingMenu(session);
  runMenuLoop(session, {.screen = "TESTMENU.AID",
                        .items = {
                            {1, [&] { runForm(session, form); }},
                            {2, [&] { runPages(session, twoPages); }},
                            {3, [&] { runResultPage(session, result); }},
                            {4,
                             [&] {
                               // Calls the report of the count form and the print action of the
                               // result page without running either, so both work from the values
                               // as they stand.
                               runPrintChoice(session, {.popup = "PRINTPOP.AID",
                                                        .close = PopupClose::AfterPrinting,
                                                        .items = {{1, [&] { form.report(); }},
                                                                  {2, [&] { result.print(); }}}});
                             }},
                            {5, [&] { runPages(session, wrapping); }},
                            {6, [&] { runForm(session, keys); }},
                            {7, [&] { runForm(session, scheduled); }},
                            {8, [&] { runForm(session, search); }},
                            {9, [&] { runMenuLoop(session, rounding); }},
                            {10, [&] { runForm(session, elementForm(session, values)); }},
                            {11, [&] { runForm(session, hugeForm(more)); }},
                        }});
  return EXIT_SUCCESS;
}
