/*
 * Prices a share from a short table of dividends followed by endless constant growth, and prints
 * the result. supernormalPrice works only on its arguments and returns either a price or a
 * refusal, leaving storage to the caller. supernormalReport and clearSupernormal work on the
 * AnalysisState record instead, so the report shows the PRICE stored there and computes nothing.
 */
#include "analysis/capm/supernormal_growth.hpp"

#include <cassert>
#include <cmath>

#include "analysis/capm/valuation_rates.hpp"
#include "kernel/numeric/finite_results.hpp"
#include "kernel/numeric/percent.hpp"

namespace koba {

bool isSupernormalYears(double years) {
  // A NaN fails the first comparison and 2.5 fails the floor test, so a count that passes converts
  // to an index without loss.
  return years >= 1 && years <= kMaxDividendYears && std::floor(years) == years;
}

SupernormalPrice supernormalPrice(double requiredPercent, double years, std::span<const double> dividends,
                                  double growthPercent) {
  if (!isSupernormalYears(years)) return {.refusal = undefinedResult(kYearsNotInTable)};
  const double k = percentToFraction(requiredPercent, RateScaling::TimesHundredth);
  const double g = percentToFraction(growthPercent, RateScaling::TimesHundredth);
  // At -100 % the discount factors below would be 0 and divide the dividends.
  if (1 + k == 0) return {.refusal = undefinedResult("REQUIRED RATE CANNOT BE -100%")};
  if (k - g == 0) return {.refusal = undefinedResult(kRatesEqual)};

  const auto n = static_cast<std::size_t>(years);
  assert(n <= dividends.size());
  double presentValue = 0;
  for (std::size_t t = 1; t <= n; ++t)
    presentValue += dividends[t - 1] / std::pow(1 + k, static_cast<double>(t));
  // The last dividend grows once more, is valued as a perpetuity at the end of year n and is
  // discounted n years. At 10 %, growth 5 % and dividends 1 and 2, the table gives 2.562, this
  // part 2.1 / (0.05 * 1.21) = 34.711 and the price is 37.273.
  const double terminal = dividends[n - 1] * (1 + g) / ((k - g) * std::pow(1 + k, static_cast<double>(n)));
  const double price = presentValue + terminal;
  // An overflow arrives here as infinity or NaN; the refusal leaves the three figures at 0.
  if (!allFinite({presentValue, terminal, price})) return {.refusal = undefinedResult(kValueOutOfRange)};
  return {.dividendsPresentValue = presentValue, .terminalPresentValue = terminal, .price = price};
}

Report supernormalReport(const AnalysisState& capm) {
  // The cast of YEARS and the index into DIVIDEND below rely on this.
  assert(isSupernormalYears(capm.YEARS));
  Report report = {
      textLine("***                        COMMON STOCK VALUATION                          ***"),
      textLine("***                          SUPERNORMAL GROWTH                            ***"),
      blankLine(),
      maskLine("             Required Rate of Return = ####.###", {capm.REQRATE}),
      maskLine("         Years Expected Super Growth =  #######", {capm.YEARS}),
      textLine("      Constant Growth Rate Following"),
      maskLine("            Supernormal Growth Years = ####.###", {capm.GRATE}),
      blankLine(),
      textLine("                            End of    Supernormal"),
      textLine("                             Year      Dividend"),
  };
  const auto years = static_cast<std::size_t>(capm.YEARS);
  for (std::size_t year = 1; year <= years; ++year) {
    report.push_back(maskLine("                             ###       ####.###",
                              {static_cast<double>(year), capm.DIVIDEND[year - 1]}));
  }
  const Report closing = {
      blankLine(), maskLine("           Estimated Value of Stock = #####.###", {capm.PRICE}),
      blankLine(), separatorLine(SeparatorLine::Hyphens76),
      blankLine(),
  };
  report.insert(report.end(), closing.begin(), closing.end());
  return report;
}

void clearSupernormal(AnalysisState& capm) {
  capm.YEARS = 0;
  capm.GRATE = 0;
  capm.DIVIDEND.fill(0);
  capm.PRICE = 0;
  ++capm.clears;
}

}  // namespace koba
