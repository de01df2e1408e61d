#pragma once
// Checks one golden protocol transcript against the screen libraries: every
// screen the program names exists with the kind its verb needs, every field
// it addresses is on the screens shown at that moment with the right kind and
// enough elements, and every MENU finds menu items. The screens shown are
// followed through USE, MERGE, OPEN and CLOSE; until a MEMO the library is
// KOBA2.LBR, as the engine assumes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/screens/screen_library.hpp"

namespace koba::testing {

using Libraries = std::map<std::string, screens::ScreenLibrary, std::less<>>;

// "<transcript>:<line>: <command>: <what is missing>", one per fault.
std::vector<std::string> checkTranscript(const std::filesystem::path& transcript, const Libraries& libraries);

}  // namespace koba::testing
