/*
 * Turns a computed loan into a chart by walking its schedule once from payment 0 and adding up
 * interest, principal and payments. The walk reads N, the period rate and PMT from the state, so
 * the payment must have been computed and stored first. Long schedules are thinned to a stride of
 * payments, but the sums still take in each row. The schedule screen's variant builds the same
 * chart and adds a mark for its page.
 */
#include "time_value/loan/loan_chart.hpp"

#include <cmath>

#include "kernel/dialogue/chart_offer.hpp"

namespace koba {

std::optional<ChartNotice> loanChart(const TimeValueState& state) {
  // Written as a negated comparison so that an N that is not a number is turned away too.
  if (!(state.periods > 0) || state.periods > kMostChartedPayments) return std::nullopt;
  ChartNotice chart{
      .title = "PAYMENT FROM A PRESENT VALUE",
      .entries = {chartEntry("PV", "#########.##", state.presentValue),
                  chartEntry("Nominal Rate %", "###.###", state.nominalRatePercent),
                  chartEntry("Periods Per Year", "####", state.periodsPerYear),
                  chartEntry("Years", "###.###", state.years),
                  chartEntry("PMT", "#########.##", state.payment)},
      .about = {"The loan over its payments, row by row as the schedule has them:",
                "  Balance    what is still owed after each payment, from PV down to 0;",
                "  Interest   the interest paid up to that payment (TOINT added up);",
                "  Principal  the principal repaid up to it (TOPRIN added up);",
                "  Paid       all paid so far: interest and principal together.",
                "The payment PMT is the first step of Paid. Where Interest and Principal",
                "cross, half of what has been paid so far went to interest.", kChartKeysLine},
      .x = {.name = "Payment number", .decimals = 0},
      .y = {.name = "Amount", .decimals = 2},
      .series = {{.style = ChartSeries::Style::Line, .name = "Balance", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Interest", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Principal", .points = {}},
                 {.style = ChartSeries::Style::Line, .name = "Paid", .points = {}}},
      .marks = {{.at = {0, state.presentValue}, .name = "PV"}, {.at = {1, state.payment}, .name = "PMT"}},
  };
  // A fractional N has one more, shorter payment: N = 12.5 is walked as 13.
  const double payments = std::ceil(state.periods);
  // 1000 payments over 600 points give a stride of 2, so payments 2, 4, 6 and so on are drawn; up
  // to 600 payments the stride is 1.
  const double stride = std::ceil(payments / kMostChartPoints);
  SchedulePosition position = scheduleStart(state);
  double interest = 0;
  double principal = 0;
  double paid = 0;
  const auto addPoint = [&](double k) {
    chart.series[0].points.push_back({k, position.balance});
    chart.series[1].points.push_back({k, interest});
    chart.series[2].points.push_back({k, principal});
    chart.series[3].points.push_back({k, paid});
  };
  // The starting point, before any payment: Balance at PV and the three sums at 0.
  addPoint(0);
  while (paymentsRemain(position, state)) {
    const ScheduleRow row = nextPayment(position, state);
    interest += row.interest;
    principal += row.principal;
    paid += row.payment;
    // The second test catches the last row when the stride misses it: with 1001 payments and a
    // stride of 2, payment 1001 is still drawn and Balance reaches its end.
    if (std::fmod(row.paymentNumber, stride) == 0 || !paymentsRemain(position, state))
      addPoint(row.paymentNumber);
  }
  return chart;
}

std::optional<ChartNotice> scheduleChart(const TimeValueState& state, const SchedulePosition& page) {
  auto chart = loanChart(state);
  // On the first page the balance forward is PV at payment 0, which is marked already. On the
  // second page of 12 rows the mark stands at payment 12.
  if (chart && page.paymentNumber > 0) {
    chart->marks.push_back({.at = {page.paymentNumber, page.balanceForward}, .name = "BALFWD"});
  }
  return chart;
}

}  // namespace koba
