// Every menu the programs run must offer the number of items their dispatch
// tables expect; a menu that is not drawn yet is skipped, so the check grows
// as screens are added to the libraries.

#include <gtest/gtest.h>

#include <string>

#include "engine/screens/library_loader.hpp"

namespace koba::screens {
namespace {

struct MenuRow {
  const char* screen;
  int items;
  bool popup;
};

constexpr MenuRow kMenus[] = {
    {"KOMENU.AID", 13, false},  {"RISK1.AID", 3, false},  {"CAPM1.AID", 4, false},
    {"CAPM1-4.AID", 2, false},  {"COMM1.AID", 2, false},  {"PRTCLCMN.AID", 2, false},
    {"TVMENU2.AID", 13, false}, {"TVPMT0.AID", 3, false}, {"RETCALC.AID", 3, false},
    {"OPTIONM.AID", 2, false},  {"CAPMPRT.AID", 3, true}, {"RATIOPRT.AID", 4, true},
    {"TVAMORPR.AID", 2, true},
};

TEST(MenuItemCount, EveryMenuPresentOffersItsItems) {
  const std::string dir = KOBA_SCREEN_DIR;
  const ScreenLibrary libraries[] = {loadScreenLibrary(dir + "/KOBA1.LBR"),
                                     loadScreenLibrary(dir + "/KOBA2.LBR")};
  ASSERT_NE(libraries[1].find("KOMENU.AID"), nullptr) << "KOBA2.LBR lacks the main menu";
  for (const auto& row : kMenus) {
    SCOPED_TRACE(row.screen);
    for (const auto& library : libraries) {
      const Screen* screen = library.find(row.screen);
      if (!screen) continue;
      EXPECT_EQ(screen->menuItemCount(), row.items) << "defined at " << screen->origin;
      EXPECT_EQ(screen->kind == ScreenKind::Popup, row.popup) << "defined at " << screen->origin;
    }
  }
}

}  // namespace
}  // namespace koba::screens
