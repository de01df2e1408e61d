// The replies of MENU and INPUT entries: what each key sequence answers.

#include <gtest/gtest.h>

#include "tests/engine/engine_driving.hpp"

namespace koba::engine {
namespace {

using koba::testing::executeAll;
using koba::testing::pressAll;

// Sets up the form most entry tests start from. MEMO comes first because USE looks its screen up
// in the library MEMO loaded. V and A differ in the reply: a key declared V answers its name and
// then the field's content, while ESC, declared A, answers "ESC" alone. Enter needs no declaration
// here and still answers RET.
const std::vector<std::string> kForm = {"MEMO,TEST.LBR", "USE,FORM.AID",
                                        "EXIT,TAB=V,ESC=A,FK3=V,FK5=V,FK9=V"};

// One row: the commands bring up an entry, the keys are pressed in it, and the reply is compared
// whole.
struct EntryCase {
  const char* what;
  // An EXIT among these replaces the whole declaration of kForm and does not add to it: after
  // "EXIT,ESC=A" neither F3 nor Tab ends an entry any more.
  std::vector<std::string> commands;  // after kForm, the last one MENU or INPUT
  std::vector<std::string> keys;
  // The key's name on one line and the content or item number on the next; ESC has no second line.
  // An empty field still sends its line, hence "RET\n\n". No value means that none of the keys
  // ended the entry.
  std::optional<std::string> reply;
};

TEST(EngineEntry, KeysAnswerAsTheExitDeclarationSays) {
  // The menu rows rest on the items of two screens. MENU.AID has three, so Up from the first wraps
  // to 3, and 2 chooses at once because no other number begins with it. LONG.AID has items 10 to
  // 12 as well, so 1 waits for Enter or a second digit. The first number row shows that a reply
  // carries the text the program sent, not the four decimals RATE has room for.
  const std::vector<EntryCase> cases = {
      {"an untouched number answers its exact text",
       {"DISPLAY,RATE,= 3.333333333333333 ", "INPUT,RATE,RC"},
       {"F3"},
       "FK3\n3.333333333333333\n"},
      {"exponent texts come back as sent",
       {"DISPLAY,RATE,= 1.5D+20 ", "INPUT,RATE,RC"},
       {"Enter"},
       "RET\n1.5D+20\n"},
      {"typing replaces the content", {"DISPLAY,N,= 7 ", "INPUT,N,RC"}, {"=12", "Tab"}, "TAB\n12\n"},
      {"a cursor key keeps the content for editing",
       {"DISPLAY,RATE,= 12.5 ", "INPUT,RATE,RC"},
       {"End", "Backspace", "=75", "Home", "=-", "Enter"},
       "RET\n-12.75\n"},
      {"Backspace on the selected content empties it",
       {"DISPLAY,N,= 7 ", "INPUT,N,RC"},
       {"Backspace", "Enter"},
       "RET\n\n"},
      {"an empty field answers an empty line", {"INPUT,RESULT,RC"}, {"Enter"}, "RET\n\n"},
      {"letters do not go into a number field", {"INPUT,RATE,RC"}, {"=1x2", "Enter"}, "RET\n12\n"},
      {"an unfinished number does not end the entry",
       {"INPUT,RATE,RC"},
       {"=1E", "Enter", "=5", "Enter"},
       "RET\n1E5\n"},
      {"typing stops at the field's width", {"INPUT,N,RC"}, {"=123", "Enter"}, "RET\n12\n"},
      {"a text field takes any text", {"INPUT,NAME,RC"}, {"=S a,b", "F9"}, "FK9\nS a,b\n"},
      {"a code letter is typed as a capital", {"INPUT,CODE,RC"}, {"=s", "Enter"}, "RET\nS\n"},
      {"a code field passes other characters as typed", {"INPUT,CODE,RC"}, {"=7", "Tab"}, "TAB\n7\n"},
      {"a code letter edited in place",
       {"DISPLAY,CODE,=A", "INPUT,CODE,RC"},
       {"Backspace", "=q", "Enter"},
       "RET\nQ\n"},
      {"an untouched code letter answers as sent",
       {"DISPLAY,CODE,=a", "INPUT,CODE,RC"},
       {"Enter"},
       "RET\na\n"},
      {"ESC answers its name alone", {"INPUT,N,RC"}, {"=5", "Esc"}, "ESC\n"},
      {"an undeclared key does not end the entry",
       {"EXIT,ESC=A", "INPUT,N,RC"},
       {"F3", "Tab", "PgDn"},
       std::nullopt},
      {"an element of an array", {"DISPLAY,VALUE, 2,= 2.5 ", "INPUT,VALUE, 2,RC"}, {"Enter"}, "RET\n2.5\n"},
      {"a fixed element reads like a spaced one",
       {"DISPLAY,VALUE, 3,=-.25 ", "INPUT,VALUE,3,RC"},
       {"Enter"},
       "RET\n-.25\n"},
      {"a label in a number field is passed over",
       {"DISPLAY,VALUE, 1,= 1:", "INPUT,VALUE, 1,RC"},
       {"Enter"},
       "RET\n\n"},
      {"a row label is kept with its blanks",
       {"DISPLAY,RETSTRING, 3,= 3:", "INPUT,RETSTRING, 3,RC"},
       {"Enter"},
       "RET\n 3:\n"},
      {"the EXIT declaration holds across USE and OPEN",
       {"USE,MENU.AID", "OPEN,PICK.AID", "CLOSE", "USE,FORM.AID", "INPUT,N,RC"},
       {"F5"},
       "FK5\n\n"},
      {"RET on a menu answers the chosen item",
       {"USE,MENU.AID", "MENU,RC"},
       {"Down", "Down", "Enter"},
       "RET\n3\n"},
      {"the arrows wrap round", {"USE,MENU.AID", "MENU,RC"}, {"Up", "Enter"}, "RET\n3\n"},
      {"an item number that begins no other chooses at once",
       {"USE,MENU.AID", "MENU,RC"},
       {"=2"},
       "RET\n2\n"},
      {"one that begins others waits", {"USE,LONG.AID", "MENU,RC"}, {"=1"}, std::nullopt},
      {"for Enter", {"USE,LONG.AID", "MENU,RC"}, {"=1", "Enter"}, "RET\n1\n"},
      {"or for its second digit", {"USE,LONG.AID", "MENU,RC"}, {"=1", "=1"}, "RET\n11\n"},
      {"a number no item has is refused", {"USE,MENU.AID", "MENU,RC"}, {"=7", "Enter"}, "RET\n1\n"},
      {"ESC on a menu answers its name alone", {"USE,LONG.AID", "MENU,RC"}, {"Down", "Esc"}, "ESC\n"},
      {"a key declared I does nothing on a menu",
       {"EXIT,ESC=A,FK9=I", "USE,MENU.AID", "MENU,RC"},
       {"F9"},
       std::nullopt},
      {"a menu in an open pop-up",
       {"USE,MENU.AID", "OPEN,PICK.AID", "EXIT,ESC=A", "MENU,RC"},
       {"End", "Enter"},
       "RET\n2\n"},
      {"the key-wait field of a pop-up",
       {"OPEN,PICK.AID", "EXIT,ESC=A,FK9=V", "INPUT,EXIT,RC"},
       {"F9"},
       "FK9\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each row, since field contents and the EXIT declaration outlive a single
    // entry and would leak into the next row.
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, kForm);
    executeAll(engine, c.commands);
    // Keys mean something only while a MENU or INPUT is open. As a fatal check it also leaves the
    // test, so the rows after a failing one are not run.
    ASSERT_TRUE(engine.awaitingKey());
    EXPECT_EQ(pressAll(engine, c.keys), c.reply);
  }
}

// Someone who types 12 and Enter has already chosen with the 2, so the Enter arrives at the next
// screen and must not choose there. How long such an Enter is still dropped is checked on a set
// clock in the EngineKeys tests.
TEST(EngineEntry, AnEnterTypedRightAfterDigitsChoseConfirmsTheChoice) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, {"MEMO,TEST.LBR", "USE,LONG.AID", "EXIT,ESC=A", "MENU,RC"});
  EXPECT_EQ(pressAll(engine, {"=1", "=2"}), "RET\n12\n");
  // ERROR comes before USE on purpose: its message has to outlast the change of screen, so that
  // row 24 can show whether the dropped Enter cleared it.
  executeAll(engine, {"ERROR,NO SUCH TOPIC", "USE,LONG.AID", "MENU,RC"});
  EXPECT_EQ(pressAll(engine, {"Enter"}), std::nullopt) << "the Enter belongs to the digits";
  EXPECT_EQ(koba::testing::shownRow(engine, 24), "NO SUCH TOPIC")
      << "and takes nothing from the screen that followed";
  EXPECT_EQ(pressAll(engine, {"Enter"}), "RET\n1\n") << "only the first Enter";
}

