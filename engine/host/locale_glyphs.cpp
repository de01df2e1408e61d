/*
 * Picks Braille only when the environment's locale is accepted and its codeset is named exactly
 * "UTF-8", otherwise Ascii.
 */
#include "engine/host/locale_glyphs.hpp"

#include <langinfo.h>
#include <clocale>
#include <cstring>

namespace koba::host {

chart::Glyphs chartGlyphsOfLocale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return chart::Glyphs::Ascii;
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? chart::Glyphs::Braille : chart::Glyphs::Ascii;
}

}  // namespace koba::host
