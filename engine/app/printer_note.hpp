#pragma once
// The line koba prints at the end of a run, saying where the printed reports
// went: the programs write them to KOBA_PRINTER (a file, or "|command"), or
// to LPT1.PRN in the working directory when it is unset or empty.

#include <string>

namespace koba::host {

std::string printerNote();

}  // namespace koba::host
