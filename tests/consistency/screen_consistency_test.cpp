// Every screen and field that the golden protocol transcripts show the
// programs using must be in the screen libraries, with the kind the command
// needs; and every screen and pop-up that asks for a key has its F1 help.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/screens/library_loader.hpp"
#include "tests/consistency/transcript_check.hpp"

namespace koba::testing {
namespace {

Libraries suiteLibraries() {
  Libraries libraries;
  for (const char* name : {"KOBA1.LBR", "KOBA2.LBR"}) {
    libraries.emplace(name, screens::loadScreenLibrary(std::filesystem::path(KOBA_SCREEN_DIR) / name));
  }
  return libraries;
}

TEST(ScreenConsistency, TranscriptsUseOnlyWhatTheLibrariesHold) {
  const Libraries libraries = suiteLibraries();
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

// A part adds to the screen it is merged into, whose help covers it.
TEST(ScreenConsistency, EveryScreenAndPopupWithFieldsOrItemsHasHelp) {
  for (const auto& [libraryName, library] : suiteLibraries()) {
    for (const auto& [name, screen] : library.screens()) {
      if (screen.kind == screens::ScreenKind::Part || (screen.fields.empty() && screen.items.empty()))
        continue;
      const bool hasText = std::any_of(screen.help.begin(), screen.help.end(),
                                       [](const std::string& line) { return !line.empty(); });
      EXPECT_TRUE(hasText) << libraryName << ": " << name << " (" << screen.origin << ") has no help lines";
    }
  }
}

// The title of the F1 help names the screen in words, never its library name.
TEST(ScreenConsistency, EveryScreenAndPopupWithHelpHasATitle) {
  for (const auto& [libraryName, library] : suiteLibraries()) {
    for (const auto& [name, screen] : library.screens()) {
      if (screen.help.empty() || screen.kind == screens::ScreenKind::Part) continue;
      EXPECT_FALSE(screen.title.empty())
          << libraryName << ": " << name << " (" << screen.origin << ") has no title";
      EXPECT_EQ(screen.title.find(".AID"), std::string::npos) << name << ": " << screen.title;
    }
  }
  const struct {
    const char* screen;
    const char* title;
  } known[] = {
      {"KOMENU.AID", "Main menu"},
      {"TVAMOR.AID", "Loan payment and amortization schedule"},
      {"RISK1.AID", "Risk and return statistics"},
  };
  const Libraries libraries = suiteLibraries();
  for (const auto& k : known) {
    const screens::Screen* screen = libraries.at("KOBA2.LBR").find(k.screen);
    if (!screen) screen = libraries.at("KOBA1.LBR").find(k.screen);
    ASSERT_NE(screen, nullptr) << k.screen;
    EXPECT_EQ(screen->title, k.title);
  }
}

}  // namespace
}  // namespace koba::testing
