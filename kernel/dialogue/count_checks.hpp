#pragma once
// The checks of a count field such as N: not above the form's maximum, and
// not negative, each with the form's own message. The count is compared as
// entered (2.5 passes a maximum of 8). F5 passes over a negative count: the
// clear routine resets it with the rest of the form.

#include <string_view>
#include <vector>

#include "kernel/dialogue/form.hpp"

namespace koba {

inline std::vector<FieldCheck> countChecks(const double& count, double maximum, std::string_view aboveMaximum,
                                           std::string_view negative) {
  return {
      {.passes = [&count, maximum] { return !(count > maximum); }, .message = std::string(aboveMaximum)},
      {.passes = [&count] { return !(count < 0); }, .message = std::string(negative), .refusesClear = false}};
}

}  // namespace koba
