#pragma once
// The printer destination checked before any program starts: one that is
// koba's own terminal or one of its standard streams would write the reports
// over the screen or into the command channel (a program opening /dev/stdout
// finds its own command pipe). The file is known by what it is (device and
// inode, or the terminal device), not by its name, so /dev/fd/1, a link to
// /dev/tty or the terminal's /dev/pts name are all seen.

#include <optional>
#include <string>

#include "engine/host/options.hpp"

namespace koba::host {

// The message naming the option or variable that set the destination, or
// nothing when the destination may be used.
std::optional<std::string> printerRefusal(const Options& options);

}  // namespace koba::host
