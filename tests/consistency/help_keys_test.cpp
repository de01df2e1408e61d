// The F1 help of a form names only keys that work on it: every function,
// page and Tab key its help names is declared by an EXIT in force while the
// programs ask for an entry on that form, in the golden transcripts; and
// every function key declared there is explained in the help. The key lines
// on the form itself name no other keys either. A line that says keys do
// nothing names them on purpose.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "engine/screens/library_loader.hpp"

namespace koba::testing {
namespace {

// The keys a help text may name, as it names them, and as EXIT names them.
const std::map<std::string, std::string> kKeyWords = {
    {"F3", "FK3"}, {"F5", "FK5"}, {"F9", "FK9"}, {"PgUp", "PGU"}, {"PgDn", "PGD"}, {"Tab", "TAB"},
};

using KeysByScreen = std::map<std::string, std::set<std::string>>;

// For each screen, the keys declared (A or V) by the EXIT in force at any
// MENU or INPUT asked while it was the topmost screen.
KeysByScreen declaredKeys() {
  KeysByScreen declared;
  std::vector<std::filesystem::path> transcripts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KOBA_GOLDEN_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") transcripts.push_back(entry.path());
  }
  for (const auto& transcript : transcripts) {
    std::ifstream in(transcript);
    std::vector<std::string> shown;
    std::set<std::string> inForce;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("run ")) shown.clear();
      if (!line.starts_with("> ")) continue;
      const std::string command = line.substr(2);
      const std::string verb = command.substr(0, command.find(','));
      const std::string argument =
          command.find(',') == std::string::npos ? "" : command.substr(command.find(',') + 1);
      if (verb == "USE") shown = {argument};
      if (verb == "OPEN") shown.push_back(argument);
      if (verb == "CLOSE" && !shown.empty()) shown.pop_back();
      if (verb == "EXIT") {
        inForce.clear();
        std::regex pair("([A-Z0-9]+)=([AVI])");
        for (std::sregex_iterator it(argument.begin(), argument.end(), pair), end; it != end; ++it) {
          if ((*it)[2] != "I") inForce.insert((*it)[1]);
        }
      }
      if ((verb == "MENU" || verb == "INPUT") && !shown.empty()) {
        declared[shown.back()].insert(inForce.begin(), inForce.end());
      }
    }
  }
  return declared;
}

// The keys a help text names, outside lines that say keys do nothing.
std::set<std::string> namedKeys(const std::vector<std::string>& help) {
  std::set<std::string> named;
  for (const std::string& line : help) {
    if (line.find("nothing") != std::string::npos) continue;
    for (const auto& [word, key] : kKeyWords) {
      if (std::regex_search(line, std::regex("\\b" + word + "\\b"))) named.insert(key);
    }
  }
  return named;
}

TEST(HelpKeys, EveryHelpNamesTheKeysItsScreenDeclaresAndNoOthers) {
  const KeysByScreen declared = declaredKeys();
  int screensChecked = 0;
  for (const char* libraryName : {"KOBA1.LBR", "KOBA2.LBR"}) {
    const auto library = screens::loadScreenLibrary(std::filesystem::path(KOBA_SCREEN_DIR) / libraryName);
    for (const auto& [name, screen] : library.screens()) {
      const auto keys = declared.find(name);
      // A menu's help may tell what the keys do in the calculators it leads to.
      if (keys == declared.end() || screen.help.empty() || !screen.items.empty()) continue;
      ++screensChecked;
      const std::set<std::string> named = namedKeys(screen.help);
      for (const std::string& key : named) {
        EXPECT_TRUE(keys->second.contains(key))
            << name << "'s help names " << key << ", which it does not declare";
      }
      // The key lines the screen itself shows (rows 22 and 23 of a form).
      std::vector<std::string> shownTexts;
      for (const auto& text : screen.texts) shownTexts.push_back(text.text);
      for (const std::string& key : namedKeys(shownTexts)) {
        EXPECT_TRUE(keys->second.contains(key))
            << name << " shows " << key << " on screen, which it does not declare";
      }
      for (const char* functionKey : {"FK3", "FK5", "FK9"}) {
        if (keys->second.contains(functionKey)) {
          EXPECT_TRUE(named.contains(functionKey))
              << name << " declares " << functionKey << ", its help says nothing of it";
        }
      }
    }
  }
  EXPECT_GT(screensChecked, 25) << "the transcripts reach the screens of every program";
}

}  // namespace
}  // namespace koba::testing
