// What the engine shows: pop-ups restore what lies beneath, messages and key
// help take the two bottom rows, numbers follow their pictures.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::engine {
namespace {

using koba::testing::executeAll;
using koba::testing::pressAll;
using koba::testing::shownRow;

std::string wholeScreen(const Engine& engine) {
  ScreenBuffer buffer;
  engine.render(buffer);
  return buffer.text();
}

TEST(EngineScreen, ClosingAPopupShowsTheScreenBeneathAsItWas) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "EXIT,ESC=A", "USE,FORM.AID", "MERGE,TOTALS.AID", "DISPLAY,RATE,= 12.5 ",
                      "DISPLAY,VALUE, 2,=-3.25 ", "DISPLAY,TOTAL,= 1234.5678 "});
  const std::string before = wholeScreen(engine);
  engine.execute("OPEN,PICK.AID");
  EXPECT_NE(wholeScreen(engine), before);
  EXPECT_EQ(shownRow(engine, 8), "    Row  Value     +--------------------------------------+");
  engine.execute("DISPLAY,RESULT,= 9 ");  // a result sent while the pop-up is open
  engine.execute("CLOSE");
  executeAll(engine, {"DISPLAY,RESULT,= ", "INPUT,N,RC"});
  pressAll(engine, {"Esc"});
  EXPECT_EQ(wholeScreen(engine), before);
}

TEST(EngineScreen, MessageLineAndKeyHelp) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V,PGD=V",
                      "MESSAGE,PLEASE WAIT ... CALCULATING.", "INPUT,N,RC"});
  EXPECT_EQ(shownRow(engine, 24), "PLEASE WAIT ... CALCULATING.");
  EXPECT_EQ(shownRow(engine, 25), "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  PgDn Next page  Esc Back");
  pressAll(engine, {"Esc"});
  executeAll(engine, {"ERROR,THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.", "INPUT,N,RC"});
  EXPECT_EQ(shownRow(engine, 24), "THE NUMBER OF OCCURRENCES CANNOT BE GREATER THAN 8.");
  pressAll(engine, {"Right"});
  EXPECT_EQ(shownRow(engine, 24), "PLEASE WAIT ... CALCULATING.") << "the error stays until the next key";
  pressAll(engine, {"Esc"});
  engine.execute("MESSAGE, ");
  EXPECT_EQ(shownRow(engine, 24), "");
  executeAll(engine, {"USE,MENU.AID", "EXIT,ESC=A,FK9=I", "MENU,RC"});
  EXPECT_EQ(shownRow(engine, 25), "Up/Down Move  1-3 Choose  Enter Select  Esc Back  F1 Help");
  EXPECT_EQ(shownRow(engine, 5), "                             >  1. Form");
}

TEST(EngineScreen, FieldsShowTheirPictureAndLabels) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N,=  3 ", "DISPLAY,RATE,= .0625 ",
                      "DISPLAY,RETSTRING, 1,= 1:", "DISPLAY,VALUE, 1,= 123456.7 ", "DISPLAY,RESULT,= 99.995 "});
  EXPECT_EQ(shownRow(engine, 4), "    Count                     3");
  EXPECT_EQ(shownRow(engine, 5), "    Rate %                       0.0625");
  EXPECT_EQ(shownRow(engine, 9), "     1:   *******");
  EXPECT_EQ(shownRow(engine, 13), "    Result                   100.00");
}

}  // namespace
}  // namespace koba::engine
