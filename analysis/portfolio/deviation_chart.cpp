#include "analysis/portfolio/deviation_chart.hpp"

#include <cmath>

#include "analysis/portfolio/portfolio_deviation.hpp"
#include "kernel/dialogue/chart_offer.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// The deviation with weightA % in A and the rest in B; none where undefined.
std::optional<double> deviationAt(const PortfolioState& s, double weightA) {
  PortfolioState weighted = s;
  weighted.WEIGHTA = weightA;
  weighted.WEIGHTB = 100 - weightA;
  const DeviationResult result = portfolioDeviation(weighted);
  if (result.refusal) return std::nullopt;
  return result.deviation;
}

}  // namespace

std::optional<double> leastDeviationWeight(const PortfolioState& s) {
  // The variance is a parabola in the weight, so the deviation falls to
  // one least value and rises after it: a golden-section search finds it.
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double low = 0;
  double high = 100;
  for (int step = 0; step < 80 && high - low > 1e-10; ++step) {
    const double left = high - ratio * (high - low);
    const double right = low + ratio * (high - low);
    const auto atLeft = deviationAt(s, left);
    const auto atRight = deviationAt(s, right);
    if (!atLeft || !atRight) return std::nullopt;
    if (*atLeft <= *atRight) {
      high = right;
    } else {
      low = left;
    }
  }
  const double weight = (low + high) / 2;
  // The ends are candidates too: the least deviation may lie at 0 or 100 %.
  double best = weight;
  for (double end : {0.0, 100.0}) {
    const auto atEnd = deviationAt(s, end);
    const auto atBest = deviationAt(s, best);
    if (!atEnd || !atBest) return std::nullopt;
    if (*atEnd < *atBest) best = end;
  }
  // A variance within 0.00001 of 0 counts as 0: the weights of no deviation
  // are a narrow band, and its middle is the least one.
  if (*deviationAt(s, best) == 0) {
    const auto edge = [&](double inside, double outside) {
      for (int step = 0; step < 60; ++step) {
        const double middle = (inside + outside) / 2;
        const auto at = deviationAt(s, middle);
        (at && *at == 0 ? inside : outside) = middle;
      }
      return inside;
    };
    best = (edge(best, 0) + edge(best, 100)) / 2;
  }
  return best;
}

ChartNotice deviationChart(const PortfolioState& s) {
  ChartNotice chart{
      .title = "PORTFOLIO STANDARD DEVIATION",
      .entries = {chartEntry("Weight of A %", "###.####", s.WEIGHTA),
                  chartEntry("SD of A", "###.####", s.STDDEVA),
                  chartEntry("Weight of B %", "###.####", s.WEIGHTB),
                  chartEntry("SD of B", "###.####", s.STDDEVB),
                  chartEntry("Correlation", "##.####", s.CORCOEF),
                  chartEntry("Portfolio SD", "######.####", round4(s.portfolioDeviation))},
      .about = {"The portfolio's standard deviation for every weight of stock A from 0 to",
                "100 %, stock B holding the rest, with the deviations of A and B and their",
                "correlation as entered. The curve bends below the straight line between",
                "the two stocks' deviations as far as the correlation is below 1: that is",
                "what diversification saves.",
                "  entered   the weight of A on the form and the deviation shown there;",
                "  least     the weight of A that gives the least deviation.", kChartKeysLine},
      .x = {.name = "Weight of stock A, %", .decimals = 4},
      .y = {.name = "Portfolio standard deviation", .decimals = 4},
      .series = {{.style = ChartSeries::Style::Line, .name = "Standard deviation", .points = {}}},
      .marks = {{.at = {s.WEIGHTA, round4(s.portfolioDeviation)}, .name = "entered"}},
  };
  for (int step = 0; step <= kDeviationChartSteps; ++step) {
    const double weight = 100.0 * step / kDeviationChartSteps;
    if (const auto deviation = deviationAt(s, weight)) chart.series[0].points.push_back({weight, *deviation});
  }
  if (const auto least = leastDeviationWeight(s)) {
    chart.marks.push_back({.at = {*least, *deviationAt(s, *least)}, .name = "least"});
  }
  return chart;
}

}  // namespace koba
