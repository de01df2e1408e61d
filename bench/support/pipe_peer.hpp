#pragma once
// A program started on pipes, spoken to as the screen engine speaks: reply
// lines written to its input, framed command lines read from its output up
// to the next one that asks for a reply. The ratio benchmarks run a program
// of the suite and a C program doing the same work side by side with it.

#include <sys/types.h>
#include <string>
#include <vector>

namespace koba::bench {

class PipePeer {
 public:
  // arguments: the program's path first.
  explicit PipePeer(const std::vector<std::string>& arguments);
  ~PipePeer();
  PipePeer(const PipePeer&) = delete;
  PipePeer& operator=(const PipePeer&) = delete;

  // Every byte the program writes up to and including the next command line
  // that asks for a reply (",RC"); empty when the program ended first.
  std::string untilAsked();
  void answer(const std::string& replyLines);
  // Closes the program's input and waits for it; its exit status.
  int finish();

 private:
  pid_t pid_ = -1;
  int toPeer_ = -1;
  int fromPeer_ = -1;
  std::string unread_;
};

// The field named by the last INPUT command among the command lines.
std::string lastInputField(const std::string& commandLines);

// Median of the values.
double median(std::vector<double> values);

}  // namespace koba::bench
