#pragma once
// The traffic between the engine and the program it runs: the program's
// output is cut into lines, each line unframed and carried out in order, and
// the reply of each entry written back. Commands that arrive while an entry
// waits for keys wait their turn. The program's report notices are taken in
// before its commands, so the note of a report is there when the next entry
// starts; so are its charts, and again after each read of its commands, so a
// chart is whole by the entry it belongs to. Used alike by the terminal and the headless
// runs; faults are thrown as engine::ProtocolFault.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/host/child_process.hpp"
#include "engine/host/trace.hpp"
#include "engine_contract/chart_notice.hpp"
#include "engine_contract/report_notice.hpp"

namespace koba::host {

class Conversation {
 public:
  Conversation(engine::Engine& engine, ChildProcess& program, Trace& trace);

  // Waits up to timeoutMs (-1: without limit) for the program's output or
  // for one of the extra descriptors, takes in what the program wrote and
  // carries out what it can. Returns the extra descriptors that are readable.
  std::vector<int> service(const std::vector<int>& extraFds, int timeoutMs);

  // Services until an entry waits for keys or the program has ended; returns
  // false early when one of the extra descriptors becomes readable.
  bool settle(const std::vector<int>& extraFds);

  // Hands a key to the engine and writes the reply of an entry it ends.
  // typedAt: when the key was typed, for a key typed ahead; nothing: now.
  void press(const engine::Keystroke& keystroke, std::optional<engine::KeyTime> typedAt = std::nullopt);

  // The program ended: its output is closed (it may still need reaping).
  bool programEnded() const { return program_.outputFd() < 0; }
  const std::string& programErrors() const { return errorText_; }
  // Takes in what the program's standard error holds now, without waiting.
  void collectErrors();
  // Takes in the report notices the program has written, without waiting,
  // and hands them to the engine.
  void collectNotices();

 private:
  // The same for the charts the program offers.
  void collectCharts();
  // Both: what the program writes beside its commands.
  void collectBesideCommands();
  void takeOutput();
  void carryOut();

  engine::Engine& engine_;
  ChildProcess& program_;
  Trace& trace_;
  std::string partialLine_;
  std::deque<std::string> pending_;  // command texts not yet carried out
  std::string errorText_;
  ReportNoticeReader notices_;
  ChartNoticeReader charts_;
};

}  // namespace koba::host