// Enter stores the typed text in the field, Esc throws it away. The field goes 2, then 4.25 by
// Enter, then 9 typed and left with Esc, and the last INPUT still answers 4.25.
TEST(EngineEntry, AFieldKeepsWhatTheUserLeftAndEscKeepsTheOldContent) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, kForm);
  executeAll(engine, {"DISPLAY,RATE,= 2 ", "INPUT,RATE,RC"});
  EXPECT_EQ(pressAll(engine, {"=4.25", "Enter"}), "RET\n4.25\n");
  // No DISPLAY precedes this INPUT, so whatever it answers comes from what the field itself kept.
  engine.execute("INPUT,RATE,RC");
  EXPECT_EQ(pressAll(engine, {"=9", "Esc"}), "ESC\n");
  engine.execute("INPUT,RATE,RC");
  EXPECT_EQ(pressAll(engine, {"Tab"}), "TAB\n4.25\n");
}

TEST(EngineEntry, RefusedKeysAndErrorsRingTheBell) {
  Engine engine(KOBA_TEST_SCREEN_DIR);
  executeAll(engine, kForm);
  engine.execute("ERROR,THE NUMBER CANNOT BE GREATER THAN 8.");
  // ERROR rings once by itself; the count runs over the engine's whole life, so the later check
  // expects 2 and not 1.
  EXPECT_EQ(engine.bellCount(), 1);
  engine.execute("INPUT,N,RC");
  pressAll(engine, {"=x", "Left"});
  EXPECT_EQ(engine.bellCount(), 2) << "the letter is refused; Left on a selected content is not";
}

