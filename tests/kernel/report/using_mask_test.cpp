/*
 * Fills number masks, in which "#" marks places for digits, and compares the resulting text, then
 * checks how parseMask splits a mask into literal pieces and fields. A number is rounded to the
 * field's decimals first, then grouped and signed, and finally set to the right of the field's
 * width. Text longer than the field is written whole behind a percent sign. Values are used up
 * from left to right, one for each field.
 */
#include "kernel/report/using_mask.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace koba {
namespace {

TEST(FillMask, RoundsHalfAwayFromZeroToTheFieldsDecimals) {
  EXPECT_EQ(fillMask("##.#", {3.14159}), " 3.1");
  EXPECT_EQ(fillMask("##.#", {0.05}), " 0.1");  // binary 0.05 lies just below the half
  EXPECT_EQ(fillMask("##.#", {0}), " 0.0");
  EXPECT_EQ(fillMask("###", {2.5}), "  3");
  EXPECT_EQ(fillMask("###", {-2.5}), " -3");
  // The binary values of 1.005 and 2.675 lie just below the half, so rounding them as stored would
  // give 1.00 and 2.67. The expected results follow the decimal figure as written.
  EXPECT_EQ(fillMask("#.##", {1.005}), "1.01");
  EXPECT_EQ(fillMask("#.##", {2.675}), "2.68");
  EXPECT_EQ(fillMask("##.##", {0.1 + 0.2}), " 0.30");
  // 12345.4 rounds to five digits, which fill the field exactly and leave no blank.
  EXPECT_EQ(fillMask("#####", {12345.4}), "12345");
  EXPECT_EQ(fillMask("##.##", {9.995}), "10.00");  // the carry adds an integer digit
  EXPECT_EQ(fillMask("##.###", {0.0004}), " 0.000");
  EXPECT_EQ(fillMask("##.###", {0.0005}), " 0.001");
}

TEST(FillMask, GroupsThousandsWhenTheFieldHasAComma) {
  // Commas and the point count as places: the field is 14 wide and "1,234,567.89" has 12
  // characters, so two blanks come first.
  EXPECT_EQ(fillMask("###,###,###.##", {1234567.891}), "  1,234,567.89");
  EXPECT_EQ(fillMask("###,###,###.##", {-1234.5}), "     -1,234.50");
  // A comma appears only where digits stand on both sides of it; otherwise its place is a blank.
  EXPECT_EQ(fillMask("###,###", {123}), "    123");
  EXPECT_EQ(fillMask("###,###", {123456}), "123,456");
  // Rounding comes before grouping: 999.5 becomes 1000 and only then gets its comma, filling all
  // five places.
  EXPECT_EQ(fillMask("#,###", {999.5}), "1,000");
  EXPECT_EQ(fillMask("###,###,###,###.##", {0.25}), "              0.25");
}

TEST(FillMask, SignTakesAPlace) {
  EXPECT_EQ(fillMask("#########.###", {-0.5}), "       -0.500");
  EXPECT_EQ(fillMask("######.####", {-0.1234}), "    -0.1234");
  // The sign, two digits and the point use exactly the four places, so this still fits.
  EXPECT_EQ(fillMask("##.#", {-9.9}), "-9.9");
  // A figure that rounds to zero has no sign, as on the screen.
  EXPECT_EQ(fillMask("##.#", {-0.04}), " 0.0");
  EXPECT_EQ(fillMask("#########.##", {-0.001}), "        0.00");
  // The half rounds away from zero to 0.1, so the sign stays, unlike with -0.04 above.
  EXPECT_EQ(fillMask("##.#", {-0.05}), "-0.1");
}

TEST(FillMask, TooLongTextIsWrittenWholeAfterAPercentSign) {
  EXPECT_EQ(fillMask("##.#", {123.4}), "%123.4");
  EXPECT_EQ(fillMask("#", {12}), "%12");
  EXPECT_EQ(fillMask("#", {-5}), "%-5");
  // The fit is judged after rounding: 999.5 would need three digits before the point but becomes
  // the four digits of 1000.
  EXPECT_EQ(fillMask("###", {999.5}), "%1000");
  EXPECT_EQ(fillMask("##,###", {1e20}), "%100,000,000,000,000,000,000");
  EXPECT_EQ(fillMask("x ##.# y", {123.4}), "x %123.4 y");  // the line grows by one
}

TEST(FillMask, LiteralsAroundFieldsAreCopiedUnchanged) {
  EXPECT_EQ(fillMask("PER. ### : #####.### %  ", {4, 12.5}), "PER.   4 :    12.500 %  ");
  EXPECT_EQ(fillMask("Current Ratio ......................  ##.# TIMES", {1.5}),
            "Current Ratio ......................   1.5 TIMES");
  // Without a point in the field 1234.5 rounds to a whole number, and the half goes up to 1235.
  // The colon ends the first field, so the two numbers stay apart.
  EXPECT_EQ(fillMask("PMT ##:#########   ", {7, 1234.5}), "PMT  7:     1235   ");
  EXPECT_EQ(fillMask("($###.##)", {12.345}), "($ 12.35)");
  EXPECT_EQ(fillMask("no fields here.", {}), "no fields here.");
  // Two blanks in the mask separate the fields; the other blanks in the result are padding.
  EXPECT_EQ(fillMask("### ###,###,###.##  ###,###,###.##", {12, 1500, 98765.4321}),
            " 12       1,500.00       98,765.43");
}

TEST(FillMask, ANumberThatIsNotFiniteIsNamedInItsField) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(fillMask("##.##", {inf}), "  INF");
  EXPECT_EQ(fillMask("##.##", {-inf}), " -INF");
  // "NAN" needs three places and the field has two, so the rule for text that is too long applies
  // here as well.
  EXPECT_EQ(fillMask("##", {std::numeric_limits<double>::quiet_NaN()}), "%NAN");
}

