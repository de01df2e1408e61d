/*
 * Prints through ReportPrinter to files and to shell commands and compares what arrives. print()
 * adds lines to the current report, finishReport() completes it and tells whether it was
 * delivered, and the next print() begins another. Files are appended to, while a pipe destination
 * gets a new run of the command for each report. The failure tests check that a lost report leaves
 * the printer usable or at least the program running. Temporary directories are declared before
 * the printers, so they outlive them.
 */
#include "kernel/report/report_printer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/printed_text.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/whole_file.hpp"

namespace koba {
namespace {

using testing::readWholeFile;
using testing::TempDirectory;
using testing_support::writeWhole;

PrinterDestination fileAt(const std::filesystem::path& path) {
  return {PrinterDestination::Kind::File, path.string()};
}

TEST(ReportPrinter, AppendsEachWholeReportAfterWhatTheFileHolds) {
  const TempDirectory dir;
  const std::filesystem::path file = dir.path() / "LPT1.PRN";
  writeWhole(file, "EARLIER REPORT\r\n");

  ReportPrinter printer(fileAt(file));
  ASSERT_TRUE(printer.open());
  printer.print({textLine("FIRST")});
  const std::vector<double> values{3.14159, 2};
  // 3.14159 fills ##.# as " 3.1" and 2 fills ## as " 2", which gives the doubled blank before the
  // 2 in the file.
  printer.print({maskLine("##.# and ##", values)});
  EXPECT_EQ(readWholeFile(file), "EARLIER REPORT\r\n") << "lines are collected until the report is finished";
  EXPECT_TRUE(printer.finishReport());

  printer.print({textLine("SECOND")});
  printer.print({blankLine()});
  EXPECT_TRUE(printer.finishReport());
  printer.close();

  EXPECT_EQ(readWholeFile(file), "EARLIER REPORT\r\nFIRST\r\n 3.1 and  2\r\nSECOND\r\n\r\n");
}

TEST(ReportPrinter, TheFileIsMadeByTheFirstReportNotByTheStart) {
  const TempDirectory dir;
  const std::filesystem::path file = dir.path() / "LPT1.PRN";
  ReportPrinter printer(fileAt(file));
  EXPECT_TRUE(printer.open()) << "the directory can take the file";
  // With nothing printed, neither flush() nor close() may create the file.
  printer.flush();
  printer.close();
  EXPECT_FALSE(std::filesystem::exists(file)) << "a run that prints nothing leaves no file";

  // This printer is never opened explicitly: finishing the first report has to open the file
  // itself.
  ReportPrinter printing(fileAt(file));
  printing.print({textLine("ONLY")});
  EXPECT_TRUE(printing.finishReport());
  EXPECT_EQ(readWholeFile(file), "ONLY\r\n");
}

TEST(ReportPrinter, StayingOnALineContinuesItAndABlankLineEndsIt) {
  const TempDirectory dir;
  const std::filesystem::path file = dir.path() / "out.txt";
  ReportPrinter printer(fileAt(file));
  const std::vector<double> one{1};
  printer.print({maskLine("A##", one, LineEnd::Stay)});
  printer.print({textLine(" then text")});
  printer.print({maskLine("B##", one, LineEnd::Stay)});
  printer.print({maskLine("C##", one, LineEnd::Stay)});
  // The two masks before it left the line "B 1C 1" open, so this first blank line only ends it.
  // The next one finds no open line and prints an empty one.
  printer.print({blankLine()});
  printer.print({blankLine()});
  EXPECT_TRUE(printer.finishReport());
  EXPECT_EQ(readWholeFile(file), "A 1 then text\r\nB 1C 1\r\n\r\n");
}

TEST(ReportPrinter, PipesEachReportIntoARunOfTheCommand) {
  const TempDirectory dir;
  const std::filesystem::path file = dir.path() / "piped.txt";
  writeWhole(file, "OLD\r\n");

  // The command appends, so both runs leave their text in the file; with ">" the second run would
  // wipe out the first.
  ReportPrinter printer({PrinterDestination::Kind::Pipe, "cat >> '" + file.string() + "'"});
  ASSERT_TRUE(printer.open());
  printer.print({textLine("ONE")});
  EXPECT_TRUE(printer.finishReport());
  printer.print({textLine("TWO")});
  EXPECT_TRUE(printer.finishReport());
  printer.close();

  EXPECT_EQ(readWholeFile(file), "OLD\r\nONE\r\nTWO\r\n");
}

TEST(ReportPrinter, AReportLongerThanAPipeHoldsReachesTheCommandWhole) {
  const TempDirectory dir;
  const std::filesystem::path file = dir.path() / "piped.txt";
  ReportPrinter printer({PrinterDestination::Kind::Pipe, "cat > '" + file.string() + "'"});
  // Written to the command part by part as it is made, about 1 MB.
  std::string expected;
  // A row takes at most 81 bytes with its CR LF, so this is far more than the 64 KB a Linux pipe
  // holds by default. The text arrives whole only if the command reads while the printer is still
  // writing.
  for (int i = 0; i < 12000; ++i) {
    const std::string line = "ROW " + std::to_string(i) + std::string(70, '.');
    printer.print(textLine(line));
    expected += line + "\r\n";
  }
  EXPECT_TRUE(printer.finishReport());
  printer.close();
  EXPECT_EQ(readWholeFile(file), expected);
}

// The command exits with status 0, yet the report must fail because it was not all read. Writing
// to a pipe without a reader raises SIGPIPE, which ends a process by default, so reaching the
// check at all shows that the signal was kept from doing so.
TEST(ReportPrinter, ACommandThatStopsReadingFailsTheReportButNotTheProgram) {
  ReportPrinter printer({PrinterDestination::Kind::Pipe, "exit 0"});
  ASSERT_TRUE(printer.open());
  // More than a pipe holds, so the write must meet the command's end.
  const std::string line(1000, 'x');
  // 1000 lines of 1002 bytes, about 1 MB, cannot fit into the pipe unread.
  for (int i = 0; i < 1000; ++i) printer.print({textLine(line)});
  EXPECT_FALSE(printer.finishReport());
  printer.close();
}

struct UnwritableCase {
  const char* name;
  const char* relativePath;
  const char* directoryToCreate;  // makes the path writable afterwards, or nullptr
};

const std::array kUnwritable{
    UnwritableCase{"a directory", "printer", nullptr},
    UnwritableCase{"a file in a missing directory", "missing/LPT1.PRN", "missing"},
};

// The same printer is used before and after the failure. In the second case the file must end up
// with "KEPT" alone: the lost report is neither retried nor joined to the next one.
TEST(ReportPrinter, AnUnwritableDestinationDropsTheReportAndTheProgramGoesOn) {
  for (const UnwritableCase& c : kUnwritable) {
    SCOPED_TRACE(c.name);
    const TempDirectory dir;
    // Made in both cases, but only the first aims at it: a directory cannot be opened for writing
    // as a file.
    std::filesystem::create_directory(dir.path() / "printer");
    const std::filesystem::path target = dir.path() / c.relativePath;

    ReportPrinter printer(fileAt(target));
    EXPECT_FALSE(printer.open());
    printer.print({textLine("LOST")});
    EXPECT_FALSE(printer.finishReport());

    // The directory case has no way to become writable, so it ends with the failed report.
    if (!c.directoryToCreate) continue;
    std::filesystem::create_directory(dir.path() / c.directoryToCreate);
    printer.print({textLine("KEPT")});
    EXPECT_TRUE(printer.finishReport()) << "the next report opens the destination afresh";
    printer.close();
    EXPECT_EQ(readWholeFile(target), "KEPT\r\n");
  }
}

// How many descriptors a program started from here holds.
int descriptorsOfAChild() {
  // The count includes the descriptors ls opens itself and those of the shell's pipeline, so the
  // number means nothing alone; only two counts taken the same way can be compared.
  FILE* listing = ::popen("ls /proc/self/fd | wc -l", "r");
  if (!listing) return -1;
  int count = -1;
  // Unreadable output counts as -1, which the caller's check for a positive count rejects.
  if (std::fscanf(listing, "%d", &count) != 1) count = -1;
  ::pclose(listing);
  return count;
}

TEST(ReportPrinter, AProgramStartedLaterInheritsNoPrinterDescriptor) {
  const TempDirectory dir;
  const int before = descriptorsOfAChild();
  ASSERT_GT(before, 0);

  // Both printers stay alive and unclosed until the second count, so a descriptor they hold
  // without close-on-exec would be inherited and raise it.
  ReportPrinter toFile(fileAt(dir.path() / "file.txt"));
  ASSERT_TRUE(toFile.open());
  ReportPrinter toPipe({PrinterDestination::Kind::Pipe, "cat > /dev/null"});
  toPipe.print({textLine("started")});
  ASSERT_TRUE(toPipe.finishReport());

  EXPECT_EQ(descriptorsOfAChild(), before);
}

}  // namespace
}  // namespace koba
