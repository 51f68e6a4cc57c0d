// The compiler: formula text to token bytes, a table per kind of operand
// and operator, and robustness against text that never passed the check.
#include "formula/compiler.h"

#include <string>

#include "compiler_fixture.h"
#include "formula/lexer.h"
#include "formula/syntaxcheck.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"
#include "platform/wcrt.h"

namespace {

// One row of the tables below: formula text and the bytes it must compile to. The loops pass the
// text to the fixture's Compile and compare strings, so a row fails on a wrong byte and also on a
// different spacing or letter case of the hex.
struct Case {
    const char16_t* text;
    // Spelled as Hex prints it: two upper-case digits a byte, single blanks between them, and " |
    // " before the extra data. Numbers are stored low byte first, so 1E 01 00 holds 1 and 1E FF FF
    // holds 65535.
    const char* hex;
};

// Adds nothing to the fixture. Every test starts with a new workbook, so name numbers and sheet
// indexes in the expected bytes count from the start of that test.
class CompilerTest : public FormulaFixture {};

// Tokens come in postfix order: =1+2*3 pushes 1, 2 and 3, then multiplies (05), then adds (03),
// while =(1+2)*3 adds first and keeps the parentheses as token 15. A whole number up to 65535
// takes the two-byte token 1E; 65536, fractions and negative constants take the eight-byte double
// of 1F. A minus directly before a number becomes part of the constant, so =-2^2 raises -2.0, but
// =-(1) keeps the negation token 13. Full-width characters compile like their ASCII forms.
TEST_F(CompilerTest, OperatorsAndConstants) {
    static const Case cases[] = {
        {u"=1+2*3", "1E 01 00 1E 02 00 1E 03 00 05 03"},
        {u"=1*2+3", "1E 01 00 1E 02 00 05 1E 03 00 03"},
        {u"=1-2-3", "1E 01 00 1E 02 00 04 1E 03 00 04"},
        {u"=-2^2", "1F 00 00 00 00 00 00 00 C0 1E 02 00 07"},
        {u"=2^-1", "1E 02 00 1F 00 00 00 00 00 00 F0 BF 07"},
        {u"=2^3%", "1E 02 00 1E 03 00 07 14"},
        {u"=1+2%", "1E 01 00 1E 02 00 14 03"},
        {u"=5%%", "1E 05 00 14 14"},
        {u"=65535", "1E FF FF"},
        {u"=65536", "1F 00 00 00 00 00 00 F0 40"},
        {u"=1.5", "1F 00 00 00 00 00 00 F8 3F"},
        {u"=-1", "1F 00 00 00 00 00 00 F0 BF"},
        {u"=0.0", "1E 00 00"},
        {u"=(1+2)*3", "1E 01 00 1E 02 00 03 15 1E 03 00 05"},
        {u"1+2", "1E 01 00 1E 02 00 03"},
        {u"=\"a\"\"b\"", "17 03 00 61 00 22 00 62 00"},
        {u"=\"ab", "17 02 00 61 00 62 00"},
        {u"=\"a\"&\"b\"", "17 01 00 61 00 17 01 00 62 00 08"},
        {u"=1<>2", "1E 01 00 1E 02 00 0E"},
        {u"=1<=2", "1E 01 00 1E 02 00 0A"},
        {u"=1>=2", "1E 01 00 1E 02 00 0C"},
        {u"=1<2", "1E 01 00 1E 02 00 09"},
        {u"=1>2", "1E 01 00 1E 02 00 0D"},
        {u"=1=2", "1E 01 00 1E 02 00 0B"},
        {u"=+1", "1E 01 00"},
        {u"=-(1)", "1E 01 00 15 13"},
        {u"=1+\n2", "1E 01 00 1E 02 00 03"},
        {u"=TRUE", "1D 01"},
        {u"=true", "1D 01"},
        {u"=#N/A", "1C 2A"},
        {u"=#n/a", "1C 2A"},
        {u"=#\uFF2E/\uFF21", "1C 2A"},
        {u"=#DIV/0!", "1C 07"},
        {u"=\uFF11\uFF0B\uFF12", "1E 01 00 1E 02 00 03"},
        {u"=1\u30FC2", "1E 01 00 1E 02 00 04"},
        {u"=\u201Da\u201D", "17 01 00 61 00"},
        {u"\uFF1D\uFF11\uFF0E\uFF15", "1F 00 00 00 00 00 00 F8 3F"},
        {u"=\uFF08\uFF11\uFF09\uFF05", "1E 01 00 15 14"},
        {u"=\uFF21\uFF11\u3000\uFF22\uFF11", "24 00 00 00 00 00 C0 24 00 00 00 00 01 C0 0F"},
    };
    // Streaming the text into the check names the failing formula, since the hex alone would not
    // show which row it came from.
    for (const Case& c : cases) EXPECT_EQ(Compile(c.text), c.hex) << U8(c.text);
}

// Token 44 holds a four-byte row and a two-byte column, both counted from 0; 45 holds two rows and
// then two columns. The column's top bits carry the relative marks: 8000 for the row, 4000 for the
// column. So =$B2 gives row 1 and column word 8001, stored as 01 80, and =A$1 gives 4000, stored
// as 00 40. A whole column runs over rows 0 to FFFFF, a whole row over columns 0 to 3FFF.
TEST_F(CompilerTest, References) {
    // The order of the rows matters from =Sheet2!A1 on. The two bytes after 5A or 5B are the index
    // of the sheet prefix, handed out in order of first use within this one workbook: Sheet2 gets
    // 0, 'My Sheet' 1, Sheet1:Sheet2 2, and so on to 5. A new prefix put in between shifts the
    // indexes of the rows after it. Operands of the blank and comma operators appear as 24, the
    // reference form of 44.
    static const Case cases[] = {
        {u"=A1", "44 00 00 00 00 00 C0"},
        {u"=$A$1", "44 00 00 00 00 00 00"},
        {u"=A$1", "44 00 00 00 00 00 40"},
        {u"=$B2", "44 01 00 00 00 01 80"},
        {u"=A1:B2", "45 00 00 00 00 01 00 00 00 00 C0 01 C0"},
        {u"=A:A", "45 00 00 00 00 FF FF 0F 00 00 40 00 40"},
        {u"=1:1", "45 00 00 00 00 00 00 00 00 00 80 FF BF"},
        {u"=$3:5", "45 02 00 00 00 04 00 00 00 00 00 FF BF"},
        {u"=A1+1", "44 00 00 00 00 00 C0 1E 01 00 03"},
        {u"=A1 B1", "24 00 00 00 00 00 C0 24 00 00 00 00 01 C0 0F"},
        {u"=A1 + B1", "44 00 00 00 00 00 C0 44 00 00 00 00 01 C0 03"},
        {u"=A1,B1", "24 00 00 00 00 00 C0 24 00 00 00 00 01 C0 10"},
        {u"=A1:A1", "45 00 00 00 00 00 00 00 00 00 C0 00 C0"},
        {u"=XFD1048576", "44 FF FF 0F 00 FF FF"},
        {u"=Sheet2!A1", "5A 00 00 00 00 00 00 00 C0"},
        {u"='My Sheet'!B2:C3", "5B 01 00 01 00 00 00 02 00 00 00 01 C0 02 C0"},
        {u"=Sheet1:Sheet2!A1", "5A 02 00 00 00 00 00 00 C0"},
        {u"=!A1", "5A 03 00 00 00 00 00 00 C0"},
        {u"=[Other.xlsx]Data!$A$1", "5A 04 00 00 00 00 00 00 00"},
        {u"='C:\\Data\\[Book 2.xls]Jan'!A1", "5A 05 00 00 00 00 00 00 C0"},
        {u"=A1%", "44 00 00 00 00 00 C0 14"},
        {u"=-A1^2", "44 00 00 00 00 00 C0 13 1E 02 00 07"},
    };
    for (const Case& c : cases) EXPECT_EQ(Compile(c.text), c.hex) << U8(c.text);
    // Counted after the whole table has run in one workbook. The six sheet prefixes need just four
    // book records, so different prefixes can share a record.
    EXPECT_EQ(book->externBooks.count, 4);
}

// The formula's cell has row 4 and column 2, counted from 0. Brackets are added to that position
// and the result is stored as a position with its relative marks: R[1]C[-1] becomes row 5, column
// 1. R[-5] would be row -1 and wraps to FFFFF, the last row. R or C alone is the whole row or
// column of the cell.
TEST_F(CompilerTest, R1C1References) {
    static const Case cases[] = {
        {u"=RC", "44 04 00 00 00 02 C0"},
        {u"=R[1]C[-1]", "44 05 00 00 00 01 C0"},
        {u"=R1C1", "44 00 00 00 00 00 00"},
        {u"=R[-5]C", "44 FF FF 0F 00 02 C0"},
        {u"=R", "45 04 00 00 00 04 00 00 00 00 80 FF BF"},
        {u"=C", "45 00 00 00 00 FF FF 0F 00 02 40 02 40"},
        {u"=R1C1:R2C2", "45 00 00 00 00 01 00 00 00 00 00 01 00"},
        {u"=SUM(RC[1]:RC[2])", "25 04 00 00 00 04 00 00 00 03 C0 04 C0 19 10 00 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Compile(c.text, 'V', {.a1 = 0, .row = 4, .col = 2}), c.hex) << U8(c.text);
}

// In relative mode a relative part is stored as its distance from the base cell, under token 4C or
// 4D in place of 44 or 45. Distances wrap to 20 bits for a row and 14 bits for a column, so -1 is
// FFFFF as a row and 3FFF as a column.
TEST_F(CompilerTest, RelativeMode) {
    // Base cell C3: B2 is one row up and one column left.
    EXPECT_EQ(Compile(u"=B2", 'V', {.row = 2, .col = 2, .relativeMode = 1}), "4C FF FF 0F 00 FF FF");
    // With both parts absolute there is no distance to store, so the token stays 44 with the plain
    // position.
    EXPECT_EQ(Compile(u"=$B$2", 'V', {.row = 2, .col = 2, .relativeMode = 1}), "44 01 00 00 00 01 00");
    // Mixed case: the row stays 1, and the column is the distance -1, 3FFF, plus the mark 4000,
    // which makes 7FFF, stored as FF 7F.
    EXPECT_EQ(Compile(u"=B$2", 'V', {.row = 2, .col = 2, .relativeMode = 1}), "4C 01 00 00 00 FF 7F");
    // Both corners are measured from the base cell: A1 is two rows up and two columns left, giving
    // FFFFE and FFFE, and B2 is one of each, giving FFFFF and FFFF.
    EXPECT_EQ(Compile(u"=A1:B2", 'V', {.row = 2, .col = 2, .relativeMode = 1}),
              "4D FE FF 0F 00 FF FF 0F 00 FE FF FF FF");
    // A 3-D reference keeps its sheet and stays absolute.
    EXPECT_EQ(Compile(u"=Sheet2!B2", 'V', {.row = 2, .col = 2, .relativeMode = 1}), "5A 00 00 01 00 00 00 01 C0");
}

// Token 41 calls a function by number alone; 42 puts an argument count before the number. SUM with
// one argument has a short form, 19 10 00 00, and NOW and RAND put 19 01 00 00 at the front of the
// formula. An argument's token class depends on the function: ROW takes A1 as a reference (24),
// SUMPRODUCT its area as an array (65), IF its condition as a value (44).
TEST_F(CompilerTest, Functions) {
    // The jump distances in the IF rows count bytes. In =IF(A1,B1,C1), 19 02 0B 00 skips 11 bytes,
    // the 7 of B1 and the 4 of the jump after it, and lands on C1. The 19 08 jumps hold one less
    // than the distance to the end of the call: 7 + 4 + 4 = 15 bytes follow the first, so it holds
    // 0E. CHOOSE has a table of offsets counted from the table's own start: 6 is the first choice,
    // 6 + 7 = 0D the second, 14 the call itself.
    static const Case cases[] = {
        {u"=SUM(A1:A3)", "25 00 00 00 00 02 00 00 00 00 C0 00 C0 19 10 00 00"},
        {u"=SUM(A1,B1)", "24 00 00 00 00 00 C0 24 00 00 00 00 01 C0 42 02 04 00"},
        {u"=SUM(A1+1)", "44 00 00 00 00 00 C0 1E 01 00 03 19 10 00 00"},
        {u"=ROW(A1)", "24 00 00 00 00 00 C0 42 01 08 00"},
        {u"=PI()", "41 13 00"},
        {u"=NOW()", "19 01 00 00 41 4A 00"},
        {u"=RAND()+1", "19 01 00 00 41 3F 00 1E 01 00 03"},
        {u"=ABS(-1)", "1F 00 00 00 00 00 00 F0 BF 41 18 00"},
        {u"=IF(A1,B1,C1)", "44 00 00 00 00 00 C0 19 02 0B 00 24 00 00 00 00 01 C0 19 08 0E 00 24 00 00 00 00 02 C0 19 "
                           "08 03 00 42 03 01 00"},
        {u"=IF(A1,1)", "44 00 00 00 00 00 C0 19 02 07 00 1E 01 00 19 08 03 00 42 02 01 00"},
        {u"=IF(TRUE)", "1D 01 42 01 01 00"},
        {u"=IF(A1,,2)", "44 00 00 00 00 00 C0 19 02 05 00 16 19 08 0A 00 1E 02 00 19 08 03 00 42 03 01 00"},
        {u"=IFERROR(A1,0)", "44 00 00 00 00 00 C0 19 80 03 00 1E 00 00 19 08 02 00 41 E0 01"},
        {u"=CHOOSE(2,10,20)",
         "1E 02 00 19 04 02 00 06 00 0D 00 14 00 1E 0A 00 19 08 0A 00 1E 14 00 19 08 03 00 42 03 64 00"},
        {u"=VLOOKUP(A1,B1:C9,2)", "44 00 00 00 00 00 C0 25 00 00 00 00 08 00 00 00 01 C0 02 C0 1E 02 00 42 03 66 00"},
        {u"=MATCH(1,A1:A3,0)", "1E 01 00 25 00 00 00 00 02 00 00 00 00 C0 00 C0 1E 00 00 42 03 40 00"},
        {u"=SUMPRODUCT(A1:A2)", "65 00 00 00 00 01 00 00 00 00 C0 00 C0 42 01 E4 00"},
        {u"=LOG10(2)", "1E 02 00 41 17 00"},
        {u"=LOG10", "44 09 00 00 00 3C E1"},
    };
    // The last two rows belong together: LOG10 followed by a parenthesis is the function, while
    // alone it is the cell in column LOG, row 10. LOG is column index 213C, which with both marks
    // gives E13C, stored as 3C E1.
    for (const Case& c : cases) EXPECT_EQ(Compile(c.text), c.hex) << U8(c.text);
}

// Blanks before a closing parenthesis join nothing: the formula checks and
// compiles as it would without them.  Blanks between two operands stay the
// intersection.
TEST_F(CompilerTest, BlankBeforeAClosingParenthesisJoinsNothing) {
    // Pairs of the same formula with and without the blanks. The rows with a blank between A1 and
    // B1, or between two areas, keep that blank on both sides, because there it is an operator.
    static const struct {
        const char16_t* withBlanks;
        const char16_t* without;
    } cases[] = {
        {u"=SUM(A1 )", u"=SUM(A1)"},
        {u"=LEN(\"a\" )", u"=LEN(\"a\")"},
        {u"=SUM(A1:A3  )", u"=SUM(A1:A3)"},
        {u"=SUM(A1 ,B1 )", u"=SUM(A1,B1)"},
        {u"=IF(A1 ,\"x\" ,1 )", u"=IF(A1,\"x\",1)"},
        {u"=(A1 )*2", u"=(A1)*2"},
        {u"=SUM((A1 ,B1 ) )", u"=SUM((A1,B1))"},
        {u"=ROUND(PI() ,2 )", u"=ROUND(PI(),2)"},
        {u"=SUM(A1 B1 )", u"=SUM(A1 B1)"},
        {u"=(A1:B2 B1:C2 )", u"=(A1:B2 B1:C2)"},
        {u"=SUM(5% )", u"=SUM(5%)"},
    };
    for (const auto& c : cases) {
        // Both checkers get the length as the end of the text and return the position they
        // reached, so a result equal to n means the whole text was accepted, trailing blanks
        // included.
        const i32 n = i32(wcslen(c.withBlanks));
        EXPECT_EQ(CheckFormulaSyntax({0, bookIndex, 0, 0, 0, 1}, c.withBlanks, 0, n, 1, nullptr), n)
            << U8(c.withBlanks);
        // The check for stored formulas is a separate entry point, so it has to accept the same
        // texts as the check above.
        EXPECT_EQ(CheckStoredFormulaSyntax({0, bookIndex, 0, 0, 0, 1}, c.withBlanks, 0, n), n) << U8(c.withBlanks);
        // Compares two compilations, not fixed bytes, so a row holds whatever the tokens of the
        // plain formula are.
        EXPECT_EQ(Compile(c.withBlanks), Compile(c.without)) << U8(c.withBlanks);
    }
    // The comparison above would also pass if both sides lost the intersection. This pins the
    // bytes: 0F must stand between the two references and the SUM token.
    EXPECT_EQ(Compile(u"=SUM(A1 B1 )"), "24 00 00 00 00 00 C0 24 00 00 00 00 01 C0 0F 19 10 00 00");
}

// The class asked of the formula reaches the outermost function: INDEX and IF end in 22 for a
// reference and in 42 for a value. The arguments keep their own classes either way.
TEST_F(CompilerTest, FunctionClassesFollowTheCall) {
    EXPECT_EQ(Compile(u"=INDEX(A1:B2,1,1)", 'R'),
              "25 00 00 00 00 01 00 00 00 00 C0 01 C0 1E 01 00 1E 01 00 22 03 1D 00");
    EXPECT_EQ(Compile(u"=INDEX(A1:B2,1,1)"), "25 00 00 00 00 01 00 00 00 00 C0 01 C0 1E 01 00 1E 01 00 42 03 1D 00");
    // The condition is still a value (44) and both branches are references (24), as in the IF row
    // of the Functions test; just the last token changes from 42 to 22.
    EXPECT_EQ(Compile(u"=IF(A1,B1,C1)", 'R'),
              "44 00 00 00 00 00 C0 19 02 0B 00 24 00 00 00 00 01 C0 19 08 0E 00 24 00 "
              "00 00 00 02 C0 19 08 03 00 22 03 01 00");
}

// A defined name of the text is that name, whatever the text; otherwise the
// text names a built-in name only in the form the source writes them: typed
// text in any letter case, the "_xlnm." form of a file, or the English text
// letter for letter of a format without built-in names.
TEST_F(CompilerTest, BuiltinNameTextsAndDefinedNamesOfTheSameText) {
    static const struct {
        const char16_t* text;
        // Passed on as the storedNames option, which tells the compiler which spelling of a
        // built-in name to recognise.
        i32 storedNames;
        const char* name; // the name the formula refers to; "\x05" is the built-in Database
    } cases[] = {
        {u"=Database", StoredNamesTyped, "\x05"},
        {u"=criteria", StoredNamesTyped, "\x06"},
        {u"=_xlnm.Database", StoredNamesPrefixed, "\x05"},
        {u"=database", StoredNamesPrefixed, "database"},
        {u"=Criteria", StoredNamesPrefixed, "Criteria"},
        {u"=Print_Area", StoredNamesEnglishText, "\x07"},
        {u"=print_area", StoredNamesEnglishText, "print_area"},
        {u"=_xlnm.Criteria", StoredNamesEnglishText, "\x06"},
    };
    for (const auto& c : cases) {
        // A name made by one row would be found by the next, and the count below would no longer
        // be 1, so every row gets a new workbook. A TearDown called by hand must be followed by
        // SetUp, because the framework tears down once more at the end.
        TearDown();
        SetUp();
        TokenArray t{};
        // Calls the compiler directly, since the fixture's helpers have no way to pass
        // storedNames.
        CompileFormula({0, bookIndex, 0, 0, 0, 1}, c.text, 'V', &t, {.storedNames = c.storedNames});
        // Stops the test on a wrong count, because the next line reads the first name and would
        // run past an empty array.
        ASSERT_EQ(book->names.count, 1) << U8(c.text);
        EXPECT_EQ(U8(book->names.data[0]->name), c.name) << U8(c.text);
        InitTokenArray(&t);
    }
    // A name read from a file keeps its text, and typed formulas find it
    // before the built-in name of that text.
    TearDown();
    SetUp();
    // Token 43 holds the number of the name, counted from 1. Being the first name of the new
    // workbook, the built-in one gets 1.
    EXPECT_EQ(Compile(u"=_xlnm.Database"), "43 01 00 00 00");
    TokenArray t{};
    // In the prefixed form a bare "database" is an ordinary name, so it does not match the
    // built-in name just made and becomes name 2.
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=database", 'V', &t, {.storedNames = StoredNamesPrefixed});
    InitTokenArray(&t);
    ASSERT_EQ(book->names.count, 2);
    // The typed text now fits both names; number 2 shows that the ordinary name wins, and the next
    // line that letter case makes no difference.
    EXPECT_EQ(Compile(u"=database"), "43 02 00 00 00");
    EXPECT_EQ(Compile(u"=DATABASE"), "43 02 00 00 00");
    // Still two names: the typed formulas found an existing one and made none.
    EXPECT_EQ(book->names.count, 2);
}

// The steps build on each other. Each new name of the workbook takes the next number, here Total
// 1, Sheet2's Total 2, XLOOKUP 3, FOO 4 and Print_Area 5, so adding or moving a Compile call
// changes the bytes expected after it.
TEST_F(CompilerTest, NamesAndCallsByName) {
    EXPECT_EQ(Compile(u"=Total"), "43 01 00 00 00");
    EXPECT_EQ(Compile(u"=Total*2"), "43 01 00 00 00 1E 02 00 05");
    // The second formula reused Total; a new name for each use would make this 2.
    ASSERT_EQ(book->names.count, 1);
    EXPECT_EQ(Compile(u"=Sheet2!Total"), "59 00 00 02 00 00 00");
    // A scope is the sheet's position plus 1, with 0 for the workbook, so Sheet2 at position 1 has
    // scope 2.
    EXPECT_EQ(book->names.data[1]->scope, 2);
    EXPECT_EQ(Compile(u"='[Other.xls]Data'!Rate"), "59 01 00 01 00 00 00");
    // The second record: the reference to Sheet2 before it already took the first.
    const ExternBook* other = book->externBooks.data[1];
    // The stored path starts with character 1 before the file name. The escape ends there because
    // O is not a hex digit; a file name starting with A to F would be read into it.
    EXPECT_EQ(U8(other->path), "\x01Other.xls");
    EXPECT_EQ(U8(other->sheetNames.data[0]), "Data");
    EXPECT_EQ(other->names.data[0]->word, 1u);
    // A function called by name puts the name token 23 first, then its arguments, then a call of
    // function FF. The count includes the name, so three arguments give 42 04 FF 00.
    EXPECT_EQ(Compile(u"=XLOOKUP(A1,B1:B9,C1:C9)"),
              "23 03 00 00 00 44 00 00 00 00 00 C0 25 00 00 00 00 08 00 00 00 01 C0 01 C0 "
              "25 00 00 00 00 08 00 00 00 02 C0 02 C0 42 04 FF 00");
    EXPECT_EQ(U8(book->names.data[2]->name), "_xlfn.XLOOKUP");
    EXPECT_TRUE(IsFutureFunctionName(book->names.data[2]));
    // An unknown function is no error for the compiler: it makes a name for FOO and calls it the
    // same way, with a count of 2 for the name and one argument.
    EXPECT_EQ(Compile(u"=FOO(1)"), "23 04 00 00 00 1E 01 00 42 02 FF 00");
    EXPECT_EQ(Compile(u"=EDATE(A1,1)"), "24 00 00 00 00 00 C0 1E 01 00 41 C1 01");
    // The same EDATE call in add-in form goes through a name in another book record: 39 with sheet
    // index 2 and name 1 comes first, and the count rises to 3 to include it.
    EXPECT_EQ(Compile(u"=EDATE(A1,1)", 'V', {.addinForm = 1}),
              "39 02 00 01 00 00 00 24 00 00 00 00 00 C0 1E 01 00 42 03 FF 00");
    EXPECT_EQ(Compile(u"=_xlnm.Print_Area"), "43 05 00 00 00");
    // The built-in name is stored as the single character 7 and not as the text typed.
    EXPECT_EQ(book->names.data[4]->name[0], char16_t(7));
}

// A name that only the formula's own sheet defines is that sheet's name, and
// no workbook-level name is made for it; a name of another sheet, or of no
// sheet, still gets the workbook-level name without a formula.
TEST_F(CompilerTest, NamesLocalToTheFormulasSheet) {
    // Gives the name the constant 5 as its formula, which tells it apart from the names without a
    // formula that the compiler makes itself. The lambda has to return nothing, because
    // ASSERT_TRUE leaves it with a plain return.
    auto define = [&](const char16_t* text, i32 scope) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, text);
        n->scope = scope;
        // The length is passed explicitly because the bytes end in a zero that belongs to the
        // token.
        ByteBufAppendBytes(&n->formula.bytes, "\x1E\x05\x00", 3);
        n->formula.tokenBytes = 3;
        ASSERT_TRUE(DefinedNameArrayAppend(&book->names, n));
    };
    define(u"Rate", 1); // 1: Sheet1's
    define(u"Both", 1); // 2: Sheet1's
    define(u"Both", 0); // 3: the workbook's
    define(u"Far", 2);  // 4: Sheet2's
    define(u"\x07", 1); // 5: Sheet1's Print_Area
    // Takes the sheet the formula stands on, which the fixture's Compile fixes at 0. This is a
    // position counted from 0, whereas a scope counts from 1: sheet 0 sees the names of scope 1.
    auto onSheet = [&](i32 sheet, const char16_t* text) {
        TokenArray t{};
        CompileFormula({0, bookIndex, sheet, 0, 0, 1}, text, 'V', &t);
        std::string s = Hex(t.bytes.data, t.tokenBytes);
        InitTokenArray(&t);
        return s;
    };
    static const struct {
        i32 sheet;
        const char16_t* text;
        const char* hex;
    } cases[] = {
        {0, u"=Rate", "43 01 00 00 00"},
        {0, u"=rate*2", "43 01 00 00 00 1E 02 00 05"},
        {0, u"=Both", "43 03 00 00 00"}, // the workbook's: the evaluator takes the sheet's
        {0, u"=Print_Area", "43 05 00 00 00"},
        {1, u"=Far", "43 04 00 00 00"},
        {0, u"=Sheet1!Rate", "59 00 00 01 00 00 00"},
    };
    for (const auto& c : cases) EXPECT_EQ(onSheet(c.sheet, c.text), c.hex) << U8(c.text);
    // None of the rows added a name, so each was resolved to one of the five defined above.
    EXPECT_EQ(book->names.count, 5);
    // Sheet2's name from Sheet1, and a name nobody defines: the workbook-level
    // name without a formula, made once.
    EXPECT_EQ(onSheet(0, u"=Far"), "43 06 00 00 00");
    // Sheet 2 is My Sheet, which has no Rate of its own. Sheet1's is not taken, and a
    // workbook-level name is made with the next number, 7.
    EXPECT_EQ(onSheet(2, u"=Rate"), "43 07 00 00 00");
    // Once the workbook-level one exists it is the one found first, as for
    // "Both"; the evaluator takes Sheet2's.
    EXPECT_EQ(onSheet(1, u"=Rate+Far"), "43 07 00 00 00 43 06 00 00 00 03");
    // Has to hold before the sixth and seventh names are read below.
    ASSERT_EQ(book->names.count, 7);
    EXPECT_EQ(book->names.data[5]->scope, 0);
    // No formula bytes, unlike the three bytes that define gives a name.
    EXPECT_EQ(book->names.data[5]->formula.tokenBytes, 0);
    EXPECT_EQ(U8(book->names.data[6]->name), "Rate");
    // A formula on no sheet (a workbook-level name's) takes no sheet's name.
    EXPECT_EQ(onSheet(-1, u"=Both+Far"), "43 03 00 00 00 43 06 00 00 00 03");
}

// The token is 40 or 60 with 14 zero bytes, and the elements follow the tokens as extra data: rows
// and columns in four bytes each, then the elements row by row. An element starts with its kind:
// 00 before a double, 01 before a length and characters, 02 before a boolean byte, 04 before a
// four-byte error.
TEST_F(CompilerTest, ArrayConstants) {
    EXPECT_EQ(Compile(u"={1,2;3,4}"), "40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 02 00 00 00 02 00 00 00 "
                                      "00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 40 "
                                      "00 00 00 00 00 00 00 08 40 00 00 00 00 00 00 00 10 40");
    // The semicolon starts a new row, so this is two rows by one column, and the comma form {1,2}
    // would have the two counts swapped.
    EXPECT_EQ(Compile(u"={1;2}"), "40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 02 00 00 00 01 00 00 00 "
                                  "00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 40");
    EXPECT_EQ(Compile(u"={\"a\",TRUE,#N/A}", 'A'),
              "60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 01 00 00 00 03 00 00 00 "
              "01 01 00 61 00 02 01 04 2A 00 00 00");
    // Two arrays: two blocks in token order.
    EXPECT_EQ(Compile(u"=SUM({1},{2})"),
              "60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "42 02 04 00 | 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 F0 3F "
              "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 40");
    // The separators are globals and stay changed for the rest of the test, so formulas written
    // with English separators must come before this line.
    ListSeparator = u';';
    DecimalSeparator = u',';
    EXPECT_EQ(Compile(u"={1\\2;3\\4}"), "40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 02 00 00 00 02 00 00 00 "
                                        "00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 40 "
                                        "00 00 00 00 00 00 00 08 40 00 00 00 00 00 00 00 10 40");
    // With the comma as decimal separator this is one row of two elements, 1 and 2.5, not three
    // elements.
    EXPECT_EQ(Compile(u"={1\\2,5}"), "40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 01 00 00 00 02 00 00 00 "
                                     "00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 04 40");
    EXPECT_EQ(Compile(u"=SUM(1;2,5)"), "1E 01 00 1F 00 00 00 00 00 00 04 40 42 02 04 00");
}

// The compiler also gets text that no syntax check has accepted. The exact tokens are left open
// here; what must hold is that they form a valid sequence which can be turned back into text.
TEST_F(CompilerTest, UncheckedTextStillGivesWellFormedTokens) {
    // Covers unclosed brackets and quotes, missing operands, wrong argument counts, uneven arrays
    // and values just out of range: A1048577 is one row and XFE1 one column past the last cell,
    // and 1E400 is too large for a double.
    static const char16_t* const texts[] = {
        u"=(1+2",
        u"=1+",
        u"=SUM(1,",
        u"=SUM(",
        u"={1,2;3}",
        u"={1,",
        u"={",
        u"=#FOO",
        u"=1+)",
        u"=-",
        u"=A1:",
        u"=IF(1,2,3,4)",
        u"=CHOOSE(1)",
        u"=IFERROR(1)",
        u"=ABS(1,2)",
        u"=\"",
        u"=((((",
        u"=))))",
        u"=1E400",
        u"=A1048577",
        u"=XFE1",
        u"=Sheet9!A1",
        u"='unterminated!A1",
        u"=[Book.xls",
        u"=1 2 3",
        u"={1,{2}}",
        u"=SUM(A1 B1,,)",
        u"=@",
        u"=1%%+",
        u"=F(G(H(",
        u"=1,2",
        u"=$",
        u"=$$A1",
    };
    for (const char16_t* text : texts) {
        TokenArray t{};
        CompileTo(&t, text);
        EXPECT_TRUE(CheckTokenBytes(t.bytes.data, t.tokenBytes, t.extraBytes)) << U8(text);
        // The text is ignored; the call is there to walk the tokens and must come back whatever
        // they hold.
        FormulaToText(&t, {.book = bookIndex, .flags = FormulaTextA1});
        InitTokenArray(&t);
    }
}

// Three kinds of nesting, since parentheses, signs and function calls can each take the parser
// deeper. The formulas are properly closed, so their depth is what the syntax check refuses.
TEST_F(CompilerTest, DeepNestingNeverExhaustsTheStack) {
    std::u16string deep(5000, u'(');
    deep = u"=" + deep + u"1" + std::u16string(5000, u')');
    std::u16string signs = u"=" + std::u16string(8000, u'-') + u"1";
    std::u16string calls = u"=";
    for (i32 i = 0; i < 3000; ++i) calls += u"ABS(";
    calls += u"1" + std::u16string(3000, u')');
    for (const std::u16string* s : {&deep, &signs, &calls}) {
        i32 n = i32(s->size());
        i32 r = CheckFormulaSyntax({0, bookIndex, 0, 0, 0, 1}, s->c_str(), 0, n, 1, nullptr);
        // A result of n would mean the formula was accepted. A refusal may be -1 or a position in
        // the text, hence the lower bound on the next line.
        EXPECT_NE(r, n);
        EXPECT_GE(r, -1);
        TokenArray t{};
        // Compiles despite the refusal: the compiler must limit its own depth and still leave
        // valid tokens.
        CompileTo(&t, s->c_str());
        EXPECT_TRUE(CheckTokenBytes(t.bytes.data, t.tokenBytes, t.extraBytes));
        InitTokenArray(&t);
    }
    // Within the limit the nesting compiles and checks.
    std::u16string ok = u"=" + std::u16string(60, u'(') + u"1" + std::u16string(60, u')');
    EXPECT_EQ(CheckFormulaSyntax({0, bookIndex, 0, 0, 0, 1}, ok.c_str(), 0, i32(ok.size()), 1, nullptr),
              i32(ok.size()));
}

TEST_F(CompilerTest, LongFormula) {
    // Starts at 2 characters and grows by 5 until it reaches 7990, which takes 1598 terms and ends
    // at 7992.
    std::u16string text = u"=1";
    while (text.size() < 7990) text += u"+A1*2";
    i32 n = i32(text.size());
    EXPECT_EQ(CheckFormulaSyntax({0, bookIndex, 0, 0, 0, 1}, text.c_str(), 0, n, 1, nullptr), n);
    TokenArray t{};
    CompileTo(&t, text.c_str());
    // A term takes 7 + 3 + 1 + 1 = 12 bytes, so 1598 of them with the first constant come to about
    // 19,000; the bound shows that the formula was not cut short.
    EXPECT_GT(t.tokenBytes, 10000);
    TokenArray again{};
    // The round trip compares tokens and not text, so the text may be spelled differently as long
    // as it compiles to the same bytes.
    CompileTo(&again, FormulaToText(&t, {.book = bookIndex, .flags = FormulaTextA1}));
    EXPECT_TRUE(TokenArraysEqual(&t, &again));
    InitTokenArray(&t);
    InitTokenArray(&again);
}

TEST_F(CompilerTest, ParseConstantText) {
    CellValue v{};
    // Two things at once: the doubled quote stands for one quote in the value, and the blanks
    // after the closing quote are allowed.
    const char16_t* t = u"\"a\"\"b\"  ";
    ASSERT_TRUE(ParseConstantText(0, t, 0, i32(wcslen(t)), &v));
    EXPECT_EQ(U8(v.text), "a\"b");
    // The value holds a string here and is cleared before it is used for the next result.
    ClearValue(&v);
    t = u"true ";
    ASSERT_TRUE(ParseConstantText(0, t, 0, i32(wcslen(t)), &v));
    EXPECT_EQ(v.tag, ValBoolean);
    // A reference is not a constant, so the parser must refuse it even though the text is a valid
    // formula operand.
    t = u"A1";
    EXPECT_FALSE(ParseConstantText(0, t, 0, 2, &v));
}

} // namespace

