// F6 in the engine: a chart offered for the field entry that follows it,
// shown over the form and left with Esc to the entry exactly as it was; F1
// and F9 on it; another screen or an ERROR takes it away.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::testing {
namespace {

using engine::Engine;

ChartNotice rateChart() {
  return {
      .title = "RATE CHART",
      .entries = {"Rate % = 5.0000"},
      .about = {"What the rate does.", "Line two."},
      .x = {.name = "Years", .decimals = 0},
      .y = {.name = "Amount", .decimals = 2},
      .series = {{.style = ChartSeries::Style::Line, .name = "Value", .points = {{0, 100}, {10, 162.89}}}},
      .marks = {{.at = {10, 162.89}, .name = "FV"}}};
}

void startRateEntry(Engine& engine) {
  executeAll(engine, {"MEMO,TEST.LBR", "USE,FORM.AID", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"});
  engine.offerChart(rateChart());
  engine.execute("INPUT,RATE,RC");
}

TEST(EngineChart, F6OpensTheChartAndEscFindsTheEntryAsItWas) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startRateEntry(engine);
  EXPECT_EQ(shownRow(engine, 25),
            "Enter/Tab Next  F3 Compute  F5 Clear  F9 Print  F6 Chart  F1 Help  Esc Back");
  EXPECT_FALSE(pressAll(engine, {"=12.5", "Left", "F6"}));
  EXPECT_TRUE(engine.chartOpen());
  EXPECT_EQ(shownRow(engine, 1), "RATE CHART");
  EXPECT_EQ(shownRow(engine, 2), "Rate % = 5.0000");
  EXPECT_EQ(shownRow(engine, 25), "F9 Print  F1 Help  Esc Back");
  // Keys of the form do nothing on the chart: the program hears of none.
  const int bells = engine.bellCount();
  EXPECT_FALSE(pressAll(engine, {"Enter", "F3", "=9"}));
  EXPECT_EQ(engine.bellCount(), bells + 3);

  EXPECT_FALSE(pressAll(engine, {"F1"}));
  EXPECT_EQ(shownRow(engine, 2), "+- Help: chart of RATE CHART " + std::string(50, '-') + "+");
  EXPECT_EQ(shownRow(engine, 3), "|What the rate does." + std::string(59, ' ') + "|");
  EXPECT_FALSE(pressAll(engine, {"Esc"}));
  EXPECT_EQ(shownRow(engine, 1), "RATE CHART") << "Esc on the help goes back to the chart";
  EXPECT_FALSE(pressAll(engine, {"Esc"}));
  EXPECT_FALSE(engine.chartOpen());
  // The cursor stood before the 5: Backspace takes the point.
  EXPECT_EQ(pressAll(engine, {"Backspace", "Enter"}), "RET\n125\n") << "the edit goes on where it was";
}

TEST(EngineChart, F9PrintsTheChartOnceAndItsOutcomeIsNoted) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startRateEntry(engine);
  pressAll(engine, {"F6", "F9"});
  auto lines = engine.takeChartPrint();
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->at(0), "***  CHART: RATE CHART  ***");
  EXPECT_EQ(lines->at(1), "Rate % = 5.0000");
  for (const auto& line : *lines) EXPECT_LE(line.size(), 78u) << line;
  EXPECT_FALSE(engine.takeChartPrint());

  engine.chartPrinted({ReportNotice::Outcome::Failed, "/no/such/dir/out.txt", "", "X\r\n"},
                      "PRINTER NOT READY ... CHECK KOBA_PRINTER.");
  EXPECT_EQ(shownRow(engine, 24), "PRINTER NOT READY ... CHECK KOBA_PRINTER.");
  pressAll(engine, {"F9"});
  engine.chartPrinted({ReportNotice::Outcome::Printed, "LPT1.PRN", "", "A\r\nB\r\n"},
                      "PRINTER NOT READY ... CHECK KOBA_PRINTER.");
  EXPECT_EQ(shownRow(engine, 24), "REPORT PRINTED: 2 LINES TO LPT1.PRN");
  EXPECT_EQ(shownRow(engine, 25), "F9 Print  F1 Help  F2 Reports  Esc Back");
  EXPECT_EQ(engine.printLog().printedCount(), 1);
}

