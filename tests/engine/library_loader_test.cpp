/*
 * Writes small screen libraries to a temporary directory, loads them from disk with
 * loadScreenLibrary, and checks either the ScreenLibrary that comes back or the exact words of the
 * LibraryError thrown. The first test follows fields, items and positions from the text into the
 * loaded screens. The others deal with faults, with includes that leave the screens directory or
 * reach it through links, and with files that are too large or not regular. Where a fault is due,
 * the code after the load fails the test if nothing was thrown.
 */
#include "engine/screens/library_loader.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "engine/screens/file_text.hpp"
#include "tests/support/temp_directory.hpp"

namespace koba::screens {
namespace {

using koba::testing::TempDirectory;
using namespace std::string_literals;

// The include path is relative and holds a directory, so the second part has to be written at
// parts/menu.lbr beside the library.
constexpr const char* kTwoPartLibrary = R"(# test library
include parts/menu.lbr

popup PICK.AID 8 20 6 40
at 9 22 "Print which report?"
item 1 10 24 "Summary"
item 2 11 24 "Schedule"
text EXIT 12 57 1
end

part EXTRA.AID
number TOTAL 20 40 #######.###
end
)";

constexpr const char* kMenuPart = R"(screen FORM1.AID
at 1 1 "Title"
number N 4 40 ##
text ANINT 5 40 1
array RETSTRING 8 text 4 7 2
array PMT 20 number ####.## 5 10
place 11 5 40
array YEAR 5 number #### 22 10 across 8
item 2 3 60 "Second"
item 1 2 60 "First"
esc "Main menu"
enter "Show again"
title "Yearly payments"
help "What the form computes."
help ""
help "N: the number of years."
end
)";

TEST(LibraryLoader, ReadsScreensFieldsAndItemsAcrossIncludes) {
  TempDirectory dir;
  const auto top = dir.write("TEST.LBR", kTwoPartLibrary);
  dir.write("parts/menu.lbr", kMenuPart);
  const ScreenLibrary library = loadScreenLibrary(top);

  const Screen* form = library.find("FORM1.AID");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->kind, ScreenKind::Screen);
  EXPECT_EQ(form->menuItemCount(), 2);
  // Items are kept by number, not in file order: index 0 is item 1, although the text gives item 2
  // first.
  EXPECT_EQ(form->items[0].caption, "First");
  EXPECT_EQ(form->escCaption, "Main menu");
  EXPECT_EQ(form->enterCaption, "Show again");
  EXPECT_EQ(form->title, "Yearly payments");
  // An empty help string stays as a blank line between its neighbours.
  EXPECT_EQ(form->help, (std::vector<std::string>{"What the form computes.", "", "N: the number of years."}));
  // The origin names the included file and the line of the screen directive there, not the library
  // that includes it.
  EXPECT_EQ(form->origin, (dir.path() / "parts/menu.lbr").string() + ":1");

  const Field* n = form->field("N");
  ASSERT_NE(n, nullptr);
  // std::get on the wrong alternative throws, so the kind is asserted before the width is read.
  ASSERT_TRUE(std::holds_alternative<NumberField>(n->kind));
  EXPECT_EQ(std::get<NumberField>(n->kind).width, 2);
  // Files count rows and columns from 1, loaded positions from 0: "4 40" becomes {3, 39}.
  EXPECT_EQ(n->positions, (std::vector<Position>{{3, 39}}));
  EXPECT_TRUE(std::holds_alternative<TextField>(form->field("ANINT")->kind));

  const Field* pmt = form->field("PMT");
  ASSERT_TRUE(std::holds_alternative<ArrayField>(pmt->kind));
  const auto& array = std::get<ArrayField>(pmt->kind);
  EXPECT_EQ(array.elements, 20);
  EXPECT_EQ(std::get<NumberField>(array.element).decimals, 2);
  // Element k is at index k - 1, and an array runs down one row per element unless told otherwise.
  // Element 1 at "5 10" is {4, 9} and element 10 is {13, 9}. Then "place 11 5 40" moves element 11
  // to {4, 39}, and the later ones go on down from there, so element 20 is {13, 39}.
  EXPECT_EQ(pmt->positions[0], (Position{4, 9}));
  EXPECT_EQ(pmt->positions[9], (Position{13, 9}));
  EXPECT_EQ(pmt->positions[10], (Position{4, 39}));
  EXPECT_EQ(pmt->positions[19], (Position{13, 39}));
  // "across 8" steps 8 columns along the same row: element 5 starts at column 10 + 4 x 8 = 42 of
  // row 22, which is {21, 41}.
  EXPECT_EQ(form->field("YEAR")->positions[4], (Position{21, 41}));

  const Screen* pick = library.find("PICK.AID");
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->kind, ScreenKind::Popup);
  EXPECT_EQ(pick->box.topLeft, (Position{7, 19}));
  EXPECT_EQ(library.find("EXTRA.AID")->kind, ScreenKind::Part);
  EXPECT_EQ(library.find("NOSUCH.AID"), nullptr);
}

