// A program's notice channel opens only on a pipe koba named above the
// standard streams, carries a notice whole, and closes when the engine has gone.

#include "engine_contract/notice_channel.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <string>

namespace koba {
namespace {

constexpr const char* kVariable = "KOBA_TEST_NOTICE_FD";

struct Pipe {
  Pipe() {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    if (read >= 0) ::close(read);
    ::close(write);
  }
  int read = -1;
  int write = -1;
};

NoticeChannel channelNaming(const char* text) {
  if (text) {
    ::setenv(kVariable, text, 1);
  } else {
    ::unsetenv(kVariable);
  }
  return NoticeChannel(kVariable);
}

TEST(NoticeChannel, OpensOnlyOnAPipeAboveTheStandardStreams) {
  const Pipe pipe;
  const std::string file = ::testing::TempDir() + "notice_channel_file";
  const int fileFd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fileFd, 0);
  const std::string pipeText = std::to_string(pipe.write);
  const std::string fileText = std::to_string(fileFd);
  const struct {
    const char* named;
    bool open;
  } cases[] = {
      {nullptr, false},           // run without koba
      {"", false},                // named nothing
      {"4x", false},              // not a number
      {"1", false},               // standard output, even when it is a pipe
      {fileText.c_str(), false},  // not a pipe
      {"999", false},             // not open
      {pipeText.c_str(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named ? c.named : "unset");
    EXPECT_EQ(channelNaming(c.named).open(), c.open);
  }
  ::close(fileFd);
  ::unlink(file.c_str());
  ::unsetenv(kVariable);
}

TEST(NoticeChannel, SendsWholeAndClosesWhenTheEngineHasGone) {
  Pipe pipe;
  NoticeChannel channel = channelNaming(std::to_string(pipe.write).c_str());
  ::unsetenv(kVariable);
  ASSERT_TRUE(channel.open());
  const std::string notice(3000, 'n');
  channel.send(notice);
  std::string received(notice.size(), '\0');
  ASSERT_EQ(::read(pipe.read, received.data(), received.size()), static_cast<ssize_t>(notice.size()));
  EXPECT_EQ(received, notice);

  // koba has ended: the write finds no reader (SIGPIPE ignored, it fails with EPIPE).
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  ::close(pipe.read);
  pipe.read = -1;
  channel.send(notice);
  EXPECT_FALSE(channel.open());
  channel.send(notice);  // nothing more is tried
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace koba
