#include "held_command.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>

namespace koba::testing_support {

HeldCommand::HeldCommand(const std::filesystem::path& directory)
    : fifo_(directory / "release"), ended_(directory / "ended") {
  if (::mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + fifo_.string());
  commandLine_ =
      "cat > /dev/null; read line < '" + fifo_.string() + "'; echo \"$line\" >> '" + ended_.string() + "'";
}

HeldCommand::~HeldCommand() {
  // Opening the FIFO for writing lets every run blocked opening it go on; with
  // none waiting there is nothing to let go.
  const int release = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
  if (release < 0) return;
  (void)!::write(release, "go\n", 3);
  ::close(release);
}

bool HeldCommand::anyRunEnded() const { return std::filesystem::exists(ended_); }

}  // namespace koba::testing_support
