#pragma once
// The six annuity calculators: the future and present value of a level
// payment per period, paid at the end (ordinary annuity) or at the beginning
// (annuity due) of each period, and the level payment that accumulates a
// future value, with their reports.

#include <string_view>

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

// One annuity calculator: its screen, its report's title and what it finds.
struct AnnuityKind {
  std::string_view screen;  // the form, "TVFVOA.AID"
  std::string_view title;   // the report's title line
  AnnuityFigure figure;
  double TimeValueState::*result;  // where the figure is stored
  std::string_view resultField;    // the field that shows it (PMT1: elements 1 to 3)
  std::string_view resultMask;     // the report's THEN line
  // The figure with interest, i the rate per period and growth (1 + i)^N; the
  // due forms multiply (values) or divide (payments) by 1 + i within it.
  double (*interestBearing)(const TimeValueState& s, double i, double growth);
};

const AnnuityKind& kindOf(Annuity annuity);

// With NOM exactly 0 the interest-free forms (PMT x N, FV / N) are used.
TimeValueFigure annuity(Annuity annuity, const TimeValueState& state);

// Printed after the figure has been stored in the state.
Report annuityReport(Annuity annuity, const TimeValueState& state);

}  // namespace koba
