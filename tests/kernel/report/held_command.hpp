#pragma once
// A print command that takes its report and then waits on a FIFO until the
// test lets it go, so it runs on for as long as the test wants: a printer
// that waited for it without a bound would never come back.

#include <filesystem>
#include <string>

namespace koba::testing_support {

class HeldCommand {
 public:
  // Makes the FIFO (and later the mark of a run that ended) in directory.
  explicit HeldCommand(const std::filesystem::path& directory);
  // Lets every run still waiting end.
  ~HeldCommand();
  HeldCommand(const HeldCommand&) = delete;
  HeldCommand& operator=(const HeldCommand&) = delete;

  const std::string& commandLine() const { return commandLine_; }
  // True once a run of the command has ended.
  bool anyRunEnded() const;

 private:
  std::filesystem::path fifo_;
  std::filesystem::path ended_;
  std::string commandLine_;
};

}  // namespace koba::testing_support
