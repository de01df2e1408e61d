#include "time_value/loan/payment_schedule.hpp"

#include <array>
#include <cassert>

namespace koba {
namespace {

constexpr int kEmptyLinesAfterFullPage = 8;

ReportLine formFeedLine() { return textLine("\f"); }

void appendPageHeader(Report& report, double pageNumber, double balanceForward) {
  report.push_back(blankLine());
  report.push_back(maskLine("                                                             PAGE  ##", {pageNumber}));
  report.push_back(textLine("**** **** **** **** **** **** **** **** **** **** **** **** **** ****"));
  report.push_back(textLine("                                PAYMENT SCHEDULE"));
  report.push_back(blankLine());
  report.push_back(textLine("                                         REDUCTION          PRINCIPAL"));
  report.push_back(textLine("            PAYMENT       INTEREST         OF               BALANCE"));
  report.push_back(textLine(" 'N'         SIZE           DUE          PRINCIPAL          REMAINING"));
  report.push_back(textLine("---------------------------------------------------------------------"));
  report.push_back(maskLine("                                                   ###,###,###,###.##", {balanceForward}));
}

}  // namespace

bool scheduleTooLongToPrint(const TimeValueState& state) { return state.periods > kMostPrintedPayments; }

SchedulePosition scheduleStart(const TimeValueState& state) {
  return {.paymentNumber = 0, .balance = state.presentValue, .balanceForward = state.presentValue};
}

bool paymentsRemain(const SchedulePosition& position, const TimeValueState& state) {
  return position.paymentNumber < state.periods;
}

ScheduleRow nextPayment(SchedulePosition& position, const TimeValueState& state) {
  position.paymentNumber += 1;
  const double interest = position.balance * state.periodRate;
  const double payment = position.paymentNumber >= state.periods ? position.balance + interest : state.payment;
  const double principal = payment - interest;
  position.balance -= principal;
  return {.paymentNumber = position.paymentNumber,
          .payment = payment,
          .interest = interest,
          .principal = principal,
          .balance = position.balance};
}

Report paymentSchedule(const TimeValueState& state) {
  assert(!scheduleTooLongToPrint(state));
  Report report{formFeedLine()};
  // Parsed once for the up to 99,999 rows.
  const UsingMask rowMask = parseMask("### ###,###,###.##  ###,###,###.##  ###,###,###.## ###,###,###,###.##");
  SchedulePosition position = scheduleStart(state);
  double pageNumber = 0;
  while (paymentsRemain(position, state)) {
    pageNumber += 1;
    appendPageHeader(report, pageNumber, position.balanceForward);
    for (int row = 0; row < kPrintedScheduleRows && paymentsRemain(position, state); ++row) {
      const ScheduleRow r = nextPayment(position, state);
      const std::array values{r.paymentNumber, r.payment, r.interest, r.principal, r.balance};
      report.push_back(filledLine(rowMask, values));
    }
    if (!paymentsRemain(position, state)) {
      report.push_back(formFeedLine());
      break;
    }
    position.balanceForward = position.balance;
    for (int k = 0; k < kEmptyLinesAfterFullPage; ++k) report.push_back(blankLine());
  }
  return report;
}

}  // namespace koba
