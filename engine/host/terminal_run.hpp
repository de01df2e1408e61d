#pragma once
// A run in the terminal: the engine's screen shown through ncurses, keys read
// as they come. Keys typed while the program is busy are kept (up to a
// screenful of type-ahead) and handed over when its next entry starts.

#include "engine/host/conversation.hpp"
#include "engine/host/run_end.hpp"
#include "engine/host/signal_watch.hpp"

namespace koba::host {

// Throws std::runtime_error when there is no usable terminal.
RunEnd runInTerminal(Conversation& conversation, const engine::Engine& engine, const SignalWatch& signals);

}  // namespace koba::host
