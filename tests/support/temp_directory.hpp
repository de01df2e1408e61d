#pragma once
// A fresh directory under the system's temporary directory, removed with
// everything in it when the test is done.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace koba::testing {

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "koba-engine-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDirectory() { std::filesystem::remove_all(path_); }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file below the directory, making its folders, and returns its path.
  std::filesystem::path write(const std::string& relativePath, const std::string& content) const {
    const auto file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace koba::testing
