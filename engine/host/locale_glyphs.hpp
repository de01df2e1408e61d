#pragma once
// Whether the terminal's locale can show a chart's Braille dots: it can when
// its character set (LC_ALL, LC_CTYPE or LANG) is UTF-8. Takes the locale's
// character type in for koba, and nothing else of it (numbers stay as the
// suite writes them).

#include "engine/chart/dot_canvas.hpp"

namespace koba::host {

chart::Glyphs chartGlyphsOfLocale();

}  // namespace koba::host
