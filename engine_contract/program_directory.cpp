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

std::optional<std::filesystem::path> findProgram(const std::filesystem::path& directory,
                                                 std::string_view name) {
  const std::string wanted(name);
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(directory, failed)) {
    const std::string candidate = entry.path().filename().string();
    if (::strcasecmp(candidate.c_str(), wanted.c_str()) != 0) continue;
    if (entry.is_regular_file(failed) && ::access(entry.path().c_str(), X_OK) == 0) return entry.path();
  }
  return std::nullopt;
}

}  // namespace koba
