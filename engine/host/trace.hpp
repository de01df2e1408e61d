#pragma once
// The --trace file: every command the program sent ("> USE,KOMENU.AID") and
// every reply line the engine wrote ("< RET", "< 2"), in order, as plain text.

#include <fstream>
#include <string>
#include <string_view>

namespace koba::host {

class Trace {
 public:
  // A trace that writes nothing.
  Trace() = default;
  // Throws std::runtime_error when the file cannot be written.
  explicit Trace(const std::string& path);

  void command(std::string_view text);
  void replyLines(std::string_view lines);
  void note(std::string_view text);

 private:
  std::ofstream out_;
};

// A line of a program's output as it may be shown in a message: bytes that
// are not printable as \xNN, cut after 60 characters.
std::string printableLine(std::string_view line);

}  // namespace koba::host
