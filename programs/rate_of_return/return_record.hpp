#pragma once
// RETCALC's one set of values, shared by its three calculators for the whole
// run: a value entered in one stays in effect in the others.

#include <array>

#include "time_value/growth_rate/growth_rate.hpp"

namespace koba {

inline constexpr int kMaxPayments = 50;

struct ReturnRecord {
  double periodsPerYear = 0;  // M
  double years = 0;           // YRS
  double periods = 0;         // N = YRS x M, formed when YRS is entered and at some calculations
  double presentValue = 0;    // PV
  double payment = 0;         // PMT: the annuity's level payment per period
  double futureValue = 0;     // FV (growth rate)
  std::array<double, kMaxPayments> payments{};  // the unequal payments, entry j at the end of period j
  double periodRate = 0;                        // r: the rate per period of the last growth-rate search
};

// FK5 in any RETCALC calculator: PV, FV, PMT, YRS, N and r go to 0; M and the
// payment table stay, and so do the results the forms keep (ReturnValues).
void resetEntries(ReturnRecord& record);

}  // namespace koba
