// Both sides of the protocol read numbers by one grammar: what the engine
// accepts in a number field is what the program can read back, and every
// value the program displays is a number to the engine.

#include "engine_contract/number_grammar.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine_contract/trim_blanks.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {
namespace {

TEST(NumberGrammar, WhatTheEngineAcceptsTheProgramReads) {
  const char* texts[] = {"12.5",   "-.25",  "5.", "+3",  "1E5", "1.5D+20", "2e-3", "7d2",
                         "1e-400", "",      "-",  ".",   "1E",  "1E+",     " 3:",  "1E5E",
                         "--1",    "1.2.3", "E5", "inf", "1 2", "0x10"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // An empty line is the one reply that reads without being a number: it stands for 0.
    const bool accepted = isNumberText(text) || std::string_view(text).empty();
    EXPECT_EQ(parseNumberReply(text).has_value(), accepted);
  }
  // Beyond a double's range the engine still sees a number; the program asks again.
  EXPECT_TRUE(isNumberText("1E400"));
  EXPECT_FALSE(parseNumberReply("1E400"));
}

TEST(NumberGrammar, EveryDisplayedValueIsANumberToTheEngine) {
  // Values whose shortest digits number 16 or fewer read back exactly; the
  // others go out in 16 digits and read back as a neighbouring double.
  const struct {
    double value;
    bool exact;
  } cases[] = {{0, true},        {12.5, true},      {-0.25, true},   {1e20, true},
               {-1.5e-20, true}, {2.0 / 3, false},  {8.421, true},   {1e-16, true},
               {DBL_MAX, false}, {-DBL_MAX, false}, {DBL_MIN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string text = valueText(c.value);
    EXPECT_TRUE(isNumberText(trimBlanks(text))) << text;
    const std::optional<double> read = parseNumberReply(text);
    ASSERT_TRUE(read) << text;
    if (c.exact) {
      EXPECT_EQ(*read, c.value) << text;
    } else {
      EXPECT_NEAR(*read, c.value, std::fabs(c.value) * 1e-15) << text;
    }
  }
}

TEST(NumberGrammar, PrefixesGrowIntoNumbers) {
  for (const char* text : {"", "-", ".", "1E", "1E+", "-.", "12.5", "1.5D+20"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(isNumberPrefix(text));
  }
  for (const char* text : {" 3", "1E5E", "--1", "1.2.3", "E5"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isNumberPrefix(text));
  }
}

TEST(TrimBlanks, SpacesTabsAndTheCarriageReturnOfACrLfLineEnd) {
  EXPECT_EQ(trimBlanks("  FK3 \r"), "FK3");
  EXPECT_EQ(trimBlanks("\t1 2\t"), "1 2");
  EXPECT_EQ(trimBlanks(" \r\t "), "");
  EXPECT_EQ(trimBlanks(""), "");
}

}  // namespace
}  // namespace koba
