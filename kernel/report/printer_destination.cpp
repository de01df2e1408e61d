#include "kernel/report/printer_destination.hpp"

#include <cstdlib>
#include <string_view>

namespace koba {

std::string PrinterDestination::describe() const { return kind == Kind::Pipe ? "|" + target : target; }

PrinterDestination printerDestinationFromEnvironment() {
  const char* setting = std::getenv("KOBA_PRINTER");
  const std::string_view named = setting ? setting : "";
  if (named.empty()) return {PrinterDestination::Kind::File, "LPT1.PRN"};
  if (named.front() == '|') return {PrinterDestination::Kind::Pipe, std::string(named.substr(1))};
  return {PrinterDestination::Kind::File, std::string(named)};
}

}  // namespace koba
