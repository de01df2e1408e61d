/*
 * Keeps a list of one-row zones and finds the one under a click. The first match in the order
 * added wins, so a zone added later does not hide an older one beneath it. coverRows() therefore
 * has to run before whatever covers those rows adds its own zones, which it would remove as well.
 */
#include "engine/core/mouse_map.hpp"

#include <algorithm>

#include "engine/core/keystroke_names.hpp"

namespace koba::engine {
namespace {

constexpr std::string_view kGroupGap = "  ";

}  // namespace

void MouseMap::addKeyHelp(int row, int column, std::string_view help) {
  // In "Enter/Tab Next  F3 Compute", Enter is 5 wide at offset 0 and Tab 3 wide at offset 6; F3,
  // alone in its group at offset 16, takes all 10 characters, caption included.
  for (std::size_t start = 0; start < help.size();) {
    const std::size_t gap = std::min(help.find(kGroupGap, start), help.size());
    const std::string_view group = help.substr(start, gap - start);
    const std::size_t keysEnd = std::min(group.find(' '), group.size());
    std::vector<Zone> keys;
    for (std::size_t name = 0; name < keysEnd;) {
      const std::size_t slash = std::min(group.find('/', name), keysEnd);
      if (const auto key = keystrokeFromName(group.substr(name, slash - name))) {
        keys.push_back({row, column + static_cast<int>(start + name), static_cast<int>(slash - name), *key});
      }
      name = slash + 1;
    }
    // "Up/Down or 1-13 Pick" names more than keys: only the key names are places.
    if (keys.size() == 1 && group.find('/') == std::string_view::npos) {
      keys.front().width = static_cast<int>(group.size());
    }
    zones_.insert(zones_.end(), keys.begin(), keys.end());
    start = gap + kGroupGap.size();
  }
}

void MouseMap::addMenuItem(int row, int column, int width, int number) {
  zones_.push_back({row, column, width, MenuItemChoice{number}});
}

void MouseMap::coverRows(int top, int bottom) {
  std::erase_if(zones_, [&](const Zone& zone) { return zone.row >= top && zone.row <= bottom; });
}

std::optional<MouseTarget> MouseMap::at(int row, int column) const {
  for (const Zone& zone : zones_) {
    if (zone.row == row && column >= zone.column && column < zone.column + zone.width) return zone.target;
  }
  return std::nullopt;
}

}  // namespace koba::engine
