// The key scripts of headless runs and the command line of koba.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/host/key_script.hpp"
#include "engine/host/options.hpp"
#include "engine/host/program_lookup.hpp"

namespace koba::host {
namespace {

// Feeds key scripts and argument lists straight to the parsers, without starting koba. Both
// parsers return a variant, either the parsed result or a message as a string, so a test first
// settles which one it holds. The messages are compared word for word, with the line number or the
// argument they name.
TEST(KeyScript, StepsInOrderWithTypedTextAsWritten) {
  std::istringstream in("# comment\n\nkey Down enter\ntype  1.5 a\ndump\nkey F9\n");
  const auto parsed = parseKeyScript(in, "keys");
  // The message is read only when the check fails, and then the variant does hold the string.
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed)) << std::get<std::string>(parsed);
  const auto& steps = std::get<std::vector<ScriptStep>>(parsed);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].keys, (std::vector<engine::Keystroke>{engine::EditKey::Down, Key::Ret}));
  std::string typed;
  // std::get throws on another kind of keystroke, so this also proves that the step holds typed
  // characters only. Of the two blanks after type, the first separates and the second is typed.
  for (const auto& key : steps[1].keys) typed += std::get<engine::Typed>(key).character;
  EXPECT_EQ(typed, " 1.5 a") << "everything after \"type \" is typed";
  EXPECT_TRUE(steps[2].dump);
  EXPECT_EQ(steps[3].keys, (std::vector<engine::Keystroke>{Key::Fk9}));
}

TEST(KeyScript, FaultsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"dump\nkey F4\n", "keys:2: unknown key 'F4'"},
      {"key\n", "keys:1: key needs a key name"},
      {"press Enter\n", "keys:1: unknown step 'press' (key, type or dump)"},
      // Terminal escapes (a colour, a window title) are shown, never sent.
      {"\x1b[31m\x1b]0;TITLE\a\n", "keys:1: unknown step '\\x1B[31m\\x1B]0;TITLE\\x07' (key, type or dump)"},
      {"key \x1b[2J\n", "keys:1: unknown key '\\x1B[2J'"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    std::istringstream in(script);
    const auto parsed = parseKeyScript(in, "keys");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}

TEST(Options, ProgramNamesAndValues) {
  // The values may look unusual: |lpr and a lone - are taken as they stand, and the one argument
  // left over is the program.
  const char* const argv[] = {"koba", "--printer", "|lpr", "--headless", "-", "retcalc"};
  const auto parsed = parseOptions(6, argv);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const auto& options = std::get<Options>(parsed);
  EXPECT_EQ(options.printer, "|lpr");
  EXPECT_EQ(options.keyScript, "-");
  // The lookup ignores case and gives the name in capitals: retcalc finds RETCALC.
  EXPECT_EQ(suiteProgramName(options.program), "RETCALC");
  EXPECT_EQ(suiteProgramName("convert"), std::nullopt) << "not a program of the suite";

  const char* const missing[] = {"koba", "--trace"};
  EXPECT_EQ(std::get<std::string>(parseOptions(2, missing)), "--trace needs a value");
  // The count passed includes koba itself, so 3 means two programs. The message names the second,
  // the one too many.
  const char* const two[] = {"koba", "KOBAMENU", "GEOMEAN"};
  EXPECT_EQ(std::get<std::string>(parseOptions(3, two)), "only one program can be started, not GEOMEAN");
}

}  // namespace
}  // namespace koba::host
