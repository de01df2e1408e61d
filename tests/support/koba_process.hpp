#pragma once
// Running the built koba executable from a test: arguments, extra
// environment, working directory; standard output and error collected.

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace koba::testing {

struct KobaLaunch {
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> environment;
  std::filesystem::path workingDirectory;
  std::filesystem::path executable;  // empty: the build's bin/koba
};

struct KobaResult {
  std::string out;
  std::string err;
  int exitCode = -1;  // -1: koba itself was killed, or hung and was stopped
};

class KobaProcess {
 public:
  explicit KobaProcess(const KobaLaunch& launch);
  ~KobaProcess();
  KobaProcess(const KobaProcess&) = delete;
  KobaProcess& operator=(const KobaProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Collects the output until koba ends; a run that hangs is stopped after
  // 30 seconds so that a fault shows as a failure, not as a stuck test.
  KobaResult finish();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
};

inline KobaResult runKoba(const KobaLaunch& launch) { return KobaProcess(launch).finish(); }

std::filesystem::path builtKoba();

}  // namespace koba::testing
