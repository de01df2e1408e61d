/*
 * Runs each action as one tmux command through the shell and hands back what it printed. The
 * constructor starts a server under a fresh socket name, each later call names that socket, and
 * the destructor kills the server. Input calls return without waiting for the program to react, so
 * a caller follows them with waitFor, which captures the screen until a condition holds.
 */
#include "tests/e2e/tmux_session.hpp"

#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace koba::testing {
namespace {

// The text, quoted for /bin/sh.
std::string quoted(const std::string& text) {
  std::string result = "'";
  // A single quote cannot stand inside single quotes, so each one closes the text, adds an escaped
  // quote and opens it again: don't becomes 'don'\''t'.
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      text.append(buffer.data(), n);
    ::pclose(pipe);
  }
  return text;
}

}  // namespace

bool tmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// A server of its own for each session, even for sessions one after another.
std::string freshSocketName() {
  // The process id keeps test programs running side by side apart, and the counter does so for
  // sessions within one of them.
  static int sessions = 0;
  return "koba-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions);
}

TmuxSession::TmuxSession(int columns, int rows, const std::string& directory) : socket_(freshSocketName()) {
  tmux("new-session -d -s e2e -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
       quoted(directory) + " " + quoted("env PS1='$ ' bash --norc --noprofile"));
}

TmuxSession::~TmuxSession() { tmux("kill-server"); }

std::string TmuxSession::tmux(const std::string& arguments) const {
  return output("tmux -L " + socket_ + " " + arguments + " 2>&1");
}

// With -l tmux sends the characters as they are, so "Enter" would arrive as five letters; keys
// leaves it out to have names looked up.
void TmuxSession::type(const std::string& text) { tmux("send-keys -t e2e -l " + quoted(text)); }

void TmuxSession::keys(const std::string& keyNames) { tmux("send-keys -t e2e " + keyNames); }

void TmuxSession::leaveSuite() {
  keys("Escape");
  waitFor([](const std::string& s) { return s.find("Leave the suite?") != std::string::npos; });
  keys("Escape");
}

namespace {

// The terminal's report of a mouse button at (row, column): ESC [ M and three
// bytes, each 32 more than the button code and the 1-based column and row.
std::string mouseReport(int button, int row, int column) {
  char hex[64];
  // A left press at row 5, column 10 gives 1b 5b 4d 20 2a 25: the column goes before the row. One
  // byte holds places up to 223, since 223 + 32 = 255.
  std::snprintf(hex, sizeof hex, "1b 5b 4d %02x %02x %02x", 32 + button, 32 + column, 32 + row);
  return hex;
}

}  // namespace

void TmuxSession::click(int row, int column) {
  constexpr int kLeftPress = 0;
  constexpr int kRelease = 3;
  tmux("send-keys -t e2e -H " + mouseReport(kLeftPress, row, column));
  tmux("send-keys -t e2e -H " + mouseReport(kRelease, row, column));
}

void TmuxSession::wheelDown(int row, int column) {
  constexpr int kWheelDown = 65;
  tmux("send-keys -t e2e -H " + mouseReport(kWheelDown, row, column));
}

std::string TmuxSession::screenWithAttributes() const { return tmux("capture-pane -t e2e -e -p"); }

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window -t e2e -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxSession::screen() const { return tmux("capture-pane -t e2e -p"); }

std::string TmuxSession::waitFor(const std::function<bool(const std::string&)>& condition,
                                 std::chrono::seconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string shown = screen();
  // The condition is tried before the clock, so even a screen captured after the deadline is still
  // judged.
  while (!condition(shown) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    shown = screen();
  }
  return shown;
}

}  // namespace koba::testing
