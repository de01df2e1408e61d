#include "tests/support/headless_golden.hpp"

#include "tests/support/approval.hpp"
#include "tests/support/koba_process.hpp"
#include "tests/support/replace_all.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing {

std::string checkHeadlessGolden(const std::filesystem::path& keys, const std::filesystem::path& approved,
                                const std::string& program) {
  TempDirectory dir;
  // Named relative to the run directory, so the print note on the screen is the same in every run.
  const std::string printer = "printed.txt";
  const KobaResult result = runKoba(KobaLaunch{
      .arguments = {"--headless", keys.string(), program},
      .environment = {{"KOBA_PRINTER", printer}},
      .workingDirectory = dir.path(),
      .executable = {},
  });
  // The run directory differs from run to run: koba's messages name it <run>.
  const std::string actual =
      result.out + "--- printed ---\n" + replaceAll(readWholeFile(dir.path() / printer), "\r\n", "\n") +
      "--- koba's standard error ---\n" + replaceAll(result.err, dir.path().string(), "<run>") +
      "--- exit status " + std::to_string(result.exitCode) + " ---\n";
  return checkApproved(approved, actual);
}

}  // namespace koba::testing
