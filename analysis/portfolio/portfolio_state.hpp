#pragma once
// PortfolioState: the values of KOBAMENU's two portfolio forms, the two-asset
// standard deviation and the performance measures, for the whole run of the
// program. Members that fill an engine field carry its name. Weights and
// rates are in percent (12 means 12 %); the market rate of the performance
// form is AnalysisState's MKTRATE, shared with the CAPM forms.

namespace koba {

struct PortfolioState {
  // Two-asset standard deviation.
  double WEIGHTA = 0;  // weight of stock A in the portfolio, percent
  double WEIGHTB = 0;  // weight of stock B, percent
  double STDDEVA = 0;  // standard deviation of stock A's return
  double STDDEVB = 0;
  double CORCOEF = 0;             // correlation coefficient of the returns of A and B
  double portfolioDeviation = 0;  // last computed, unrounded (shown in PRTSTDDEV)

  // Performance measures.
  double PORTRET = 0;   // return of the portfolio, percent
  double RISKFREE = 0;  // risk-free rate, percent
  double STDDEV = 0;    // standard deviation of the portfolio's return, as entered
  double BETA = 0;      // the portfolio's own beta, not AnalysisState's
  double JENSEN = 0;    // last computed indexes, fractions, unrounded
  double SHARPE = 0;
  double TREYNOR = 0;
};

// FK5 on either form: the inputs of both forms. The last results and the
// market rate stay.
void clearPortfolio(PortfolioState& s);

}  // namespace koba
