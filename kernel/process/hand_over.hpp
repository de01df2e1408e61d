#pragma once
// The hand-over from one program of the suite to the next: the next replaces
// this one (exec), so the engine and its pipes stay.

#include <string_view>

#include "kernel/engine_link/engine_link.hpp"
#include "kernel/report/report_printer.hpp"

namespace koba {

// Replaces this program by the named one of the suite, found without regard
// to case beside the running executable, after the printer is flushed and
// released. Returns only when the program cannot be started: that is shown
// with an ERROR naming it.
void handOver(EngineLink& link, ReportPrinter& printer, std::string_view programName);

}  // namespace koba
