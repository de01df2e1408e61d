/*
 * Replays stored sessions and compares each with what the program does now. One text file is both
 * script and expectation: readCase takes the program name and the replies from it, runScripted
 * plays them, and transcriptOf writes the run in the same line format for checkApproved to compare
 * or store.
 */
#include "tests/support/golden_transcript.hpp"

#include "tests/support/approval.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace koba::testing {
namespace {

struct StoredCase {
  std::vector<std::string> header;  // comment lines before "run"
  std::string program;
  std::vector<std::string> replyScript;
  std::vector<std::string> lines;
};

// KOBA_SOURCE_DIR in the environment takes precedence over the source directory compiled in.
std::filesystem::path goldenRoot() {
  const char* source = std::getenv("KOBA_SOURCE_DIR");
  return std::filesystem::path(source ? source : KOBA_TEST_SOURCE_DIR) / "tests" / "golden";
}

std::filesystem::path casePath(const std::string& caseName) { return goldenRoot() / (caseName + ".txt"); }

StoredCase readCase(const std::filesystem::path& path) {
  StoredCase stored;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    stored.lines.push_back(line);
    // Comments count only before the run line; a later one is not carried into the new transcript,
    // so the comparison would differ.
    if (line.rfind("#", 0) == 0 && stored.program.empty()) stored.header.push_back(line);
    if (line.rfind("run ", 0) == 0) stored.program = line.substr(4);
    // A bare "<" is an empty reply, as is "< " with nothing after it.
    if (line == "<") stored.replyScript.emplace_back();
    if (line.rfind("< ", 0) == 0) stored.replyScript.push_back(line.substr(2));
  }
  return stored;
}

// Only replies actually sent are written, so script lines the program never asked for show up as a
// difference. The entries of run.replies and run.commands correspond by index.
std::vector<std::string> transcriptOf(const StoredCase& stored, const ScriptedRun& run) {
  std::vector<std::string> lines = stored.header;
  lines.push_back("run " + stored.program);
  for (std::size_t i = 0; i < run.commands.size(); ++i) {
    lines.push_back("> " + run.commands[i]);
    for (const std::string& reply : run.replies[i]) lines.push_back("< " + reply);
  }
  for (const std::string& printed : run.printed) lines.push_back("|" + printed);
  std::istringstream errors(run.stderrText);
  for (std::string line; std::getline(errors, line);) lines.push_back("! " + line);
  if (!run.fault.empty()) lines.push_back("fault " + run.fault);
  // A run that timed out has no exit status of its own to show.
  lines.push_back(run.timedOut ? std::string("timeout") : "exit " + std::to_string(run.exitStatus));
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string checkGolden(const std::string& caseName, const ScriptOptions& options) {
  const auto path = casePath(caseName);
  // The file must exist even under KOBA_APPROVE=1, since the program and its replies come from it;
  // a new case starts as a run line with its "<" lines.
  if (!std::filesystem::exists(path)) return "no transcript " + path.string();
  const StoredCase stored = readCase(path);
  if (stored.program.empty()) return path.string() + ": no \"run NAME\" line";
  const auto actual = transcriptOf(stored, runScripted(stored.program, stored.replyScript, options));
  return checkApproved(path, joined(actual));
}

std::vector<std::string> goldenCases() {
  std::vector<std::string> cases;
  for (const auto& program : std::filesystem::directory_iterator(goldenRoot())) {
    if (!program.is_directory()) continue;
    for (const auto& entry : std::filesystem::directory_iterator(program.path())) {
      if (entry.path().extension() != ".txt") continue;
      cases.push_back(program.path().filename().string() + "/" + entry.path().stem().string());
    }
  }
  // Directory iteration has no fixed order.
  std::sort(cases.begin(), cases.end());
  return cases;
}

}  // namespace koba::testing
