/*
 * Reads KOBA_PRINTER at each call and words the closing message for a command or a file.
 */
#include "engine/app/printer_note.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace koba::host {

std::string printerNote() {
  const char* setting = std::getenv("KOBA_PRINTER");
  // A string_view must not be built from null, so an unset variable becomes empty.
  const std::string_view named = setting ? setting : "";
  if (named.starts_with('|')) return "koba: printed reports were sent to the command: " + std::string(named.substr(1));
  const std::filesystem::path file = named.empty() ? "LPT1.PRN" : std::filesystem::path(named);
  return "koba: printed reports go to " + std::filesystem::absolute(file).lexically_normal().string();
}

}  // namespace koba::host
