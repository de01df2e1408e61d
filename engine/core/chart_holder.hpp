#pragma once
// The chart of the result on the screen shown, as the program offered it
// (engine_contract/chart_notice.hpp), and whether F6 has it open. A chart
// offered belongs to the field entry that follows it; another screen (USE) or an
// ERROR takes it away, as they take the result it shows from view.

#include <optional>

#include "engine_contract/chart_notice.hpp"

namespace koba::engine {

class ChartHolder {
 public:
  void offer(ChartNotice chart) { offered_ = std::move(chart); }
  // A field entry starts: the chart offered last becomes the screen's.
  void entryStarts();
  // The result shown is gone: so is its chart, open or not.
  void drop();

  bool available() const { return chart_.has_value(); }
  bool isOpen() const { return open_; }
  void open() { open_ = available(); }
  void close() { open_ = false; }
  // Only while available().
  const ChartNotice& chart() const { return *chart_; }

 private:
  std::optional<ChartNotice> offered_;
  std::optional<ChartNotice> chart_;
  bool open_ = false;
};

}  // namespace koba::engine
