// The cost of a chart, in CPU time per chart, for the largest of each kind:
// a 30-year monthly loan (360 payments), the portfolio's 201 weights, the
// option's 121 prices. Figures: the program builds the chart with its
// calculation and encodes it (goal: under 1 ms). Drawing: koba reads the
// bytes and draws the chart into its 80x25 buffer, and once more at 200x60
// for a large terminal (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include "analysis/portfolio/deviation_chart.hpp"
#include "analysis/portfolio/portfolio_deviation.hpp"
#include "engine/core/engine.hpp"
#include "programs/options/black_scholes_chart.hpp"
#include "time_value/loan/loan_chart.hpp"
#include "time_value/loan/loan_payment.hpp"

namespace {

using namespace koba;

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

OptionValues atTheMoney() {
  return {.stockPrice = 100, .strikePrice = 100, .riskFreeRate = 0.05, .yearsToExpiration = 1,
          .standardDeviation = 0.2, .callPrice = 0};
}

ChartNotice loanNotice() { return *loanChart(thirtyYearLoan()); }
ChartNotice portfolioNotice() { return deviationChart(twoStocks()); }
ChartNotice optionNotice() { return *blackScholesChart(atTheMoney(), blackScholes(atTheMoney())); }

void BM_LoanFigures(benchmark::State& state) {
  const TimeValueState s = thirtyYearLoan();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(*loanChart(s)));
}
void BM_PortfolioFigures(benchmark::State& state) {
  const PortfolioState s = twoStocks();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(deviationChart(s)));
}
void BM_OptionFigures(benchmark::State& state) {
  const OptionValues v = atTheMoney();
  for (auto _ : state) benchmark::DoNotOptimize(encodeChartNotice(*blackScholesChart(v, blackScholes(v))));
}

// From the chart's bytes to the chart on the screen, as koba does at F6.
void drawing(benchmark::State& state, const ChartNotice& notice) {
  const std::string bytes = encodeChartNotice(notice);
  engine::Engine engine(KOBA_TEST_SCREEN_DIR);
  for (const char* command : {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"}) {
    engine.execute(command);
  }
  for (auto _ : state) {
    ChartNoticeReader reader;
    reader.feed(bytes);
    engine.offerChart(*reader.next());
    engine.execute("INPUT,RATE,RC");
    engine.press(engine::EngineKey::Chart);
    engine::ScreenBuffer buffer;
    engine.render(buffer);
    benchmark::DoNotOptimize(buffer);
    if (state.range(0) == 1) benchmark::DoNotOptimize(engine.drawOpenChart(60, 200));
    engine.press(Key::Esc);
    engine.press(Key::Esc);  // ends the entry, for the next round's INPUT
  }
}

void BM_LoanDrawing(benchmark::State& state) { drawing(state, loanNotice()); }
void BM_PortfolioDrawing(benchmark::State& state) { drawing(state, portfolioNotice()); }
void BM_OptionDrawing(benchmark::State& state) { drawing(state, optionNotice()); }

BENCHMARK(BM_LoanFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortfolioFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionFigures)->Unit(benchmark::kMicrosecond);
// Argument 0: the 80x25 screen; 1: also a 200x60 terminal.
BENCHMARK(BM_LoanDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortfolioDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
