// Finding a program of the suite beside the others: by its name as given, or
// without regard to case; only executable files, and only in the directory.

#include "engine_contract/program_directory.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

TEST(ProgramDirectory, FindsAnExecutableByNameWithoutRegardToCase) {
  TempDirectory dir;
  for (const char* name : {"KOBAMENU", "geomean"}) ::chmod(dir.write(name, "").c_str(), 0755);
  dir.write("BONDRATE", "");  // not executable
  ::chmod(dir.write("inner/CALLPUT", "").c_str(), 0755);
  EXPECT_EQ(findProgram(dir.path(), "KOBAMENU"), dir.path() / "KOBAMENU");
  EXPECT_EQ(findProgram(dir.path(), "kobamenu"), dir.path() / "KOBAMENU");
  EXPECT_EQ(findProgram(dir.path(), "GEOMEAN"), dir.path() / "geomean");
  for (const char* absent : {"BONDRATE", "inner", "inner/CALLPUT", "../", "", "..", "DURCALC"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(findProgram(dir.path(), absent), std::nullopt);
  }
}

}  // namespace
}  // namespace koba::testing
