/*
 * Compares the file behind the printer destination with koba's own streams and words the refusal
 * when they are the same. printerRefusal picks the destination and stats it, ownStream looks for a
 * match, and sameThing decides each comparison. A destination that is empty, a command or fails
 * stat gives no message.
 */
#include "engine/host/printer_check.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cstdlib>

#include "engine_contract/printer_setting.hpp"

namespace koba::host {
namespace {

// /dev/tty: whoever opens it gets their own controlling terminal.
constexpr unsigned kTtyMajor = 5;
constexpr unsigned kTtyMinor = 0;

bool sameThing(const struct stat& a, const struct stat& b) {
  // Two device nodes can have different inodes and still lead to one device, so character devices
  // are compared by device number.
  if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode)) return a.st_rdev == b.st_rdev;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the destination is of koba's, or nothing.
std::optional<std::string> ownStream(const struct stat& destination) {
  // /dev/tty has a device number of its own, unlike that of the terminal behind it, so the loop
  // below would not match it.
  if (S_ISCHR(destination.st_mode) && major(destination.st_rdev) == kTtyMajor &&
      minor(destination.st_rdev) == kTtyMinor) {
    return "the terminal";
  }
  constexpr std::pair<int, const char*> kStreams[] = {
      {STDIN_FILENO, "koba's standard input"},
      {STDOUT_FILENO, "koba's standard output"},
      {STDERR_FILENO, "koba's standard error"},
  };
  for (const auto& [fd, name] : kStreams) {
    struct stat stream {};
    // A stream that was closed before koba started fails here and is passed over.
    if (::fstat(fd, &stream) != 0) continue;
    // A device such as /dev/null is no stream anything could be mixed into.
    if (S_ISCHR(stream.st_mode) && !::isatty(fd)) continue;
    if (sameThing(destination, stream)) return ::isatty(fd) ? "koba's terminal" : name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> printerRefusal(const Options& options) {
  const char* environment = std::getenv(std::string(kPrinterVariable).c_str());
  // The option wins over the variable even when it is empty.
  const std::string destination = options.printer ? *options.printer : environment ? environment : "";
  if (destination.empty() || destination.starts_with('|')) return std::nullopt;
  struct stat status {};
  if (::stat(destination.c_str(), &status) != 0) return std::nullopt;
  const auto stream = ownStream(status);
  if (!stream) return std::nullopt;
  const std::string setting = options.printer ? std::string(kPrinterOption) + " " + destination
                                              : std::string(kPrinterVariable) + "=" + destination;
  return setting + " is " + *stream + ", not a printer: name a file or |command";
}

}  // namespace koba::host
