#pragma once
// The one compute step of every calculator: run the calculation; when it is
// refused (a failed check, no defined result, a search ended at a limit),
// show its ERROR; else keep its results and display them. FK3 and FK9 of
// every form go through here.

#include <concepts>
#include <functional>
#include <type_traits>

#include "kernel/dialogue/result_fields.hpp"
#include "kernel/dialogue/search_limit_message.hpp"
#include "kernel/numeric/refusal.hpp"
#include "kernel/numeric/step_down_search.hpp"
#include "kernel/report/report_line.hpp"

namespace koba {

class Session;

struct Calculation {
  // Checks of the entries made before the wait message and the run.
  std::function<Refusal()> checkFirst{};
  bool waits = false;  // a search: "PLEASE WAIT" is shown before the run
  // Computes and keeps its results in the calculator's variables, or refuses
  // (a failed check, no defined result) and keeps nothing: the earlier
  // results stay in their variables and nothing is displayed or printed.
  // Kept results that would show or print a figure that is not finite (a
  // rounding carried past the largest double) are refused after keeping:
  // they stay in the variables but are never sent or printed.
  std::function<Refusal()> run{};
  ResultFields results{};             // displayed after a run that kept its results
  std::function<void()> showFirst{};  // displays before the result fields (the entries as used)
  std::function<void()> afterShow{};  // after the results are shown (a chart offered)
  std::function<Report()> report{};   // printed by FK9 after a run that kept its results
  bool printShowsResults = true;      // FK9 also displays the results before printing
};

// Results found by a step-down search, which carry the limit it met.
template <class Results>
concept SearchResults = requires(const Results& results) {
  { results.limit } -> std::convertible_to<SearchLimit>;
};

namespace calculation_detail {

template <class Compute, class Keep, class RefusalOf>
std::function<Refusal()> keepUnlessRefused(Compute compute, Keep keep, RefusalOf refusalOf) {
  return [compute, keep, refusalOf] {
    const auto results = compute();
    if (Refusal refusal = refusalOf(results)) return refusal;
    keep(results);
    return Refusal{};
  };
}

template <class Compute>
using ResultsOf = std::remove_cvref_t<std::invoke_result_t<const Compute&>>;

}  // namespace calculation_detail

// The run of a calculation whose results come as one record with a
// `refusal`: computes the record and, unless it is refused, hands it to
// `keep` (which stores what the calculator keeps of it).
template <class Compute, class Keep>
std::function<Refusal()> keepWith(Compute compute, Keep keep) {
  static_assert(!SearchResults<calculation_detail::ResultsOf<Compute>>,
                "a search's results are kept with the messages of its limits");
  return calculation_detail::keepUnlessRefused(compute, keep,
                                               [](const auto& results) { return results.refusal; });
}

// The same for a search's results: a search that ended at a limit is refused
// too, with that limit's message, and nothing of it is kept.
template <class Compute, class Keep>
std::function<Refusal()> keepWith(Compute compute, Keep keep, SearchLimitMessages limits) {
  static_assert(SearchResults<calculation_detail::ResultsOf<Compute>>, "only a search meets a limit");
  return calculation_detail::keepUnlessRefused(compute, keep, [limits](const auto& results) {
    return results.refusal ? results.refusal : searchLimitRefusal(results.limit, limits);
  });
}

// Both, keeping the whole record in `kept`.
template <class Results, class Compute>
std::function<Refusal()> keepIn(Results& kept, Compute compute) {
  return keepWith(compute, [&kept](const Results& results) { kept = results; });
}

template <class Results, class Compute>
std::function<Refusal()> keepIn(Results& kept, Compute compute, SearchLimitMessages limits) {
  return keepWith(
      compute, [&kept](const Results& results) { kept = results; }, limits);
}

// An ERROR where the calculation's results stood: their fields blank first,
// so that nothing of an earlier run stands beside it (the earlier results
// stay in their variables). For a refused run and a refused entry alike.
void refuseResults(Session& session, const Calculation& calculation, std::string_view message);

// Runs the calculation and displays its results; false when it was refused
// (its result fields then blank, its ERROR shown).
bool computeAndShow(Session& session, const Calculation& calculation);

// Runs the calculation and prints its report (displaying the results first
// when printShowsResults); a refused calculation prints nothing.
void computeAndPrint(Session& session, const Calculation& calculation);

// Runs the calculation and prints its report without touching a field: for a
// print choice whose pop-up covers a screen that may lack the result fields.
void computeAndPrintOnly(Session& session, Calculation calculation);

}  // namespace koba