// The whole fault text is compared, so a change to the loader's wording, or to the line it blames,
// has to be made here too.
TEST(LibraryLoader, NamesFileAndLineOfEveryFault) {
  struct Case {
    const char* what;
    std::string library;  // TEST.LBR; it includes other.lbr (written from `other`) where it says so
    // Left empty, no other.lbr is written.
    std::string other;
    std::string expected;  // after "<dir>/"
  };
  // Positions are judged with the whole extent of a field: 7 marks from column 75 would end at
  // column 81. Twelve elements from row 15 put element 10 on row 24, blamed on the array's line.
  // With "place 9 1 40" elements 10 and 11 follow to rows 2 and 3, so only element 12, placed on
  // row 30, is at fault, and its place line is named. A gap in the menu items is blamed on the end
  // line, since a later item could still fill it. The NUL case needs the s suffix, as a plain
  // literal would be cut at the NUL.
  const std::vector<Case> cases = {
      {"missing include", "# x\ninclude nothere.lbr\n", "",
       "TEST.LBR:2: cannot read include file DIR/nothere.lbr"},
      {"duplicate screen across files", "screen A.AID\nend\ninclude other.lbr\n", "\nscreen A.AID\nend\n",
       "other.lbr:2: duplicate screen A.AID (first defined at DIR/TEST.LBR:1)"},
      {"duplicate field", "screen A.AID\nnumber N 1 1 ##\ntext N 2 1 3\nend\n", "",
       "TEST.LBR:3: duplicate field N in A.AID (first defined at DIR/TEST.LBR:2)"},
      {"element out of range", "screen A.AID\narray P 8 number ## 1 1\nplace 9 1 40\nend\n", "",
       "TEST.LBR:3: element 9 is out of range: P has elements 1 to 8"},
      {"field right of column 80", "screen A.AID\nnumber N 5 75 #######\nend\n", "",
       "TEST.LBR:2: field N at row 5, column 75 lies outside the layout area (rows 1 to 23, columns 1 to "
       "80)"},
      {"array running below the layout", "screen A.AID\narray P 12 number ## 15 1\nend\n", "",
       "TEST.LBR:2: element 10 of field P at row 24, column 1 lies outside the layout area (rows 1 to 23, "
       "columns 1 to 80)"},
      {"place moves the run", "screen A.AID\narray P 12 number ## 15 1\nplace 9 1 40\nplace 12 30 1\nend\n",
       "",
       "TEST.LBR:4: element 12 of field P at row 30, column 1 lies outside the layout area (rows 1 to 23, "
       "columns 1 to 80)"},
      {"field outside its pop-up box", "popup B.AID 5 10 5 20\nnumber N 6 25 #####\nend\n", "",
       "TEST.LBR:2: field N at row 6, column 25 lies outside the pop-up's box (rows 6 to 8, columns 11 to "
       "28)"},
      {"text outside the layout", "screen A.AID\nat 24 1 \"x\"\nend\n", "",
       "TEST.LBR:2: the text runs outside the layout area (rows 1 to 23, columns 1 to 80)"},
      {"gap in menu items", "screen A.AID\nitem 1 1 1 \"a\"\nitem 3 2 1 \"c\"\nend\n", "",
       "TEST.LBR:4: the menu items of A.AID must be numbered 1 to 2 without gaps: item 2 is missing"},
      {"block without end in an include", "include other.lbr\n", "screen A.AID\nat 1 1 \"x\"\n",
       "other.lbr:1: screen A.AID has no end"},
      {"unknown directive", "screen A.AID\nlabel 1 1 \"x\"\nend\n", "",
       "TEST.LBR:2: unknown directive 'label'"},
      {"help line too long",
       "screen A.AID\nhelp "
       "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"\nend\n",
       "", "TEST.LBR:2: a help line holds at most 76 characters"},
      {"esc caption in a part", "part A.AID\nesc \"Quit\"\nend\n", "",
       "TEST.LBR:2: a part takes the Esc caption of its screen"},
      {"title in a part", "part A.AID\ntitle \"Totals\"\nend\n", "",
       "TEST.LBR:2: a part has the title of its screen"},
      {"title given twice", "screen A.AID\ntitle \"A\"\ntitle \"B\"\nend\n", "",
       "TEST.LBR:3: duplicate title in A.AID"},
      {"title without words", "screen A.AID\ntitle\nend\n", "", "TEST.LBR:2: usage: title \"words\""},
      {"enter caption given twice", "screen A.AID\nenter \"Again\"\nenter \"Again\"\nend\n", "",
       "TEST.LBR:3: duplicate enter caption in A.AID"},
      {"bad picture", "screen A.AID\nnumber N 1 1 ##.#.#\nend\n", "",
       "TEST.LBR:2: '##.#.#' is not a picture such as ####.##"},
      {"lower-case screen name", "screen komenu.aid\nend\n", "",
       "TEST.LBR:1: 'komenu.aid' is not an 8.3 screen name in capitals"},
      {"row zero", "screen A.AID\nnumber N 0 1 ##\nend\n", "",
       "TEST.LBR:2: the row must be a whole number from 1 on, not '0'"},
      {"include cycle", "include other.lbr\n", "include TEST.LBR\n",
       "other.lbr:1: include cycle: DIR/TEST.LBR is already being read"},
      // Numbers are bounded as they are read: no sum overflows, no count allocates beyond the screen.
      {"huge element count", "screen A.AID\narray X 890087057 text 4 9 5\nend\n", "",
       "TEST.LBR:2: the element count must be at most 2000, not '890087057'"},
      {"huge column", "screen A.AID\nat 1 2147483647 \"xx\"\nend\n", "",
       "TEST.LBR:2: the column must be at most 9999, not '2147483647'"},
      {"number beyond int", "screen A.AID\nat 99999999999999999999 1 \"xx\"\nend\n", "",
       "TEST.LBR:2: the row must be at most 9999, not '99999999999999999999'"},
      {"huge pop-up row", "popup A.AID 2147483647 1 5 5\nend\n", "",
       "TEST.LBR:1: the row must be at most 9999, not '2147483647'"},
      {"pop-up taller than the screen", "popup A.AID 1 1 2147483647 5\nend\n", "",
       "TEST.LBR:1: height must be at most 25, not '2147483647'"},
      {"huge step", "screen A.AID\narray P 2 number ## 1 1 across 2147483647\nend\n", "",
       "TEST.LBR:2: the step must be at most 80, not '2147483647'"},
      {"text wider than the screen", "screen A.AID\ntext T 1 1 100000\nend\n", "",
       "TEST.LBR:2: the width must be at most 80, not '100000'"},
      {"picture wider than the screen", "screen A.AID\nnumber N 1 1 " + std::string(81, '#') + "\nend\n", "",
       "TEST.LBR:2: a picture holds at most 80 characters"},
      {"NUL in a line", "screen A.AID\nat 1 1 \"a\0b\"\nend\n"s, "",
       "TEST.LBR:2: the line holds a control character (code 0)"},
      {"escape in an include", "include other.lbr\n", "screen A.AID\nend\n# \x1b[2J\n",
       "other.lbr:3: the line holds a control character (code 27)"},
      {"include of a device", "include /dev/zero\n", "",
       "TEST.LBR:1: include /dev/zero lies outside the screens directory DIR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps an other.lbr of an earlier case from being found by a
    // later one.
    TempDirectory dir;
    const auto top = dir.write("TEST.LBR", c.library);
    if (!c.other.empty()) dir.write("other.lbr", c.other);
    // The placeholder DIR is replaced in the expected text alone, searching on
    // after each replacement: the directory's own name may hold "DIR".
    std::string fault = c.expected;
    for (auto at = fault.find("DIR"); at != std::string::npos;
         at = fault.find("DIR", at + dir.path().string().size())) {
      fault.replace(at, 3, dir.path().string());
    }
    const std::string expected = dir.path().string() + "/" + fault;
    try {
      loadScreenLibrary(top);
      // ADD_FAILURE notes the failure and lets the loop go on; a fatal assertion would leave the
      // remaining cases unrun.
      ADD_FAILURE() << "loaded without a fault";
    } catch (const LibraryError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}

TEST(LibraryLoader, IncludesStayInTheScreensDirectoryAndQuoteNothingOutside) {
  // Beside the screens directory lies a file whose first line must never be
  // read out in a fault, however the include reaches it.
  TempDirectory dir;
  std::filesystem::create_directories(dir.path() / "screens" / "parts");
  dir.write("secret.txt", "root:x:0:0:SECRET\n");
  // This link lies inside the screens directory by name but resolves to the file outside it.
  std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "screens" / "link.lbr");
  // Here the link is to a directory, so the step outside comes in the middle of the include path.
  std::filesystem::create_symlink(dir.path(), dir.path() / "screens" / "up");
  dir.write("screens/parts/menu.lbr", "screen A.AID\nend\n");
  // The fault names the screens directory with its links resolved, which may differ from
  // dir.path() if the temporary directory is itself reached through a link.
  const std::string screens = std::filesystem::canonical(dir.path() / "screens").string();
  const struct {
    std::string include;
    bool loads;
  } cases[] = {
      {"../secret.txt", false},
      {"../../../../../../../.." + dir.path().string() + "/secret.txt", false},
      {dir.path().string() + "/secret.txt", false},
      {"link.lbr", false},
      {"up/secret.txt", false},
      {"parts/../parts/menu.lbr", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.include);
    const auto top = dir.write("screens/TEST.LBR", "# the library\ninclude " + c.include + "\n");
    try {
      const ScreenLibrary library = loadScreenLibrary(top);
      // Reached only when nothing was thrown, so an include that should have been refused fails
      // here.
      EXPECT_TRUE(c.loads);
      EXPECT_NE(library.find("A.AID"), nullptr);
    } catch (const LibraryError& error) {
      EXPECT_FALSE(c.loads) << error.what();
      EXPECT_EQ(error.what(),
                top.string() + ":2: include " + c.include + " lies outside the screens directory " + screens);
      // Checked apart from the full text, so that the rule still holds if the wording of the fault
      // changes.
      EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos);
    }
  }
}

TEST(LibraryLoader, IncludesAnswerAsTheirResolvedPathsSayHoweverTheLibraryIsNamed) {
  // The screens directory is reached by several names and its includes by
  // links pointing in and out, relative and absolute: each include loads or
  // fails as its path, resolved with its links, says. Through a link to the
  // library from another directory, includes are looked for beside the link.
  namespace fs = std::filesystem;
  TempDirectory dir;
  const fs::path screens = dir.path() / "screens";
  fs::create_directories(screens / "parts");
  fs::create_directory(dir.path() / "elsewhere");
  dir.write("secret.txt", "root:x:0:0:SECRET\n");
  dir.write("screens/parts/menu.lbr", "screen A.AID\nend\n");
  // A relative link is resolved from the directory that holds it, here to screens/parts/menu.lbr.
  fs::create_symlink("parts/menu.lbr", screens / "inner.lbr");
  fs::create_symlink(screens / "parts/menu.lbr", screens / "absolute.lbr");
  fs::create_symlink("../secret.txt", screens / "out.lbr");
  fs::create_symlink(screens, dir.path() / "linked");
  fs::create_symlink(screens / "TEST.LBR", dir.path() / "elsewhere/LINK.LBR");
  // Includes must stay in this directory even when the library is named through
  // elsewhere/LINK.LBR: the link changes where they are looked for, not where they may lie.
  const std::string directory = fs::canonical(screens).string();
  // Outside is a path that resolves beyond the screens directory, Unreadable one where no file is
  // found; each has its own fault text.
  enum class Outcome { Loads, Outside, Unreadable };
  using enum Outcome;
  // Through the link, "parts/menu.lbr" is looked for as elsewhere/parts/menu.lbr, which does not
  // exist, so it is Unreadable. "../linked/parts/menu.lbr" goes up from elsewhere/ and through
  // linked back into the screens directory, so it loads. "out.lbr" changes from Outside to
  // Unreadable because elsewhere/ holds no such link.
  const struct {
    std::string include;
    Outcome outcome;           // with the library named in the screens directory
    Outcome throughOtherLink;  // with it named by the link in elsewhere/
  } cases[] = {
      {"parts/menu.lbr", Loads, Unreadable},
      {"./parts/../parts/menu.lbr", Loads, Unreadable},
      {"inner.lbr", Loads, Unreadable},
      {"absolute.lbr", Loads, Unreadable},
      {(screens / "parts/menu.lbr").string(), Loads, Loads},
      {"../linked/parts/menu.lbr", Loads, Loads},
      {"out.lbr", Outside, Unreadable},
      {"../secret.txt", Outside, Outside},
      {"missing.lbr", Unreadable, Unreadable},
  };
  // The link in elsewhere/ must stay at index 4, since the loop picks its outcome by comparing
  // with names[4].
  const std::string names[] = {(screens / "TEST.LBR").string(), (screens / "./TEST.LBR").string(),
                               (screens / "parts/../TEST.LBR").string(),
                               (dir.path() / "linked/TEST.LBR").string(),
                               (dir.path() / "elsewhere/LINK.LBR").string()};
  for (const auto& c : cases) {
    dir.write("screens/TEST.LBR", "include " + c.include + "\n");
    for (const std::string& name : names) {
      SCOPED_TRACE(name + " including " + c.include);
      const Outcome outcome = name == names[4] ? c.throughOtherLink : c.outcome;
      // Only the text of the path is tidied, no link is resolved: screens/parts/../TEST.LBR
      // including missing.lbr gives screens/missing.lbr, while linked/TEST.LBR gives
      // linked/missing.lbr. An absolute include replaces the parent path altogether.
      const std::string target = (fs::path(name).parent_path() / c.include).lexically_normal().string();
      try {
        const ScreenLibrary library = loadScreenLibrary(name);
        EXPECT_EQ(outcome, Loads);
        EXPECT_NE(library.find("A.AID"), nullptr);
      } catch (const LibraryError& error) {
        EXPECT_NE(outcome, Loads) << error.what();
        EXPECT_EQ(error.what(), outcome == Outside ? name + ":1: include " + c.include +
                                                         " lies outside the screens directory " + directory
                                                   : name + ":1: cannot read include file " + target);
      }
    }
  }
  // A hard link to a file being read reads as a file of its own, as its path
  // says, until the cycle comes round to a path already being read.
  dir.write("screens/TEST.LBR", "include twin.lbr\n");
  fs::create_hard_link(screens / "TEST.LBR", screens / "twin.lbr");
  try {
    loadScreenLibrary(screens / "TEST.LBR");
    ADD_FAILURE() << "loaded a cycle";
  } catch (const LibraryError& error) {
    const std::string twin = (screens / "twin.lbr").string();
    EXPECT_EQ(error.what(), twin + ":1: include cycle: " + twin + " is already being read");
  }
}

TEST(LibraryLoader, ReadsOnlyRegularFilesOfBoundedSize) {
  // A FIFO would block the loader, a directory would read as an empty file.
  TempDirectory dir;
  std::filesystem::create_directory(dir.path() / "folder");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.lbr").c_str(), 0600), 0);
  // The newline takes the file one byte over the limit. It is a single comment line, so its size
  // is the only fault it can give.
  dir.write("large.lbr", std::string(kLargestReadFile, '#') + "\n");
  const std::string base = dir.path().string() + "/";
  struct Case {
    const char* include;
    std::string expected;
  };
  const Case cases[] = {
      {"folder", "TEST.LBR:1: include file " + base + "folder is not a regular file"},
      {"fifo.lbr", "TEST.LBR:1: include file " + base + "fifo.lbr is not a regular file"},
      {"large.lbr", "TEST.LBR:1: include file " + base + "large.lbr is larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.include);
    const auto top = dir.write("TEST.LBR", std::string("include ") + c.include + "\n");
    try {
      loadScreenLibrary(top);
      ADD_FAILURE() << "loaded without a fault";
    } catch (const LibraryError& error) {
      EXPECT_EQ(error.what(), base + c.expected);
    }
  }
  // Included over and over, a large file exceeds the bound of the whole.
  dir.write("other.lbr", std::string(kLargestReadFile / 2, '#') + "\n");
  std::string includes;
  for (int i = 0; i < 40; ++i) includes += "include other.lbr\n";
  try {
    loadScreenLibrary(dir.write("TEST.LBR", includes));
    ADD_FAILURE() << "loaded without a fault";
  } catch (const LibraryError& error) {
    EXPECT_EQ(error.what(), base + "TEST.LBR:32: the library and its includes exceed 16777216 bytes");
  }
  try {
    // The library itself must be a regular file too; no include line leads to it, so the fault
    // carries no line number.
    loadScreenLibrary(dir.path() / "folder");
    ADD_FAILURE() << "loaded a directory";
  } catch (const LibraryError& error) {
    EXPECT_EQ(error.what(), base + "folder: the screen library is not a regular file");
  }
}

}  // namespace
}  // namespace koba::screens
