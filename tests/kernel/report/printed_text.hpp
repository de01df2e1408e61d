#pragma once
// Test helpers: whole files, and the text a report prints.

#include <filesystem>
#include <string>

#include "kernel/report/report_line.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing_support {

inline std::string readWhole(const std::filesystem::path& file) { return testing::readWholeFile(file); }
void writeWhole(const std::filesystem::path& file, const std::string& text);

// What a printer writes for the report, line ends included.
std::string printedText(const Report& report);

}  // namespace koba::testing_support
