#include "engine_contract/program_directory.hpp"

#include <strings.h>
#include <unistd.h>
#include <system_error>

namespace koba {

std::filesystem::path ownExecutableDirectory() {
  std::error_code failed;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::filesystem::path(".") : self.parent_path();
}

namespace {

bool isProgramFile(const std::filesystem::path& path) {
  std::error_code failed;
  return std::filesystem::is_regular_file(path, failed) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> findProgram(const std::filesystem::path& directory,
                                                 std::string_view name) {
  // A name, never a path: nothing outside the directory is started.
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    return std::nullopt;
  // The name as given is what is there nearly always: two system calls, where
  // reading the directory takes many more (it is on the way to each screen).
  if (const auto exact = directory / name; isProgramFile(exact)) return exact;
  const std::string wanted(name);
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(directory, failed)) {
    const std::string candidate = entry.path().filename().string();
    if (::strcasecmp(candidate.c_str(), wanted.c_str()) == 0 && isProgramFile(entry.path()))
      return entry.path();
  }
  return std::nullopt;
}

}  // namespace koba
