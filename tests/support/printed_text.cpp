/*
 * Writes a text to a file unchanged, and obtains a report's printed text by sending it through the
 * real printer to a temporary file.
 */
#include "tests/support/printed_text.hpp"

#include <fstream>

#include "kernel/report/report_printer.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing_support {

void writeWhole(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string printedText(const Report& report) {
  const testing::TempDirectory dir;
  const std::filesystem::path file = dir.path() / "report.txt";
  {
    // The printer is destroyed at the end of this block, before the file is read.
    ReportPrinter printer({PrinterDestination::Kind::File, file.string()});
    printer.print(report);
    printer.finishReport();
  }
  return testing::readWholeFile(file);
}

}  // namespace koba::testing_support
