/*
 * Turns the command line into an Options value, or into a message when an argument is
 * unacceptable. Options that carry a value are looked up in a table that names the member to fill;
 * the two flags and the program name are handled directly in the loop.
 */
#include "engine/app/options.hpp"

#include <array>
#include <string_view>

namespace koba::host {
namespace {

// The member pointer lets one loop fill whichever field belongs to the matched name, so a further
// value option needs only a table row here and a line in usageText.
struct ValueOption {
  std::string_view name;
  std::optional<std::string> Options::*member;
};

const std::array<ValueOption, 5> kValueOptions{{
    {"--headless", &Options::keyScript},
    {"--printer", &Options::printer},
    {"--trace", &Options::trace},
    {"--screens", &Options::screenDirectory},
    {"--programs", &Options::programDirectory},
}};

}  // namespace

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    bool known = false;
    for (const auto& option : kValueOptions) {
      if (argument != option.name) continue;
      if (i + 1 >= argc) return std::string(option.name) + " needs a value";
      // Takes the next argument whatever it looks like, so "--headless -" stores "-". A repeated
      // option keeps its last value.
      options.*option.member = argv[++i];
      known = true;
    }
    if (known) continue;
    if (argument.starts_with("-") && argument != "-") return "unknown option " + std::string(argument);
    if (!options.program.empty()) return "only one program can be started, not " + std::string(argument);
    options.program = argument;
  }
  // The help and version flags do not end the loop, so a bad argument after them still yields a
  // message.
  return options;
}

std::string usageText() {
  return "usage: koba [OPTIONS] [PROGRAM]\n"
         "Runs a program of the investment analysis suite (KOBAMENU unless named) in the terminal.\n"
         "\n"
         "  --printer DEST      where printed reports go: a file, or |command (sets KOBA_PRINTER)\n"
         "  --trace FILE        write every command and reply to FILE\n"
         "  --headless SCRIPT   no terminal: take keys from SCRIPT (- for standard input) and\n"
         "                      write the screen at each 'dump' to standard output\n"
         "  --screens DIR       take the screen libraries from DIR\n"
         "  --programs DIR      take the programs from DIR instead of koba's own directory\n"
         "  --help, --version\n";
}

}  // namespace koba::host
