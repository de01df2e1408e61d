#pragma once
// The number texts of the screen and the report masks written the plain way:
// every digit through printf's "%.*e" and built up in strings. Slow and
// plain, it is the reference the faster formatting must match byte for byte.

#include <string>

#include "kernel/report/using_mask.hpp"

namespace koba::reference {

struct Digits {
  std::string digits;  // no trailing zeros
  int exponent;
};

// magnitude > 0 and finite; count 1 to 17.
Digits printfDigits(double magnitude, int count);
std::string valueText(double value);
std::string fillField(const MaskField& field, double value);

}  // namespace koba::reference
