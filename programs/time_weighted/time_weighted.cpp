#include "programs/time_weighted/time_weighted.hpp"

#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "kernel/numeric/refusal.hpp"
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

// What is wrong with the prices of year `year` (from 1), or nothing. A price
// of 0 is a total loss at the end of the last year, but no year can start from
// it; a negative price is never a price.
std::string priceFault(const TimeWeightedValues& v, int year) {
  if (year == 1 && !(v.beginningPrice > 0)) return "THE BEGINNING PRICE (BEGPRICE) MUST BE ABOVE 0";
  if (year > 1 && startPrice(v, year) == 0) {
    return "PRICE OF YEAR " + std::to_string(year - 1) + " IS 0: YEAR " + std::to_string(year) +
           " CANNOT START";
  }
  if (v.yearEndPrices[year - 1] < 0)
    return "THE PRICE OF YEAR " + std::to_string(year) + " CANNOT BE NEGATIVE";
  return {};
}

}  // namespace

bool isYearCount(double years) { return years >= 1 && years <= kMaxYears && years == std::floor(years); }

TimeWeightedResult timeWeightedReturn(const TimeWeightedValues& v) {
  assert(isYearCount(v.years));
  const int years = static_cast<int>(v.years);
  double product = 1;
  for (int year = 1; year <= years; ++year) {
    if (std::string fault = priceFault(v, year); !fault.empty())
      return {.refusal = undefinedResult(std::move(fault))};
    product *= relative(v, year);
  }
  // A negative product has no real root of the power 1 / N.
  if (product < 0) return {.refusal = undefinedResult("A YEAR LOSES MORE THAN 100% OF ITS PRICE")};
  const double geometricMean = std::pow(product, 1.0 / years) - 1;
  return {.refusal = unlessFinite({round3(geometricMean * 100)}, "PRICES TOO FAR APART FOR A FINITE RETURN"),
          .geometricMean = geometricMean};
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
