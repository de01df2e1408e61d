#pragma once
// The present value (TVPVUE) and future value (TVFVUE) of a stream of up to
// 50 unequal payments, one per period, for payments at the end and at the
// beginning of the periods, with their reports.

#include <span>
#include <string>
#include <string_view>

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

enum class StreamValue {
  Present,  // TVPVUE: the sum of payment j / (1 + i)^j
  Future,   // TVFVUE: the sum of payment j x (1 + i)^(N - j)
};

// The YRS field, and any compute, refuses N = M x YRS above 50 with this text.
inline constexpr std::string_view kStreamPeriodsAbove50 = "THE VALUE OF  N  CANNOT BE GREATER THAN 50";
bool streamPeriodsAboveLimit(double periods);  // N > 50

// The payments in use: 1 up to the whole part of N (none when N is below 1).
int paymentsInUse(double periods);

struct StreamResult {
  Refusal refusal{};  // N above 50, or no value
  DerivedRates rates{};
  double paymentsAtEnd = 0;        // stored in PV or FV
  double paymentsAtBeginning = 0;  // (1 + i) times that, shown and printed only
};

StreamResult streamValue(StreamValue which, const TimeValueState& state);

Report streamValueReport(StreamValue which, const TimeValueState& state, const StreamResult& result);

}  // namespace koba
