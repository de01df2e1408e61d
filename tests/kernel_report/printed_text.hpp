#pragma once
// Test helpers: whole files, and the text a report prints.

#include <filesystem>
#include <string>

#include "kernel/report/report_line.hpp"

namespace koba::testing_support {

std::string readWhole(const std::filesystem::path& file);
void writeWhole(const std::filesystem::path& file, const std::string& text);

// What a printer writes for the report, line ends included.
std::string printedText(const Report& report);

}  // namespace koba::testing_support
