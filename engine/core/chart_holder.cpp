/*
 * Puts a waiting offer on show; drop() leaves a waiting offer alone.
 */
#include "engine/core/chart_holder.hpp"

namespace koba::engine {

void ChartHolder::entryStarts() {
  if (!offered_) return;
  chart_ = std::move(offered_);
  offered_.reset();
}

void ChartHolder::drop() {
  chart_.reset();
  open_ = false;
}

}  // namespace koba::engine
