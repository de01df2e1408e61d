// koba's side of the chart descriptor fed arbitrary bytes, in pieces as a
// pipe gives them: every chart read is drawn as the screen draws it (Braille
// and plain, 80x23 and a larger window) and as its printed report, whose
// lines must be plain ASCII of at most 78 columns. Bytes that are no chart
// end the reading; nothing else may go wrong.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/chart/chart_drawing.hpp"
#include "engine/chart/chart_report.hpp"
#include "engine_contract/chart_notice.hpp"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void draw(const koba::ChartNotice& chart) {
  using koba::chart::Glyphs;
  for (Glyphs glyphs : {Glyphs::Braille, Glyphs::Ascii}) {
    require(koba::chart::drawChart(chart, 23, 80, glyphs).lines().size() == 23);
    require(koba::chart::drawChart(chart, 39, 120, glyphs).lines().size() == 39);
  }
  for (const std::string& line : koba::chart::chartReportLines(chart)) {
    require(line.size() <= static_cast<std::size_t>(koba::chart::kReportColumns));
    for (char c : line) require(static_cast<unsigned char>(c) < 0x80);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  koba::ChartNoticeReader reader;
  // The first byte chooses the size of the pieces.
  const std::size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes.front()) % 64;
  for (std::size_t at = bytes.empty() ? 0 : 1; at < bytes.size(); at += piece) {
    reader.feed(bytes.substr(at, piece));
    while (auto chart = reader.next()) draw(*chart);
  }
  return 0;
}
