#pragma once
// The last resort for a terminal left raw: while armed, a fatal signal that can
// be caught and is not ignored (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGQUIT, ...) or a call of std::terminate (an exception nobody catches)
// first puts the terminal's modes back as they were before ncurses took it and
// writes the sequences that leave the full-screen mode, then lets the process
// die as it would have. Only async-signal-safe calls run in the handler.

#include <termios.h>
#include <string_view>

namespace koba::terminal {

// saved: the modes of fd before ncurses changed them, or null when fd has none;
// reset: the bytes that end the full-screen mode (show the cursor, leave the
// alternate screen).
void armTerminalRescue(int fd, const termios* saved, std::string_view reset);
void disarmTerminalRescue();

}  // namespace koba::terminal
