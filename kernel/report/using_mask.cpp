#include "kernel/report/using_mask.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "kernel/numeric/decimal_digits.hpp"
#include "kernel/numeric/significant_digits.hpp"

namespace koba {
namespace {

bool hashAt(std::string_view mask, std::size_t i) { return i < mask.size() && mask[i] == '#'; }

// The scanning position is on a "#"; returns the field that starts there and
// moves the position past it.
MaskField scanField(std::string_view mask, std::size_t& i) {
  const std::size_t start = i;
  MaskField field{.width = 0, .decimals = 0, .grouping = false};
  while (hashAt(mask, i) || (i < mask.size() && mask[i] == ',' && hashAt(mask, i + 1))) {
    if (mask[i] == ',') field.grouping = true;
    ++i;
  }
  if (i < mask.size() && mask[i] == '.' && hashAt(mask, i + 1)) {
    for (++i; hashAt(mask, i); ++i) ++field.decimals;
  }
  field.width = static_cast<int>(i - start);
  return field;
}

// A field's text is built in place: its longest, DBL_MAX with every decimal a
// mask line can hold and grouped, stays far below this.
constexpr std::size_t kLongestFieldText = 1024;

// Writes the decimal digits of |value| x 10^decimals rounded half away from
// zero to a whole number, without leading zeros ("0" for zero), at `out`;
// returns their count.
std::size_t writeScaledDigits(double magnitude, int decimals, char* out) {
  if (magnitude == 0) {
    *out = '0';
    return 1;
  }
  const DecimalDigits d = roundedDigits(magnitude, kExactDecimalDigits);
  const int kept = d.exponent + 1 + decimals;  // digits left of the rounding point
  assert(kept < static_cast<int>(kLongestFieldText) / 2);
  if (kept >= d.count) {
    char* end = std::copy_n(d.digits.begin(), d.count, out);
    return static_cast<std::size_t>(std::fill_n(end, kept - d.count, '0') - out);
  }
  if (kept < 0 || (kept == 0 && d.digits[0] < '5')) {
    *out = '0';
    return 1;
  }
  if (d.digits[static_cast<std::size_t>(kept)] < '5') {
    std::copy_n(d.digits.begin(), kept, out);
    return static_cast<std::size_t>(kept);
  }
  // Rounding up: trailing nines carry; all nines give a 1 and as many zeros.
  int position = kept - 1;
  for (; position >= 0 && d.digits[static_cast<std::size_t>(position)] == '9'; --position) {}
  if (position < 0) {
    out[0] = '1';
    std::fill_n(out + 1, kept, '0');
    return static_cast<std::size_t>(kept) + 1;
  }
  std::copy_n(d.digits.begin(), position, out);
  out[position] = static_cast<char>(d.digits[static_cast<std::size_t>(position)] + 1);
  std::fill_n(out + position + 1, kept - 1 - position, '0');
  return static_cast<std::size_t>(kept);
}

// Writes the magnitude with the field's decimals, and thousands grouped if it
// groups, at `out`; returns its length.
std::size_t writeFixedPoint(const MaskField& field, double magnitude, char* out) {
  char digits[kLongestFieldText];
  const std::size_t decimals = static_cast<std::size_t>(field.decimals);
  std::size_t count = writeScaledDigits(magnitude, field.decimals, digits);
  if (count <= decimals) {
    const std::size_t zeros = decimals + 1 - count;
    std::copy_backward(digits, digits + count, digits + count + zeros);
    std::fill_n(digits, zeros, '0');
    count += zeros;
  }
  const std::size_t integerDigits = count - decimals;
  char* p = out;
  for (std::size_t i = 0; i < integerDigits; ++i) {
    if (field.grouping && i > 0 && (integerDigits - i) % 3 == 0) *p++ = ',';
    *p++ = digits[i];
  }
  if (decimals > 0) {
    *p++ = '.';
    p = std::copy(digits + integerDigits, digits + count, p);
  }
  return static_cast<std::size_t>(p - out);
}

// Appends the field filled with the value to `line`.
void appendField(std::string& line, const MaskField& field, double value) {
  char text[kLongestFieldText + 2];
  std::size_t length = 0;
  if (value < 0) text[length++] = '-';
  if (std::isfinite(value)) {
    length += writeFixedPoint(field, std::fabs(value), text + length);
  } else {
    const std::string_view name = std::isnan(value) ? "NAN" : "INF";
    length = static_cast<std::size_t>(std::copy(name.begin(), name.end(), text + length) - text);
  }
  const std::size_t width = static_cast<std::size_t>(field.width);
  if (length > width) {
    line += '%';
  } else {
    line.append(width - length, ' ');
  }
  line.append(text, length);
}

}  // namespace

int UsingMask::fieldCount() const {
  return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                        [](const MaskPiece& piece) { return piece.field.has_value(); }));
}

UsingMask parseMask(std::string_view mask) {
  UsingMask parsed;
  std::string literal;
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] != '#') {
      literal.push_back(mask[i++]);
      continue;
    }
    if (!literal.empty()) parsed.pieces.push_back({.literal = std::move(literal), .field = std::nullopt});
    literal.clear();
    parsed.pieces.push_back({.literal = {}, .field = scanField(mask, i)});
  }
  if (!literal.empty()) parsed.pieces.push_back({.literal = std::move(literal), .field = std::nullopt});
  return parsed;
}

std::string fillField(const MaskField& field, double value) {
  std::string text;
  appendField(text, field, value);
  return text;
}

std::string fillMask(const UsingMask& mask, std::span<const double> values) {
  assert(static_cast<int>(values.size()) == mask.fieldCount());
  std::size_t width = 0;
  for (const MaskPiece& piece : mask.pieces) width += piece.field ? piece.field->width : piece.literal.size();
  std::string line;
  // One allocation for the line, unless a field overflows.
  line.reserve(width);
  std::size_t next = 0;
  for (const MaskPiece& piece : mask.pieces) {
    if (piece.field) {
      appendField(line, *piece.field, values[next++]);
    } else {
      line += piece.literal;
    }
  }
  return line;
}

std::string fillMask(std::string_view mask, std::initializer_list<double> values) {
  return fillMask(parseMask(mask), std::span<const double>(values.begin(), values.size()));
}

}  // namespace koba
