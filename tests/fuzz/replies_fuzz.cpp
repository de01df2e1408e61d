// The program's side of the conversation fed arbitrary reply bytes: the reply
// reader, the menu and field entries that ask again until they get an answer,
// and the number texts. Every finite double's text must read back as a number
// within the 16 digits written, and no reply may yield a value that is not
// finite.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/engine_link/engine_link.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void checkValueTextReadsBack(double value) {
  if (!std::isfinite(value)) return;
  const auto back = koba::parseNumberReply(koba::valueText(value));
  require(back.has_value() && std::fabs(*back - value) <= std::fabs(value) * 1e-15);
}

void checkNumberReply(std::string_view line) {
  const auto value = koba::parseNumberReply(line);
  require(!value || std::isfinite(*value));
}

// Plays the bytes as the engine's replies to menus and fields in turn. Two
// ESC lines follow them, so that every entry ends before the input does (an
// EngineLink at end of input ends the program).
void playReplies(const std::uint8_t* data, std::size_t size) {
  static const int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const int input = ::memfd_create("replies", MFD_CLOEXEC);
  require(input >= 0 && output >= 0);
  constexpr std::string_view kEnd = "\nESC\nESC\n";
  require(::write(input, data, size) == static_cast<ssize_t>(size));
  require(::write(input, kEnd.data(), kEnd.size()) == static_cast<ssize_t>(kEnd.size()));
  const off_t total = static_cast<off_t>(size + kEnd.size());
  ::lseek(input, 0, SEEK_SET);
  koba::EngineLink link(input, output);
  for (long long turn = 1; ::lseek(input, 0, SEEK_CUR) < total; ++turn) {
    switch (turn % 3) {
      case 0: require(std::isfinite(link.menu().item)); break;
      case 1: require(std::isfinite(link.input("N", koba::element(turn)).number)); break;
      default: link.inputText("T"); break;
    }
  }
  ::close(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    checkValueTextReadsBack(value);
    checkValueTextReadsBack(std::nextafter(value, 0.0));
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkNumberReply(text);
  for (std::size_t start = 0; start <= text.size();) {
    const auto end = std::min(text.find('\n', start), text.size());
    checkNumberReply(text.substr(start, end - start));
    if (const auto value = koba::parseNumberReply(text.substr(start, end - start)))
      checkValueTextReadsBack(*value);
    start = end + 1;
  }
  playReplies(data, size);
  return 0;
}
