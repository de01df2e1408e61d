/*
 * Describes the form that takes N, the starting price and a row per year, and ties it to the
 * calculator. Leaving N forward prepares the rows on the screen, and a calculation stores its
 * return in the values, where the result field and the report read it. The form keeps pointers and
 * references to the values and the session, so both must outlive it.
 */
#include "programs/time_weighted/time_weighted_form.hpp"

#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/number_text.hpp"
#include "kernel/numeric/rounding.hpp"

namespace koba {
namespace {

// Rows left from a different N are blanked, all twelve, only when N changes, so
// entering the same N again keeps the figures on the screen; the rows in use
// are labelled every time.
void prepareRows(EngineLink& link, TimeWeightedValues& v) {
  // Going from N = 5 to N = 3 blanks rows 1 to 12 and then labels 1 to 3. FK5 leaves preparedRows
  // alone, so entering the same N after it blanks nothing here.
  if (v.years != v.preparedRows) {
    v.preparedRows = v.years;
    for (int row = 1; row <= kMaxYears; ++row) {
      link.clearField("RETSTRING", element(row));
      link.clearField("DIVIDEND", element(row));
      link.clearField("PRICE", element(row));
    }
  }
  for (int row = 1; row <= static_cast<int>(v.years); ++row) {
    link.displayText("RETSTRING", element(row), indexText(row) + ":");
  }
}

}  // namespace

Form timeWeightedForm(Session& session, TimeWeightedValues& v) {
  return {
      .screen = "GEOMEAN.AID",
      .items =
          {
              FormField{
                  .name = "N",
                  .number = &v.years,
                  .checks = {{.passes = [&v] { return isYearCount(v.years); },
                              .message =
                                  "N MUST BE A WHOLE NUMBER OF YEARS, 1 TO 12 ... CHECK YOUR ENTRIES."}},
                  .onLeaveForward = [&session, &v] { prepareRows(session.link(), v); }},
              FormField{.name = "BEGPRICE", .number = &v.beginningPrice},
              RowBlock{.count = &v.years,
                       .columns = {{.name = "PRICE", .elements = v.yearEndPrices},
                                   {.name = "DIVIDEND", .elements = v.dividends}}},
          },
      .clear = [&v] { clearYears(v); },
      .calculation =
          {
              .run = keepWith([&v] { return timeWeightedReturn(v); },
                              [&v](const TimeWeightedResult& result) {
                                v.geometricMean = result.geometricMean;
                                // Kept unrounded, so a return of 0.08 is stored as 8; rounding
                                // happens at the field, and the report rounds for itself from the
                                // fraction.
                                v.geometricMeanPercent = v.geometricMean * 100;
                              }),
              .results = {{.field = "GMEAN", .value = &v.geometricMeanPercent, .rounding = round3}},
              .report = [&v] { return timeWeightedReport(v); },
          },
  };
}

}  // namespace koba
