// Each clearing routine of the shared record zeroes exactly its members.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/analysis_state/capm_state.hpp"

namespace koba {
namespace {

// Checks the clearing routines of CapmState against a table of expectations, one row for each
// scalar and one column for each routine. filledState gives the record distinct nonzero values,
// each case clears a copy of it, and the untouched original supplies the values that must survive.
// Filling and checking share kScalars, so a new scalar needs a row there to be covered at all. A
// last test checks that a new record starts with zeros and a false flag.
struct ScalarMember {
  const char* name;
  double CapmState::*member;
  bool clearedByCapm;
  bool clearedByValuation;
};

// The two columns differ in the N row alone; the other rows are zeroed by both routines or by
// neither.
constexpr std::array kScalars = {
    ScalarMember{"N", &CapmState::N, true, false},
    ScalarMember{"BETA", &CapmState::BETA, true, true},
    ScalarMember{"YINTCPT", &CapmState::YINTCPT, false, false},
    ScalarMember{"R", &CapmState::R, false, false},
    ScalarMember{"RSQUARE", &CapmState::RSQUARE, false, false},
    ScalarMember{"XMEAN", &CapmState::XMEAN, false, false},
    ScalarMember{"YMEAN", &CapmState::YMEAN, false, false},
    ScalarMember{"xVariance", &CapmState::xVariance, false, false},
    ScalarMember{"xStdDev", &CapmState::xStdDev, false, false},
    ScalarMember{"yVariance", &CapmState::yVariance, false, false},
    ScalarMember{"yStdDev", &CapmState::yStdDev, false, false},
    ScalarMember{"RFRATE", &CapmState::RFRATE, true, true},
    ScalarMember{"MKTRATE", &CapmState::MKTRATE, true, true},
    ScalarMember{"RRET", &CapmState::RRET, true, true},
    ScalarMember{"REQRATE", &CapmState::REQRATE, false, false},
    ScalarMember{"DIV", &CapmState::DIV, true, true},
    ScalarMember{"GRATE", &CapmState::GRATE, true, true},
    ScalarMember{"VAL", &CapmState::VAL, false, false},
    ScalarMember{"YEARS", &CapmState::YEARS, false, false},
    ScalarMember{"PRICE", &CapmState::PRICE, false, false},
};

// Every member holds a value of its own, none of them 0.
CapmState filledState() {
  CapmState state;
  double next = 1;
  // Numbering starts at 1 and goes on into the tables, so X[0] holds 21 after the 20 scalars. No
  // value is 0, so a cleared member can't be mistaken for a kept one.
  for (const ScalarMember& scalar : kScalars) state.*scalar.member = next++;
  for (double& x : state.X) x = next++;
  for (double& y : state.Y) y = next++;
  for (double& dividend : state.DIVIDEND) dividend = next++;
  // Starts true because a new record has false here, and a clear that missed the flag would
  // otherwise go unseen.
  state.returningFlag = true;
  return state;
}

struct ClearingCase {
  const char* routine;
  void (CapmState::*clear)();
  bool ScalarMember::*clears;
  bool clearsTablesAndFlag;
};

TEST(CapmState, EachClearingRoutineZeroesExactlyItsMembers) {
  const std::array cases = {
      ClearingCase{"clearCapm", &CapmState::clearCapm, &ScalarMember::clearedByCapm, true},
      ClearingCase{"clearValuation", &CapmState::clearValuation, &ScalarMember::clearedByValuation, false},
  };
  for (const ClearingCase& c : cases) {
    SCOPED_TRACE(c.routine);
    const CapmState before = filledState();
    CapmState state = before;
    const double* firstX = state.X.data();
    (state.*c.clear)();

    for (const ScalarMember& scalar : kScalars) {
      SCOPED_TRACE(scalar.name);
      // The column chosen by the case picks the expectation: RFRATE, filled with 12, must become 0
      // under both routines, and REQRATE must stay 15.
      EXPECT_EQ(state.*scalar.member, scalar.*c.clears ? 0.0 : before.*scalar.member);
    }
    for (int i = 0; i < kMaxObservations; ++i) {
      SCOPED_TRACE("observation " + std::to_string(i + 1));
      EXPECT_EQ(state.X[i], c.clearsTablesAndFlag ? 0.0 : before.X[i]);
      EXPECT_EQ(state.Y[i], c.clearsTablesAndFlag ? 0.0 : before.Y[i]);
    }
    // clearCapm must turn the flag false; clearValuation must leave it true.
    EXPECT_EQ(state.returningFlag, !c.clearsTablesAndFlag);
    EXPECT_EQ(state.X.data(), firstX);  // a form's rows stay bound to the table
    // Neither routine touches the dividend table, so this holds for both cases.
    EXPECT_EQ(state.DIVIDEND, before.DIVIDEND);
  }
}

TEST(CapmState, StartsAtZero) {
  const CapmState state;
  for (const ScalarMember& scalar : kScalars) {
    SCOPED_TRACE(scalar.name);
    EXPECT_EQ(state.*scalar.member, 0.0);
  }
  EXPECT_EQ(state.X, (std::array<double, kMaxObservations>{}));
  EXPECT_EQ(state.Y, (std::array<double, kMaxObservations>{}));
  EXPECT_EQ(state.DIVIDEND, (std::array<double, kMaxDividendYears>{}));
  EXPECT_FALSE(state.returningFlag);
}

}  // namespace
}  // namespace koba
