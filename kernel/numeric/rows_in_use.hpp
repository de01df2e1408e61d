#pragma once
// The rows of a count-and-list form that a calculation runs over: i = 1 to the
// count as entered (2.5 means rows 1 and 2), never past the form's arrays.

#include <cstddef>

namespace koba {

inline std::size_t rowsInUse(double count, std::size_t capacity) {
  std::size_t rows = 0;
  while (rows < capacity && static_cast<double>(rows + 1) <= count) ++rows;
  return rows;
}

}  // namespace koba
