#include "kernel/report/using_mask.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "kernel/numeric/rounding.hpp"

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

// Writes the magnitude with the field's decimals, and thousands grouped if it
// groups, at `out`; returns its length. `zero` tells whether it rounded to 0.
std::size_t writeFixedPoint(const MaskField& field, double magnitude, char* out, bool& zero) {
  char digits[kLongestFieldText];
  const std::size_t decimals = static_cast<std::size_t>(field.decimals);
  assert(decimals < kLongestFieldText / 2);
  std::size_t count = writeRoundedDigits(magnitude, field.decimals, digits);
  zero = std::all_of(digits, digits + count, [](char c) { return c == '0'; });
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
  char text[kLongestFieldText * 2];
  std::size_t length = 0;
  if (std::isfinite(value)) {
    bool zero = false;
    length = writeFixedPoint(field, std::fabs(value), text + 1, zero);
    // A figure that rounds to zero is printed without a sign, as the screen shows it.
    if (value < 0 && !zero) {
      text[0] = '-';
      ++length;
    } else {
      std::copy_n(text + 1, length, text);
    }
  } else {
    const std::string_view name = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    length = static_cast<std::size_t>(std::copy(name.begin(), name.end(), text) - text);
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
