#pragma once
// The loan's chart, from its schedule row by row: the balance still owed
// after each payment, the interest and the principal paid up to it, and all
// paid so far, whose first step is the payment PMT. On the schedule screen
// the balance brought forward to the page is marked as well.

#include <optional>

#include "engine_contract/chart_notice.hpp"
#include "time_value/loan/payment_schedule.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

// Beyond this many payments a schedule is not charted: walking it would keep
// the dialogue waiting.
inline constexpr double kMostChartedPayments = 1e6;
// A longer schedule is charted at every few payments, its last one always.
inline constexpr int kMostChartPoints = 600;

// None when there are no payments or too many.
std::optional<ChartNotice> loanChart(const TimeValueState& state);

// The same with the page's balance brought forward (BALFWD) marked.
std::optional<ChartNotice> scheduleChart(const TimeValueState& state, const SchedulePosition& page);

}  // namespace koba
