#pragma once
// The cumulative standard normal distribution, by the three-coefficient
// polynomial 26.2.16 of Abramowitz and Stegun. Within about 0.00001 of the
// exact distribution; normalCdf(0) is 0.50000003, not 0.5.

namespace koba {

double normalCdf(double x);

}  // namespace koba