namespace {

class EvalReferenceTest : public FormulaFixture {};

// Turns compiled tokens into a sheet span and an area, with all positions counted from 0. A
// reference without a sheet takes the sheet of the context, here 0; =Sheet2!A1 overrides it and
// gives 1; =1+2 yields a number, so the call has to report failure.
TEST_F(EvalReferenceTest, ReferenceTypedAsAFormula) {
    SheetSpan span{};
    Area area{};
    TokenArray t{};
    CompileTo(&t, u"=B2:C3", {}, 'R');
    EXPECT_TRUE(EvalTokensToReference({bookIndex, 0, 0, 0}, &t, &span, &area));
    EXPECT_EQ(span.firstSheet, 0);
    // B2:C3 starts in row index 1 and ends in column index 2.
    EXPECT_EQ(area.firstRow, 1);
    EXPECT_EQ(area.lastColumn, 2);
    CompileTo(&t, u"=Sheet2!A1", {}, 'R');
    EXPECT_TRUE(EvalTokensToReference({bookIndex, 0, 0, 0}, &t, &span, &area));
    EXPECT_EQ(span.book, bookIndex);
    EXPECT_EQ(span.firstSheet, 1);
    CompileTo(&t, u"=1+2", {}, 'R');
    EXPECT_FALSE(EvalTokensToReference({bookIndex, 0, 0, 0}, &t, &span, &area));
    InitTokenArray(&t);
}

// Reading a cell's value by position calculates a formula cell first.
TEST_F(EvalReferenceTest, GetCellValueCalculatesFirst) {
    // Puts the constant 7 in A1 and the formula =2*3 in B1, then reads both by position.
    SheetGrid* grid = SheetGridOf(book->sheets.data[0]);
    Cell* c = GetOrInsertCell(grid, 0, 0);
    SetNumber(&c->value, 7);
    c->calcState = 3;
    Cell* f = GetOrInsertCell(grid, 0, 1);
    TokenArray t{};
    CompileTo(&t, u"=2*3");
    SetCellFormula(f, &t);
    InitTokenArray(&t);
    // Set after the formula is stored, so the cell counts as not yet calculated when it is read
    // below.
    f->calcState = 0;
    CellValue v{};
    GetCellValue(bookIndex, 0, 0, 0, &v);
    EXPECT_EQ(v.tag, ValNumber);
    EXPECT_EQ(v.number, 7);
    GetCellValue(bookIndex, 0, 0, 1, &v);
    EXPECT_EQ(v.tag, ValNumber);
    // Nothing in the test stores a 6, so this value can come only from calculating the formula
    // during the read.
    EXPECT_EQ(v.number, 6);
    // No cell was ever inserted at this position; reading it gives an empty value, which also
    // replaces the number left in v.
    GetCellValue(bookIndex, 0, 5, 5, &v);
    EXPECT_EQ(v.tag, ValEmpty);
    ClearValue(&v);
}

} // namespace
