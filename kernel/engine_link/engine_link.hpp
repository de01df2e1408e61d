#pragma once
// EngineLink: the one channel through which a program drives the screen engine.
// Every command goes out as one framed line. The lines a program sends between
// two replies are gathered and written together: before a reply is read, and
// whenever flush() is called (a wait message that must be seen while the
// program calculates, a report printed, a hand-over); the destructor writes
// what is left. The engine sees the same bytes in the same order, in fewer
// writes. MENU and INPUT are followed by reading their reply before anything
// else is sent.

#include <string>
#include <string_view>

#include "engine_contract/key_names.hpp"
#include "kernel/engine_link/reply_reader.hpp"

namespace koba {

// The element of an array field. Element numbers are written as their
// indexText (" 3"); a command that names a fixed element writes the plain digit.
struct Element {
  long long number = 1;
  bool fixed = false;

  std::string text() const;
};

inline Element element(long long number) { return {number, false}; }
inline Element fixedElement(long long number) { return {number, true}; }

struct MenuReply {
  Key key = Key::Esc;
  double item = 0;  // the chosen item number; 0 after ESC
};

struct FieldReply {
  Key key = Key::Esc;
  double number = 0;  // a number field's value; 0 after ESC
  std::string text;   // a text field's value; empty after ESC
};

class EngineLink {
 public:
  // Replies are read from inputFd, commands written to outputFd.
  explicit EngineLink(int inputFd = 0, int outputFd = 1);
  ~EngineLink();
  EngineLink(const EngineLink&) = delete;
  EngineLink& operator=(const EngineLink&) = delete;

  void send(std::string_view commandText);
  // Writes the gathered command lines now.
  void flush();

  void memo(std::string_view library);
  void use(std::string_view screen);
  void merge(std::string_view screen);
  void open(std::string_view screen);
  void close();
  void close(std::string_view screen);
  void exitKeys(std::string_view keyList);

  MenuReply menu();
  FieldReply input(std::string_view field);
  FieldReply input(std::string_view field, Element element);
  FieldReply inputText(std::string_view field);

  void display(std::string_view field, double value);
  void display(std::string_view field, Element element, double value);
  void displayText(std::string_view field, std::string_view label);
  void displayText(std::string_view field, Element element, std::string_view label);
  void clearField(std::string_view field);  // the clearing blank: "DISPLAY,<field>,= "
  void clearField(std::string_view field, Element element);

  // The engine rings the console bell before it shows each ERROR, so the
  // program sends the command alone.
  void error(std::string_view message);
  void message(std::string_view text);

 private:
  enum class ValueKind { Number, Text };

  FieldReply askField(const std::string& inputCommand, ValueKind kind);
  // The reply to the command just sent: its key line and, unless the key is
  // ESC, the value line. The program ends when the engine has gone.
  ReplyLines readReplyOrEnd();

  int outputFd_;
  ReplyReader reader_;
  std::string unwritten_;  // command lines gathered since the last write
};

}  // namespace koba
