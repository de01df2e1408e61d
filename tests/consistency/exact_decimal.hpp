#pragma once
// Exact arithmetic on whole numbers of any size, for the reference figures of
// the searches: a grid rate is j millionths, (1 + j / 10^6)^N is
// (10^6 + j)^N / 10^(6N), and every test and figure is then a comparison or a
// division of whole numbers. Only what the reference needs: non-negative
// numbers, +, -, x, comparison, and rounding a quotient by a power of ten.

#include <algorithm>
#include <cassert>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace koba::testing {

class Whole {
 public:
  Whole(std::uint64_t value = 0) {  // NOLINT: a whole number reads as one
    for (; value > 0; value /= kBase) limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
  }

  static Whole powerOfTen(int exponent) {
    Whole result(1);
    for (; exponent >= 9; exponent -= 9) result = result * Whole(kBase);
    for (; exponent > 0; --exponent) result = result * Whole(10);
    return result;
  }

  friend Whole operator+(const Whole& a, const Whole& b) {
    Whole sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()) || carry; ++i) {
      carry += a.limb(i) + b.limb(i);
      sum.limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
    return sum;
  }

  // a >= b.
  friend Whole operator-(const Whole& a, const Whole& b) {
    assert(a >= b);
    Whole difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
      std::int64_t limb = static_cast<std::int64_t>(difference.limbs_[i]) - borrow - b.limb(i);
      borrow = limb < 0;
      if (limb < 0) limb += kBase;
      difference.limbs_[i] = static_cast<std::uint32_t>(limb);
    }
    difference.trim();
    return difference;
  }

  friend Whole operator*(const Whole& a, const Whole& b) {
    if (a.limbs_.empty() || b.limbs_.empty()) return {};
    std::vector<std::uint64_t> wide(a.limbs_.size() + b.limbs_.size() + 1, 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.limbs_.size() || carry; ++j) {
        const std::uint64_t product =
            wide[i + j] + carry + (j < b.limbs_.size() ? std::uint64_t{a.limbs_[i]} * b.limbs_[j] : 0);
        wide[i + j] = product % kBase;
        carry = product / kBase;
      }
    }
    Whole product;
    product.limbs_.assign(wide.begin(), wide.end());
    product.trim();
    return product;
  }

  friend Whole power(Whole base, int exponent) {
    Whole result(1);
    for (; exponent > 0; exponent >>= 1) {
      if (exponent & 1) result = result * base;
      base = base * base;
    }
    return result;
  }

  friend std::strong_ordering operator<=>(const Whole& a, const Whole& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }
  friend bool operator==(const Whole& a, const Whole& b) { return a.limbs_ == b.limbs_; }

  std::string digits() const {
    if (limbs_.empty()) return "0";
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limbText = std::to_string(limbs_[i]);
      text += std::string(9 - limbText.size(), '0') + limbText;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;

  std::uint64_t limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;  // base 10^9, lowest first
};

// numerator / 10^scale rounded half away from zero to `decimals` decimals,
// as decimal text ("9.540", "0.000"); decimals <= scale.
inline std::string roundedDecimal(const Whole& numerator, int scale, int decimals, bool negative = false) {
  assert(decimals <= scale);
  std::string digits = numerator.digits();
  const std::size_t cut = static_cast<std::size_t>(scale - decimals);
  if (digits.size() <= cut) digits.insert(0, cut - digits.size() + 1, '0');
  std::string kept = digits.substr(0, digits.size() - cut);
  if (cut > 0 && digits[digits.size() - cut] >= '5') {
    // Half away from zero: the first dropped digit decides (the rest only matters below a 5).
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(0, 1, '1');
    } else {
      ++kept[i - 1];
    }
  }
  if (kept.size() <= static_cast<std::size_t>(decimals)) kept.insert(0, decimals + 1 - kept.size(), '0');
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  return negative && !zero ? "-" + text : text;
}

}  // namespace koba::testing
