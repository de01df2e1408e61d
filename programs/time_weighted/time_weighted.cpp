#include "programs/time_weighted/time_weighted.hpp"

#include <cassert>
#include <cmath>

#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// The price year `year` (from 1) starts at and divides by.
double startPrice(const TimeWeightedValues& v, int year) {
  return year == 1 ? v.beginningPrice : v.yearEndPrices[year - 2];
}

// The holding-period relative of year `year` (from 1); its start price is not 0.
double relative(const TimeWeightedValues& v, int year) {
  const double end = v.yearEndPrices[year - 1];
  const double dividend = v.dividends[year - 1];
  if (year == 1) return (end + dividend - v.beginningPrice) / v.beginningPrice + 1;
  const double start = startPrice(v, year);
  return (end - start + dividend) / start + 1;
}

std::string zeroStartPrice(int year) {
  if (year == 1) return "INITIAL STOCK PRICE CANNOT BE 0";
  return "PRICE OF YEAR " + std::to_string(year - 1) + " CANNOT BE 0 BEFORE YEAR " + std::to_string(year);
}

}  // namespace

bool isYearCount(double years) { return years >= 1 && years <= kMaxYears && years == std::floor(years); }

TimeWeightedResult timeWeightedReturn(const TimeWeightedValues& v) {
  assert(isYearCount(v.years));
  const int years = static_cast<int>(v.years);
  double product = 1;
  for (int year = 1; year <= years; ++year) {
    if (startPrice(v, year) == 0) return {.undefinedBecause = zeroStartPrice(year)};
    product *= relative(v, year);
  }
  // A negative product has no real root of the power 1 / N.
  if (product < 0) return {.undefinedBecause = "NEGATIVE PRODUCT OF YEARLY RETURNS HAS NO ROOT"};
  return {.geometricMean = std::pow(product, 1.0 / years) - 1};
}

void clearYears(TimeWeightedValues& v) {
  v.years = 0;
  v.yearEndPrices.fill(0);
  v.dividends.fill(0);
}

Report timeWeightedReport(const TimeWeightedValues& v) {
  Report report{
      textLine("***                    RATE OF RETURN (TIME-WEIGHTED)                      ***"),
      blankLine(),
      maskLine("                    Number of Years..........        ##", {v.years}),
      maskLine("                    Initial Stock Price...... #####.###", {v.beginningPrice}),
      blankLine(),
      textLine("                    Year      Stock Price      Dividend"),
  };
  for (int year = 1; year <= static_cast<int>(v.years); ++year) {
    report.push_back(maskLine("                     ###      #####.###       #####.###",
                              {static_cast<double>(year), v.yearEndPrices[year - 1], v.dividends[year - 1]}));
  }
  report.insert(report.end(), {
                                  blankLine(),
                                  textLine("                    Time-Weighted Return"),
                                  maskLine("                       (Geometric Mean %)   #######.### %",
                                           {round3(v.geometricMean * 100)}),
                                  blankLine(),
                                  separatorLine(SeparatorLine::Hyphens76),
                                  blankLine(),
                              });
  return report;
}

}  // namespace koba
