/*
 * Both checks end in undefinedIf, which sends the ERROR and hands the condition back unchanged, so
 * a caller can test and leave in one statement. One NaN among several results refuses them all.
 */
#include "kernel/dialogue/undefined_result.hpp"

#include "kernel/engine_link/engine_link.hpp"
#include "kernel/numeric/finite_results.hpp"

namespace koba {

std::string undefinedMessage(std::string_view what) {
  return std::string(what) + " ... CHECK YOUR ENTRIES.";
}

bool undefinedIf(EngineLink& link, bool undefined, std::string_view what) {
  if (undefined) link.error(undefinedMessage(what));
  return undefined;
}

bool undefinedUnlessFinite(EngineLink& link, std::initializer_list<double> results,
                           std::string_view what) {
  return undefinedIf(link, !allFinite(results), what);
}

}  // namespace koba
