// Commands the engine cannot carry out end the run with one clear message.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::engine {
namespace {

// The commands before the last one must all succeed: they run outside the try block, so a fault
// among them would end the test instead of being compared.
struct FaultCase {
  std::vector<std::string> commands;  // the last one is at fault
  // Compared in full with the fault's text, which quotes the command exactly as sent, blanks
  // included.
  std::string message;
};

TEST(EngineFault, NamesWhatIsWrongWithTheCommand) {
  // Kept as a string because one expected message ends with the directory's name.
  const std::string dir = KOBA_TEST_SCREEN_DIR;
  // Most rows load TEST.LBR and show FORM.AID, so that the last command fails for its own reason
  // and not for want of a screen. After MERGE a missing field is reported against both parts,
  // FORM.AID+TOTALS.AID. An index of twenty nines fits no 64-bit integer and counts as malformed,
  // whereas 4 is a proper index outside VALUE's 1 to 3.
  const std::vector<FaultCase> cases = {
      {{"MEMO,TEST.LBR", "FOO,1"}, "sent an unknown verb: \"FOO,1\""},
      {{"MEMO,TEST.LBR", "USE,NOSUCH.AID"}, "asked for a screen that TEST.LBR lacks: \"USE,NOSUCH.AID\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,NOSUCH,RC"},
       "named a field that FORM.AID lacks: \"INPUT,NOSUCH,RC\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "MERGE,TOTALS.AID", "DISPLAY,NOSUCH,= 1 "},
       "named a field that FORM.AID+TOTALS.AID lacks: \"DISPLAY,NOSUCH,= 1 \""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,VALUE, 4,RC"},
       "asked for element 4 of VALUE, which has elements 1 to 3: \"INPUT,VALUE, 4,RC\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N, 2,= 5 "},
       "asked for element 2 of N, which has element 1 only: \"DISPLAY,N, 2,= 5 \""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "MENU,RC"},
       "asked for a menu on FORM.AID, which has no menu items: \"MENU,RC\""},
      {{"MEMO,TEST.LBR", "USE,PICK.AID"},
       "sent USE with pop-up PICK.AID (USE shows screens, MERGE adds parts, OPEN opens pop-ups): "
       "\"USE,PICK.AID\""},
      {{"MEMO,TEST.LBR", "MERGE,TOTALS.AID"}, "sent MERGE before any screen was shown: \"MERGE,TOTALS.AID\""},
      {{"MEMO,TEST.LBR", "EXIT,ESC=A,FK4=V"},
       "sent an EXIT declaration with an unknown key or letter: \"EXIT,ESC=A,FK4=V\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,N"}, "sent a malformed INPUT: \"INPUT,N\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,RC"}, "sent a malformed INPUT: \"INPUT,RC\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,,RC"}, "sent a malformed INPUT: \"INPUT,,RC\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "INPUT,N,,RC"}, "sent a malformed INPUT: \"INPUT,N,,RC\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N,"}, "sent a malformed DISPLAY: \"DISPLAY,N,\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,"}, "sent a malformed DISPLAY: \"DISPLAY,\""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N, 99999999999999999999,= 5 "},
       "sent a malformed DISPLAY: \"DISPLAY,N, 99999999999999999999,= 5 \""},
      {{"MEMO,TEST.LBR", "USE,FORM.AID", "DISPLAY,N, x,= 5 "},
       "sent a malformed DISPLAY: \"DISPLAY,N, x,= 5 \""},
      {{"MEMO,NOSUCH.LBR"},
       "sent \"MEMO,NOSUCH.LBR\", but the screen library does not load: there is no screen library "
       "NOSUCH.LBR in " +
           dir},
      {{"MEMO,TEST.LBR", "USE"}, "sent USE without its argument: \"USE\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands.back());
    Engine engine(dir);
    // Everything but the last command; empty for a row of one command. A row must hold at least
    // one, or end() - 1 would be invalid.
    const std::vector<std::string> before(c.commands.begin(), c.commands.end() - 1);
    koba::testing::executeAll(engine, before);
    try {
      engine.execute(c.commands.back());
      // Reached only if execute returned normally. It records the failure without leaving the
      // loop, so the other rows still run.
      ADD_FAILURE() << "carried out without a fault";
    } catch (const ProtocolFault& fault) {
      // Only a ProtocolFault gets here; an exception of another type would leave the loop and fail
      // the whole test.
      EXPECT_EQ(fault.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace koba::engine
