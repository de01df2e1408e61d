#include "tests/support/headless_golden.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/engine/koba_process.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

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

}  // namespace

std::string checkHeadlessGolden(const std::filesystem::path& keys, const std::filesystem::path& approved,
                                const std::string& program) {
  TempDirectory dir;
  const auto printer = dir.path() / "printed.txt";
  const KobaResult result = runKoba(KobaLaunch{
      .arguments = {"--headless", keys.string(), program},
      .environment = {{"KOBA_PRINTER", printer.string()}},
      .workingDirectory = dir.path(),
      .executable = {},
  });
  // The run directory differs from run to run: koba's messages name it <run>.
  const std::string actual = result.out + "--- printed ---\n" + replaceAll(readWhole(printer), "\r\n", "\n") +
                             "--- koba's standard error ---\n" + replaceAll(result.err, dir.path().string(), "<run>") +
                             "--- exit status " + std::to_string(result.exitCode) + " ---\n";

  const char* approve = std::getenv("KOBA_APPROVE");
  if (approve && std::string(approve) == "1") {
    std::ofstream(approved) << actual;
    return {};
  }
  const std::string stored = readWhole(approved);
  if (actual == stored) return {};
  return "differs from " + approved.string() + " (KOBA_APPROVE=1 re-approves); this run gave:\n" + actual;
}

}  // namespace koba::testing
