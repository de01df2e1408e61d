/*
 * Walks a loan's schedule one payment at a time and prints it in pages. A position carries the
 * payment number and balance from row to row; scheduleStart sets it up, paymentsRemain says
 * whether to go on, and nextPayment advances it. The printed schedule drives that walk and passes
 * each line to a sink, which the report version uses to collect the lines.
 */
#include "time_value/loan/payment_schedule.hpp"

#include <array>
#include <cassert>

namespace koba {
namespace {

// With the 10 header lines and 48 rows this makes 66 lines, so full pages follow one another
// evenly without a form feed. A change to one of the three counts shifts the pages.
constexpr int kEmptyLinesAfterFullPage = 8;

ReportLine formFeedLine() { return textLine("\f"); }

void emitPageHeader(const ReportSink& emit, double pageNumber, double balanceForward) {
  emit(blankLine());
  emit(maskLine("                                                             PAGE  ##", {pageNumber}));
  emit(textLine("**** **** **** **** **** **** **** **** **** **** **** **** **** ****"));
  emit(textLine("                                PAYMENT SCHEDULE"));
  emit(blankLine());
  emit(textLine("                                         REDUCTION          PRINCIPAL"));
  emit(textLine("            PAYMENT       INTEREST         OF               BALANCE"));
  emit(textLine(" 'N'         SIZE           DUE          PRINCIPAL          REMAINING"));
  emit(textLine("---------------------------------------------------------------------"));
  emit(maskLine("                                                   ###,###,###,###.##", {balanceForward}));
}

}  // namespace

bool scheduleTooLongToPrint(const TimeValueState& state) { return state.periods > kMostPrintedPayments; }

SchedulePosition scheduleStart(const TimeValueState& state) {
  return {.paymentNumber = 0, .balance = state.presentValue, .balanceForward = state.presentValue};
}

bool paymentsRemain(const SchedulePosition& position, const TimeValueState& state) {
  // With N = 12.5 a payment still remains after the 12th, and none after the 13th.
  return position.paymentNumber < state.periods;
}

ScheduleRow nextPayment(SchedulePosition& position, const TimeValueState& state) {
  position.paymentNumber += 1;
  const double interest = position.balance * state.periodRate;
  // The last payment is the balance and its interest, whatever PMT is, which brings the balance
  // down to 0 apart from floating-point rounding. An ordinary row with balance 1000, i = 0.01 and
  // PMT = 88.85 pays 10.00 interest and 78.85 principal, leaving 921.15.
  const double payment =
      position.paymentNumber >= state.periods ? position.balance + interest : state.payment;
  const double principal = payment - interest;
  position.balance -= principal;
  return {.paymentNumber = position.paymentNumber,
          .payment = payment,
          .interest = interest,
          .principal = principal,
          .balance = position.balance};
}

void paymentSchedule(const TimeValueState& state, const ReportSink& emit) {
  assert(!scheduleTooLongToPrint(state));
  emit(formFeedLine());
  // Parsed once for the up to 99,999 rows.
  const UsingMask rowMask =
      parseMask("### ###,###,###.##  ###,###,###.##  ###,###,###.## ###,###,###,###.##");
  SchedulePosition position = scheduleStart(state);
  double pageNumber = 0;
  while (paymentsRemain(position, state)) {
    pageNumber += 1;
    emitPageHeader(emit, pageNumber, position.balanceForward);
    for (int row = 0; row < kPrintedScheduleRows && paymentsRemain(position, state); ++row) {
      const ScheduleRow r = nextPayment(position, state);
      // The order must match the five columns of the row mask.
      const std::array values{r.paymentNumber, r.payment, r.interest, r.principal, r.balance};
      emit(filledLine(rowMask, values));
    }
    // Tested after the rows, so exactly 48 payments end on page 1 with no empty second page; 50
    // payments put rows 49 and 50 on page 2.
    if (!paymentsRemain(position, state)) {
      emit(formFeedLine());
      break;
    }
    // Moved on only between pages: the next header prints it as the opening balance.
    position.balanceForward = position.balance;
    for (int k = 0; k < kEmptyLinesAfterFullPage; ++k) emit(blankLine());
  }
}

Report paymentSchedule(const TimeValueState& state) {
  Report report;
  paymentSchedule(state, [&report](const ReportLine& line) { report.push_back(line); });
  return report;
}

}  // namespace koba
