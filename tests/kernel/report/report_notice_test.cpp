// The notices a program's printer gives the screen engine of its reports:
// what the printer announces for each outcome, and how the engine's reader
// takes them back from the bytes as they come.

#include "engine_contract/report_notice.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/report/report_printer.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba {
namespace {

using testing::TempDirectory;

// A pipe named in KOBA_REPORT_FD for the printers made while it lives.
class NoticePipe {
 public:
  NoticePipe() {
    // Non-blocking, because the write end stays open here and a blocking read of the drained pipe
    // would never return. Close-on-exec keeps the ends out of the commands the printers run.
    EXPECT_EQ(::pipe2(ends_, O_CLOEXEC | O_NONBLOCK), 0);
    // Room for a notice with the most text, read only after it is written.
    EXPECT_GE(::fcntl(ends_[1], F_SETPIPE_SZ, 1 << 20), 1 << 19);
    ::setenv(std::string(kReportNoticeVariable).c_str(), std::to_string(ends_[1]).c_str(), 1);
  }
  ~NoticePipe() {
    ::unsetenv(std::string(kReportNoticeVariable).c_str());
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  // Drains the pipe and returns the notices that are complete by then. Call it after the reports
  // are finished, since it doesn't wait for more.
  std::vector<ReportNotice> notices() {
    char bytes[4096];
    // An empty pipe makes read return -1, which ends the loop just as an end of file would.
    for (ssize_t n; (n = ::read(ends_[0], bytes, sizeof bytes)) > 0;)
      reader_.feed({bytes, static_cast<std::size_t>(n)});
    std::vector<ReportNotice> all;
    while (auto notice = reader_.next()) all.push_back(*notice);
    return all;
  }

 private:
  // If pipe2 fails these stay -1, which close merely refuses; zeros would make the destructor
  // close standard input.
  int ends_[2] = {-1, -1};
  ReportNoticeReader reader_;
};

TEST(ReportNotice, ThePrinterAnnouncesEachReportWithItsOutcomeDestinationAndText) {
  const TempDirectory dir;
  // Must exist before the printers, which find the write end through the environment variable.
  NoticePipe pipe;
  const std::string file = (dir.path() / "LPT1.PRN").string();
  ReportPrinter toFile({PrinterDestination::Kind::File, file});
  toFile.print({textLine("ONE")});
  // Two print calls before one finishReport make one report, hence a single notice with both
  // lines.
  toFile.print({blankLine()});
  ASSERT_TRUE(toFile.finishReport());
  ReportPrinter toFailingCommand({PrinterDestination::Kind::Pipe, "echo jammed >&2; exit 2"});
  toFailingCommand.print({textLine("TWO")});
  ASSERT_FALSE(toFailingCommand.finishReport());
  // The directory "missing" is never made, so the file cannot be opened and the system's error
  // text becomes the detail.
  ReportPrinter nowhere({PrinterDestination::Kind::File, (dir.path() / "missing" / "x.prn").string()});
  nowhere.print({textLine("THREE")});
  ASSERT_FALSE(nowhere.finishReport());

  const auto notices = pipe.notices();
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0].outcome, ReportNotice::Outcome::Printed);
  EXPECT_EQ(notices[0].destination, file);
  EXPECT_EQ(notices[0].text, "ONE\r\n\r\n");
  // Lines are counted by their ends: "ONE" and the blank line give 2.
  EXPECT_EQ(notices[0].lineCount(), 2);
  EXPECT_EQ(notices[1].outcome, ReportNotice::Outcome::Failed);
  EXPECT_EQ(notices[1].destination, "|echo jammed >&2; exit 2");
  EXPECT_EQ(notices[1].detail, "exit status 2: jammed");
  EXPECT_EQ(notices[2].outcome, ReportNotice::Outcome::Failed);
  EXPECT_EQ(notices[2].detail, "No such file or directory");
}

TEST(ReportNotice, ALongReportIsAnnouncedByItsBeginningAndItsPlaceInTheFile) {
  const TempDirectory dir;
  NoticePipe pipe;
  const auto file = dir.path() / "LPT1.PRN";
  { std::ofstream(file, std::ios::binary) << "EARLIER\r\n"; }
  ReportPrinter printer({PrinterDestination::Kind::File, file.string()});
  // 78 characters and CR LF make 80 bytes a line, so 4000 lines come to 320,000 bytes.
  const std::string line(78, '=');
  const int lineCount = 4000;  // 320,000 bytes: more than the engine is told
  for (int i = 0; i < lineCount; ++i) printer.print(textLine(line));
  ASSERT_TRUE(printer.finishReport());

  const auto notices = pipe.notices();
  ASSERT_EQ(notices.size(), 1u);
  const ReportNotice& notice = notices[0];
  // The counts describe the whole report even though the text in the notice is cut short.
  EXPECT_EQ(notice.lineCount(), lineCount);
  EXPECT_EQ(notice.byteCount(), 80u * lineCount);
  EXPECT_EQ(notice.text.size(), ReportPrinter::kAnnouncedTextBytes);
  EXPECT_FALSE(notice.textIsWhole());
  ASSERT_TRUE(notice.place.has_value());
  // "EARLIER" and its CR LF take 9 bytes, so the report starts at offset 9.
  EXPECT_EQ(notice.place->offset, 9u) << "after what the file held";
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(notice.place->inode, static_cast<std::uint64_t>(status.st_ino));
  // The file holds the whole report, 9 + 320,000 = 320,009 bytes; only the notice is shortened.
  EXPECT_EQ(static_cast<std::uint64_t>(status.st_size), 9u + notice.byteCount());
}

TEST(ReportNotice, TheReaderTakesNoticesInPiecesAndStopsAtBytesThatAreNone) {
  // A bare line feed counts as a line end too, so this text has three lines.
  const ReportNotice first{ReportNotice::Outcome::Running, "|lp -d office", "", "A\r\n\nB\r\n"};
  const ReportNotice second{ReportNotice::Outcome::Failed, "/tmp/x\ny.prn", "exit status 1:\r\nfull", ""};
  const std::string bytes = encodeReportNotice(first) + encodeReportNotice(second);
  ReportNoticeReader reader;
  std::vector<ReportNotice> read;
  // One byte at a time puts a break at every possible place, so next() must give nothing until a
  // notice is complete.
  for (char byte : bytes) {
    reader.feed(std::string_view(&byte, 1));
    while (auto notice = reader.next()) read.push_back(*notice);
  }
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].destination, "|lp -d office");
  EXPECT_EQ(read[0].text, first.text);
  EXPECT_EQ(read[0].lineCount(), 3);
  EXPECT_EQ(read[1].destination, "/tmp/x y.prn") << "a line end in a name cannot break the notice";
  // CR and LF each become one blank, which gives two blanks here and one in the destination above.
  EXPECT_EQ(read[1].detail, "exit status 1:  full");

  // Each case spoils the first line: no number, an unknown outcome word, a negative number, and a
  // number of eleven digits.
  for (const char* broken :
       {"printed x\n\n\n", "spoiled 3\nLPT1.PRN\n\nABC", "printed -1\n\n\n", "printed 99999999999\n\n\n"}) {
    SCOPED_TRACE(broken);
    // A new reader for each case, because one that has met broken bytes gives nothing more.
    ReportNoticeReader garbled;
    garbled.feed(broken);
    EXPECT_FALSE(garbled.next());
    // This notice is well formed by itself, so only the broken bytes before it can keep it back.
    garbled.feed(encodeReportNotice(first));
    EXPECT_FALSE(garbled.next()) << "nothing after a broken notice is trusted";
  }
}

}  // namespace
}  // namespace koba
