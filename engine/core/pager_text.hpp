#pragma once
// The lines a pager shows, asked for one at a time: the pager holds none of
// them, so a text far larger than the screen (a long report read back from
// its printer file) is paged without being copied whole.

#include <cstddef>
#include <string>
#include <vector>

namespace koba::engine {

class PagerText {
 public:
  virtual ~PagerText() = default;
  virtual std::size_t lineCount() const = 0;
  // The line as shown: no line end, no control character. index < lineCount().
  virtual std::string line(std::size_t index) const = 0;
};

// A text held as its lines (a help text).
class PagerLines : public PagerText {
 public:
  explicit PagerLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::size_t lineCount() const override { return lines_.size(); }
  std::string line(std::size_t index) const override { return lines_[index]; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace koba::engine
