#pragma once
// The one rule for calculations without a defined result (a zero divisor, a
// root or logarithm with no real value, a result that is not finite): show
// "ERROR,<what> ... CHECK YOUR ENTRIES.", display nothing, keep the earlier
// results. Every calculator asks here before it stores or displays.

#include <initializer_list>
#include <string>
#include <string_view>

namespace koba {

class EngineLink;

std::string undefinedMessage(std::string_view what);

// True (after showing the ERROR) when `undefined` holds.
bool undefinedIf(EngineLink& link, bool undefined, std::string_view what);

// True (after showing the ERROR) when any of the results is not finite.
bool undefinedUnlessFinite(EngineLink& link, std::initializer_list<double> results,
                           std::string_view what);

}  // namespace koba
