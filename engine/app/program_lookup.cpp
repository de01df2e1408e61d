/*
 * Checks program names against a fixed list and finds their files on disk. Both lookups share one
 * comparison that ignores case, so a name typed in lower case can match a file in upper case.
 */
#include "engine/app/program_lookup.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <unistd.h>

namespace koba::host {
namespace {

constexpr std::array<std::string_view, 8> kSuitePrograms{"KOBAMENU", "ZZZKOBA1", "RETCALC", "CALLPUT",
                                                         "BONDRATE", "DURCALC",  "GEOMEAN", "ZZZKOBA2"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper is undefined for negative values, which a plain char above 0x7F can have.
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> suiteProgramName(std::string_view name) {
  for (const auto program : kSuitePrograms) {
    if (sameIgnoringCase(program, name)) return std::string(program);
  }
  return std::nullopt;
}

std::string suiteProgramList() {
  std::string list;
  for (const auto program : kSuitePrograms) {
    if (!list.empty()) list += ' ';
    list += program;
  }
  return list;
}

std::filesystem::path ownExecutableDirectory() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the working directory stands in for the executable's own.
  return error ? std::filesystem::current_path() : self.parent_path();
}

std::optional<std::filesystem::path> findExecutable(const std::filesystem::path& directory,
                                                    std::string_view name) {
  std::error_code error;
  // With the error code, a directory that cannot be opened yields an empty loop and so no result
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const auto path = entry.path();
    // The name is compared first, so only matching entries are tested for being a regular,
    // executable file.
    if (sameIgnoringCase(path.filename().string(), name) && entry.is_regular_file() &&
        ::access(path.c_str(), X_OK) == 0) {
      return path;
    }
  }
  return std::nullopt;
}

}  // namespace koba::host
