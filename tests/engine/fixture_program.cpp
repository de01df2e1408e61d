// A stand-in for a program of the suite in the engine's own tests. It plays a
// command script (KOBA_FIXTURE_SCRIPT) and logs every reply line it reads to
// KOBA_FIXTURE_LOG. Script lines:
//   > COMMAND        sends the framed command; after ",RC" reads the reply
//   raw TEXT         writes TEXT as a plain, unframed line
//   stderr TEXT      writes TEXT on standard error
//   handover NAME SCRIPT  replaces itself by ./NAME (a link to this program
//                    in the working directory) playing SCRIPT, on the same pipes
//   kill             ends itself with SIGKILL
//   hang             logs "# hanging PID" and waits for a signal, input or not
//   exit N           ends with status N
// Blank lines and lines starting with '#' are skipped. A script path is
// taken relative to the directory of the script that names it.

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine_contract/command_frame.hpp"

namespace {

std::ofstream replyLog;

void writeOut(const std::string& bytes) {
  if (::write(STDOUT_FILENO, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::exit(3);
}

// One reply line, logged; the run ends when the engine closed the input.
std::string readReplyLine() {
  std::string line;
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n <= 0) {
      replyLog << "# input closed\n";
      std::exit(1);
    }
    if (c == '\n') break;
    line += c;
  }
  replyLog << "< " << line << '\n' << std::flush;
  return line;
}

}  // namespace

int main() {
  const char* scriptSetting = std::getenv("KOBA_FIXTURE_SCRIPT");
  const char* logSetting = std::getenv("KOBA_FIXTURE_LOG");
  if (!scriptSetting || !logSetting) {
    std::cerr << "fixture: KOBA_FIXTURE_SCRIPT and KOBA_FIXTURE_LOG must be set\n";
    return 2;
  }
  const std::filesystem::path scriptPath = scriptSetting;
  std::ifstream script(scriptPath);
  replyLog.open(logSetting, std::ios::app);
  std::string line;
  while (std::getline(script, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == ">") {
      writeOut(koba::frameCommand(rest));
      if (koba::expectsReply(rest) && readReplyLine() != "ESC") readReplyLine();
    } else if (verb == "raw") {
      writeOut(rest + "\n");
    } else if (verb == "stderr") {
      std::cerr << rest << std::endl;
    } else if (verb == "handover") {
      const auto blank = rest.find(' ');
      const std::string name = rest.substr(0, blank);
      const std::string next = (scriptPath.parent_path() / rest.substr(blank + 1)).string();
      ::setenv("KOBA_FIXTURE_SCRIPT", next.c_str(), 1);
      replyLog.close();
      const std::string path = "./" + name;
      char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
      ::execv(path.c_str(), arguments);
      return 4;
    } else if (verb == "hang") {
      replyLog << "# hanging " << ::getpid() << '\n' << std::flush;
      for (;;) ::pause();
    } else if (verb == "kill") {
      std::raise(SIGKILL);
    } else if (verb == "exit") {
      return std::stoi(rest);
    } else {
      std::cerr << "fixture: unknown script line: " << line << '\n';
      return 2;
    }
  }
  return 0;
}
