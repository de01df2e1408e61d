#pragma once
// A program's end of a notice descriptor koba opens for it beside the command
// channel (the report notices, the charts): the descriptor a variable names,
// when it is a pipe above the standard streams, and the writing of whole
// notices to it. A program run without it (under a scripted engine) has the
// channel closed and sends nothing.

#include <string_view>

namespace koba {

class NoticeChannel {
 public:
  // Reads `variable` (kReportNoticeVariable, kChartNoticeVariable).
  explicit NoticeChannel(std::string_view variable);

  bool open() const { return fd_ >= 0; }

  // Writes the notice's bytes whole. When the engine has gone the channel
  // closes: the program goes on without it.
  void send(std::string_view bytes);

 private:
  int fd_ = -1;
};

}  // namespace koba
