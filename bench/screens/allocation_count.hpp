#pragma once
// The heap allocations this process has made so far: its operator new counts
// them (kept in a file of its own, where no caller inlines it).

namespace koba::bench {

long allocationCount();

}  // namespace koba::bench
