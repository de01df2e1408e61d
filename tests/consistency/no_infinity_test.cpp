// Every form of the suite, driven through the scripted engine with entries at
// the edges of a double (±1e308, 9.99e307, 1e-320) in every field: each
// calculation gives a result or an ERROR, and no figure that is not finite is
// ever sent to a field or printed.

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/scripted_engine.hpp"

namespace koba::testing {
namespace {

using Lines = std::vector<std::string>;

struct FormCase {
  const char* form;
  const char* program;
  Lines reach;                 // the menu choices (key and value) that open the form
  Lines first;                 // entries made before the edge value fills the fields (a row count)
  int fields;                  // RETs of the edge value: every field and row, the last one computing
  Lines afterPrint = {"ESC"};  // the replies after F9: a print choice left, or an item of it printed
};

const FormCase kForms[] = {
    {"TVFV", "ZZZKOBA1", {"RET", "1"}, {}, 4},
    {"TVPV", "ZZZKOBA1", {"RET", "2"}, {}, 4},
    {"TVFVOA", "ZZZKOBA1", {"RET", "3"}, {}, 4},
    {"TVFVAD", "ZZZKOBA1", {"RET", "4"}, {}, 4},
    {"TVPVOA", "ZZZKOBA1", {"RET", "5"}, {}, 4},
    {"TVPVAD", "ZZZKOBA1", {"RET", "6"}, {}, 4},
    {"TVSFOA", "ZZZKOBA1", {"RET", "7"}, {}, 4},
    {"TVSFAD", "ZZZKOBA1", {"RET", "8"}, {}, 4},
    {"TVAMOR", "ZZZKOBA1", {"RET", "9"}, {}, 4},
    // The payment's report, then the schedule printed and shown.
    {"TVAMOR printed",
     "ZZZKOBA1",
     {"RET", "9"},
     {},
     4,
     {"RET", "1", "FK9", "0", "RET", "2", "PGD", "0", "PGD"}},
    {"TVYLD3", "ZZZKOBA1", {"RET", "10"}, {}, 4},
    {"TVPMT1", "ZZZKOBA1", {"RET", "11", "RET", "1"}, {}, 4},
    {"TVPMT2", "ZZZKOBA1", {"RET", "11", "RET", "2"}, {}, 4},
    {"TVPMT3", "ZZZKOBA1", {"RET", "11", "RET", "3"}, {}, 4},
    {"TVFVUE", "ZZZKOBA1", {"RET", "12"}, {"RET", "10", "RET", "1", "RET", "2"}, 2},
    {"TVPVUE", "ZZZKOBA1", {"RET", "13"}, {"RET", "10", "RET", "1", "RET", "2"}, 2},
    {"TVYLD1", "RETCALC", {"RET", "1"}, {}, 4},
    {"TVYLD2", "RETCALC", {"RET", "2"}, {"RET", "1000", "RET", "1", "RET", "2"}, 2},
    {"RETCALC TVYLD3", "RETCALC", {"RET", "3"}, {}, 4},
    {"BS", "CALLPUT", {"RET", "1"}, {}, 5},
    {"BSIMPVAR", "CALLPUT", {"RET", "2"}, {}, 5},
    {"BONDRATE", "BONDRATE", {}, {}, 5},
    {"BNDVL", "DURCALC", {}, {}, 5},
    {"GEOMEAN", "GEOMEAN", {}, {"RET", "2"}, 5},
    {"RISK2", "KOBAMENU", {"RET", "2", "RET", "1"}, {"RET", "2"}, 4},
    {"RISK3", "KOBAMENU", {"RET", "2", "RET", "2"}, {"RET", "2"}, 2},
    {"REGRESS", "KOBAMENU", {"RET", "2", "RET", "3"}, {"RET", "2"}, 4},
    {"PRTSTDEV", "KOBAMENU", {"RET", "3"}, {"RET", "50", "RET", "10", "RET", "50"}, 2},
    {"COMM2", "KOBAMENU", {"RET", "4", "RET", "1"}, {}, 3},
    {"COMM3", "KOBAMENU", {"RET", "4", "RET", "2"}, {"RET", "12", "RET", "2", "RET", "5"}, 2},
    {"CAPM2", "KOBAMENU", {"RET", "5", "RET", "1"}, {"RET", "2"}, 4},
    {"CAPM3", "KOBAMENU", {"RET", "5", "RET", "2"}, {}, 3},
    {"CAPM-linked constant", "KOBAMENU", {"RET", "5", "RET", "4", "RET", "1"}, {}, 3},
    {"CAPM-linked supernormal", "KOBAMENU", {"RET", "5", "RET", "4", "RET", "2"}, {}, 3},
    {"CAPM-linked, both reports", "KOBAMENU", {"RET", "5", "RET", "4", "RET", "1"}, {}, 3, {"RET", "3"}},
    {"RATIOS1", "KOBAMENU", {"RET", "8"}, {}, 15},
    {"RATIOS1, all reports", "KOBAMENU", {"RET", "8"}, {}, 15, {"RET", "4"}},
    {"PRTPRF", "KOBAMENU", {"RET", "13"}, {}, 5},
};

const char* const kEdges[] = {"1e308", "-1e308", "9.99e307", "1e-320"};

// A figure sent to a field, or printed, that is not finite.
const std::regex kNonFinite(R"(\b(INF|NAN)\b)");

// The edge value in field `edgeAt` (0 based), `base` in the others; the last
// RET computes, F9 in the first field prints, a print choice is left by ESC.
Lines scriptFor(const FormCase& form, const std::string& base, int edgeAt, const std::string& edge) {
  Lines script = form.reach;
  script.insert(script.end(), form.first.begin(), form.first.end());
  for (int field = 0; field < form.fields; ++field)
    script.insert(script.end(), {"RET", field == edgeAt ? edge : base});
  script.insert(script.end(), {"FK9", edgeAt == 0 ? edge : base});
  script.insert(script.end(), form.afterPrint.begin(), form.afterPrint.end());
  script.insert(script.end(), {"ESC", "ESC", "ESC", "ESC", "ESC"});
  return script;
}

class NoInfinity : public ::testing::TestWithParam<FormCase> {};

TEST_P(NoInfinity, EdgeEntriesGiveAResultOrAnErrorInEveryField) {
  const FormCase& form = GetParam();
  for (const char* base : {"0", "1"}) {
    for (int edgeAt = 0; edgeAt < form.fields; ++edgeAt) {
      for (const char* edge : kEdges) {
        SCOPED_TRACE(std::string(form.form) + ": " + edge + " in field " + std::to_string(edgeAt + 1) + ", " +
                     base + " in the others");
        const ScriptedRun run = runScripted(form.program, scriptFor(form, base, edgeAt, edge));
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.fault, "");
        bool answered = false;
        for (const std::string& command : run.commands) {
          if (command.starts_with("DISPLAY,") || command.starts_with("ERROR,")) answered = true;
          if (command.starts_with("DISPLAY,")) {
            EXPECT_FALSE(std::regex_search(command, kNonFinite)) << command;
          }
        }
        EXPECT_TRUE(answered) << run.stderrText;
        for (const std::string& line : run.printed) {
          EXPECT_FALSE(std::regex_search(line, kNonFinite)) << line;
        }
      }
    }
  }
}

std::string formName(const ::testing::TestParamInfo<FormCase>& info) {
  std::string name;
  for (const char c : std::string(info.param.form))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, NoInfinity, ::testing::ValuesIn(kForms), formName);

}  // namespace
}  // namespace koba::testing
