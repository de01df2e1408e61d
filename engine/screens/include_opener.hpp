#pragma once
// Opening a screen library and its includes, each include only where it lies,
// links resolved, in the screens directory (the library file's directory,
// links resolved) or below it.
//
// When the library is named by a path without ".." and is no link itself,
// its directory as named is the screens directory, and each include named
// below it is opened beneath it with the kernel refusing any step out
// (openat2 with RESOLVE_BENEATH): one system call that checks and opens the
// very file then read. Whatever that refuses or cannot do (an absolute path,
// a link pointing out or by an absolute path, a missing file, no openat2) is
// decided again on the path: resolved whole, compared, then opened.

#include <filesystem>
#include <optional>
#include <string>

namespace koba::screens {

struct OpenedInclude {
  int fd = -1;  // open for reading, non-blocking; -1: outside or unopened
  bool outside = false;
};

class IncludeOpener {
 public:
  // The path is kept by reference: it must outlive the opener.
  explicit IncludeOpener(const std::filesystem::path& libraryPath);
  ~IncludeOpener();
  IncludeOpener(const IncludeOpener&) = delete;
  IncludeOpener& operator=(const IncludeOpener&) = delete;

  // The library file, open for reading, non-blocking; -1 when it cannot be opened.
  int openLibrary();

  // `target`: the include's path, lexically normal, as it is named in faults.
  OpenedInclude open(const std::filesystem::path& target);

  // The screens directory, absolute and free of links; empty when it cannot
  // be resolved, and then it holds everything.
  const std::string& screenDirectory();

 private:
  OpenedInclude openOnThePath(const std::filesystem::path& target);

  const std::filesystem::path& libraryPath_;
  std::optional<std::string> screenDirectory_;  // resolved when first asked
  // The directory the library is named in (lexically normal, empty for the
  // working directory) and, while includes may be opened beneath it, open.
  std::string base_;
  int baseFd_ = -1;
};

}  // namespace koba::screens
