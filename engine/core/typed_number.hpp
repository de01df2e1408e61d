#pragma once
// What a user may type into a number field: a number of the protocol's
// grammar, whose whole part may also be grouped in thousands by commas or
// blanks ("1,000", "1 000 000"), and which may end in a percent sign ("6%").
// The field sends the number without its separators and its percent sign, so
// that what it shows after Enter is what the program received.
//
// A key the field cannot take is refused with the reason, in the suite's
// words, for the message line: a second point, a sign not at the start, a
// letter, a point in a field of whole numbers, a digit past the picture's
// decimals, a comma that cannot separate thousands ("6,5": use a point), a
// number too large for the field's variable (a double).

#include <optional>
#include <string>
#include <string_view>

#include "engine/screens/screen_library.hpp"

namespace koba::engine {

struct TypedNumber {
  bool readsOn = false;   // every character fits: the text is a number or can still become one
  bool complete = false;  // the text is a whole number (and every group of thousands has its three digits)
  bool unfinishedGroup = false;  // it ends in a group of thousands still short of three digits ("6,5")
  std::string sent;              // the number text the field sends: separators and the percent sign dropped
  long decimals = 0;             // decimal places of the value written out, the exponent counted (1.5E-2: 3)
};

TypedNumber readTypedNumber(std::string_view text);

// Why the field named `field` refuses the edit that turns `before` into
// `after` by typing `typed`; nothing when it takes it. `held` is the text the
// entry started from: a held figure with more decimals than the picture (a
// carried result) may be edited without losing them.
std::optional<std::string> whyRefused(std::string_view field, const screens::NumberField& picture,
                                      std::string_view held, std::string_view before, std::string_view after,
                                      char typed);

// Why the text cannot be sent yet (an unfinished number: "-", "1E", "6,5");
// nothing when it can (an empty field sends 0).
std::optional<std::string> whyUnfinished(std::string_view text);

}  // namespace koba::engine
