#pragma once
// Picture masks that put numbers into report lines.
//
// A numeric field is a run of "#", with "," allowed only between two "#" left
// of the point, and optionally one "." followed by more "#". Every other
// character is literal, including a "." or "," that is not between "#" (the dot
// leaders of "Current Ratio ........  ##.# TIMES").
//
// Filling a field: |value| is rounded half away from zero to the field's
// decimals, the integer part is written ("0" when it is 0) with "," between
// groups of three digits if the field groups, then "." and the decimals. A
// negative value gets "-" in front, which takes one of the field's places. The
// text is padded with blanks on the left to the field's width; a text longer
// than the field is written whole after a "%", so the line grows and nothing is
// cut off:
//   fillMask("##.#", {3.14159}) == " 3.1", fillMask("##.#", {123.4}) == "%123.4".
// The value is rounded by the suite's one rule (kernel/numeric/rounding.hpp),
// from its 15 significant digits, so 9.995 gives 10.00 in "##.##" although its
// binary value lies just below the half, and a figure that rounds to zero has
// no sign: -0.004 gives " 0.00" in "##.##".

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace koba {

struct MaskField {
  int width;     // every "#", "," and "." of the field
  int decimals;  // the "#" after the point
  bool grouping;
};

// Exactly one of the two is used.
struct MaskPiece {
  std::string literal;
  std::optional<MaskField> field;
};

struct UsingMask {
  std::vector<MaskPiece> pieces;

  int fieldCount() const;
};

UsingMask parseMask(std::string_view mask);

// A value that is not finite, which the calculators never print, is written
// as "INF" or "NAN" (with the sign of an infinity) under the same width rule.
std::string fillField(const MaskField& field, double value);

// values: one per field of the mask, in order.
std::string fillMask(const UsingMask& mask, std::span<const double> values);
std::string fillMask(std::string_view mask, std::initializer_list<double> values);

}  // namespace koba
