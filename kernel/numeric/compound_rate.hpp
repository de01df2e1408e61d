#pragma once
// The yearly rate a rate per period compounds to over M periods a year,
// (1 + i)^M - 1, as a fraction.
//
// Worked as expm1(M x log1p(i)) so that a rate on the decimal grid keeps its
// decimal figure: with M = 1 the result is i itself (0.002845, not the
// 0.0028449999999999942 of (1 + i) - 1), and over more periods the error stays
// within a few units in the last place of the result, not of 1 + i.

namespace koba {

double effectiveAnnualRate(double periodRate, double periodsPerYear);

}  // namespace koba
