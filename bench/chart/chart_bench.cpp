// The cost of a chart, in CPU time per chart, for the largest of each kind:
// a 30-year monthly loan (360 payments), the portfolio's 201 weights, the
// option's 121 prices, the net present value of 50 payments that change sign
// at 251 rates with its zeros searched, the bonds' 121 prices, the SML and a
// regression of 16 observations. Figures: the program builds the chart with its
// calculation and encodes it (goal: under 1 ms). Drawing: koba reads the
// bytes and draws the chart into its 80x25 buffer, and once more at 200x60
// for a large terminal (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include <array>

#include "analysis/capm/security_market_line.hpp"
#include "analysis/capm/sml_chart.hpp"
#include "analysis/portfolio/deviation_chart.hpp"
#include "analysis/portfolio/portfolio_deviation.hpp"
#include "analysis/risk/linear_regression.hpp"
#include "analysis/risk/regression_chart.hpp"
#include "engine/core/engine.hpp"
#include "programs/bond_value/bond_value_chart.hpp"
#include "programs/bond_yield/bond_yield_chart.hpp"
#include "programs/options/black_scholes_chart.hpp"
#include "programs/rate_of_return/unequal_yield_chart.hpp"
#include "time_value/loan/loan_chart.hpp"
#include "time_value/loan/loan_payment.hpp"

namespace {

using namespace koba;

// The payment depends on the entries above it, so it is solved after they are set. The rates and
// the payment then go back into the same state, which is all loanChart receives.
TimeValueState thirtyYearLoan() {
  TimeValueState s;
  s.nominalRatePercent = 6;
  s.periodsPerYear = 12;
  s.years = 30;
  s.presentValue = 250000;
  const TimeValueFigure payment = loanPayment(s);
  storeRates(s, payment.rates);
  s.payment = payment.value;
  return s;
}

// The weights add up to 100. The deviation is computed last because it is worked out from the five
// entries.
PortfolioState twoStocks() {
  PortfolioState s;
  s.WEIGHTA = 60;
  s.WEIGHTB = 40;
  s.STDDEVA = 20;
  s.STDDEVB = 30;
  s.CORCOEF = 0.5;
  s.portfolioDeviation = portfolioDeviation(s).deviation;
  return s;
}

// Stock and strike price are equal. The rate and the deviation are fractions here, 0.05 for 5 %,
// while the loan and the bonds take percentages.
OptionValues atTheMoney() {
  return {.stockPrice = 100,
          .strikePrice = 100,
          .riskFreeRate = 0.05,
          .yearsToExpiration = 1,
          .standardDeviation = 0.2,
          .callPrice = 0};
}

// Fifty payments, the last ten negative: two sign changes.
std::array<double, 50> fiftyPayments() {
  std::array<double, 50> payments{};
  // Payments 0 to 39 are 120 and payments 40 to 49 are -150. That is one change of sign among the
  // payments; the other lies between the present value laid out at the start and the first
  // payment.
  for (std::size_t j = 0; j < payments.size(); ++j) payments[j] = j < 40 ? 120 : -150;
  return payments;
}
// Lasts for the whole run, so inputs made from it can refer to it at any time.
const std::array<double, 50> kFifty = fiftyPayments();

// 50 years at one payment a year give 50 periods, which must agree with the size of kFifty.
UnequalYieldInputs fiftyPaymentStream() {
  return {.presentValue = 1000, .periodsPerYear = 1, .years = 50, .periods = 50, .payments = kFifty};
}

// The chart takes inputs and results in one value, so the yield is solved here once the inputs are
// complete. A price of 950 under a maturity value of 1000 puts the yield above the 8 % coupon
// rate.
BondYieldValues tenYearBond() {
  BondYieldValues v;
  v.inputs = {.couponRatePercent = 8,
              .marketValue = 950,
              .maturityValue = 1000,
              .years = 10,
              .callPenalty = 0,
              .paymentFrequency = "S"};
  v.results = bondYield(v.inputs);
  return v;
}

// The market rate of 9 % is above the coupon rate of 8 %, so this bond is worth less than its
// maturity value.
BondValueInputs tenYearBondAtNine() {
  return {.marketRatePercent = 9,
          .couponRatePercent = 8,
          .years = 10,
          .maturityValue = 1000,
          .callPenalty = 0,
          .paymentFrequency = "S"};
}

// The arguments of requiredReturnPercent repeat the three entries and must be changed with them.
// By the usual CAPM formula the return is 5 + 1.5 * (12 - 5) = 15.5 %.
AnalysisState smlEntries() {
  AnalysisState capm;
  capm.BETA = 1.5;
  capm.RFRATE = 5;
  capm.MKTRATE = 12;
  capm.RRET = requiredReturnPercent(1.5, 5, 12);
  return capm;
}

AnalysisState sixteenObservations() {
  AnalysisState capm;
  // Uses the largest number of observations, so the loop below fills X and Y up to that limit.
  capm.N = kMaxObservations;
  for (std::size_t i = 0; i < kMaxObservations; ++i) {
    capm.X[i] = static_cast<double>(i);
    // The remainder keeps the points off a straight line: i = 4 gives 3.2 + 1 = 4.2, i = 5 gives 4
    // + 2 = 6 and i = 6 gives 4.8 + 0 = 4.8.
    capm.Y[i] = 0.8 * static_cast<double>(i) + static_cast<double>(i % 3);
  }
  // Has to follow the loop, since it reads the observations; its results stay in the same state
  // for the chart.
  calculateRegression(capm);
  return capm;
}

// The result is dereferenced without a test, so the loan above must remain one for which loanChart
// gives a chart.
ChartNotice loanNotice() { return *loanChart(thirtyYearLoan()); }
ChartNotice portfolioNotice() { return deviationChart(twoStocks()); }
ChartNotice optionNotice() { return blackScholesChart(atTheMoney(), blackScholes(atTheMoney())); }

ChartNotice npvNotice() {
  return unequalYieldChart(fiftyPaymentStream(), unequalYield(fiftyPaymentStream()));
}
ChartNotice bondYieldNotice() { return bondYieldChart(tenYearBond()); }
ChartNotice bondValueNotice() { return bondValueChart(tenYearBondAtNine(), bondValue(tenYearBondAtNine())); }
ChartNotice smlNotice() { return smlChart(smlEntries()); }
ChartNotice regressionNotice() { return regressionChart(sixteenObservations()); }

// The loan is solved before the loop and is not timed; a round is the chart and its encoding.
// DoNotOptimize keeps the compiler from dropping a result that nothing reads.
void BM_LoanFigures(benchmark::State& state) {
  const TimeValueState s = thirtyYearLoan();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(*loanChart(s)));
}
void BM_PortfolioFigures(benchmark::State& state) {
  const PortfolioState s = twoStocks();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(deviationChart(s)));
}
// Unlike the other figure benchmarks, this one works out the values shown on the form inside the
// loop, so blackScholes is part of the measured time.
void BM_OptionFigures(benchmark::State& state) {
  const OptionValues v = atTheMoney();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(blackScholesChart(v, blackScholes(v))));
}
// The result as the form has it, then the chart built and encoded, each round.
void BM_NpvFigures(benchmark::State& state) {
  const UnequalYieldInputs inputs = fiftyPaymentStream();
  const ReturnResults shown = unequalYield(inputs);
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(unequalYieldChart(inputs, shown)));
}
// tenYearBond solves the yield before the loop, so its cost counts only as far as the chart itself
// solves yields.
void BM_BondYieldFigures(benchmark::State& state) {
  const BondYieldValues v = tenYearBond();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(bondYieldChart(v)));
}
void BM_BondValueFigures(benchmark::State& state) {
  const BondValueInputs inputs = tenYearBondAtNine();
  const BondValueResults shown = bondValue(inputs);
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(bondValueChart(inputs, shown)));
}
void BM_SmlFigures(benchmark::State& state) {
  const AnalysisState capm = smlEntries();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(smlChart(capm)));
}
// The regression is calculated before the loop; the rounds time only the chart made from it.
void BM_RegressionFigures(benchmark::State& state) {
  const AnalysisState capm = sixteenObservations();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(regressionChart(capm)));
}

