#pragma once
// The one check every calculator makes before it shows results: a division by
// zero or an overflow leaves an infinity or a NaN among them.

#include <initializer_list>

namespace koba {

bool allFinite(std::initializer_list<double> values);  // true when every value is finite

}  // namespace koba
