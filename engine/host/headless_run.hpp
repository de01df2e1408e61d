#pragma once
// A run without a terminal: keys come from a key script and every "dump"
// writes the 80x25 screen as text, after a marker line "=== screen N ===".
// At the end of the script the program's input is closed, which ends it.

#include <ostream>
#include <vector>

#include "engine/host/conversation.hpp"
#include "engine/host/key_script.hpp"
#include "engine/host/run_end.hpp"
#include "engine/host/signal_watch.hpp"

namespace koba::host {

RunEnd runHeadless(Conversation& conversation, const engine::Engine& engine, ChildProcess& program,
                   const std::vector<ScriptStep>& script, const SignalWatch& signals, std::ostream& screens);

}  // namespace koba::host
