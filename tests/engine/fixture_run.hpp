#pragma once
// A headless koba run of the fixture program: a fresh directory holding links
// named KOBAMENU and ZZZKOBA2 to the fixture (koba starts KOBAMENU, and
// hand-overs go to ./ZZZKOBA2), the test screens, the reply log and the
// printer file. Paths of the run's directory in koba's messages read "<run>".

#include <filesystem>
#include <string>

#include "tests/support/koba_process.hpp"
#include "tests/support/replace_all.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba::testing {

inline const std::filesystem::path kFixtureDir = KOBA_TEST_FIXTURE_DIR;

class FixtureRun {
 public:
  FixtureRun() {
    for (const char* name : {"KOBAMENU", "ZZZKOBA2"}) {
      std::filesystem::create_symlink(KOBA_FIXTURE_PROGRAM, dir_.path() / name);
    }
  }

  const TempDirectory& dir() const { return dir_; }

  // koba --headless KEYS with the fixture playing COMMANDS.
  KobaLaunch launch(const std::filesystem::path& keyScript,
                    const std::filesystem::path& commandScript) const {
    return KobaLaunch{
        .arguments = {"--headless", keyScript.string(), "--screens", kFixtureDir.string(), "--programs",
                      dir_.path().string()},
        .environment = {{"KOBA_FIXTURE_SCRIPT", commandScript.string()},
                        {"KOBA_FIXTURE_LOG", (dir_.path() / "replies.log").string()},
                        {"KOBA_PRINTER", (dir_.path() / "printed.txt").string()}},
        .workingDirectory = dir_.path(),
        .executable = {},
    };
  }

  std::string replies() const { return readWholeFile(dir_.path() / "replies.log"); }
  std::string withoutRunPath(const std::string& text) const {
    return replaceAll(text, dir_.path().string(), "<run>");
  }

 private:
  TempDirectory dir_;
};

}  // namespace koba::testing
