#pragma once
// A KOBAMENU calculator in the real screen engine: koba --headless plays a key
// script, and the screens it dumps, the printed report and the exit status
// are compared whole with an approved file under tests/golden/KOBAMENU;
// KOBA_APPROVE=1 writes this run's text over it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/koba_process.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {

inline std::string wholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays headless/<keysName>.keys beside the test and compares with
// tests/golden/KOBAMENU/<approvedName>: empty when they match, else what differs.
inline std::string checkHeadlessRun(const std::string& keysName, const std::string& approvedName) {
  const auto keys = std::filesystem::path(KOBA_HEADLESS_KEYS_DIR) / (keysName + ".keys");
  const auto approved = std::filesystem::path(KOBA_GOLDEN_KOBAMENU_DIR) / approvedName;
  TempDirectory dir;
  const auto printer = dir.path() / "printed.txt";
  const KobaResult result = runKoba(KobaLaunch{
      .arguments = {"--headless", keys.string(), "KOBAMENU"},
      .environment = {{"KOBA_PRINTER", printer.string()}},
      .workingDirectory = dir.path(),
      .executable = {},
  });
  std::string printed = wholeFile(printer);
  std::erase(printed, '\r');
  // koba's standard error names the run's directory, which differs from run to run: left out.
  const std::string actual = result.out + "--- printed ---\n" + printed + "--- exit status " +
                             std::to_string(result.exitCode) + " ---\n";
  const char* approve = std::getenv("KOBA_APPROVE");
  if (approve && std::string(approve) == "1") {
    std::ofstream(approved, std::ios::binary) << actual;
    return "";
  }
  if (actual == wholeFile(approved)) return "";
  return "differs from " + approved.string() + " (KOBA_APPROVE=1 re-approves):\n" + actual;
}

}  // namespace koba::testing
