/*
 * Drives the program from parsed steps: before each step and each key it lets the conversation
 * settle, then dumps the screen or presses the key. Afterwards it services the remaining output
 * until the program closes it. A readable signal descriptor can end either phase early, and a
 * protocol fault becomes the result.
 */
#include "engine/host/headless_run.hpp"

#include <iostream>

namespace koba::host {

RunEnd runHeadless(Conversation& conversation, const engine::Engine& engine, ChildProcess& program,
                   const std::vector<ScriptStep>& script, const SignalWatch& signals, std::ostream& screens) {
  const std::vector<int> watched{signals.fd()};
  const auto stopped = [&] { return RunEnd{RunEnd::Kind::Signal, {}, signals.caught()}; };
  try {
    int dumps = 0;
    bool keysAfterEnd = false;
    for (const auto& step : script) {
      if (!conversation.settle(watched)) return stopped();
      if (step.dump) {
        engine::ScreenBuffer buffer;
        engine.render(buffer);
        screens << "=== screen " << ++dumps << " ===\n" << buffer.text() << std::flush;
      }
      for (const auto& key : step.keys) {
        if (!conversation.settle(watched)) return stopped();
        // Settled with no entry waiting means the program's output has closed; the break drops
        // this step's remaining keys, but later steps still run and may dump.
        if (!engine.awaitingKey()) {
          if (!keysAfterEnd) {
            std::cerr << "koba: the key script goes on after the program ended (line " << step.line << ")\n";
          }
          keysAfterEnd = true;
          break;
        }
        conversation.press(key);
      }
    }
    program.closeInput();
    while (!conversation.programEnded()) {
      if (!conversation.service(watched, -1).empty()) return stopped();
    }
  } catch (const engine::ProtocolFault& fault) {
    return {RunEnd::Kind::Fault, fault.what(), 0};
  }
  return {};
}

}  // namespace koba::host