TEST(EngineChart, TheChartGoesWithTheResultItShows) {
  struct Case {
    const char* what;
    std::vector<std::string> commands;  // after the chart's entry
    bool chartStays;
  } cases[] = {
      {"another field of the form", {"INPUT,N,RC"}, true},
      {"a print choice over the form", {"OPEN,PICK.AID", "MENU,RC"}, false},
      {"an ERROR", {"ERROR,RATE CANNOT BE NEGATIVE.", "INPUT,RATE,RC"}, false},
      {"another screen", {"USE,FORM.AID", "INPUT,RATE,RC"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    startRateEntry(engine);
    pressAll(engine, {"Tab"});
    executeAll(engine, c.commands);
    const int bells = engine.bellCount();
    pressAll(engine, {"F6"});
    EXPECT_EQ(engine.chartOpen(), c.chartStays);
    EXPECT_EQ(engine.bellCount(), bells + (c.chartStays ? 0 : 1));
    if (c.chartStays) {
      pressAll(engine, {"Esc"});
    } else {
      EXPECT_EQ(shownRow(engine, 24), "NO CHART TO SHOW: F6 OPENS ONE WHEN A FORM SHOWS A RESULT")
          << "the bell says why";
    }
    EXPECT_EQ(shownRow(engine, 25).find("F6 Chart") != std::string::npos, c.chartStays);
  }

  // Offered before the screen it belongs to is shown: the chart is the next entry's.
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"});
  engine.offerChart(rateChart());
  executeAll(engine, {"USE,FORM.AID", "DISPLAY,RESULT,= 5 ", "INPUT,RATE,RC"});
  pressAll(engine, {"F6"});
  EXPECT_TRUE(engine.chartOpen());
}

TEST(EngineChart, ATerminalOf24RowsShowsTheSameChartAboveItsSharedLine) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startRateEntry(engine);
  pressAll(engine, {"F6"});
  engine::ScreenBuffer tall;
  engine::ScreenBuffer short24(engine::ScreenBuffer::kFewestRows);
  engine.render(tall);
  engine.render(short24);
  const std::string tallText = tall.text();
  const std::string shortText = short24.text();
  std::size_t rowsEnd = 0;
  for (int row = 0; row < 23; ++row) rowsEnd = tallText.find('\n', rowsEnd) + 1;
  EXPECT_EQ(shortText.substr(0, rowsEnd), tallText.substr(0, rowsEnd));
  EXPECT_EQ(shortText.substr(rowsEnd), "F9 Print  F1 Help  Esc Back\n");
}

// A larger terminal draws the chart at its own size with one bottom line for
// the note and the key help: a long note keeps F1 and Esc beside it there too.
TEST(EngineChart, ALargerTerminalsBottomLineKeepsF1BesideALongNote) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  startRateEntry(engine);
  pressAll(engine, {"F6", "F9"});
  const std::string printer = "/home/student/finance/reports/LPT1.PRN";
  engine.chartPrinted({ReportNotice::Outcome::Printed, printer, "", "A\r\nB\r\n"},
                      "PRINTER NOT READY ... CHECK KOBA_PRINTER.");
  const std::string note = "REPORT PRINTED: 2 LINES TO " + printer;
  struct Case {
    int rows;
    int columns;
    std::string bottom;
  } cases[] = {
      {40, 80, note + "   F1 Help  Esc"},
      {30, 120, note + std::string(16, ' ') + "F9 Print  F1 Help  F2 Reports  Esc Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const std::vector<std::string> lines = engine.drawOpenChart(c.rows, c.columns).lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(lines.back(), c.bottom);
  }
}

}  // namespace
}  // namespace koba::testing
