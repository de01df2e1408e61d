// What koba says of the reports a run printed: the note on the message line
// after each, and the line at the end of the run.

#include "engine/core/print_log.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace koba::engine {
namespace {

using Outcome = ReportNotice::Outcome;

ReportNotice notice(Outcome outcome, std::string destination, std::string detail = {}) {
  return {outcome, std::move(destination), std::move(detail), "TITLE\r\n\r\nRESULT\r\n"};
}

TEST(PrintLog, TheNoteNamesTheLinesAndWhereTheyWent) {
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
       "koba: 1 report piped to lp; printing failed: 1 report not printed to |lp (exit status 1: lp: out of paper)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintLog log;
    for (const auto& n : c.notices) log.add(n);
    EXPECT_EQ(log.summary(), c.summary);
  }
}

}  // namespace
}  // namespace koba::engine
