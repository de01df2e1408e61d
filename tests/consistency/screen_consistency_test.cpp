// Every screen and field that the golden protocol transcripts show the
// programs using must be in the screen libraries, with the kind the command
// needs. No transcripts yet, nothing to check.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/library/library_loader.hpp"
#include "tests/consistency/transcript_check.hpp"

namespace koba::testing {
namespace {

TEST(ScreenConsistency, TranscriptsUseOnlyWhatTheLibrariesHold) {
  Libraries libraries;
  for (const char* name : {"KOBA1.LBR", "KOBA2.LBR"}) {
    libraries.emplace(name, screens::loadScreenLibrary(std::filesystem::path(KOBA_SCREEN_DIR) / name));
  }
  const std::filesystem::path golden = KOBA_GOLDEN_DIR;
  std::vector<std::filesystem::path> transcripts;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(golden, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") transcripts.push_back(it->path());
  }
  std::sort(transcripts.begin(), transcripts.end());
  for (const auto& transcript : transcripts) {
    for (const auto& fault : checkTranscript(transcript, libraries)) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace koba::testing
