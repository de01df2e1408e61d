/*
 * Turns the command line into Options in one pass: flags first, then the table of options that
 * take a value, and what is left is the program name. The first error ends parsing and is returned
 * as text. Values are stored as given; checking them and acting on help or version is left to the
 * caller.
 */
#include "engine/host/options.hpp"

#include <array>
#include <string_view>

namespace koba::host {
namespace {

// Pairs an option's name with the Options member it fills, so one loop serves the whole table; a
// new option needs a row there, a larger array size and a line in usageText.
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
    // Parsing goes on after a flag, so "--help --bogus" reports the unknown option instead of
    // showing the help.
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--version" || argument == "-V") {
      options.version = true;
      continue;
    }
    bool known = false;
    for (const auto& option : kValueOptions) {
      if (argument != option.name) continue;
      if (i + 1 >= argc) return std::string(option.name) + " needs a value";
      // Takes the next argument whatever it looks like, so "--trace --help" names a file --help;
      // ++i keeps it from being parsed again, and a repeated option keeps its last value.
      options.*option.member = argv[++i];
      known = true;
    }
    if (known) continue;
    // A lone "-" passes this test and is stored as the program name; after --headless it has
    // already been taken as the value.
    if (argument.starts_with("-") && argument != "-") return "unknown option " + std::string(argument);
    if (!options.program.empty()) return "only one program can be started, not " + std::string(argument);
    options.program = argument;
  }
  return options;
}

std::string usageText() {
  return "usage: koba [OPTIONS] [PROGRAM]\n"
         "Runs a program of the investment analysis suite in a terminal of 80x24 or more.\n"
         "\n"
         "PROGRAM (any case; KOBAMENU, the main menu, unless named):\n"
         "  KOBAMENU  main menu: risk, CAPM, stock valuation, statements, portfolios\n"
         "  ZZZKOBA1  time value of money        RETCALC   rates of return\n"
         "  CALLPUT   option valuation           BONDRATE  bond yield to maturity\n"
         "  DURCALC   bond value and duration    GEOMEAN   time-weighted return\n"
         "  ZZZKOBA2  risk and return statistics on their own\n"
         "\n"
         "Options:\n"
         "  --printer DEST      where reports go: a file, or |command (sets KOBA_PRINTER)\n"
         "  --trace FILE        write every command and reply to FILE\n"
         "  --headless SCRIPT   no terminal: keys from SCRIPT (- for standard input), the\n"
         "                      screen at each 'dump' to standard output\n"
         "  --screens DIR       take the screen libraries from DIR\n"
         "  --programs DIR      take the programs from DIR instead of koba's own directory\n"
         "  -h, --help          this text\n"
         "  -V, --version       koba's version\n"
         "\n"
         "Keys:\n"
         "  menus   Up/Down and Enter, or the item's number; Esc leaves\n"
         "  forms   Enter next field (on the last one: compute), Tab next field,\n"
         "          F3 compute, F5 clear, F9 print, PgUp/PgDn pages, Esc leaves\n"
         "  fields  typing replaces the content; Left/Right/Home/End edit it;\n"
         "          Backspace/Delete delete\n"
         "The bottom line names the keys of the screen shown and what Esc does there.\n";
}

}  // namespace koba::host