struct ParseCase {
  const char* mask;
  std::vector<MaskPiece> pieces;
};

// A piece is either literal text or a field; a field's literal stays empty, which the comparison
// below relies on.
MaskPiece lit(const char* text) { return {.literal = text, .field = std::nullopt}; }
// The width counts every character of the field, so "###,###.##" is 10 wide with 2 decimals and
// grouping.
MaskPiece num(int width, int decimals, bool grouping = false) {
  return {.literal = {}, .field = MaskField{.width = width, .decimals = decimals, .grouping = grouping}};
}

// Where a field ends: "," and "." belong to it only between "#" characters.
const std::array kParseCases{
    ParseCase{"###,###.## x", {num(10, 2, true), lit(" x")}},
    ParseCase{"Ratio ....  ##.# TIMES", {lit("Ratio ....  "), num(4, 1), lit(" TIMES")}},
    ParseCase{".##", {lit("."), num(2, 0)}},
    ParseCase{"##.", {num(2, 0), lit(".")}},
    ParseCase{"##, ##", {num(2, 0), lit(", "), num(2, 0)}},
    ParseCase{",##,", {lit(","), num(2, 0), lit(",")}},
    ParseCase{"##.#,#", {num(4, 1), lit(","), num(1, 0)}},
    ParseCase{"#.#.#", {num(3, 1), lit("."), num(1, 0)}},
    ParseCase{"##:##", {num(2, 0), lit(":"), num(2, 0)}},
    ParseCase{"", {}},
};

// A field has at most one point, and no comma after it. So "#.#.#" gives a field 3 wide, the
// literal "." and a field 1 wide, and in "##.#,#" the comma is literal although it stands between
// hashes.
TEST(ParseMask, FieldsEndWhereAPointOrCommaIsNotBetweenHashes) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.mask);
    const UsingMask parsed = parseMask(c.mask);
    ASSERT_EQ(parsed.pieces.size(), c.pieces.size());
    int fields = 0;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(parsed.pieces[i].literal, c.pieces[i].literal);
      ASSERT_EQ(parsed.pieces[i].field.has_value(), c.pieces[i].field.has_value());
      // The assertion above has shown that both sides agree, so past this point both fields exist
      // and may be read.
      if (!c.pieces[i].field) continue;
      ++fields;
      EXPECT_EQ(parsed.pieces[i].field->width, c.pieces[i].field->width);
      EXPECT_EQ(parsed.pieces[i].field->decimals, c.pieces[i].field->decimals);
      EXPECT_EQ(parsed.pieces[i].field->grouping, c.pieces[i].field->grouping);
    }
    EXPECT_EQ(parsed.fieldCount(), fields);
  }
}

TEST(FillMask, AParsedMaskFillsLikeItsText) {
  const UsingMask mask = parseMask("PER. ### : #####.### %  ");
  const std::vector<double> values{12, -3.25};
  EXPECT_EQ(fillMask(mask, values), fillMask("PER. ### : #####.### %  ", {12, -3.25}));
  // The pieces are "PER. ", ###, " : ", #####.### and " %  ", so index 3 is the second field. It
  // is 9 wide, which puts three blanks before the six characters of -3.250.
  EXPECT_EQ(fillField(*mask.pieces[3].field, -3.25), "   -3.250");
}

}  // namespace
}  // namespace koba
