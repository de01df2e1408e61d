/*
 * Sends the lines through a printer opened for this one report, ends the report to obtain its
 * notice, and closes the printer before returning the notice with the destination's error text.
 */
#include "engine/host/chart_printing.hpp"

#include "engine_contract/printer_setting.hpp"
#include "kernel/report/report_printer.hpp"

namespace koba::host {

ChartPrint printChart(const std::vector<std::string>& lines) {
  ReportPrinter printer(printerDestinationFromEnvironment());
  for (const std::string& line : lines) printer.print(textLine(line));
  ReportNotice notice = printer.endReport().value_or(ReportNotice{});
  printer.close();
  return {std::move(notice), printerNotReady(printer.destination().setting)};
}

}  // namespace koba::host
