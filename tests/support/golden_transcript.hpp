#pragma once
// Golden protocol transcripts: tests/golden/<case>.txt holds a whole scripted
// session as plain text and is compared whole. Lines:
//   # comment           (kept)
//   run NAME            the program started
//   > COMMAND           a command text the program sent
//   < REPLY             a reply line the scripted engine wrote (the script is
//                       read from these lines)
//   |TEXT               a line the program printed (after all commands)
//   exit N              the exit status
// KOBA_APPROVE=1 writes the actual transcript over the stored one.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scripted_engine.hpp"

namespace koba::testing {

// Runs the case and returns an empty string when the transcript matches,
// else a readable difference.
std::string checkGolden(const std::string& caseName, const ScriptOptions& options = {});

// Every case stored in tests/golden, a folder per program, as
// "<PROGRAM>/<name>", in name order: a new transcript is found, not listed.
std::vector<std::string> goldenCases();

}  // namespace koba::testing
