/*
 * Turns the printer setting into a destination: a leading bar selects a command and is stripped,
 * other text is a path, and describe() puts the bar back.
 */
#include "kernel/report/printer_destination.hpp"

#include <cstdlib>
#include <string_view>

#include "engine_contract/printer_setting.hpp"

namespace koba {

std::string PrinterDestination::describe() const { return kind == Kind::Pipe ? "|" + target : target; }

PrinterDestination printerDestinationFromEnvironment() {
  const char* setting = std::getenv(std::string(kPrinterVariable).c_str());
  const char* setBy = std::getenv(std::string(kPrinterSetByVariable).c_str());
  const std::string_view named = setting ? setting : "";
  PrinterDestination destination{PrinterDestination::Kind::File, "LPT1.PRN"};
  // Set ahead of the early return, so the default file carries the option's name too.
  if (setBy && std::string_view(setBy) == kPrinterOption) destination.setting = kPrinterOption;
  if (named.empty()) return destination;
  if (named.front() == '|') {
    destination.kind = PrinterDestination::Kind::Pipe;
    destination.target = named.substr(1);
  } else {
    destination.target = named;
  }
  return destination;
}

}  // namespace koba
