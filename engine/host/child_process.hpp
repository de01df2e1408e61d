#pragma once
// The program koba runs, on three pipes: its standard input (the engine's
// replies), its standard output (the command lines) and its standard error
// (collected and shown once the terminal is restored); and a fourth, the
// program's descriptor 3 named in KOBA_REPORT_FD, on which it announces the
// reports it prints (engine_contract/report_notice.hpp), and a fifth, its
// descriptor 4 named in KOBA_CHART_FD, on which it offers the charts of its
// results (engine_contract/chart_notice.hpp); no other descriptor. It runs in
// a process group of its own, so keys like Ctrl-C reach koba, which ends it in
// order, and whatever it started (a print command) with it.
// A hand-over replaces the program on the same pipes and goes unnoticed.

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

namespace koba::host {

class ChildProcess {
 public:
  // Throws std::runtime_error when the pipes or the process cannot be made.
  ChildProcess(const std::filesystem::path& executable, const std::string& startName);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int inputFd() const { return input_; }     // write replies here; -1 once closed
  int outputFd() const { return output_; }   // the program's command lines
  int errorFd() const { return errors_; }    // the program's standard error
  int noticeFd() const { return notices_; }  // its report notices; -1 once closed
  int chartFd() const { return charts_; }    // its charts; -1 once closed
  pid_t pid() const { return pid_; }

  // Writes reply lines; false when the program no longer reads them.
  bool write(const std::string& bytes);
  void closeInput();
  void closeOutput();
  void closeErrors();
  void closeNotices();
  void closeCharts();

  // The name of the program running now, which after a hand-over is not the
  // one started (read from /proc, in capitals), or the start name.
  std::string currentName() const;

  // Waits for the program to end and returns its wait status.
  int wait();
  // Ends a program that still runs, with its process group: first asked
  // (SIGTERM), then forced.
  void stop();
  // Ends what is left of the program's process group once it has ended (a
  // print command it started), for a run that ended abnormally.
  void endGroup();
  bool running() const { return !status_.has_value(); }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int notices_ = -1;
  int charts_ = -1;
  std::string startName_;
  std::optional<int> status_;
};

}  // namespace koba::host
