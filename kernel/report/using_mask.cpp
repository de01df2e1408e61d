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

std::string groupThousands(std::string_view integerDigits) {
  std::string grouped;
  const std::size_t count = integerDigits.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(integerDigits[i]);
  }
  return grouped;
}

// The magnitude with the field's decimals, and thousands grouped if it groups.
std::string fixedPointText(const MaskField& field, double magnitude) {
  std::string digits = roundedDigits(magnitude, field.decimals);
  if (static_cast<int>(digits.size()) <= field.decimals) {
    digits.insert(0, field.decimals + 1 - digits.size(), '0');
  }
  const std::string_view integerPart = std::string_view(digits).substr(0, digits.size() - field.decimals);
  std::string text = field.grouping ? groupThousands(integerPart) : std::string(integerPart);
  if (field.decimals > 0) {
    text += '.';
    text.append(digits, integerPart.size());
  }
  return text;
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
  std::string text = std::isfinite(value) ? fixedPointText(field, std::fabs(value))
                     : std::isnan(value)    ? "NAN"
                                            : "INF";
  // A figure that rounds to zero is printed without a sign, as the screen shows it.
  const bool roundsToZero = std::isfinite(value) && text.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !roundsToZero) text.insert(0, 1, '-');
  if (static_cast<int>(text.size()) > field.width) return "%" + text;
  return std::string(field.width - text.size(), ' ') + text;
}

std::string fillMask(const UsingMask& mask, std::span<const double> values) {
  assert(static_cast<int>(values.size()) == mask.fieldCount());
  std::string line;
  std::size_t next = 0;
  for (const MaskPiece& piece : mask.pieces) {
    if (piece.field) {
      line += fillField(*piece.field, values[next++]);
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
