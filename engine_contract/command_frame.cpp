/*
 * Puts a command text between its prefix and terminator and takes it out again. Both ways of
 * building go through appendFramedCommand, so a single line and a gathered batch have the same
 * bytes. Only unframeCommand checks length and characters; the building side appends what it is
 * given.
 */
#include "engine_contract/command_frame.hpp"

namespace koba {

std::string frameCommand(std::string_view commandText) {
  std::string line;
  line.reserve(kCommandPrefix.size() + commandText.size() + kCommandTerminator.size() +
               kConsoleLineEnd.size());
  appendFramedCommand(line, commandText);
  return line;
}

void appendFramedCommand(std::string& lines, std::string_view commandText) {
  lines.append(kCommandPrefix);
  lines.append(commandText);
  lines.append(kCommandTerminator);
  lines.append(kConsoleLineEnd);
}

std::optional<std::string> unframeCommand(std::string_view line) {
  if (line.ends_with(kConsoleLineEnd)) {
    line.remove_suffix(kConsoleLineEnd.size());
  } else if (line.ends_with('\n')) {
    // A line may come without any line end, but one ending in a bare "\n" is refused.
    return std::nullopt;
  }
  if (!line.starts_with(kCommandPrefix) || !line.ends_with(kCommandTerminator)) {
    return std::nullopt;
  }
  line.remove_prefix(kCommandPrefix.size());
  line.remove_suffix(kCommandTerminator.size());
  if (line.empty() || line.size() > kMaxCommandTextLength) {
    return std::nullopt;
  }
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e) {
      return std::nullopt;
    }
  }
  return std::string(line);
}

std::string_view commandVerb(std::string_view commandText) {
  // Without a comma find returns npos, and substr then gives the whole text.
  return commandText.substr(0, commandText.find(','));
}

bool expectsReply(std::string_view commandText) { return commandText.ends_with(",RC"); }

}  // namespace koba
