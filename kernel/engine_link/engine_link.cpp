/*
 * Gathers framed commands in one string and exchanges them for replies. menu and the input methods
 * send their command, get the reply through readReplyOrEnd, which flushes first, and ask again
 * until the reply can be used. When the engine can no longer be written to or read from, the
 * process ends here, so callers have no such error to handle.
 */
#include "kernel/engine_link/engine_link.hpp"

#include <unistd.h>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine_contract/command_frame.hpp"
#include "engine_contract/trim_blanks.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {
namespace {

// A write may accept only part of the bytes: if 60 of 100 go out, the next pass starts at the
// 61st. An interrupted call is simply repeated.
void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The engine is gone: nobody reads what the program would show.
      std::fprintf(stderr, "%s: the screen engine stopped reading; ending.\n", program_invocation_short_name);
      std::exit(EXIT_FAILURE);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

// Number 3 gives " 3" from element and "3" from fixedElement.
std::string Element::text() const { return fixed ? std::to_string(number) : indexText(number); }

EngineLink::EngineLink(int inputFd, int outputFd) : outputFd_(outputFd), reader_(inputFd) {}

EngineLink::~EngineLink() { flush(); }

void EngineLink::send(std::string_view commandText) {
  assert(!commandText.empty() && commandText.size() <= kMaxCommandTextLength);
  appendFramedCommand(unwritten_, commandText);
}

// On a pipe the reader has only copied the last reply; settle takes those bytes out, and runs even
// when there was nothing to write.
void EngineLink::flush() {
  if (!unwritten_.empty()) writeAll(outputFd_, unwritten_);
  unwritten_.clear();
  // Only now, with the engine already answered, the last reply leaves the pipe.
  reader_.settle();
}

void EngineLink::memo(std::string_view library) { send("MEMO," + std::string(library)); }
void EngineLink::use(std::string_view screen) { send("USE," + std::string(screen)); }
void EngineLink::merge(std::string_view screen) { send("MERGE," + std::string(screen)); }
void EngineLink::open(std::string_view screen) { send("OPEN," + std::string(screen)); }
void EngineLink::close() { send("CLOSE"); }
void EngineLink::close(std::string_view screen) { send("CLOSE," + std::string(screen)); }
void EngineLink::exitKeys(std::string_view keyList) { send("EXIT," + std::string(keyList)); }

ReplyLines EngineLink::readReplyOrEnd() {
  flush();
  // An unknown key name gives an empty optional, which differs from Key::Esc, so its value line is
  // read as well and is not left to be taken for the next reply's key.
  auto reply = reader_.readReply(
      [](std::string_view keyLine) { return keyFromName(trimBlanks(keyLine)) != Key::Esc; });
  if (!reply) {
    std::fprintf(stderr, "%s: the screen engine closed the console input; ending.\n",
                 program_invocation_short_name);
    std::exit(EXIT_FAILURE);
  }
  return std::move(*reply);
}

MenuReply EngineLink::menu() {
  for (;;) {
    send("MENU,RC");
    const ReplyLines reply = readReplyOrEnd();
    const auto key = keyFromName(trimBlanks(reply.key));
    // ESC is settled before the value is parsed: its reply has no value line, and an empty one
    // would read as 0.
    if (key == Key::Esc) return {Key::Esc, 0};
    // An empty value line counts as item 0, so a caller can receive 0 with a key other than ESC.
    const auto item = parseNumberReply(reply.value);
    // An unknown key or an item that is not a number is not an answer: ask again.
    if (key && item) return {*key, *item};
  }
}

// Takes the whole command text so that a repeat sends exactly the same INPUT, without the commands
// gathered before it.
FieldReply EngineLink::askField(const std::string& inputCommand, ValueKind kind) {
  for (;;) {
    send(inputCommand);
    const ReplyLines reply = readReplyOrEnd();
    const auto key = keyFromName(trimBlanks(reply.key));
    if (key == Key::Esc) return {Key::Esc, 0, {}};
    if (!key) continue;
    // Text is not parsed, so a known key ends the loop whatever the value line holds; runRowPages
    // relies on this for its wait field.
    if (kind == ValueKind::Text) return {*key, 0, std::string(trimBlanks(reply.value))};
    // A value line that is not a number stores nothing: the same INPUT again.
    if (const auto number = parseNumberReply(reply.value)) return {*key, *number, {}};
  }
}

FieldReply EngineLink::input(std::string_view field) {
  return askField("INPUT," + std::string(field) + ",RC", ValueKind::Number);
}

FieldReply EngineLink::input(std::string_view field, Element element) {
  return askField("INPUT," + std::string(field) + "," + element.text() + ",RC", ValueKind::Number);
}

FieldReply EngineLink::inputText(std::string_view field) {
  return askField("INPUT," + std::string(field) + ",RC", ValueKind::Text);
}

void EngineLink::display(std::string_view field, double value) {
  send("DISPLAY," + std::string(field) + ",=" + valueText(value));
}

void EngineLink::display(std::string_view field, Element element, double value) {
  send("DISPLAY," + std::string(field) + "," + element.text() + ",=" + valueText(value));
}

void EngineLink::displayText(std::string_view field, std::string_view label) {
  send("DISPLAY," + std::string(field) + ",=" + std::string(label));
}

void EngineLink::displayText(std::string_view field, Element element, std::string_view label) {
  send("DISPLAY," + std::string(field) + "," + element.text() + ",=" + std::string(label));
}

void EngineLink::clearField(std::string_view field) { send("DISPLAY," + std::string(field) + ",= "); }

void EngineLink::clearField(std::string_view field, Element element) {
  send("DISPLAY," + std::string(field) + "," + element.text() + ",= ");
}

void EngineLink::error(std::string_view message) { send("ERROR," + std::string(message)); }

void EngineLink::message(std::string_view text) { send("MESSAGE," + std::string(text)); }

}  // namespace koba
