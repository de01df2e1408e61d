/*
 * Runs the loan form and, from it, the schedule screen and the print choice, all on one shared
 * state. FK9 and PgDn both compute the payment first, because the reports and the schedule read
 * PMT, N and the period rate from the state and do not derive them. When that computation fails,
 * the user stays on the field and nothing further opens. Leaving the schedule either clears the
 * values or sets a flag that makes the form show its payment again.
 */
#include "time_value/loan/loan_form.hpp"

#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/print_choice.hpp"
#include "kernel/dialogue/row_pages.hpp"
#include "kernel/dialogue/session.hpp"
#include "time_value/loan/loan_chart.hpp"
#include "time_value/loan/loan_payment.hpp"
#include "time_value/loan/payment_schedule.hpp"

namespace koba {
namespace {

// The payment in the form's three PMT elements.
ResultFields paymentFields(const TimeValueState& state) {
  // These hold the address of the stored payment, not its value, so a list built before the
  // calculation runs still shows the new figure. The state must outlive the list.
  return {{.field = "PMT", .value = &state.payment, .element = fixedElement(1)},
          {.field = "PMT", .value = &state.payment, .element = fixedElement(2)},
          {.field = "PMT", .value = &state.payment, .element = fixedElement(3)}};
}

// The form's stored values, shown when the user comes back from the schedule.
ResultFields storedValueFields(const TimeValueState& state) {
  ResultFields fields{{.field = "NOM", .value = &state.nominalRatePercent},
                      {.field = "M", .value = &state.periodsPerYear},
                      {.field = "YRS", .value = &state.years},
                      {.field = "PV", .value = &state.presentValue}};
  // The payment elements come from paymentFields, so this list and the calculation's results
  // cannot drift apart.
  for (const ResultField& payment : paymentFields(state)) fields.push_back(payment);
  return fields;
}

// Compute the payment: FK3, RET on PV, and first of all on FK9 and PgDn.
Calculation paymentCalculation(TimeValueState& state) {
  // The figure is stored in state.payment before it is shown, since the result fields and the
  // chart both read it there.
  return {.run = keepWith([&state] { return loanPayment(state); },
                          [&state](const TimeValueFigure& f) { keepFigure(state, f, state.payment); }),
          .results = paymentFields(state),
          .afterShow = [&state] { offerChart([&state] { return loanChart(state); }); }};
}

// Both reports use the values as they stand: neither computes again.
PrintChoice printChoice(Session& session, const TimeValueState& state) {
  return {
      .popup = "TVAMORPR.AID",
      .declaresExit = false,
      .items = {{1, [&session, &state] { session.printReport(loanPaymentReport(state)); }},
                {2, [&session, &state] {
                   // Asked before the printer is involved, because paymentSchedule takes a
                   // schedule within the limit as its precondition.
                   if (scheduleTooLongToPrint(state))
                     return session.link().error(undefinedMessage(kScheduleTooLong));
                   // The rows go to the printer one at a time through emit, so a long schedule is
                   // not first gathered in memory.
                   session.printReport([&state](const ReportSink& emit) { paymentSchedule(state, emit); });
                 }}}};
}

// The schedule on screen from payment 1; how it was left decides how the form
// is shown again: fresh after FK5, else with its values.
void showSchedule(Session& session, TimeValueState& state) {
  // One position serves all the page callbacks, which hold it by reference. It lives until
  // runRowPages returns, and a new visit to the screen starts again from payment 1.
  SchedulePosition position = scheduleStart(state);
  EngineLink& link = session.link();
  const RowPages pages{
      .screen = "TVAMORSC.AID",
      .waitField = "EXIT",
      .rowsRemain = [&] { return paymentsRemain(position, state); },
      .showNextRow =
          [&](int screenRow) {
            // Each call moves the shared position on by one payment, so it must run exactly once
            // for each row shown.
            const ScheduleRow row = nextPayment(position, state);
            const Element at = element(screenRow);
            link.display("N", at, row.paymentNumber);
            link.display("PMT", at, row.payment);
            link.display("TOINT", at, row.interest);
            link.display("TOPRIN", at, row.principal);
            link.display("BALANCE", at, row.balance);
          },
      .beforeRows =
          [&] {
            // At this point the position still stands at the last payment of the page before, so
            // the balance forward and its place on the chart belong together.
            link.display("BALFWD", position.balanceForward);
            offerChart([&] { return scheduleChart(state, position); });
          },
      .afterRows = [&] { position.balanceForward = position.balance; },
      .print = [&] { runPrintChoice(session, printChoice(session, state)); },
  };
  if (runRowPages(session, pages) == RowPagesExit::Cleared) {
    clearTimeValues(state);
  } else {
    // Read by the form's onShow, which then displays the payment and offers the chart again.
    state.returningFlag = true;
  }
}

}  // namespace

void runLoanCalculator(Session& session, TimeValueState& state) {
  const Form form{
      .screen = "TVAMOR.AID",
      .exitKeys = exit_keys::kFirstPage,
      .exitFirst = true,
      .items =
          {
              FormField{.name = "NOM", .number = &state.nominalRatePercent},
              FormField{.name = "M", .number = &state.periodsPerYear},
              FormField{.name = "YRS", .number = &state.years},
              FormField{.name = "PV", .number = &state.presentValue},
          },
      .clear = [&state] { clearTimeValues(state); },
      .calculation = paymentCalculation(state),
      .keyOverrides =
          {
              {Key::Fk9,
               [&session, &state](const StepAt&) {
                 // No print choice after a payment that could not be computed.
                 if (!computeAndShow(session, paymentCalculation(state))) return StepOutcome(Move::SameField);
                 runPrintChoice(session, printChoice(session, state));
                 // The user stays on the same field after the print choice, so the entries and the
                 // payment are displayed again here, without a restart of the form.
                 displayResults(session.link(), storedValueFields(state));
                 return StepOutcome(Move::SameField);
               }},
              {Key::PgDn,
               [&session, &state](const StepAt&) {
                 // The entries may have changed since the last calculation; computing here keeps
                 // the schedule's PMT, N and rate in step with them.
                 if (!computeAndShow(session, paymentCalculation(state))) return StepOutcome(Move::SameField);
                 showSchedule(session, state);
                 return StepOutcome(Move::Restart);
               }},
          },
      .onShow =
          [&session, &state] {
            // The entries show themselves as held values; the payment comes with them.
            if (state.returningFlag) displayResults(session.link(), paymentFields(state));
            // The chart is otherwise offered after a calculation has shown its result, and coming
            // back from the schedule runs none.
            if (state.returningFlag) offerChart([&state] { return loanChart(state); });
          },
  };
  runForm(session, form);
}

}  // namespace koba
