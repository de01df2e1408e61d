#pragma once
// koba's command line:
//   koba [--printer DEST] [--trace FILE] [--screens DIR] [--programs DIR] [PROGRAM]
//   koba --headless KEYSCRIPT [the same options] [PROGRAM]
//   koba -h | --help | -V | --version

#include <optional>
#include <string>
#include <variant>

namespace koba::host {

struct Options {
  std::string program;                          // as typed; empty: KOBAMENU
  std::optional<std::string> keyScript;         // headless: a file, or "-" for standard input
  std::optional<std::string> printer;           // becomes the program's KOBA_PRINTER
  std::optional<std::string> trace;             // file that receives every command and reply
  std::optional<std::string> screenDirectory;   // where the screen libraries are
  std::optional<std::string> programDirectory;  // where the programs are
  bool help = false;
  bool version = false;
};

// The options, or the text of what is wrong with the command line.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

std::string usageText();

}  // namespace koba::host
