#pragma once
// Every stored transcript of a program's folder (or the cases with a prefix)
// compared whole with a run of the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/golden_transcript.hpp"

namespace koba::testing {

inline void expectGoldens(const std::vector<std::string>& cases) {
  ASSERT_FALSE(cases.empty()) << "no transcripts found";
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(checkGolden(name), "");
  }
}

}  // namespace koba::testing
