// The printer through the real koba and programs, at its odd destinations
// and faults: a FIFO nobody reads or reads too slowly, koba's own streams
// refused at start, a printer file of another user, a full file system, many
// sessions appending to one file; and the run's processes and descriptors.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/engine/fixture_run.hpp"

namespace koba::testing {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Tests that need a program of the suite skip when it is absent from the build directory, instead
// of failing.
bool built(const char* program) {
  return std::filesystem::exists(std::filesystem::path(KOBA_BIN_DIR) / program);
}

// The runs end with their key script: koba closes the program's input, and a
// program whose input ends ends at once with status 1.
constexpr int kScriptEnded = 1;

// A relative printer name, or none at all, leads into the given directory, so tests look for the
// output there. Tests that add options put them at the front of the arguments, since the program's
// name comes last.
KobaLaunch printing(const char* keys, const char* program, const std::filesystem::path& directory,
                    std::vector<std::pair<std::string, std::string>> environment = {}) {
  return KobaLaunch{
      .arguments = {"--headless", (kFixtureDir / keys).string(), program},
      .environment = std::move(environment),
      .workingDirectory = directory,
      .executable = {},
  };
}

// The schedule as printed alone: every file the tests fill holds only copies of it.
std::string oneSchedule() {
  // The key script prints the schedule three times, so a third of the file is one copy. The static
  // makes this run happen once per test process, and the text outlives the temporary directory it
  // was read from.
  static const std::string schedule = [] {
    TempDirectory dir;
    runKoba(printing("print_schedule.keys", "ZZZKOBA1", dir.path(), {{"KOBA_PRINTER", "one.prn"}}));
    const std::string three = readWholeFile(dir.path() / "one.prn");
    return three.substr(0, three.size() / 3);
  }();
  return schedule;
}

// How many whole schedules the text is; -1 when it holds anything else.
int wholeSchedules(const std::string& text) {
  // The function returns a copy, and binding it to a const reference keeps that copy alive to the
  // end of this function.
  const std::string& one = oneSchedule();
  // The check for an empty schedule comes first because it also keeps the remainder from dividing
  // by zero. An empty text passes and counts as 0 schedules, not -1.
  if (one.empty() || text.size() % one.size() != 0) return -1;
  // The size being a multiple is not enough: pieces of two reports could be mixed and still add
  // up, so every stretch is compared.
  for (std::size_t at = 0; at < text.size(); at += one.size()) {
    if (text.compare(at, one.size(), one) != 0) return -1;
  }
  return static_cast<int>(text.size() / one.size());
}

TEST(PrinterRun, AFifoWithoutReaderOrWithAStalledOneFailsTheReportInTime) {
  if (!built("BONDRATE") || !built("ZZZKOBA1")) GTEST_SKIP() << "the programs are not built";
  TempDirectory dir;
  const auto fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // Nobody has opened the FIFO for reading. A plain blocking open for writing would wait for a
  // reader without end, so the run coming back at all is part of what is tested.
  auto result =
      runKoba(printing("print_bond.keys", "BONDRATE", dir.path(), {{"KOBA_PRINTER", fifo.string()}}));
  EXPECT_TRUE(contains(result.out, "PRINTER NOT READY ... CHECK KOBA_PRINTER.")) << result.out;
  EXPECT_TRUE(contains(result.err, "koba: printing failed: 1 report not printed to " + fifo.string() +
                                       " (nothing reads " + fifo.string() + ")"))
      << result.err;

  // A reader that never reads takes what the pipe holds, not a schedule.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // O_NONBLOCK lets this open return although there is no writer yet; a blocking one would wait
  // for koba, which starts only afterwards. The descriptor stays open during the whole run, so
  // this time the printer does find a reader.
  ASSERT_GE(reader, 0);
  result =
      runKoba(printing("print_schedule.keys", "ZZZKOBA1", dir.path(), {{"KOBA_PRINTER", fifo.string()}}));
  ::close(reader);
  // A pipe on Linux holds 65,536 bytes by default and a schedule has 99,717, so none of the three
  // reports can be written out in full.
  EXPECT_EQ(result.exitCode, kScriptEnded);
  EXPECT_TRUE(contains(result.err, "koba: printing failed: 3 reports not printed to " + fifo.string() +
                                       " (the printer did not take the report in time)"))
      << result.err;
}

TEST(PrinterRun, KobasOwnStreamsAndTerminalAreRefusedAtTheStart) {
  TempDirectory dir;
  // Each case sets either the option or the variable, and the message repeats the setting in the
  // form it was given. No check for a built BONDRATE is needed, as koba refuses before it would
  // start the program.
  const struct {
    const char* option;
    const char* variable;
    std::string message;
  } cases[] = {
      {"/dev/stdout", nullptr,
       "koba: --printer /dev/stdout is koba's standard output, not a printer: name a file or |command\n"},
      {"/dev/fd/1", nullptr,
       "koba: --printer /dev/fd/1 is koba's standard output, not a printer: name a file or |command\n"},
      {"/dev/stderr", nullptr,
       "koba: --printer /dev/stderr is koba's standard error, not a printer: name a file or |command\n"},
      {"/dev/tty", nullptr,
       "koba: --printer /dev/tty is the terminal, not a printer: name a file or |command\n"},
      {nullptr, "/dev/tty",
       "koba: KOBA_PRINTER=/dev/tty is the terminal, not a printer: name a file or |command\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    KobaLaunch launch = printing("print_bond.keys", "BONDRATE", dir.path());
    if (c.option) launch.arguments.insert(launch.arguments.begin(), {"--printer", c.option});
    if (c.variable) launch.environment.emplace_back("KOBA_PRINTER", c.variable);
    const auto result = runKoba(launch);
    // Status 2 comes from koba itself, unlike the status 1 of a program whose key script ran out.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "") << "no program started";
  }
}

TEST(PrinterRun, StandardInputAsPrinterIsRefusedByTheProgram) {
  // koba's own standard input is /dev/null here, which could take reports;
  // in the program /dev/stdin is its reply pipe, which must not.
  if (!built("BONDRATE")) GTEST_SKIP() << "BONDRATE is not built";
  TempDirectory dir;
  const auto result =
      runKoba(printing("print_bond.keys", "BONDRATE", dir.path(), {{"KOBA_PRINTER", "/dev/stdin"}}));
  // koba does not refuse this name at the start as it does its output streams: the program runs to
  // the end of its script and only the report fails.
  EXPECT_EQ(result.exitCode, kScriptEnded);
  EXPECT_TRUE(contains(result.out, "PRINTER NOT READY ... CHECK KOBA_PRINTER.")) << result.out;
  EXPECT_TRUE(contains(result.err, "(/dev/stdin is this program's standard input)")) << result.err;
}

int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PrinterRun, AnUnwritablePrinterIsNamedAsSetAndShownOnceAtTheStartOfARun) {
  if (!built("KOBAMENU") || !built("BONDRATE")) GTEST_SKIP() << "the programs are not built";
  TempDirectory dir;
  // The directory "missing" is never made, so the printer file can't be created, not even by root.
  const std::string missing = (dir.path() / "missing" / "x.prn").string();
  const struct {
    bool option;
    const char* error;
  } cases[] = {
      {true, "PRINTER NOT READY ... CHECK --printer."},
      {false, "PRINTER NOT READY ... CHECK KOBA_PRINTER."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // No program is named, so the run begins in KOBAMENU and the key script goes on to BONDRATE
    // from there.
    KobaLaunch launch{.arguments = {"--headless", (kFixtureDir / "handover_print.keys").string()},
                      .environment = {},
                      .workingDirectory = dir.path(),
                      .executable = {}};
    if (c.option) {
      launch.arguments.insert(launch.arguments.begin(), {"--printer", missing});
    } else {
      launch.environment.emplace_back("KOBA_PRINTER", missing);
    }
    const auto result = runKoba(launch);
    // The screen marks cut the output into three parts: up to screen 2 is KOBAMENU's start, from
    // there to screen 3 is BONDRATE's start, and the rest is the print.
    const auto screens = result.out.find("=== screen 2 ===");
    const auto printed = result.out.find("=== screen 3 ===");
    // This has to stop the test, because substr() throws when its start is npos.
    ASSERT_NE(printed, std::string::npos) << result.out;
    EXPECT_EQ(countOf(result.out.substr(0, screens), c.error), 1) << "at KOBAMENU's start\n" << result.out;
    EXPECT_EQ(countOf(result.out.substr(screens, printed - screens), c.error), 0)
        << "not again at BONDRATE's start\n"
        << result.out;
    EXPECT_EQ(countOf(result.out.substr(printed), c.error), 1) << "at the print\n" << result.out;
  }
}

TEST(PrinterRun, APrinterFileOfAnotherUserIsNamedSo) {
  if (!built("BONDRATE")) GTEST_SKIP() << "BONDRATE is not built";
  if (::geteuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv")) {
    GTEST_SKIP() << "needs root and setpriv to run koba as another user";
  }
  TempDirectory dir;
  // The lab's shared directory: everyone may make files, the first printer file is root's.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  dir.write("LPT1.PRN", "THE FIRST STUDENT'S REPORT\r\n");
  // Mode 0644 lets other users read the file but not append to it, while the directory itself
  // remains open to them. The failure can thus come only from the file.
  std::filesystem::permissions(dir.path() / "LPT1.PRN", std::filesystem::perms(0644));
  KobaLaunch launch = printing("print_bond.keys", "BONDRATE", dir.path());
  launch.executable = "/usr/bin/setpriv";
  // setpriv takes its own options first, then the program to run and that program's arguments. The
  // list ends up as the three options, koba's path, --headless, the key file and BONDRATE.
  launch.arguments.insert(launch.arguments.begin(),
                          {"--reuid=65534", "--regid=65534", "--clear-groups", builtKoba().string()});
  const auto result = runKoba(launch);
  // The other user may be unable to run koba at all, for instance when the build directory is
  // closed to it. That says nothing about the printer, so the test skips.
  if (contains(result.err, "setpriv:") || contains(result.err, "cannot start")) GTEST_SKIP() << result.err;
  EXPECT_EQ(result.exitCode, kScriptEnded) << result.err;
  EXPECT_TRUE(contains(result.out, "PRINTER NOT READY ... CHECK KOBA_PRINTER.")) << result.out;
  EXPECT_TRUE(contains(
      result.err,
      "koba: printing failed: 1 report not printed to LPT1.PRN (LPT1.PRN belongs to another user)\n"))
      << result.err;
  EXPECT_EQ(readWholeFile(dir.path() / "LPT1.PRN"), "THE FIRST STUDENT'S REPORT\r\n");
}

TEST(PrinterRun, TwentySessionsAppendingToOneFileLeaveOnlyWholeReports) {
  if (!built("ZZZKOBA1")) GTEST_SKIP() << "ZZZKOBA1 is not built";
  // A report that needs several writes gives other sessions a chance to come in between; a shorter
  // one could stay whole by luck. The call also makes the reference copy before the sessions
  // start.
  ASSERT_GT(oneSchedule().size(), 64u * 1024) << "a report longer than one write of the printer";
  TempDirectory dir;
  const auto shared = dir.path() / "LPT1.PRN";
  constexpr int kSessions = 20;
  std::vector<std::unique_ptr<KobaProcess>> sessions;
  for (int i = 0; i < kSessions; ++i) {
    // Constructing the object starts koba. All twenty are started before the first is waited for,
    // so that their prints overlap.
    sessions.push_back(std::make_unique<KobaProcess>(
        printing("print_schedule.keys", "ZZZKOBA1", dir.path(), {{"KOBA_PRINTER", shared.string()}})));
  }
  for (auto& session : sessions) {
    const auto result = session->finish();
    EXPECT_EQ(result.exitCode, kScriptEnded);
    EXPECT_EQ(result.err,
              "ZZZKOBA1: the screen engine closed the console input; ending.\n"
              "koba: 3 reports appended to " +
                  shared.string() + "\n");
  }
  // Three reports from each of 20 sessions make 60. The order in which the sessions got their turn
  // is left open.
  EXPECT_EQ(wholeSchedules(readWholeFile(shared)), 3 * kSessions);
}

// A file system of a few hundred KiB, mounted for the test (it needs root).
class SmallFileSystem {
 public:
  // A failed mount is only remembered, and the test asks mounted() before it uses the directory;
  // otherwise it would fill the ordinary file system there.
  explicit SmallFileSystem(const std::filesystem::path& where) : where_(where) {
    std::filesystem::create_directory(where_);
    mounted_ = ::mount("koba-test", where_.c_str(), "tmpfs", 0, "size=256k") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount(where_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

TEST(PrinterRun, AFullFileSystemLeavesOnlyWholeReports) {
  if (!built("ZZZKOBA1")) GTEST_SKIP() << "ZZZKOBA1 is not built";
  TempDirectory dir;
  // Declared after dir and so destroyed before it: the file system is unmounted by the time the
  // temporary directory goes away.
  const SmallFileSystem disk(dir.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const auto file = dir.path() / "disk" / "LPT1.PRN";
  const auto result =
      runKoba(printing("print_schedule.keys", "ZZZKOBA1", dir.path(), {{"KOBA_PRINTER", file.string()}}));
  // Two schedules take 199,434 of the 262,144 bytes and a third would need 299,151. The note below
  // speaks of one REPORT, so its 1644 lines are those of a single schedule.
  EXPECT_EQ(result.exitCode, kScriptEnded);
  // 256 KiB holds two schedules of 99,717 bytes; the third meets the end part way.
  EXPECT_TRUE(contains(result.out, "REPORT PRINTED: 1644 LINES TO " + file.string())) << result.out;
  EXPECT_TRUE(contains(result.out, "PRINTER NOT READY ... CHECK KOBA_PRINTER.")) << result.out;
  EXPECT_TRUE(contains(result.err, "koba: 2 reports appended to " + file.string() +
                                       "; printing failed: 1 report not printed to " + file.string() +
                                       " (No space left on device)\n"))
      << result.err;
  // The bytes of the third schedule that still fitted must be gone again, or the size would be no
  // multiple of a schedule and the result -1.
  EXPECT_EQ(wholeSchedules(readWholeFile(file)), 2);
}

TEST(PrinterRun, NoProcessOutlivesAProgramKilledMidPrint) {
  if (!built("BONDRATE")) GTEST_SKIP() << "BONDRATE is not built";
  TempDirectory dir;
  // The print command notes itself, kills the program it prints for and
  // would go on for a minute: the run's end must end it too.
  const auto result =
      runKoba(printing("print_bond.keys", "BONDRATE", dir.path(),
                       {{"KOBA_PRINTER", "|echo $$ > command.pid; kill -9 $PPID; exec sleep 60"}}));
  // SIGKILL is 9, so the status is 137, as a shell reports it.
  EXPECT_EQ(result.exitCode, 128 + SIGKILL);
  EXPECT_TRUE(contains(result.err, "koba: BONDRATE was killed by SIGKILL")) << result.err;
  pid_t command = 0;
  // The shell writes its own process id and then becomes sleep through exec, which keeps the id.
  // The number therefore names the process that would sleep on.
  std::ifstream(dir.path() / "command.pid") >> command;
  ASSERT_GT(command, 0);
  // Ended, or a zombie its new parent has yet to reap.
  std::string state;
  // The file begins with the id, the name in brackets and the state, as in "4321 (sleep) S". When
  // the process is gone the file can't be opened and the state stays empty.
  std::ifstream stat("/proc/" + std::to_string(command) + "/stat");
  if (stat) {
    std::string pid, name;
    stat >> pid >> name >> state;
  }
  EXPECT_TRUE(state.empty() || state == "Z")
      << "the print command " << command << " still runs (state " << state << ")";
}

TEST(PrinterRun, AProgramGetsOnlyItsStreamsAndTheReportDescriptor) {
  if (!built("BONDRATE")) GTEST_SKIP() << "BONDRATE is not built";
  TempDirectory dir;
  // A descriptor koba inherits, as from a careless shell or desktop.
  const int inherited = ::open(dir.write("inherited.txt", "x").c_str(), O_RDONLY);
  // Opened without O_CLOEXEC, so the descriptor survives an exec and can reach koba.
  ASSERT_GE(inherited, 0);
  const auto result = runKoba(printing("print_bond.keys", "BONDRATE", dir.path(),
                                       {{"KOBA_PRINTER", "|ls -l /proc/$PPID/fd > fds.txt"}}));
  ::close(inherited);
  EXPECT_EQ(result.exitCode, kScriptEnded) << result.err;
  // The shell's parent is the program that prints, so the listing shows that program's descriptors
  // and not koba's.
  const std::string listing = readWholeFile(dir.path() / "fds.txt");
  EXPECT_FALSE(contains(listing, "inherited.txt")) << listing;
  // 0 to 3, and pipes: the ends the printer holds of the command's.
  std::istringstream lines(listing);
  std::vector<std::string> descriptors;
  for (std::string line; std::getline(lines, line);) {
    // A line ending in " 12 -> pipe:[345]" gives "12", the word just before the arrow. Lines
    // without an arrow, such as the total, are passed over.
    const auto arrow = line.find(" -> ");
    if (arrow == std::string::npos) continue;
    const auto name = line.rfind(' ', arrow - 1);
    const std::string fd = line.substr(name + 1, arrow - name - 1);
    if (std::stoi(fd) <= 3) {
      descriptors.push_back(fd);
    } else {
      EXPECT_TRUE(line.substr(arrow + 4).starts_with("pipe:")) << line;
    }
  }
  // ls sorts by name, which puts 10 before 2 but leaves the single digits 0 to 3 in this order.
  EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2", "3"})) << listing;
}

}  // namespace
}  // namespace koba::testing
