/*
 * Times number-to-text conversion alone, then masks filled from their text, then a mask parsed
 * ahead of the loop. Each benchmark walks round the eight entries of kValues, so its figure
 * averages over a mixture of kinds, zero and tiny exponents included. The last two use the same
 * mask and values, so the gap between them shows what passing the mask as text costs.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "kernel/engine_link/number_text.hpp"
#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

// Values of the kinds the calculators display: rates, money, fractions, exponents.
constexpr std::array kValues{12.5, -1234567.891, 0.0625, 2.0 / 3.0, 1e20, -1.5e-20, 0.0, 98765.4321};

void BM_ValueText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(valueText(kValues[i++ % kValues.size()]));
  }
}
BENCHMARK(BM_ValueText);

void BM_FillMaskMoneyFieldFromText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fillMask("###,###,###.##", {kValues[i++ % kValues.size()]}));
  }
}
BENCHMARK(BM_FillMaskMoneyFieldFromText);

void BM_FillMaskThreeFieldLineFromText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const double v = kValues[i++ % kValues.size()];
    benchmark::DoNotOptimize(fillMask("PER. ### : #####.### %  ###,###,###.##", {7, v, v * 3}));
  }
}
BENCHMARK(BM_FillMaskThreeFieldLineFromText);

void BM_FillMaskThreeFieldLineParsedOnce(benchmark::State& state) {
  // Parsed before the timed loop starts, so this step stays out of the figure.
  const UsingMask mask = parseMask("PER. ### : #####.### %  ###,###,###.##");
  std::size_t i = 0;
  for (auto _ : state) {
    const double v = kValues[i++ % kValues.size()];
    const std::array values{7.0, v, v * 3};
    benchmark::DoNotOptimize(fillMask(mask, values));
  }
}
BENCHMARK(BM_FillMaskThreeFieldLineParsedOnce);

}  // namespace
}  // namespace koba
