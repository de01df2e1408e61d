// Each clearing routine of the shared record zeroes exactly its members.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/analysis_state/analysis_state.hpp"

namespace koba {
namespace {

// Runs each clearing routine on a record full of distinct nonzero values and compares the result,
// member by member, with a copy taken before the call. The kScalars table drives both sides:
// filledState walks it to fill the record and the tests walk it to check, so a scalar without a
// row is neither filled nor compared. ClearingCase ties a routine to the table column that holds
// its expectations, which lets one loop serve both routines.
struct ScalarMember {
  const char* name;
  double AnalysisState::*member;
  bool clearedByCapm;
  bool clearedByValuation;
};

// A true flag means the routine must leave 0, a false one that the old value must survive. N is
// the one row where the two routines differ: clearCapm zeroes it and clearValuation keeps it.
constexpr std::array kScalars = {
    ScalarMember{"N", &AnalysisState::N, true, false},
    ScalarMember{"BETA", &AnalysisState::BETA, true, true},
    ScalarMember{"YINTCPT", &AnalysisState::YINTCPT, false, false},
    ScalarMember{"R", &AnalysisState::R, false, false},
    ScalarMember{"RSQUARE", &AnalysisState::RSQUARE, false, false},
    ScalarMember{"XMEAN", &AnalysisState::XMEAN, false, false},
    ScalarMember{"YMEAN", &AnalysisState::YMEAN, false, false},
    ScalarMember{"xVariance", &AnalysisState::xVariance, false, false},
    ScalarMember{"xStdDev", &AnalysisState::xStdDev, false, false},
    ScalarMember{"yVariance", &AnalysisState::yVariance, false, false},
    ScalarMember{"yStdDev", &AnalysisState::yStdDev, false, false},
    ScalarMember{"RFRATE", &AnalysisState::RFRATE, true, true},
    ScalarMember{"MKTRATE", &AnalysisState::MKTRATE, true, true},
    ScalarMember{"RRET", &AnalysisState::RRET, true, true},
    ScalarMember{"REQRATE", &AnalysisState::REQRATE, false, false},
    ScalarMember{"DIV", &AnalysisState::DIV, true, true},
    ScalarMember{"GRATE", &AnalysisState::GRATE, true, true},
    ScalarMember{"VAL", &AnalysisState::VAL, false, false},
    ScalarMember{"YEARS", &AnalysisState::YEARS, false, false},
    ScalarMember{"PRICE", &AnalysisState::PRICE, false, false},
};

// Every member holds a value of its own, none of them 0.
AnalysisState filledState() {
  AnalysisState state;
  double next = 1;
  // The counter runs on through the arrays: N gets 1, BETA 2, PRICE 20 and X[0] 21. A value copied
  // into the wrong member therefore shows up as well as a lost one.
  for (const ScalarMember& scalar : kScalars) state.*scalar.member = next++;
  for (double& x : state.X) x = next++;
  for (double& y : state.Y) y = next++;
  for (double& dividend : state.DIVIDEND) dividend = next++;
  state.clears = 7;
  return state;
}

struct ClearingCase {
  const char* routine;
  void (AnalysisState::*clear)();
  // Points at one of the two flag columns of ScalarMember, so the check loop reads its expectation
  // without knowing which routine ran.
  bool ScalarMember::*clears;
  bool clearsTablesAndFlag;
};

TEST(AnalysisState, EachClearingRoutineZeroesExactlyItsMembers) {
  const std::array cases = {
      ClearingCase{"clearCapm", &AnalysisState::clearCapm, &ScalarMember::clearedByCapm, true},
      ClearingCase{"clearValuation", &AnalysisState::clearValuation, &ScalarMember::clearedByValuation,
                   false},
  };
  for (const ClearingCase& c : cases) {
    SCOPED_TRACE(c.routine);
    const AnalysisState before = filledState();
    AnalysisState state = before;
    const double* firstX = state.X.data();
    (state.*c.clear)();

    for (const ScalarMember& scalar : kScalars) {
      SCOPED_TRACE(scalar.name);
      // Parsed as scalar.*(c.clears). After clearCapm BETA must be 0, while YINTCPT must still be
      // 3.
      EXPECT_EQ(state.*scalar.member, scalar.*c.clears ? 0.0 : before.*scalar.member);
    }
    for (int i = 0; i < kMaxObservations; ++i) {
      SCOPED_TRACE("observation " + std::to_string(i + 1));
      EXPECT_EQ(state.X[i], c.clearsTablesAndFlag ? 0.0 : before.X[i]);
      EXPECT_EQ(state.Y[i], c.clearsTablesAndFlag ? 0.0 : before.Y[i]);
    }
    EXPECT_EQ(state.clears, c.clearsTablesAndFlag ? 8u : 7u);  // a clear of the whole record is counted
    EXPECT_EQ(state.X.data(), firstX);                         // a form's rows stay bound to the table
    EXPECT_EQ(state.DIVIDEND, before.DIVIDEND);
  }
}

TEST(AnalysisState, StartsAtZero) {
  const AnalysisState state;
  for (const ScalarMember& scalar : kScalars) {
    SCOPED_TRACE(scalar.name);
    EXPECT_EQ(state.*scalar.member, 0.0);
  }
  // The braces give an array of zeros; the outer parentheses keep the comma between the template
  // arguments from splitting the macro's arguments.
  EXPECT_EQ(state.X, (std::array<double, kMaxObservations>{}));
  EXPECT_EQ(state.Y, (std::array<double, kMaxObservations>{}));
  EXPECT_EQ(state.DIVIDEND, (std::array<double, kMaxDividendYears>{}));
  EXPECT_EQ(state.clears, 0u);
}

}  // namespace
}  // namespace koba
