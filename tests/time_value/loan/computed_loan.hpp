#pragma once
// A loan's state after the payment has been computed and stored, as the form does.

#include <gtest/gtest.h>

#include "time_value/loan/loan_payment.hpp"

namespace koba {

inline TimeValueState loan(double nom, double m, double yrs, double pv) {
  TimeValueState s;
  s.nominalRatePercent = nom;
  s.periodsPerYear = m;
  s.years = yrs;
  s.presentValue = pv;
  const TimeValueFigure payment = loanPayment(s);
  EXPECT_EQ(payment.refusal, Refusal{});
  storeRates(s, payment.rates);
  s.payment = payment.value;
  return s;
}

}  // namespace koba
