#pragma once
// The notice a program gives the screen engine of each report it has printed,
// or failed to print, on a descriptor of its own beside the command channel,
// so the command lines stay exactly what the protocol says. koba opens the
// descriptor for the program it starts and names it in KOBA_REPORT_FD; a
// hand-over keeps it. A program run without it (under a scripted engine)
// gives no notices.
//
// A notice is three lines and the report's text:
//   printed 123          outcome and the length of the text in bytes
//   LPT1.PRN             the destination as KOBA_PRINTER names it
//   detail               why it failed (the command's last error line), or empty
//   ...123 bytes of the report as printed, CR LF line ends included

#include <optional>
#include <string>
#include <string_view>

namespace koba {

inline constexpr std::string_view kReportNoticeVariable = "KOBA_REPORT_FD";

struct ReportNotice {
  enum class Outcome {
    Printed,  // written whole, and a print command ended with status 0
    Running,  // handed whole to a print command that had not ended when last seen
    Failed,   // not printed: the destination could not be written or the command failed
  };
  Outcome outcome = Outcome::Printed;
  std::string destination;
  std::string detail;  // one line, no line end
  std::string text;

  // How many lines the report has (CR LF or LF ends; a last line without one counts).
  int lineCount() const;
};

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
