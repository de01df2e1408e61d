#include "engine/host/chart_printing.hpp"

#include "kernel/report/report_printer.hpp"

namespace koba::host {

ReportNotice printChart(const std::vector<std::string>& lines) {
  ReportPrinter printer(printerDestinationFromEnvironment());
  Report report;
  std::string text;
  for (const std::string& line : lines) {
    report.push_back(textLine(line));
    text += line + "\r\n";
  }
  printer.print(report);
  const bool printed = printer.finishReport();
  printer.close();
  return {printed ? ReportNotice::Outcome::Printed : ReportNotice::Outcome::Failed,
          printer.destination().describe(),
          {},
          std::move(text)};
}

}  // namespace koba::host
