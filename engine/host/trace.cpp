/*
 * Writes commands, replies and notes as lines marked ">", "<" and "#". Each call on an open trace
 * flushes, so the lines written so far outlast a killed koba; on a default-made one it does
 * nothing.
 */
#include "engine/host/trace.hpp"

#include <cstdio>
#include <stdexcept>

namespace koba::host {

Trace::Trace(const std::string& path) : out_(path) {
  if (!out_) throw std::runtime_error("cannot write the trace file " + path);
}

void Trace::command(std::string_view text) {
  if (out_.is_open()) out_ << "> " << text << '\n' << std::flush;
}

void Trace::replyLines(std::string_view lines) {
  if (!out_.is_open()) return;
  // A line end closes a line and opens none, so a final one adds no empty reply.
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    out_ << "< " << lines.substr(0, end) << '\n';
    lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
  }
  out_ << std::flush;
}

void Trace::note(std::string_view text) {
  if (out_.is_open()) out_ << "# " << text << '\n' << std::flush;
}

std::string printableLine(std::string_view line) {
  constexpr std::size_t kShownLength = 60;
  std::string shown;
  // The limit counts input bytes: sixty escaped ones show as 240 characters, 243 with the dots.
  for (std::size_t i = 0; i < line.size() && i < kShownLength; ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (line.size() > kShownLength) shown += "...";
  return shown;
}

}  // namespace koba::host