// A key a number field cannot take rings, says why on the message line until
// the next key, and leaves the content as it was; the field then sends what it
// shows. RATE is #####.####, VALUE ####.##, N ## (whole numbers).
TEST(EngineEntry, ARefusedKeySaysWhyAndTheFieldSendsWhatItShows) {
  // A row has two halves: keys that end in exactly one refusal, then finish, whose reply proves
  // that the refused key left the content alone.
  struct RefusalCase {
    // Goes into the INPUT command as written, so an array element carries its index: "VALUE, 1".
    const char* field;                // the INPUT's field
    std::vector<std::string> keys;    // up to the refused key
    const char* message;              // row 24 after it
    std::vector<std::string> finish;  // the keys that end the entry
    const char* reply;
  };
  // The limits apply to the value as well as to the characters. In VALUE, 5e-3 would be 0.005 with
  // three decimals, so the 3 is refused, while 5e-2 is 0.05 and passes. In RATE, 1e40 is taken,
  // but one more 0 would make 1e400, beyond what a double holds. Some faults show only when the
  // entry is to end: 1 000 00 may still grow into 1 000 000, so there it is Enter that is refused.
  const RefusalCase cases[] = {
      {"RATE", {"=1.2."}, "A NUMBER HAS ONE DECIMAL POINT", {"=3", "Enter"}, "RET\n1.23\n"},
      {"RATE", {"=5-"}, "A SIGN GOES ONLY AT THE START (OR RIGHT AFTER AN E)", {"Enter"}, "RET\n5\n"},
      {"RATE", {"=1x"}, "THIS FIELD TAKES NUMBERS ONLY", {"=2", "Enter"}, "RET\n12\n"},
      {"VALUE, 1", {"=12345678"}, "THIS FIELD HOLDS AT MOST 7 CHARACTERS", {"Enter"}, "RET\n1234567\n"},
      // A held text longer than the field, with more decimals, is edited back to its own length.
      {"RESULT",
       {"End", "Backspace", "=12"},
       "AT MOST 2 DECIMALS HERE",
       {"Enter"},
       "RET\n3.333333333333331\n"},
      {"RESULT",
       {"Home", "=1"},
       "THIS FIELD HOLDS AT MOST 6 CHARACTERS",
       {"Enter"},
       "RET\n3.333333333333333\n"},
      {"RESULT",
       {"=1.234"},
       "AT MOST 2 DECIMALS HERE",
       {"Enter"},
       "RET\n1.23\n"},  // typed over: its own limits
      {"N", {"=2."}, "THIS FIELD TAKES WHOLE NUMBERS", {"Enter"}, "RET\n2\n"},
      {"VALUE, 1", {"=5e-3"}, "AT MOST 2 DECIMALS HERE", {"=2", "Enter"}, "RET\n5e-2\n"},
      {"VALUE, 1", {"=1.234"}, "AT MOST 2 DECIMALS HERE", {"Enter"}, "RET\n1.23\n"},
      {"RATE", {"=1e400"}, "RATE CANNOT HOLD A NUMBER THIS LARGE (AT MOST 1.79E308)", {"F5"}, "FK5\n1e40\n"},
      {"RATE", {"=1,0000"}, "A GROUP OF THOUSANDS HAS THREE DIGITS (1,000)", {"Enter"}, "RET\n1000\n"},
      {"RATE",
       {"=6,5."},
       "USE A POINT FOR DECIMALS (6.5); A COMMA SEPARATES THOUSANDS (1,000)",
       {"Backspace", "Backspace", "=.5", "Enter"},
       "RET\n6.5\n"},
      {"RATE",
       {"=6,5", "Enter"},
       "USE A POINT FOR DECIMALS (6.5); A COMMA SEPARATES THOUSANDS (1,000)",
       {"=00", "Enter"},
       "RET\n6500\n"},
      {"RATE", {"=6%5"}, "THE % SIGN GOES AT THE END OF THE NUMBER", {"Tab"}, "TAB\n6\n"},
      {"RATE", {"=1E", "Enter"}, "FINISH THE NUMBER OR DELETE IT", {"=3", "Enter"}, "RET\n1E3\n"},
      {"RATE",
       {"=1 000 00", "Enter"},
       "A BLANK ONLY SEPARATES THOUSANDS (1 000)",
       {"=0", "Enter"},
       "RET\n1000000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.keys.front());
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, kForm);
    // Sent in every row, though only the RESULT rows use it: a text longer than the field's six
    // characters.
    engine.execute("DISPLAY,RESULT,= 3.333333333333333 ");
    engine.execute("INPUT," + std::string(c.field) + ",RC");
    // Counted after the setup commands, so that only the bells of the pressed keys are compared.
    const int bells = engine.bellCount();
    // The refused key may be Enter itself, and even then the entry must stay open.
    EXPECT_EQ(pressAll(engine, c.keys), std::nullopt);
    // Exactly one more: the keys before the refused one must be accepted without a bell.
    EXPECT_EQ(engine.bellCount(), bells + 1);
    // Has to be read before the finish keys, because the next key takes the message away.
    EXPECT_EQ(koba::testing::shownRow(engine, 24), c.message);
    EXPECT_EQ(pressAll(engine, c.finish), c.reply);
  }
}

