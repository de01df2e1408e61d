#pragma once
// The byte form of one command line between a program and the screen engine:
// CommandPrefix, the command text, CommandTerminator and the console line end.
// Programs build lines with frameCommand; the engine takes them apart with
// unframeCommand. Nothing else is ever written on a program's console output.

#include <optional>
#include <string>
#include <string_view>

namespace koba {

inline constexpr std::string_view kCommandPrefix{"\x13\xff\x01", 3};
inline constexpr std::string_view kCommandTerminator{"\r\x1e\x1e\x1e\x1e\x1e\x01", 7};
inline constexpr std::string_view kConsoleLineEnd{"\r\n", 2};

// Command texts are 1 to 78 ASCII characters.
inline constexpr std::size_t kMaxCommandTextLength = 78;

// The whole output line for one command text, ready to be written in one piece.
std::string frameCommand(std::string_view commandText);
// The same line added to the end of `lines`, the output gathered for one write.
void appendFramedCommand(std::string& lines, std::string_view commandText);

// The command text of one output line (with or without its line end), or
// nothing when the line is not a well-formed command line.
std::optional<std::string> unframeCommand(std::string_view line);

// The verb of a command text: everything before the first comma.
std::string_view commandVerb(std::string_view commandText);

// True for a command text that the program follows by reading a reply (",RC").
bool expectsReply(std::string_view commandText);

}  // namespace koba
