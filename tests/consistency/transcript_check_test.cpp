// The checker itself: each wrong use of a screen or field is named with the
// transcript's line; a correct transcript passes.

#include <gtest/gtest.h>

#include "engine/screens/library_loader.hpp"
#include "tests/consistency/transcript_check.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// One transcript and the complete list of faults it must give, in order. An empty list means that
// the transcript passes.
struct CheckCase {
  const char* what;
  std::string transcript;
  std::vector<std::string> faults;  // after "<file>:"
};

TEST(TranscriptCheck, NamesLineCommandAndWhatIsMissing) {
  Libraries libraries;
  // The test screens stand in for KOBA2.LBR, the library used before any MEMO.
  libraries.emplace("KOBA2.LBR",
                    screens::loadScreenLibrary(std::string(KOBA_TEST_FIXTURE_DIR) + "/TEST.LBR"));
  const std::vector<CheckCase> cases = {
      {"a correct session",
       "run X\n> USE,FORM.AID\n> MERGE,TOTALS.AID\n> EXIT,ESC=A\n> DISPLAY,RETSTRING, 2,= 2:\n"
       "> DISPLAY,TOTAL,= 1.5 \n> INPUT,NAME,RC\n< RET\n< S\n> OPEN,PICK.AID\n> MENU,RC\n< ESC\n> CLOSE\n"
       "> INPUT,VALUE, 3,RC\n< ESC\nexit 0\n",
       {}},
      {"a screen the library lacks",
       "> USE,NOSUCH.AID\n",
       {"1: USE,NOSUCH.AID: KOBA2.LBR has no screen NOSUCH.AID"}},
      {"a library that is not there",
       "> MEMO,KOBA9.LBR\n",
       {"1: MEMO,KOBA9.LBR: there is no screen library KOBA9.LBR"}},
      {"a pop-up used as a screen",
       "> USE,PICK.AID\n",
       {"1: USE,PICK.AID: PICK.AID is a pop-up, and USE needs a screen"}},
      {"a field the screens lack",
       "> USE,FORM.AID\n> INPUT,EVALUE,RC\n",
       {"2: INPUT,EVALUE,RC: no field EVALUE on FORM.AID"}},
      {"a field of a closed pop-up",
       "> USE,FORM.AID\n> OPEN,PICK.AID\n> CLOSE\n> INPUT,EXIT,RC\n",
       {"4: INPUT,EXIT,RC: no field EXIT on FORM.AID"}},
      {"an element beyond the array",
       "> USE,FORM.AID\n> INPUT,VALUE, 4,RC\n",
       {"2: INPUT,VALUE, 4,RC: VALUE has elements 1 to 3, not 4"}},
      {"an array without its element",
       "> USE,FORM.AID\n> DISPLAY,VALUE,= 1 \n",
       {"2: DISPLAY,VALUE,= 1 : VALUE is an array of 3, and no element is named"}},
      {"a number into a text field",
       "> USE,FORM.AID\n> DISPLAY,NAME,= 12 \n",
       {"2: DISPLAY,NAME,= 12 : NAME is a text field, and the program shows a number in it"}},
      {"a label into a number field",
       "> USE,FORM.AID\n> DISPLAY,VALUE, 1,= 1:\n",
       {"2: DISPLAY,VALUE, 1,= 1:: VALUE is a number field, and the program shows the label \" 1:\" in it"}},
      {"text read from a number field",
       "> USE,FORM.AID\n> INPUT,N,RC\n< RET\n< S\n",
       {"4: INPUT,N,RC: N is a number field, and the program reads the text \"S\" from it"}},
      {"a menu on a form", "> USE,FORM.AID\n> MENU,RC\n", {"2: MENU,RC: FORM.AID has no menu items"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    // Each case is written to a directory of its own, and the path returned here is the one the
    // checker puts before each fault.
    const auto file = dir.write("case.txt", c.transcript);
    std::vector<std::string> expected;
    for (const auto& fault : c.faults) expected.push_back(file.string() + ":" + fault);
    // Comparing whole lists makes an extra fault fail the case just as a missing one does.
    EXPECT_EQ(checkTranscript(file, libraries), expected);
  }
}

}  // namespace
}  // namespace koba::testing
