#pragma once
// One run of a print command ("|lp") per report: the report goes to the
// command's standard input, the input is closed and the command's exit status
// decides whether the report was printed. The command's standard output is
// discarded (this program's is the engine's command channel) and its standard
// error is kept, so that nothing scribbles over the screen and its last line
// can say why printing failed. The dialogue never waits on a command longer
// than the wait limit: one still running then is left to finish on its own.

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace koba {

struct PrintCommandRun {
  enum class End {
    Succeeded,     // took the whole report and ended with status 0
    StillRunning,  // took the whole report and had not ended within the wait limit
    Failed,        // could not start, did not take the report, or ended with another status
  };
  End end = End::Failed;
  std::string detail;  // why it failed: the status and the command's last error line
};

class PrintCommand {
 public:
  static constexpr std::chrono::milliseconds kWaitLimit{2000};

  explicit PrintCommand(std::string commandLine, std::chrono::milliseconds waitLimit = kWaitLimit);
  ~PrintCommand();
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  PrintCommandRun run(std::string_view report);

  // Reaps the commands left running that have ended since, without waiting.
  void reapEnded();

 private:
  std::string commandLine_;
  std::chrono::milliseconds waitLimit_;
  std::vector<pid_t> leftRunning_;
};

}  // namespace koba
