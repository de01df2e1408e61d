#pragma once
// Decimal rounding before a result is shown or printed. A value half-way
// between two steps goes to the higher one, also when it is negative:
// round2(-1.125) is -1.12.

namespace koba {

double round2(double x);  // floor(x * 100 + 0.5) / 100
double round3(double x);  // floor(x * 1000 + 0.5) / 1000
double round4(double x);  // floor(x * 10000 + 0.5) / 10000

}  // namespace koba
