/*
 * Plays the engine's side of the command protocol against a real program in a child process.
 * runScripted connects the three standard streams to pipes and passes what the program writes to a
 * Conversation, which records each command and answers from the script. Standard error is only
 * collected. Once the program has ended, the printer file is split into lines, and the first break
 * of a protocol rule is kept in run.fault.
 */
#include "tests/support/scripted_engine.hpp"

#include "engine_contract/trim_blanks.hpp"
#include "tests/support/whole_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_contract/command_frame.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// The backslash is escaped too, so an escape can't be mistaken for text: CR becomes \x0d and a
// real backslash \x5c.
std::string shownBytes(std::string_view bytes) {
  std::ostringstream shown;
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '\\') {
      shown << c;
    } else {
      static const char* hex = "0123456789abcdef";
      shown << "\\x" << hex[c >> 4] << hex[c & 15];
    }
  }
  return shown.str();
}

// A pipe may take only part of the bytes at once, so writing goes on from where it stopped.
void writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the program is gone; its exit status tells the rest
    done += static_cast<std::size_t>(n);
  }
}

// Splits the printer file into lines, insisting on CR LF line ends.
void readPrinted(const std::string& file, ScriptedRun& run) {
  run.printerFile = readWholeFile(file);
  std::size_t start = 0;
  while (start < run.printerFile.size()) {
    const auto end = run.printerFile.find("\r\n", start);
    const std::string_view rest = std::string_view(run.printerFile).substr(start);
    const std::string_view line = end == std::string::npos ? rest : rest.substr(0, end - start);
    // Text such as "A\r\nB\n" yields the line A and then a fault that shows B\x0a. A fault found
    // earlier in the run is not overwritten.
    if (end == std::string::npos || line.find('\n') != std::string_view::npos) {
      if (run.fault.empty()) run.fault = "printed text without a CR LF line end: " + shownBytes(rest);
      return;
    }
    run.printed.emplace_back(line);
    start = end + 2;
  }
}

// Holds references to the script and the run, so both must outlive it. Its place in the script
// carries over from one command to the next.
class Conversation {
 public:
  Conversation(const std::vector<std::string>& script, int toProgram, ScriptedRun& run)
      : script_(script), toProgram_(toProgram), run_(run) {}

  // Takes every complete line out of `pending`; false when the program broke the framing.
  bool consume(std::string& pending) {
    for (;;) {
      const auto end = pending.find('\n');
      // An unfinished line stays in pending until a later read completes it.
      if (end == std::string::npos) return true;
      const std::string line = pending.substr(0, end + 1);
      pending.erase(0, end + 1);
      const auto text = unframeCommand(line);
      if (!text || line.size() < 2 || line[line.size() - 2] != '\r') {
        run_.fault = "malformed command line: " + shownBytes(line);
        return false;
      }
      run_.commands.push_back(*text);
      // Commands without a reply get an empty entry too, which keeps replies and commands aligned
      // by index.
      run_.replies.emplace_back();
      if (expectsReply(*text)) answer();
    }
  }

  // May be called again: the descriptor is closed once and then marked -1.
  void closeInput() {
    if (toProgram_ >= 0) ::close(toProgram_);
    toProgram_ = -1;
  }

 private:
  void answer() {
    // With the script used up, the program meets end of file on its input instead of waiting for a
    // reply until the timeout.
    if (next_ >= script_.size()) {
      closeInput();
      return;
    }
    std::string bytes;
    auto& written = run_.replies.back();
    const std::string& key = script_[next_++];
    written.push_back(key);
    bytes += key + "\n";
    // A reply is a key line and a second line, except that ESC stands alone. The script "", "12",
    // "ESC" answers two commands: the first with the empty line and 12, the second with ESC.
    if (trimBlanks(key) != "ESC" && next_ < script_.size()) {
      written.push_back(script_[next_]);
      bytes += script_[next_++] + "\n";
    }
    if (toProgram_ >= 0) writeAll(toProgram_, bytes);
  }

  const std::vector<std::string>& script_;
  int toProgram_;
  ScriptedRun& run_;
  std::size_t next_ = 0;
};

int decodeStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

std::string builtProgramDir() { return KOBA_TEST_BIN_DIR; }

ScriptedRun runScripted(const std::string& program, const std::vector<std::string>& replyScript,
                        const ScriptOptions& options) {
  // Writing to a program that has already ended then fails with an error that writeAll handles,
  // instead of killing the test. The setting applies to the whole process and is inherited by the
  // child.
  std::signal(SIGPIPE, SIG_IGN);
  ScriptedRun run;
  TempDirectory directory;
  // This file is read at the end whatever destination the options name, and starting content still
  // in it counts as printed.
  const std::string printerFile = (directory.path() / "printer.prn").string();
  { std::ofstream(printerFile, std::ios::binary) << options.printerContent; }
  const std::string destination =
      options.printerDestination.empty() ? printerFile : options.printerDestination;
  const std::string path =
      ((options.programDir.empty() ? builtProgramDir() : options.programDir) + "/") + program;

  int toChild[2], fromChild[2], errorsOfChild[2];
  // Close-on-exec keeps the child from holding the write end of its own input, which would stop it
  // from ever seeing end of file there.
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0 ||
      ::pipe2(errorsOfChild, O_CLOEXEC) != 0) {
    run.fault = "cannot create pipes";
    return run;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(toChild[0], STDIN_FILENO);
    ::dup2(fromChild[1], STDOUT_FILENO);
    ::dup2(errorsOfChild[1], STDERR_FILENO);
    if (::chdir(directory.path().c_str()) != 0) ::_exit(126);
    ::setenv("KOBA_PRINTER", destination.c_str(), 1);
    const std::string name = std::filesystem::path(path).filename().string();
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
    ::_exit(127);
  }
  run.pid = pid;
  ::close(toChild[0]);
  ::close(fromChild[1]);
  ::close(errorsOfChild[1]);

  Conversation conversation(replyScript, toChild[1], run);
  std::string pending;
  // One deadline covers the whole session, not each reply.
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  pollfd watched[2] = {{fromChild[0], POLLIN, 0}, {errorsOfChild[0], POLLIN, 0}};
  bool broken = false;
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      break;
    }
    if (::poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (pollfd& watch : watched) {
      if (watch.fd < 0 || !(watch.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(watch.fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(watch.fd);
        watch.fd = -1;
        continue;
      }
      // Standard error is outside the protocol and is not checked for framing.
      if (&watch == &watched[1]) {
        run.stderrText.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      run.output.append(buffer, static_cast<std::size_t>(n));
      pending.append(buffer, static_cast<std::size_t>(n));
      if (!broken && !conversation.consume(pending)) broken = true;
    }
    if (broken) break;
  }
  if (run.timedOut || broken) ::kill(pid, SIGKILL);
  for (pollfd& watch : watched) {
    if (watch.fd >= 0) ::close(watch.fd);
  }
  // Comes before waitpid, so that a program still reading its input sees the end of it and can
  // finish.
  conversation.closeInput();
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitStatus = run.timedOut || broken ? -1 : decodeStatus(status);
  // Bytes left over here never got their line feed; a framing fault already recorded takes
  // precedence.
  if (!pending.empty() && run.fault.empty()) run.fault = "output without a line end: " + shownBytes(pending);
  // Read only after the program has been reaped, when it can no longer write to the file.
  readPrinted(printerFile, run);
  return run;
}

}  // namespace koba::testing
