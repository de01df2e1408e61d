// What koba says of the reports a run printed: the note on the message line
// after each, and the line at the end of the run.

#include "engine/core/print_log.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <fstream>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace koba::engine {
namespace {

using Outcome = ReportNotice::Outcome;

// The default text holds three lines ended by CR LF, the blank one included, which is where the "3
// LINES" of the expected notes comes from. The byte count, line count and place of the notice are
// left out, so the log has only this text to count from.
ReportNotice notice(Outcome outcome, std::string destination, std::string detail = {}) {
  return {outcome, std::move(destination), std::move(detail), "TITLE\r\n\r\nRESULT\r\n"};
}

TEST(PrintLog, TheNoteNamesTheLinesAndWhereTheyWent) {
  // The path has 14 + 60 + 9 = 83 characters. The note expected for it keeps the file name alone,
  // while the short destinations appear in full.
  const std::string longPath = "/home/student/" + std::string(60, 'd') + "/LPT1.PRN";
  const struct {
    ReportNotice printed;
    const char* note;
  } cases[] = {
      {notice(Outcome::Printed, "LPT1.PRN"), "REPORT PRINTED: 3 LINES TO LPT1.PRN"},
      {notice(Outcome::Printed, "|lp -d office"), "REPORT PRINTED: 3 LINES PIPED TO lp -d office"},
      {notice(Outcome::Running, "|lp"), "REPORT SENT: 3 LINES TO lp, STILL PRINTING"},
      {notice(Outcome::Printed, longPath), "REPORT PRINTED: 3 LINES TO LPT1.PRN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed.destination);
    EXPECT_EQ(PrintLog::noteFor(c.printed), c.note);
  }
}

TEST(PrintLog, TheEndLineCountsThePrintedAndTheFailed) {
  // A report still printing counts among the printed ones and is mentioned again in brackets. The
  // leading bar is dropped where reports were "piped to lp" but stays in "not printed to |lp", and
  // two failures with the same destination and reason share one phrase.
  const struct {
    const char* name;
    std::vector<ReportNotice> notices;
    const char* summary;
  } cases[] = {
      {"nothing printed", {}, "koba: no report was printed"},
      {"one to a file", {notice(Outcome::Printed, "LPT1.PRN")}, "koba: 1 report appended to LPT1.PRN"},
      {"piped, one still printing",
       {notice(Outcome::Printed, "|lp"), notice(Outcome::Running, "|lp")},
       "koba: 2 reports piped to lp (1 still printing when last seen)"},
      {"every one failed",
       {notice(Outcome::Failed, "/nonexistent/dir/x.prn", "No such file or directory"),
        notice(Outcome::Failed, "/nonexistent/dir/x.prn", "No such file or directory")},
       "koba: printing failed: 2 reports not printed to /nonexistent/dir/x.prn (No such file or directory)"},
      {"some failed",
       {notice(Outcome::Printed, "|lp"), notice(Outcome::Failed, "|lp", "exit status 1: lp: out of paper")},
       "koba: 1 report piped to lp; printing failed: 1 report not printed to |lp (exit status 1: lp: out of "
       "paper)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The summary covers everything added so far, so each case needs a log of its own.
    PrintLog log;
    for (const auto& n : c.notices) log.add(n);
    EXPECT_EQ(log.summary(), c.summary);
  }
}

TEST(PrintLog, TheNoteOfOnePrintCountsEveryReportOfIt) {
  PrintLog log;
  // A ends the first line, nine blank lines follow and Z makes the eleventh.
  const std::string elevenLines = "A\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nZ\r\n";
  log.add({Outcome::Printed, "LPT1.PRN", "", elevenLines});
  EXPECT_EQ(log.printNote(), "REPORT PRINTED: 11 LINES TO LPT1.PRN");
  // No startPrint() lies between the two reports, so they belong to one print and their lines add
  // up: 11 + 11 = 22.
  log.add({Outcome::Printed, "LPT1.PRN", "", elevenLines});
  EXPECT_EQ(log.printNote(), "2 REPORTS PRINTED: 22 LINES TO LPT1.PRN");
  log.startPrint();
  EXPECT_EQ(log.printNote(), "");
  // The failed report leaves no trace in the note: the running one added next gives 11 lines, not
  // 22.
  log.add({Outcome::Failed, "LPT1.PRN", "No space left on device", elevenLines});
  EXPECT_EQ(log.printNote(), "") << "a failed report is no print";
  log.add({Outcome::Running, "|lp", "", elevenLines});
  EXPECT_EQ(log.printNote(), "REPORT SENT: 11 LINES TO lp, STILL PRINTING");
}

// Each call asks the log for its text anew, so a test can change the printer file between two
// calls and see the difference.
std::vector<std::string> viewerLines(const PrintLog& log) {
  const auto text = log.viewerText();
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text->lineCount(); ++i) lines.push_back(text->line(i));
  return lines;
}

// The device and inode numbers tie the place to one particular file, which the name alone can't
// do. The file must exist when this is called.
ReportPlace placeOf(const std::filesystem::path& file, std::uint64_t offset) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return {offset, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

TEST(PrintLog, AReportNotKeptIsReadBackFromItsFileWhileTheFileHoldsIt) {
  testing::TempDirectory dir;
  const auto file = dir.path() / "LPT1.PRN";
  // The report begins after "EARLIER" and its line end, at byte 9. Its three lines take 7 + 8 + 7
  // = 22 bytes, the form feed counting as one.
  std::ofstream(file, std::ios::binary) << "EARLIER\r\nTITLE\r\n\fROW 1\r\nROW 2\r\n";
  ReportNotice notice{Outcome::Printed, file.string(), "", "TITLE\r\n"};  // the beginning only
  // The notice carries 7 bytes of text but declares 22, so the log has to fetch the report from
  // the file. The viewer then shows the form feed as a blank before ROW 1.
  notice.reportBytes = 22;
  notice.lines = 3;
  notice.place = placeOf(file, 9);
  PrintLog log;
  log.add(notice);
  const std::string heading = "=== Report 1 of 1, 3 lines to " + file.string() + " ===";
  EXPECT_EQ(viewerLines(log), (std::vector<std::string>{heading, "TITLE", " ROW 1", "ROW 2"}));

  // The new file's 100 bytes reach past the old report's end at 9 + 22 = 31, so its size alone
  // would not give it away.
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << std::string(100, 'x');
  EXPECT_EQ(viewerLines(log), (std::vector<std::string>{heading, "(3 lines no longer in " + file.string() +
                                                                     ": the file has changed)"}))
      << "another file of the same name is not read as the report";
}

TEST(PrintLog, KeepsTheLatestTextsWithinItsBoundAndSaysWhatIsNotKept) {
  PrintLog log;
  // With CR LF each line is 80 bytes, so the line count follows from the size: 13,108 lines, or
  // 1,048,640 bytes, are the first to reach 1 MiB.
  const std::string line(78, '-');
  std::string megabyte;
  while (megabyte.size() < 1024 * 1024) megabyte += line + "\r\n";
  for (int i = 0; i < 6; ++i)
    log.add({Outcome::Printed, "|lp", "", "REPORT " + std::to_string(i + 1) + "\r\n" + megabyte});
  const auto lines = viewerLines(log);
  // A text that is not there gives lines.size(), which is how the dropped report is recognised
  // below.
  const auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  // The added 1 is the line "REPORT n" before the filler, 13,109 lines in all.
  const std::string notKept =
      "(" + std::to_string(megabyte.size() / 80 + 1) + " lines printed, not kept by koba)";
  EXPECT_LT(at("REPORT 6"), at("REPORT 3")) << "the last one first";
  EXPECT_EQ(at("REPORT 2"), static_cast<long>(lines.size())) << "dropped";
  EXPECT_EQ(
      lines[static_cast<std::size_t>(
                at("=== Report 1 of 6, " + std::to_string(megabyte.size() / 80 + 1) + " lines to |lp ===")) +
            1],
      notKept);
  // Dropping a text does not take its report out of the count.
  EXPECT_EQ(log.printedCount(), 6);
}

}  // namespace
}  // namespace koba::engine
