#include "tests/support/golden_transcript.hpp"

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

std::filesystem::path casePath(const std::string& caseName) {
  const char* source = std::getenv("KOBA_SOURCE_DIR");
  return std::filesystem::path(source ? source : KOBA_TEST_SOURCE_DIR) / "tests" / "golden" /
         (caseName + ".txt");
}

StoredCase readCase(const std::filesystem::path& path) {
  StoredCase stored;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    stored.lines.push_back(line);
    if (line.rfind("#", 0) == 0 && stored.program.empty()) stored.header.push_back(line);
    if (line.rfind("run ", 0) == 0) stored.program = line.substr(4);
    if (line == "<") stored.replyScript.emplace_back();
    if (line.rfind("< ", 0) == 0) stored.replyScript.push_back(line.substr(2));
  }
  return stored;
}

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
  if (!std::filesystem::exists(path)) return "no transcript " + path.string();
  const StoredCase stored = readCase(path);
  if (stored.program.empty()) return path.string() + ": no \"run NAME\" line";
  const auto actual = transcriptOf(stored, runScripted(stored.program, stored.replyScript, options));

  const char* approve = std::getenv("KOBA_APPROVE");
  if (approve && std::string(approve) == "1") {
    std::ofstream(path) << joined(actual);
    return {};
  }
  for (std::size_t i = 0; i < std::max(actual.size(), stored.lines.size()); ++i) {
    const std::string want = i < stored.lines.size() ? stored.lines[i] : "(end of transcript)";
    const std::string got = i < actual.size() ? actual[i] : "(end of run)";
    if (want == got) continue;
    return path.string() + ":" + std::to_string(i + 1) + ": expected\n  " + want + "\nbut the run gave\n  " +
           got + "\nwhole run (KOBA_APPROVE=1 re-approves):\n" + joined(actual);
  }
  return {};
}

}  // namespace koba::testing