// From the chart's bytes to the chart on the screen, as koba does at F6.
void drawing(benchmark::State& state, const ChartNotice& notice) {
  // Encoded once, outside the loop, since the figure benchmarks already measure encoding.
  const std::string bytes = encodeChartNotice(notice);
  engine::Engine engine(KOBA_TEST_SCREEN_DIR);
  // Prepares the form and the exit keys once for all rounds. The loop depends on this: its INPUT
  // needs a form in use, and its last key press needs ESC to end an entry.
  for (const char* command : {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"}) {
    engine.execute(command);
  }
  for (auto _ : state) {
    // A new reader each round, so no bytes are left over from the round before. It gets the whole
    // notice at once, which is why next() can be dereferenced directly.
    ChartNoticeReader reader;
    reader.feed(bytes);
    engine.offerChart(*reader.next());
    // The chart is offered first, then an entry is started, and the chart key is pressed while
    // that entry waits. The time of these steps is part of each round.
    engine.execute("INPUT,RATE,RC");
    engine.press(engine::EngineKey::Chart);
    engine::ScreenBuffer buffer;
    engine.render(buffer);
    benchmark::DoNotOptimize(buffer);
    // Must come before the ESC presses, because it draws the chart that is still open. The size is
    // given as rows, then columns.
    if (state.range(0) == 1) benchmark::DoNotOptimize(engine.drawOpenChart(60, 200));
    engine.press(Key::Esc);
    engine.press(Key::Esc);  // ends the entry, for the next round's INPUT
  }
}

// In this and the next seven functions the notice is built as an argument, before the timed loop
// begins, so its calculation does not count as drawing.
void BM_LoanDrawing(benchmark::State& state) { drawing(state, loanNotice()); }
void BM_PortfolioDrawing(benchmark::State& state) { drawing(state, portfolioNotice()); }
void BM_OptionDrawing(benchmark::State& state) { drawing(state, optionNotice()); }
void BM_NpvDrawing(benchmark::State& state) { drawing(state, npvNotice()); }
void BM_BondYieldDrawing(benchmark::State& state) { drawing(state, bondYieldNotice()); }
void BM_BondValueDrawing(benchmark::State& state) { drawing(state, bondValueNotice()); }
void BM_SmlDrawing(benchmark::State& state) { drawing(state, smlNotice()); }
void BM_RegressionDrawing(benchmark::State& state) { drawing(state, regressionNotice()); }

// A benchmark runs only if it is registered here. The unit affects just the printed times: the
// goal of 1 ms for the figures reads as 1000 microseconds.
BENCHMARK(BM_LoanFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortfolioFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NpvFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondYieldFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondValueFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmlFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegressionFigures)->Unit(benchmark::kMicrosecond);
// Argument 0: the 80x25 screen; 1: also a 200x60 terminal.
BENCHMARK(BM_LoanDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Two runs each, so the cost of the large terminal is the difference between the results for 1 and
// 0. The goal of 5 ms reads as 5000 microseconds.
BENCHMARK(BM_PortfolioDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NpvDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondYieldDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondValueDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmlDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegressionDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
