// EngineLink against in-process pipes: the command texts it builds and how
// it reads the replies.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <chrono>
#include <functional>
#include <thread>

#include "engine_contract/command_frame.hpp"
#include "kernel/engine_link/engine_link.hpp"

namespace koba {
namespace {

// Pipes standing in for the engine: replies written in advance, commands read back.
class LinkOnPipes {
 public:
  // The replies are written before anyone reads them, so they must fit in the pipe's buffer or the
  // constructor would block. Only the command pipe is non-blocking: reading it when empty then
  // ends the loops below instead of hanging the test.
  explicit LinkOnPipes(const std::string& replies) {
    EXPECT_EQ(::pipe(replies_), 0);
    EXPECT_EQ(::pipe2(commands_, O_NONBLOCK), 0);
    EXPECT_EQ(::write(replies_[1], replies.data(), replies.size()), static_cast<ssize_t>(replies.size()));
    link_.emplace(replies_[0], commands_[1]);
  }
  ~LinkOnPipes() {
    // Closes all four ends, including the two the link was given.
    for (int fd : {replies_[0], replies_[1], commands_[0], commands_[1]}) ::close(fd);
  }
  EngineLink& link() { return *link_; }

  std::vector<std::string> commands() {
    // The link holds commands back until it waits for a reply, so they must be flushed out before
    // they can be read.
    link_->flush();
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(commands_[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    std::vector<std::string> texts;
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
      // The line end is passed along with the text, as it belongs to the frame. A frame that can't
      // be read becomes a text that matches no expected command, so the comparison fails visibly.
      const auto text = unframeCommand(bytes.substr(start, end + 1 - start));
      texts.push_back(text ? *text : "(malformed)");
    }
    return texts;
  }

  // The bytes written so far, without flushing the link.
  std::string written() {
    // Reading empties the pipe, so each call returns only what was written since the last one.
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(commands_[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
  }
  int replyWriter() const { return replies_[1]; }

  // What a program started next finds left of the replies: a hand-over
  // flushes the link before it replaces the program.
  std::string unread() {
    link_->flush();
    ::close(replies_[1]);
    // With the writing end closed, the loop below meets the end of the data instead of waiting for
    // more. The new descriptor takes its place so that the destructor still has a valid one to
    // close; no further replies can be sent after this.
    replies_[1] = ::open("/dev/null", O_WRONLY);
    std::string rest;
    char buffer[256];
    for (ssize_t n; (n = ::read(replies_[0], buffer, sizeof buffer)) > 0;) rest.append(buffer, n);
    return rest;
  }

 private:
  int replies_[2];
  int commands_[2];
  // Optional because the link can be built only once the pipes exist.
  std::optional<EngineLink> link_;
};

TEST(EngineLink, CommandTexts) {
  struct Case {
    std::function<void(EngineLink&)> send;
    std::string text;
  };
  // A number keeps a place for its sign, so 12.5 follows the equals sign after a blank and -3.5
  // directly; element(3) is written the same way. Texts go out unchanged, with their own blanks
  // and commas.
  const Case cases[] = {
      {[](EngineLink& l) { l.memo("KOBA2.LBR"); }, "MEMO,KOBA2.LBR"},
      {[](EngineLink& l) { l.use("RISK2.AID"); }, "USE,RISK2.AID"},
      {[](EngineLink& l) { l.merge("CPM3NXTC.AID"); }, "MERGE,CPM3NXTC.AID"},
      {[](EngineLink& l) { l.open("RATIOPRT.AID"); }, "OPEN,RATIOPRT.AID"},
      {[](EngineLink& l) { l.close(); }, "CLOSE"},
      {[](EngineLink& l) { l.close("RATIOPRT.AID"); }, "CLOSE,RATIOPRT.AID"},
      {[](EngineLink& l) { l.exitKeys("ESC=A"); }, "EXIT,ESC=A"},
      {[](EngineLink& l) { l.display("EVALUE", 12.5); }, "DISPLAY,EVALUE,= 12.5 "},
      {[](EngineLink& l) { l.display("CV", -3.5); }, "DISPLAY,CV,=-3.5 "},
      {[](EngineLink& l) { l.display("X", element(3), 0.0625); }, "DISPLAY,X, 3,= .0625 "},
      {[](EngineLink& l) { l.displayText("RETSTRING", element(7), " 7:"); }, "DISPLAY,RETSTRING, 7,= 7:"},
      {[](EngineLink& l) { l.clearField("DIVIDEND", element(4)); }, "DISPLAY,DIVIDEND, 4,= "},
      {[](EngineLink& l) { l.error("PROBABILITIES DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE"); },
       "ERROR,PROBABILITIES DO NOT TOTAL 100% ...CORRECT YOUR ERROR, PLEASE"},
      {[](EngineLink& l) { l.message(" "); }, "MESSAGE, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh pipes for each case, so that no command left from one can show up in the next.
    LinkOnPipes pipes("");
    c.send(pipes.link());
    EXPECT_EQ(pipes.commands(), std::vector<std::string>{c.text});
  }
}

TEST(EngineLink, InputNamesElementsWithTheirLeadingBlankOrAsAFixedDigit) {
  // The values 1 to 3 don't matter here; the replies only let each input return.
  LinkOnPipes pipes("RET\n1\nRET\n2\nRET\n3\n");
  pipes.link().input("RETURN", element(1));
  pipes.link().input("RETURN", element(12));
  pipes.link().input("PMT1", fixedElement(1));
  EXPECT_EQ(pipes.commands(),
            (std::vector<std::string>{"INPUT,RETURN, 1,RC", "INPUT,RETURN, 12,RC", "INPUT,PMT1,1,RC"}));
}

TEST(EngineLink, RepliesAreTrimmedAndNothingIsReadAfterEsc) {
  // ESC comes without a value line. If one were read after it, the first ESC would swallow the
  // following RET and the last one the next program's line.
  LinkOnPipes pipes("  FK3 \r\n\r\nESC\nRET\n 1.5D2 \nTAB\n  S  \nESC\nnext program's line\n");
  const FieldReply empty = pipes.link().input("N");
  EXPECT_EQ(empty.key, Key::Fk3);
  // An empty value line counts as the number 0.
  EXPECT_EQ(empty.number, 0);
  EXPECT_EQ(pipes.link().input("N").key, Key::Esc);
  const MenuReply chosen = pipes.link().menu();
  EXPECT_EQ(chosen.key, Key::Ret);
  // 1.5D2 is 150: D marks the exponent just as E would.
  EXPECT_EQ(chosen.item, 150);
  const FieldReply text = pipes.link().inputText("ANINT");
  EXPECT_EQ(text.key, Key::Tab);
  EXPECT_EQ(text.text, "S");
  EXPECT_EQ(pipes.link().menu().key, Key::Esc);
  // Reading stops at each line end: what follows stays for whoever reads next.
  EXPECT_EQ(pipes.unread(), "next program's line\n");
}

TEST(EngineLink, AnUnknownKeyOrAValueThatIsNotANumberAsksAgain) {
  LinkOnPipes pipes("HOME\n5\nRET\n1,5\nRET\n7\n");
  EXPECT_EQ(pipes.link().input("N").number, 7);
  EXPECT_EQ(pipes.commands(), (std::vector<std::string>(3, "INPUT,N,RC")));
}

TEST(EngineLink, CommandsBetweenTwoRepliesAreWrittenTogetherBeforeTheReplyIsRead) {
  LinkOnPipes pipes("RET\n5\n");
  pipes.link().use("BONDRATE.AID");
  pipes.link().display("MRATE", 8.421);
  EXPECT_EQ(pipes.written(), "") << "nothing is written before the program waits for the engine";
  EXPECT_EQ(pipes.link().input("N").number, 5);
  EXPECT_EQ(pipes.written(), frameCommand("USE,BONDRATE.AID") + frameCommand("DISPLAY,MRATE,= 8.421 ") +
                                 frameCommand("INPUT,N,RC"));
  // A message waits for no reply, so without the explicit flush it would stay in the link while
  // the program calculates.
  pipes.link().message("PLEASE WAIT ... CALCULATING.");
  pipes.link().flush();
  EXPECT_EQ(pipes.written(), frameCommand("MESSAGE,PLEASE WAIT ... CALCULATING."));
}

TEST(EngineLink, AReplyWrittenInPiecesIsReadWholeAndNoFurther) {
  // The breaks fall inside the key, R and ET, and inside the number, 1 and 2.5, so neither can be
  // taken from a single read. The pauses let the reader catch up with each piece, but the expected
  // values don't depend on them.
  LinkOnPipes pipes("  R");
  std::thread engine([&pipes] {
    // The program is waiting on the key line's first bytes meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string rest = "ET \r\n1";
    EXPECT_EQ(::write(pipes.replyWriter(), rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string last = "2.5\r\nESC\n";
    EXPECT_EQ(::write(pipes.replyWriter(), last.data(), last.size()), static_cast<ssize_t>(last.size()));
  });
  const FieldReply reply = pipes.link().input("N");
  // The thread must be finished before unread() closes the descriptor it writes to.
  engine.join();
  EXPECT_EQ(reply.key, Key::Ret);
  EXPECT_EQ(reply.number, 12.5);
  EXPECT_EQ(pipes.unread(), "ESC\n");
}

// A reply script in a regular file: each reply is read ahead and the file's
// position put back just past it.
TEST(EngineLink, RepliesFromAFileLeaveThePositionJustPastEachReply) {
  // Held in memory but seekable like a file on disk, which a pipe isn't.
  const int file = ::memfd_create("replies", MFD_CLOEXEC);
  const std::string script = "RET\n 3 \nESC\nTAB\n";
  ASSERT_EQ(::write(file, script.data(), script.size()), static_cast<ssize_t>(script.size()));
  ::lseek(file, 0, SEEK_SET);
  // The commands aren't looked at in this test, so they go nowhere.
  const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  {
    // The inner block ends the link before its two descriptors are closed.
    EngineLink link(file, sink);
    EXPECT_EQ(link.menu().item, 3);
    // The key line RET and the value line with 3 and its two blanks take 4 bytes each, line ends
    // included.
    EXPECT_EQ(::lseek(file, 0, SEEK_CUR), 8);
    EXPECT_EQ(link.input("N").key, Key::Esc);
    // ESC adds only its own 4 bytes; TAB is still unread.
    EXPECT_EQ(::lseek(file, 0, SEEK_CUR), 12);
  }
  ::close(file);
  ::close(sink);
}

}  // namespace
}  // namespace koba
