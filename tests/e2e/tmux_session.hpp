#pragma once
// A detached tmux session on a server of its own, for driving the real
// terminal program: keys go in with send-keys, the screen comes back with
// capture-pane. The server ends with the object.

#include <chrono>
#include <functional>
#include <string>

namespace koba::testing {

bool tmuxInstalled();

class TmuxSession {
 public:
  // A session of columns x rows running a plain shell in directory.
  TmuxSession(int columns, int rows, const std::string& directory);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void type(const std::string& text);      // literal text
  void keys(const std::string& keyNames);  // tmux key names: "Enter", "Escape", "Down"
  // Esc on the last screen of a run, the question it asks awaited, and the
  // second Esc that leaves.
  void leaveSuite();
  // A left click, or a turn of the wheel, at a place of the pane (row and
  // column from 1), as the terminal reports it to a program that asked for
  // the mouse.
  void click(int row, int column);
  void wheelDown(int row, int column);
  // The screen with its colours and attributes as escape sequences.
  std::string screenWithAttributes() const;
  std::string screen() const;
  void resize(int columns, int rows);

  // The screen once it satisfies the condition, or the last screen seen when
  // it has not within the limit (the caller's check then fails with it).
  std::string waitFor(const std::function<bool(const std::string&)>& condition,
                      std::chrono::seconds limit = std::chrono::seconds(20)) const;

 private:
  std::string tmux(const std::string& arguments) const;

  std::string socket_;
};

}  // namespace koba::testing
