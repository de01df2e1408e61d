#pragma once
// The supernormal growth form (COMM3.AID): REQRATE, YEARS, GRATE and a
// dividend for each of the YEARS rows in, the share's value PRICE out. Its
// calculation and entries also serve the supernormal page of the CAPM-linked
// valuation.

#include <string>
#include <vector>

#include "analysis/analysis_state/analysis_state.hpp"
#include "kernel/dialogue/form.hpp"

namespace koba {

class EngineLink;

// PRICE from REQRATE, YEARS, the dividends and GRATE, shown in PRICE, and the
// supernormal growth report. Without a price PRICE keeps its earlier figure.
Calculation supernormalCalculation(AnalysisState& capm);

// The dialogue's memory of the dividend rows on the screen: the YEARS for
// which they were last laid out (0: none since the form was cleared).
struct DividendRows {
  double laidOutFor = 0;
};

// REQRATE, YEARS, the dividends of years 1 to YEARS and PRICE.
void showSupernormal(EngineLink& link, const AnalysisState& capm);

// The calculation and, with a price, showSupernormal: what the dividend rows compute.
void computeAndShowEntries(Session& session, AnalysisState& capm);

// Run after each entry of YEARS: a new number of years blanks the ten rows on
// the screen (the stored dividends stay), and rows 1 to YEARS are numbered. A
// YEARS that is no row count lays out nothing (its check refuses it next).
void layOutDividendRows(EngineLink& link, const AnalysisState& capm, DividendRows& rows);

// The dividend rows' own F3, which computes and shows the entries with the
// price, and F9, which prints the report (on the linked page, where F9 in the
// other fields opens the print choice).
KeyOverride dividendRowsCompute(Session& session, AnalysisState& capm);
KeyOverride dividendRowsPrint(Session& session, AnalysisState& capm);

// The entries both supernormal forms share: YEARS (its rows laid out once it
// is stored), GRATE with the rate test against REQRATE (on at `rateTestGoesTo`
// when it fails), and the dividend rows with their own keys.
std::vector<FormItem> supernormalEntries(Session& session, AnalysisState& capm, DividendRows& rows,
                                         std::string rateTestGoesTo, std::vector<KeyOverride> rowKeys);

// Entry from the valuation menu: clearSupernormal, then the form.
void runSupernormalForm(Session& session, AnalysisState& capm);

}  // namespace koba
