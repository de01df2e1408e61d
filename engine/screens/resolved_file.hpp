#pragma once
// A file named by a path, held without being opened for reading (O_PATH: a
// device is not opened, a FIFO not joined, no permission needed) while the
// loader asks where it lies, links resolved, and read afterwards from that
// very file: nothing can swap it between the check and the read. Where
// /proc is missing the same answers come from the path itself.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/screens/file_text.hpp"

namespace koba::screens {

class ResolvedFile {
 public:
  // The path is kept by reference: it must outlive the file.
  explicit ResolvedFile(const std::filesystem::path& path);
  ~ResolvedFile();
  ResolvedFile(const ResolvedFile&) = delete;
  ResolvedFile& operator=(const ResolvedFile&) = delete;

  // The absolute path the file lies at, free of links and dots; nothing when
  // it does not exist or cannot be resolved.
  const std::optional<std::string>& resolved() const { return resolved_; }

  // Its whole text, as readRegularFile reads it.
  std::variant<std::string, UnreadFile> read() const;

 private:
  const std::filesystem::path& path_;
  int fd_ = -1;
  bool throughProc_ = false;  // resolved through /proc/self/fd, read the same way
  std::optional<std::string> resolved_;
};

}  // namespace koba::screens