// Commas, blanks and a closing % are a help in typing only: the program receives the bare number,
// and the field is redrawn from that number.
TEST(EngineEntry, SeparatorsAndAPercentSignAreTakenAndNotSent) {
  const struct {
    const char* typed;
    const char* sent;
    // The field is ten characters wide. -12345.2500 would need eleven, so the last row drops one
    // zero and shows -12345.250.
    const char* shown;  // row 5, RATE #####.#### at column 30
  } cases[] = {
      {"1,000", "1000", "    Rate %                    1000.0000"},
      {"1 000.5", "1000.5", "    Rate %                    1000.5000"},
      {"6%", "6", "    Rate %                       6.0000"},
      // Too wide for four decimals, the figure gives up the decimals it does not need.
      {"-12,345.25", "-12345.25", "    Rate %                   -12345.250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Engine engine(KOBA_TEST_SCREEN_DIR);
    executeAll(engine, kForm);
    engine.execute("INPUT,RATE,RC");
    EXPECT_EQ(pressAll(engine, {std::string("=") + c.typed, "Enter"}), std::string("RET\n") + c.sent + "\n");
    // None of the separators may count as a refused key.
    EXPECT_EQ(engine.bellCount(), 0);
    EXPECT_EQ(koba::testing::shownRow(engine, 5), c.shown) << "after Enter the field shows what it sent";
  }
}

}  // namespace
}  // namespace koba::engine
