#pragma once
// The notice a program gives the screen engine of each report it has printed,
// or failed to print, on a descriptor of its own beside the command channel,
// so the command lines stay exactly what the protocol says. koba opens the
// descriptor for the program it starts and names it in KOBA_REPORT_FD; a
// hand-over keeps it. A program run without it (under a scripted engine)
// gives no notices.
//
// A notice is three lines and some of the report's text:
//   printed 123 2 123 0 2049 131   outcome, bytes of text that follow, the
//                                  report's lines and bytes, and where it lies
//                                  in a printer file: its offset, the file's
//                                  device and inode ("-" for each when it is
//                                  not in a regular file)
//   LPT1.PRN                       the destination as KOBA_PRINTER names it
//   detail                         why it failed, or empty
//   ...123 bytes of the report as printed, CR LF line ends included
// A report longer than the printer holds at once comes with its beginning
// only, or none of it; one in a file can be read back from there. The short
// head "printed 123" stands for a report whose text follows whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace koba {

inline constexpr std::string_view kReportNoticeVariable = "KOBA_REPORT_FD";
// The descriptor koba opens for them in the program it starts, as that variable names it.
inline constexpr int kReportNoticeDescriptor = 3;

// Where a report lies in the printer file it was appended to: the file is
// known by device and inode, so a file replaced since is not mistaken for it.
struct ReportPlace {
  std::uint64_t offset = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const ReportPlace&) const = default;
};

struct ReportNotice {
  enum class Outcome {
    Printed,  // written whole, and a print command ended with status 0
    Running,  // handed whole to a print command that had not ended when last seen
    Failed,   // not printed: the destination could not be written or the command failed
  };
  ReportNotice() = default;
  ReportNotice(Outcome outcome, std::string destination, std::string detail, std::string text)
      : outcome(outcome),
        destination(std::move(destination)),
        detail(std::move(detail)),
        text(std::move(text)) {}

  Outcome outcome = Outcome::Printed;
  std::string destination;
  std::string detail;  // one line, no line end
  std::string text;    // the report, or its beginning (see reportBytes)
  // The whole report's size; -1: the text is the whole report.
  std::int64_t reportBytes = -1;
  std::int64_t lines = -1;  // -1: counted from the text
  std::optional<ReportPlace> place;

  // How many lines the report has (CR LF or LF ends; a last line without one counts).
  int lineCount() const;
  std::uint64_t byteCount() const;
  bool textIsWhole() const { return byteCount() == text.size(); }
};

// How many lines a text holds, counted as lineCount() counts them.
int countLines(std::string_view text);

std::string encodeReportNotice(const ReportNotice& notice);

// Takes in the bytes of the descriptor as they come and hands out the notices
// they complete. Bytes that are not a notice end the reading for good.
class ReportNoticeReader {
 public:
  void feed(std::string_view bytes);
  std::optional<ReportNotice> next();

 private:
  std::string buffer_;
  bool broken_ = false;
};

}  // namespace koba
