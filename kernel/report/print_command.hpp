#pragma once
// One run of a print command ("|lp") per report: the report goes to the
// command's standard input, the input is closed and the command's exit status
// decides whether the report was printed. The command's standard output is
// discarded (this program's is the engine's command channel) and its standard
// error is kept, so that nothing scribbles over the screen and its last line
// can say why printing failed. The dialogue never waits on a command longer
// than the wait limit, for it to take more of the report or to end: one still
// running at the end is left to finish on its own.
//
// A report is written to a run as it is made: start(), pump() for each part,
// verdict(); run() does all three for a report made whole.

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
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

  // Starts a run for the next report; false when it could not be started
  // (the verdict then says why).
  bool start();
  // Hands a part of the report to the run; false once the run no longer
  // takes it (ended, refused, or stalled for the wait limit): the rest is
  // dropped and the verdict fails.
  bool pump(std::string_view part);
  // Ends the report's input and decides.
  PrintCommandRun verdict();

  // Reaps the commands left running that have ended since, without waiting.
  void reapEnded();

 private:
  // Waits up to the wait limit for the run to take input (wantInput) or to
  // end, keeping its errors meanwhile; false when the limit passed first.
  bool waitOnRun(bool wantInput);
  void takeEnd();

  std::string commandLine_;
  std::chrono::milliseconds waitLimit_;
  std::vector<pid_t> leftRunning_;

  // The run under way.
  pid_t pid_ = -1;
  int toCommand_ = -1;
  int fromCommand_ = -1;
  std::string errorText_;
  std::string startFailure_;
  bool refused_ = false;  // the command ended its input before taking the whole report
  bool stalled_ = false;  // it took no input for the wait limit
  std::optional<int> status_;
};

}  // namespace koba
