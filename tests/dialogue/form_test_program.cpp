// FORMTEST: a small test-only calculator that exercises every shared dialogue
// pattern (menu, count-and-list form with checks and a key of its own, pages
// with returningFlag, a result page and a print choice) through the kernel.

#include <array>
#include <cstdlib>
#include <numeric>
#include <string>

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/pages.hpp"
#include "kernel/dialogue/print_choice.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/dialogue/undefined_result.hpp"

namespace {

using namespace koba;

// One instance is shared by every form and page below, which hold pointers and references into it,
// so an entry made on one screen is visible to the others. The arrays have three elements each,
// the limit that the check on N enforces.
struct TestValues {
  std::string code;
  double rate = 0;
  double count = 0;
  std::array<double, 3> x{}, y{};
  double total = 0;
  double pageA = 0, pageB = 0;
  bool returningFlag = false;
};

// Converts as the entry is stored: 25 typed becomes 0.25, and 100 becomes exactly 1, the value
// compute tests for.
double fractionOfPercent(double percent) { return percent / 100; }

// Adds all three elements of x and y without looking at count, so an element still at its initial
// zero adds nothing. With x = 1, 2, 3, y = 4, 5, 6 and a rate of 0.5, the total is 21 / 0.5 = 42.
void compute(Session& session, TestValues& v) {
  const double sum = std::accumulate(v.x.begin(), v.x.end(), 0.0) + std::accumulate(v.y.begin(), v.y.end(), 0.0);
  // Must come before the division, whose divisor is zero at a rate of 1. On this return v.total
  // keeps its previous value.
  if (undefinedIf(session.link(), v.rate == 1, "RATE CANNOT BE 100%")) return;
  v.total = sum / (1 - v.rate);
  session.link().display("TOTAL", v.total);
}

// Prints v.total as it stands, so the caller runs compute first.
Report formReport(const TestValues& v) {
  Report report{textLine("*** FORM TEST ***"), blankLine(), maskLine("TOTAL = ####.##", {v.total})};
  appendRowListing(report, "X ##.#  ", std::span<const double>(v.x.data(), 3), 2, 1);
  report.push_back(separatorLine(SeparatorLine::Hyphens76));
  return report;
}

// The callbacks capture session and v by reference, so both must outlive the returned form. N
// precedes the row block because both use v.count: the number entered there sets the rows asked
// for.
Form countForm(Session& session, TestValues& v) {
  return {
      .screen = "TESTFORM.AID",
      .items =
          {
              FormField{.name = "CODE", .text = &v.code},
              FormField{.name = "RATE",
                        .number = &v.rate,
                        .storeAs = fractionOfPercent,
                        .checks = {{[&v] { return v.rate >= 0; }, "RATE CANNOT BE NEGATIVE.", ""}},
                        .keyOverrides = {{Key::Fk5, [&session](const StepAt&) {
                                            session.link().error("FK5 DOES NOT CLEAR ON RATE.");
                                            // Staying on the same field leaves the stored rate
                                            // untouched.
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
      .report = [&session, &v] {
        // Recomputes so that the printed total follows the current entries even if the form's own
        // compute was not run since they changed.
        compute(session, v);
        session.printReport(formReport(v));
      },
  };
}

// The two pages share v: the second adds its own B to the A of the first, so 2 and 3 display 5.
// Clearing the second leaves A in place, while clearing the first also resets returningFlag.
std::vector<Page> pages(Session& session, TestValues& v) {
  const auto noop = [] {};
  return {
      FormPage{.form = {.screen = "PAGE1.AID",
                .exitKeys = exit_keys::kFirstPage,
                .items = {FormField{.name = "A", .number = &v.pageA}},
                .compute = noop,
                .clear = [&v] { v.pageA = 0, v.returningFlag = false; },
                .report = noop,
                .mayPageDown =
                    [&session, &v] {
                      // Zero stands for "not entered", so a typed 0 is refused as well.
                      if (v.pageA != 0) return true;
                      session.link().error("ENTER A FIRST.");
                      return false;
                    }},
       .redisplay = [&session, &v] { session.link().display("A", v.pageA); }},
      FormPage{.form = {.screen = "PAGE2.AID",
                .exitKeys = exit_keys::kLastPage,
                .items = {FormField{.name = "B", .number = &v.pageB}},
                .compute = [&session, &v] { session.link().display("SUM", v.pageA + v.pageB); },
                .clear = [&v] { v.pageB = 0; },
                .report = noop}},
  };
}

// One element of an array field asked on its own; the other two repeat it.
Form elementForm(Session& session, TestValues& v) {
  // Stores into the same pageA as the first page's A, so an entry here also changes that page and
  // the result page.
  return {.screen = "ELEMENT.AID",
          .items = {FormField{.name = "PMT1",
                              .element = fixedElement(1),
                              .number = &v.pageA,
                              .afterStore =
                                  [&session, &v] {
                                    // Only one number is stored; after an entry of 25, elements 2
                                    // and 3 display 25 too.
                                    session.link().display("PMT1", fixedElement(2), v.pageA);
                                    session.link().display("PMT1", fixedElement(3), v.pageA);
                                  }}},
          .compute = [] {},
          .clear = [] {},
          .report = [] {}};
}

}  // namespace

int main() {
  Session session({.name = "FORMTEST", .library = "TEST.LBR"});
  TestValues values;
  // Session and values are declared before the forms that refer to them, so they are destroyed
  // after them.
  const Form form = countForm(session, values);
  const PagedForm twoPages{.pages = pages(session, values), .returningFlag = &values.returningFlag};
  double doubled = 0;
  // The comma expression assigns doubled first and then returns true: a pageA of 4 gives 8. The
  // result field reads doubled through its address, so the variable must live as long as the page.
  const ResultPage result{.screen = "RESULT.AID",
                          .calculate = [&] { return doubled = 2 * values.pageA, true; },
                          .results = {{.field = "DOUBLE", .value = &doubled}},
                          .print = [&] { session.printReport({textLine("RESULT PAGE")}); }};
  runMenuLoop(session, {.screen = "TESTMENU.AID",
                        .items = {
                            {1, [&] { runForm(session, form); }},
                            {2, [&] { runPages(session, twoPages); }},
                            {3, [&] { runResultPage(session, result); }},
                            {5, [&] { runForm(session, elementForm(session, values)); }},
                            {4, [&] {
                               // Calls the callbacks directly, without running the form or result
                               // page. Item 1 still recomputes through the form's report; item 2
                               // prints a fixed line and calculates nothing.
                               runPrintChoice(session, {.popup = "PRINTPOP.AID",
                                                        .close = PopupClose::AfterPrinting,
                                                        .items = {{1, [&] { form.report(); }},
                                                                  {2, [&] { result.print(); }}}});
                             }},
                        }});
  return EXIT_SUCCESS;
}
