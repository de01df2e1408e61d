#pragma once
// Test helpers: a scratch directory per test and the text a report prints.

#include <filesystem>
#include <string>

#include "kernel/report/report_line.hpp"

namespace koba::testing_support {

// A fresh directory under the system's temporary directory, removed with its
// contents when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::filesystem::path path(const std::string& name) const { return root_ / name; }

 private:
  std::filesystem::path root_;
};

std::string readWhole(const std::filesystem::path& file);
void writeWhole(const std::filesystem::path& file, const std::string& text);

// What a printer writes for the report, line ends included.
std::string printedText(const Report& report);

}  // namespace koba::testing_support
