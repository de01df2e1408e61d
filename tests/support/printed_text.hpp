#pragma once
// Test helpers: writing a whole file, and the text a report prints.

#include <filesystem>
#include <string>

#include "kernel/report/report_line.hpp"

namespace koba::testing_support {

void writeWhole(const std::filesystem::path& file, const std::string& text);

// What a printer writes for the report, line ends included.
std::string printedText(const Report& report);

}  // namespace koba::testing_support
