// koba in a real terminal (tmux) leaves it as it found it (canonical input,
// echo) however the run ends: at the end of its input, which must end the run
// instead of spinning on it, and when koba itself dies of a fatal signal.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/e2e/terminal_screen.hpp"
#include "tests/e2e/tmux_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

const std::string kKoba = std::string(KOBA_BIN_DIR) + "/koba";

void expectRestored(const std::string& screen, std::optional<int> exitStatus) {
  if (exitStatus) {
    EXPECT_NE(screen.find("KOBA-EXIT=" + std::to_string(*exitStatus)), std::string::npos) << screen;
  }
  EXPECT_TRUE(terminalRestored(screen)) << "the terminal is not restored\n" << screen;
}

// Built with AddressSanitizer, koba dies of SIGSEGV, SIGBUS and SIGFPE by the
// sanitizer's report, which ends it with a status of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerEndsFaults = true;
#elif defined(__has_feature)
constexpr bool kSanitizerEndsFaults = __has_feature(address_sanitizer);
#else
constexpr bool kSanitizerEndsFaults = false;
#endif

bool suiteBuilt() { return std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / "KOBAMENU"); }

TEST(AbnormalEnd, TheEndOfTheTerminalsInputEndsTheRun) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  if (!suiteBuilt()) GTEST_SKIP() << "KOBAMENU is not built";
  TempDirectory dir;
  TmuxSession session(100, 30, dir.path().string());
  session.type(kKoba + " </dev/null" + kAfterRun);
  session.keys("Enter");
  const std::string screen = session.waitFor(afterRunShown);
  // Refused before any program starts; a terminal whose input ends during a
  // run ends it the same way ("the terminal's input ended").
  EXPECT_NE(screen.find("koba: standard input and output must be a terminal"), std::string::npos) << screen;
  expectRestored(screen, 2);
}

TEST(AbnormalEnd, AFatalSignalToKobaRestoresTheTerminalFirst) {
  if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  if (!suiteBuilt()) GTEST_SKIP() << "KOBAMENU is not built";
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    SCOPED_TRACE(strsignal(signal));
    TempDirectory dir;
    TmuxSession session(100, 30, dir.path().string());
    // The inner shell writes its process id and becomes koba. The outer one
    // reports: the interactive shell would mend the terminal's modes itself
    // after a job killed by a signal.
    std::ofstream(dir.path() / "run.sh")
        << "sh -c 'echo $$ >koba.pid; exec " + kKoba + "'" + kAfterRun + "\n";
    session.type("sh run.sh");
    session.keys("Enter");
    std::string screen = session.waitFor(shows("M A I N   M E N U"));
    ASSERT_NE(screen.find("M A I N   M E N U"), std::string::npos) << screen;
    pid_t pid = 0;
    std::ifstream(dir.path() / "koba.pid") >> pid;
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, signal), 0);
    screen = session.waitFor(afterRunShown);
    const bool sanitizerEnds = kSanitizerEndsFaults && signal != SIGABRT;
    expectRestored(screen, sanitizerEnds ? std::nullopt : std::optional(128 + signal));
  }
}

}  // namespace
}  // namespace koba::testing
