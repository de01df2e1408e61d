// The Debian package as a lab seat gets it: built by CPack, unpacked into an
// empty root, and run from there headless: the main menu, a hand-over to
// BONDRATE and back, and a printed report. lintian, where it is installed,
// finds no error in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/shell_output.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace {

namespace fs = std::filesystem;
using koba::testing::shellOutput;
using koba::testing::TempDirectory;

// The shell's lookup answers through its exit status; the path it prints is thrown away.
bool onPath(const std::string& command) {
  return shellOutput("command -v " + command + " >/dev/null").exitedWith(0);
}

// CPack runs once for the whole suite, and the tests share its package through static pointers.
// Tests that need the contents unpack them into a root of their own, so none depends on another
// having run first.
class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Leaves the three pointers null; SetUp then skips each test before one of them is
    // dereferenced.
    if (!onPath("dpkg-deb")) return;
    work_ = new TempDirectory();
    // The -B option has CPack put the package into the temporary directory, and the error output
    // is joined in so that the log holds it too.
    const auto built = shellOutput(std::string(KOBA_CPACK_COMMAND) + " --config " + KOBA_BUILD_DIR +
                                   "/CPackConfig.cmake -G DEB -B " + work_->path().string() + " 2>&1");
    // Kept beyond this function so that SetUp can show why there is no package.
    buildLog_ = new std::string(built.text);
    for (const auto& entry : fs::directory_iterator(work_->path())) {
      if (entry.path().extension() == ".deb") package_ = new fs::path(entry.path());
    }
  }
  // Deleting a null pointer does nothing, so this also works when no package was built.
  static void TearDownTestSuite() {
    delete package_;
    delete buildLog_;
    delete work_;
  }
  void SetUp() override {
    // Has to come before the assertion: without dpkg-deb buildLog_ is null, and the failure
    // message would dereference it.
    if (!onPath("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    ASSERT_NE(package_, nullptr) << "CPack built no .deb:\n" << *buildLog_;
  }

  static TempDirectory* work_;
  static std::string* buildLog_;
  static fs::path* package_;
};

TempDirectory* DebianPackage::work_ = nullptr;
std::string* DebianPackage::buildLog_ = nullptr;
fs::path* DebianPackage::package_ = nullptr;

TEST_F(DebianPackage, IsNamedForItsVersionAndArchitecture) {
  const auto architecture = shellOutput("dpkg --print-architecture");
  // Cuts the line break off the command's output, so "amd64" and a line break give
  // koba_1.0.0_amd64.deb. The version is written out below and has to change with the package's.
  std::string arch = architecture.text.substr(0, architecture.text.find('\n'));
  EXPECT_EQ(package_->filename().string(), "koba_1.0.0_" + arch + ".deb");
  // Asks for the Depends field alone, so a mention of libncurses elsewhere in the package's fields
  // cannot sway the check.
  const auto fields = shellOutput("dpkg-deb -f " + package_->string() + " Depends");
#ifdef KOBA_STATIC_ENGINE
  // koba and the programs are linked statically: no shared library to depend on.
  EXPECT_EQ(fields.text.find("libncurses"), std::string::npos) << fields.text;
#else
  EXPECT_NE(fields.text.find("libncurses"), std::string::npos) << fields.text;
#endif
}

TEST_F(DebianPackage, UnpackedIntoAnEmptyRootItRunsHandsOverAndPrints) {
  TempDirectory root;
  ASSERT_TRUE(shellOutput("dpkg-deb -x " + package_->string() + " " + root.path().string()).exitedWith(0));
  for (const char* part : {"usr/bin/koba", "usr/libexec/koba/KOBAMENU", "usr/libexec/koba/BONDRATE",
                           "usr/share/koba/screens/KOBA2.LBR", "usr/share/man/man1/koba.1.gz",
                           "usr/share/doc/koba/copyright", "usr/share/doc/koba/README.md"}) {
    EXPECT_TRUE(fs::exists(root.path() / part)) << part;
  }

  // Main menu, item 10 (BONDRATE), a semiannual bond computed with Enter on the last field,
  // F9 prints it, Esc back to the main menu, Esc there asks and a second Esc ends the run.
  const fs::path script = root.path() / "keys.txt";
  // The unnamed stream is closed at the end of this statement, so the script is complete on disk
  // before koba reads it.
  std::ofstream(script) << "dump\ntype 10\nkey Enter\ndump\n"
                           "type 8\nkey Enter\ntype 950\nkey Enter\ntype 1000\nkey Enter\n"
                           "type 10\nkey Enter\ntype 0\nkey Enter\ntype S\nkey Enter\nkey F9\n"
                           "key Esc\ndump\nkey Esc\nkey Esc\n";
  const fs::path printer = root.path() / "reports.prn";
  // Both variables are removed from the environment, so settings in the developer's shell cannot
  // reach the unpacked program.
  const auto run = shellOutput("cd " + root.path().string() + " && env -u KOBA_SOURCE_DIR -u KOBA_PRINTER " +
                               (root.path() / "usr/bin/koba").string() + " --printer " + printer.string() +
                               " --headless " + script.string() + " 2>&1");
  EXPECT_TRUE(run.exitedWith(0)) << run.text;
  // The last search for the menu starts from this position: its title must appear again after the
  // form, which shows the way back and not just the start.
  const auto bondForm = run.text.find("Y I E L D   T O   M A T U R I T Y");
  ASSERT_NE(run.text.find("M A I N   M E N U"), std::string::npos) << run.text;
  ASSERT_NE(bondForm, std::string::npos) << run.text;
  EXPECT_NE(run.text.find("M A I N   M E N U", bondForm), std::string::npos) << run.text;

  const std::string printed = koba::testing::readWholeFile(printer);
  // The keys enter a coupon of 8, a price of 950, a face value of 1000, 10 years, no penalty and
  // S, the first case of bond_yield_test.cpp: 20 half-year coupons of 40, yielding 8.761.
  EXPECT_NE(printed.find("Yield to Maturity (%) =          8.761\r\n"), std::string::npos) << printed;
}

TEST_F(DebianPackage, LintianFindsNoError) {
  if (!onPath("lintian")) GTEST_SKIP() << "lintian is not installed (./dev package installs it when root)";
  // With this option an error gives a nonzero exit status; the text is also searched for a line
  // that begins with E.
  const auto report = shellOutput("lintian --fail-on error " + package_->string() + " 2>&1");
  EXPECT_TRUE(report.exitedWith(0)) << report.text;
  EXPECT_EQ(report.text.find("\nE: "), std::string::npos) << report.text;
}

TEST_F(DebianPackage, TheManualPageRenders) {
  TempDirectory root;
  ASSERT_TRUE(shellOutput("dpkg-deb -x " + package_->string() + " " + root.path().string()).exitedWith(0));
  // Comes after the unpacking, so that step is still checked where man is missing.
  if (!onPath("man")) GTEST_SKIP() << "man is not installed";
  // The -l option reads the unpacked file instead of looking up an installed page, and MANWIDTH
  // fixes the line width whatever the terminal.
  const auto page =
      shellOutput("MANWIDTH=80 man -l " + (root.path() / "usr/share/man/man1/koba.1.gz").string() + " 2>&1");
  EXPECT_TRUE(page.exitedWith(0)) << page.text;
  for (const char* section : {"SYNOPSIS", "OPTIONS", "KEYS", "PRINTER", "|lp", "EXIT STATUS", "FILES"}) {
    EXPECT_NE(page.text.find(section), std::string::npos) << section << "\n" << page.text;
  }
}

}  // namespace
