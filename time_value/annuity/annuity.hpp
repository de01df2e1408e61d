#pragma once
// The six annuity calculators: the future and present value of a level
// payment per period, paid at the end (ordinary annuity) or at the beginning
// (annuity due) of each period, and the level payment that accumulates a
// future value, with their reports.

#include "kernel/report/report_line.hpp"
#include "time_value/time_value_state/time_value_state.hpp"

namespace koba {

enum class Annuity {
  FutureOrdinary,   // TVFVOA
  FutureDue,        // TVFVAD
  PresentOrdinary,  // TVPVOA
  PresentDue,       // TVPVAD
  PaymentOrdinary,  // TVSFOA: the payment that accumulates FV
  PaymentDue,       // TVSFAD
};

enum class AnnuityFigure { FutureValue, PresentValue, Payment };

AnnuityFigure figureOf(Annuity annuity);

// With NOM exactly 0 the interest-free forms (PMT x N, FV / N) are used.
TimeValueFigure annuity(Annuity annuity, const TimeValueState& state);

// Printed after the figure has been stored in the state.
Report annuityReport(Annuity annuity, const TimeValueState& state);

}  // namespace koba
