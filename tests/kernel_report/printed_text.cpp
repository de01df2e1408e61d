#include "printed_text.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kernel/report/report_printer.hpp"

namespace koba::testing_support {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "koba-report-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  root_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeWhole(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string printedText(const Report& report) {
  const ScratchDir dir;
  const std::filesystem::path file = dir.path("report.txt");
  {
    ReportPrinter printer({PrinterDestination::Kind::File, file.string()});
    printer.print(report);
    printer.finishReport();
  }
  return readWhole(file);
}

}  // namespace koba::testing_support
