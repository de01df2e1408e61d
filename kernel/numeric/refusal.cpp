/*
 * Forms the ERROR texts of refusals: undefinedMessage words the one that undefinedResult and,
 * through it, unlessFinite carry.
 */
#include "kernel/numeric/refusal.hpp"

#include "kernel/numeric/finite_results.hpp"

namespace koba {

std::string undefinedMessage(std::string_view what) { return std::string(what) + " ... CHECK YOUR ENTRIES."; }

Refusal undefinedResult(std::string_view what) { return {.message = undefinedMessage(what)}; }

// An empty message here would count as no refusal.
Refusal failedCheck(std::string_view message) { return {.message = std::string(message)}; }

Refusal unlessFinite(std::initializer_list<double> results, std::string_view what) {
  return allFinite(results) ? Refusal{} : undefinedResult(what);
}

}  // namespace koba
