#pragma once
// The amortization schedule of TVAMOR's loan, row by row: on screen pages of
// 12 rows and on printed pages of 48. Every row pays PMT but the last, which
// pays the balance left and its interest, so a fractional N ends in one
// more, shorter payment. Nothing is rounded between rows.

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

// Where a walk through the schedule stands: the screen and the printout each
// keep their own.
struct SchedulePosition {
  double paymentNumber = 0;   // k: the last payment produced, 0 before the first
  double balance = 0;         // B after it
  double balanceForward = 0;  // BALFWD: the balance at the top of the current page
};

struct ScheduleRow {
  double paymentNumber = 0;
  double payment = 0;    // PMT, or the last payment
  double interest = 0;   // TOINT = B x i
  double principal = 0;  // TOPRIN: the reduction of principal
  double balance = 0;    // B after the payment
};

inline constexpr int kPrintedScheduleRows = 48;

// A printed schedule goes to the printer as it is made; beyond 99999
// payments (over 2000 pages) it is refused. Payment
// numbers past 999 overflow their three places and print whole after a "%".
inline constexpr double kMostPrintedPayments = 99999;
inline constexpr const char* kScheduleTooLong = "A PRINTED SCHEDULE HOLDS AT MOST 99999 PAYMENTS";
bool scheduleTooLongToPrint(const TimeValueState& state);  // N above 99999

SchedulePosition scheduleStart(const TimeValueState& state);                         // k = 0, B = BALFWD = PV
bool paymentsRemain(const SchedulePosition& position, const TimeValueState& state);  // k < N
ScheduleRow nextPayment(SchedulePosition& position, const TimeValueState& state);

// The printed schedule from payment 1, with the values as they stand: a
// form feed, then pages of a 10-line header, up to 48 rows and 8 empty
// lines, and a form feed after the last row. state: not scheduleTooLongToPrint.
// Each line is handed to emit as it is made.
void paymentSchedule(const TimeValueState& state, const ReportSink& emit);
Report paymentSchedule(const TimeValueState& state);  // the same lines, kept

}  // namespace koba
