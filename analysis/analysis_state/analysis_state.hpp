#pragma once
// AnalysisState: the one record of values that KOBAMENU's regression, beta, CAPM,
// stock valuation and portfolio performance calculators share for the whole
// run of the program, so that a value entered or computed in one of them is
// there in the others. Members that fill an engine field carry its name.
// Rates are in percent (12 means 12 %).

#include <array>

namespace koba {

inline constexpr int kMaxObservations = 16;
inline constexpr int kMaxDividendYears = 10;

struct AnalysisState {
  // Observation tables: X the market's return, Y the stock's return; N of them in use.
  double N = 0;
  std::array<double, kMaxObservations> X{};
  std::array<double, kMaxObservations> Y{};

  // Regression results; BETA is also the beta of the CAPM forms.
  double BETA = 0;
  double YINTCPT = 0;
  double R = 0;
  double RSQUARE = 0;
  double XMEAN = 0;
  double YMEAN = 0;
  double xVariance = 0;  // sample variances and standard deviations, printed only
  double xStdDev = 0;
  double yVariance = 0;
  double yStdDev = 0;

  // Security market line, percent.
  double RFRATE = 0;
  double MKTRATE = 0;  // also the market rate of the portfolio performance form
  double RRET = 0;
  double REQRATE = 0;  // required return of the supernormal growth model

  // Constant growth model: last dividend, growth rate in percent, value.
  double DIV = 0;
  double GRATE = 0;
  double VAL = 0;

  // Supernormal growth model.
  double YEARS = 0;
  std::array<double, kMaxDividendYears> DIVIDEND{};
  double PRICE = 0;

  // How many times clearCapm or clearSupernormal has run: a dialogue that
  // remembers what it showed of the record (the CAPM-linked valuation's pages)
  // forgets it once the record has been cleared since.
  unsigned clears = 0;

  // Empties both observation tables and zeroes N, BETA, the CAPM and valuation
  // inputs, and counts a clear; the other regression results stay. The tables are
  // zeroed in place, so the rows of a form that shows them stay bound to them.
  void clearCapm();
  // Zeroes BETA and the CAPM and constant growth inputs; the observations stay.
  void clearValuation();
};

}  // namespace koba
