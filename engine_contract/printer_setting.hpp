#pragma once
// How the printer destination reaches the programs: KOBA_PRINTER, set by the
// user or by koba's --printer. koba also says which of the two named it, so a
// program's ERROR names what the user set, and a program that found the
// printer unwritable at its start says so for the programs it hands over to,
// so the run shows that ERROR once.

#include <string_view>

namespace koba {

inline constexpr std::string_view kPrinterVariable = "KOBA_PRINTER";
inline constexpr std::string_view kPrinterOption = "--printer";
// Holds kPrinterOption when koba's option set KOBA_PRINTER.
inline constexpr std::string_view kPrinterSetByVariable = "KOBA_PRINTER_SET_BY";
// Set once a program of the run has shown the printer unwritable at its start.
inline constexpr std::string_view kPrinterWarnedVariable = "KOBA_PRINTER_WARNED";

// The ERROR of a printer that cannot be written, naming what the user set:
// the variable, or koba's option (`setting` is one of the two).
constexpr std::string_view printerNotReady(std::string_view setting) {
  return setting == kPrinterOption ? "PRINTER NOT READY ... CHECK --printer."
                                   : "PRINTER NOT READY ... CHECK KOBA_PRINTER.";
}

}  // namespace koba
