#pragma once
// Where the printer channel ("LPT1:") sends its reports. KOBA_PRINTER names the
// destination: "|command" pipes every report into the command (run by
// /bin/sh), any other text names a file the reports are appended to. Unset or
// empty, the reports go to the file LPT1.PRN in the working directory.

#include <string>

namespace koba {

struct PrinterDestination {
  enum class Kind { File, Pipe } kind;
  std::string target;  // the file's path, or the command line
  // What the user set to name it: "KOBA_PRINTER", or koba's "--printer".
  std::string setting = "KOBA_PRINTER";

  // The destination as the user names it in KOBA_PRINTER: the path, or "|command".
  std::string describe() const;
};

PrinterDestination printerDestinationFromEnvironment();

}  // namespace koba
