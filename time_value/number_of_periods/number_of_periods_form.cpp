/*
 * Offers a menu of three calculators that find the number of periods, each run as a form on the
 * same state. The chosen kind decides the screen, the fields asked for, the calculation and the
 * report. A successful calculation stores its rates and N in the state, where the display and the
 * report pick them up. The years that go with N are held apart from the state, in a variable that
 * lives as long as the menu.
 */
#include "time_value/number_of_periods/number_of_periods_form.hpp"

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "time_value/number_of_periods/number_of_periods.hpp"

namespace koba {
namespace {

// The payment field: element 1 is entered, and the form's two other
// elements show it again as soon as it is read.
FormField paymentField(Session& session, TimeValueState& state) {
  return {
      .name = "PMT1", .element = fixedElement(1), .number = &state.payment, .afterStore = [&session, &state] {
        // Element 1 already holds what was typed; only its two copies need to be displayed.
        session.link().display("PMT1", fixedElement(2), state.payment);
        session.link().display("PMT1", fixedElement(3), state.payment);
      }};
}

std::vector<FormItem> fieldsOf(Session& session, TimeValueState& state, PeriodsFrom from) {
  // NOM and M are common to the three kinds. A value that is not asked for, such as FV for a loan
  // payment, stays in the state untouched.
  std::vector<FormItem> fields{FormField{.name = "NOM", .number = &state.nominalRatePercent},
                               FormField{.name = "M", .number = &state.periodsPerYear}};
  switch (from) {
    case PeriodsFrom::PresentAndFutureValue:
      fields.push_back(FormField{.name = "PV", .number = &state.presentValue});
      fields.push_back(FormField{.name = "FV", .number = &state.futureValue});
      break;
    case PeriodsFrom::LoanPayment:
      fields.push_back(FormField{.name = "PV", .number = &state.presentValue});
      fields.push_back(paymentField(session, state));
      break;
    case PeriodsFrom::SavingsPayment:
      fields.push_back(FormField{.name = "FV", .number = &state.futureValue});
      fields.push_back(paymentField(session, state));
      break;
  }
  return fields;
}

const char* screenOf(PeriodsFrom from) {
  switch (from) {
    case PeriodsFrom::PresentAndFutureValue: return "TVPMT1.AID";
    case PeriodsFrom::LoanPayment: return "TVPMT2.AID";
    case PeriodsFrom::SavingsPayment: return "TVPMT3.AID";
  }
  return "";
}

// The form keeps the address of yearsShown and a reference to it, so the variable must outlive the
// form.
Form periodsForm(Session& session, TimeValueState& state, PeriodsFrom from, double& yearsShown) {
  return {
      .screen = screenOf(from),
      .items = fieldsOf(session, state, from),
      .clear = [&state] { clearTimeValues(state); },
      .calculation =
          {
              // A refused N leaves N as it was.
              .run = keepWith([&state, from] { return numberOfPeriods(from, state); },
                              [&state, &yearsShown](const PeriodsResult& r) {
                                // Only the two rates are taken from r.rates; its own periods is M
                                // x YRS, not the N found. For PV = 1000, FV = 2000, NOM = 12 and M
                                // = 12, N becomes about 69.66 and the years shown about 5.805.
                                state.annualRate = r.rates.annualRate;
                                state.periodRate = r.rates.periodRate;
                                state.periods = r.periods;
                                yearsShown = r.yearsShown;
                              }),
              // The years are shown, not stored: YRS keeps its value.
              .results = {{.field = "N", .value = &state.periods}, {.field = "YRS", .value = &yearsShown}},
              .report = [&state, from] { return numberOfPeriodsReport(from, state); },
          },
  };
}

}  // namespace

void runNumberOfPeriodsMenu(Session& session, TimeValueState& state) {
  double yearsShown = 0;
  const auto item = [&](int number, PeriodsFrom from) {
    // The kind is captured by value because the parameter is gone by the time the menu runs the
    // item. The form is built afresh each time the item is chosen.
    return MenuItem{number, [&session, &state, &yearsShown, from] {
                      runForm(session, periodsForm(session, state, from, yearsShown));
                    }};
  };
  runMenuLoop(session, {.screen = "TVPMT0.AID",
                        .items = {item(1, PeriodsFrom::PresentAndFutureValue),
                                  item(2, PeriodsFrom::LoanPayment), item(3, PeriodsFrom::SavingsPayment)}});
}

}  // namespace koba
