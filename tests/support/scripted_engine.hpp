#pragma once
// A scripted stand-in for the screen engine: starts a real program binary on
// pipes, answers each MENU and INPUT from a reply script and records every
// command text and every line the program printed.

#include <sys/types.h>
#include <chrono>
#include <string>
#include <vector>

namespace koba::testing {

struct ScriptOptions {
  // Directory that holds the programs (hand-overs look beside the running one).
  std::string programDir;  // empty: the build's bin directory
  // Written to the printer file before the program starts (appending is checked against it).
  std::string printerContent;
  // KOBA_PRINTER for the run; empty: a fresh file in the run's own directory.
  std::string printerDestination;
  std::chrono::milliseconds timeout{10000};
};

struct ScriptedRun {
  std::vector<std::string> commands;  // command texts in the order sent
  // The reply lines written after each command (empty for unanswered ones).
  std::vector<std::vector<std::string>> replies;
  std::string output;                // the program's raw console output
  std::vector<std::string> printed;  // printer file lines after the run, CR LF removed
  std::string printerFile;           // raw printer file content
  std::string stderrText;
  pid_t pid = 0;
  int exitStatus = -1;  // exit code, or -1 when killed / timed out
  bool timedOut = false;
  // Empty when every output line was a well-formed command line and every
  // printed line ended in CR LF; else what was wrong, with the bytes shown.
  std::string fault;
};

// The reply script: after each command ending in ",RC" the next line is sent
// as the key; unless it is ESC (blanks aside) the following line is sent as
// the value. When the script is used up at a ",RC" the program's input is
// closed (the engine is gone).
ScriptedRun runScripted(const std::string& program, const std::vector<std::string>& replyScript,
                        const ScriptOptions& options = {});

std::string builtProgramDir();

}  // namespace koba::testing
