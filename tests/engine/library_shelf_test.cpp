// The shelf of screen libraries: a library read ahead on its own thread is
// the one the MEMO that asks for it gets, with its fault if it has one.

#include "engine/core/library_shelf.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/screens/library_loader.hpp"

namespace koba::engine {
namespace {

// What a load says: the number of screens it holds, or its fault with the
// fixtures' directory named DIR.
std::string loaded(LibraryShelf& shelf, std::string_view name) {
  try {
    return std::to_string(shelf.load(name).screens().size()) + " screens";
  } catch (const screens::LibraryError& error) {
    std::string what = error.what();
    const std::string directory = KOBA_TEST_SCREEN_DIR;
    for (std::size_t at; (at = what.find(directory)) != std::string::npos;)
      what.replace(at, directory.size(), "DIR");
    return what;
  }
}

TEST(LibraryShelf, AMemoTakesTheLibraryReadAheadWithItsFault) {
  const std::string kTest =
      std::to_string(
          screens::loadScreenLibrary(std::string(KOBA_TEST_SCREEN_DIR) + "/TEST.LBR").screens().size()) +
      " screens";
  const std::string kBroken =
      "DIR/BROKEN.LBR:3: field N at row 30, column 1 lies outside the layout area "
      "(rows 1 to 23, columns 1 to 80)";
  struct Case {
    const char* what;
    const char* readAhead;
    std::vector<std::pair<const char*, std::string>> loads;  // each name and what it gives
  } cases[] = {
      {"asked for in another case", "TEST.LBR", {{"test.lbr", kTest}, {"TEST.LBR", kTest}}},
      {"a fault, told again at the next MEMO",
       "BROKEN.LBR",
       {{"BROKEN.LBR", kBroken}, {"broken.lbr", kBroken}}},
      {"another library first", "BROKEN.LBR", {{"TEST.LBR", kTest}, {"BROKEN.LBR", kBroken}}},
      {"no such library", "NONE.LBR", {{"NONE.LBR", "there is no screen library NONE.LBR in DIR"}}},
      {"never asked for", "TEST.LBR", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LibraryShelf shelf(KOBA_TEST_SCREEN_DIR);
    shelf.preload(c.readAhead);
    for (const auto& [name, gives] : c.loads) EXPECT_EQ(loaded(shelf, name), gives) << name;
  }
}

}  // namespace
}  // namespace koba::engine
