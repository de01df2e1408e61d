#pragma once
// Refusal: why a calculation gives no result, as the ERROR text shown in its
// place. Every calculation's results carry one; an empty refusal means the
// results stand. The kernel's compute step shows it and blanks the result
// fields, or keeps and displays the results.

#include <initializer_list>
#include <string>
#include <string_view>

namespace koba {

struct Refusal {
  std::string message{};  // the whole ERROR text; empty: the calculation has its results

  explicit operator bool() const { return !message.empty(); }
  bool operator==(const Refusal&) const = default;
};

// "<what> ... CHECK YOUR ENTRIES.": the text of a result with no defined value.
std::string undefinedMessage(std::string_view what);

// No defined result (a zero divisor, no real root or logarithm, no finite
// value): `what` names the entries to check.
Refusal undefinedResult(std::string_view what);

// A check the entries fail, its message shown as it stands.
Refusal failedCheck(std::string_view message);

// What to check when a kept result is not finite once rounded to be shown or printed.
inline constexpr std::string_view kResultsTooLarge = "THE RESULTS ARE TOO LARGE TO SHOW";

// undefinedResult(what) when any of the results is not finite; none otherwise.
Refusal unlessFinite(std::initializer_list<double> results, std::string_view what);

}  // namespace koba
