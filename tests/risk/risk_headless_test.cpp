// One run of each risk calculator in the real screen engine, without a
// terminal: koba --headless plays headless/<name>.keys against the program and
// its screen dumps, the printed report and the exit status are compared whole
// with headless/<name>.txt. KOBA_APPROVE=1 writes this run's text over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/koba_process.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const std::filesystem::path kHeadlessDir = KOBA_RISK_HEADLESS_DIR;

std::string readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

struct HeadlessCase {
  const char* name;
  const char* program;
};

TEST(RiskHeadless, EachCalculatorRunsInTheEngine) {
  const HeadlessCase cases[] = {
      {"probability", "KOBAMENU"},
      {"historic", "ZZZKOBA2"},
      {"regression", "KOBAMENU"},
  };
  for (const HeadlessCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const auto printer = dir.path() / "printed.txt";
    const KobaResult result = runKoba(KobaLaunch{
        .arguments = {"--headless", (kHeadlessDir / (std::string(c.name) + ".keys")).string(), c.program},
        .environment = {{"KOBA_PRINTER", printer.string()}},
        .workingDirectory = dir.path(),
        .executable = {},
    });
    const std::string actual =
        result.out + "--- printed ---\n" + replaceAll(readWhole(printer), "\r\n", "\n") +
        "--- koba's standard error ---\n" + replaceAll(result.err, dir.path().string(), "<run>") +
        "--- exit status " + std::to_string(result.exitCode) + " ---\n";
    EXPECT_EQ(result.exitCode, 0);

    const auto approved = kHeadlessDir / (std::string(c.name) + ".txt");
    const char* approve = std::getenv("KOBA_APPROVE");
    if (approve && std::string(approve) == "1") {
      std::ofstream(approved) << actual;
      continue;
    }
    EXPECT_EQ(actual, readWhole(approved)) << "differs from " << approved << "; KOBA_APPROVE=1 re-approves";
  }
}

}  // namespace
}  // namespace koba::testing
