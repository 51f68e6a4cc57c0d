// Formula text from tokens, and the round trip: the text of every formula
// compiles back to the same tokens, in A1 and R1C1, in English and German,
// with either list separator.
#include "formula/formulatext.h"

#include <string>

#include "compiler_fixture.h"
#include "formula/catalogue.h"
#include "model/sheetgrid.h"
#include "model/reftext.h"
#include "platform/wcrt.h"

namespace {

// The helpers keep reading and writing apart: a1 and the separators in force decide how text is
// compiled, while the flags decide how tokens are written. Each helper clears the arrays it
// filled.
class FormulaTextTest : public FormulaFixture {
  protected:
    // The lowest bit of flags chooses the notation written and a1 the one read, so the two may
    // differ: flags 0 with a1 = 1 at row 2, column 2 reads =C3 and gives =RC. Rows and columns
    // count from 0.
    std::string Back(const char16_t* text, u32 flags = 1, i32 a1 = 1, i32 language = 0, i32 row = 0, i32 col = 0) {
        TokenArray t{};
        CompileTo(&t, text, {.a1 = a1, .language = language, .row = row, .col = col});
        std::string s = Text(&t, flags, language, row, col);
        InitTokenArray(&t);
        return s;
    }

    // Compiles, writes back, compiles the text again: the same tokens.
    void RoundTrip(const char16_t* text, i32 a1, i32 language, i32 row = 2, i32 col = 3) {
        // Tokens are compared rather than text, so a spelling that changes on the way does not
        // matter as long as it means the same. Both compilations and the writing must name the
        // same cell, since R1C1 offsets are counted from it. The default, row 2 and column 3, is
        // D3, which leaves room for negative offsets.
        TokenArray first{}, second{};
        CompileTo(&first, text, {.a1 = a1, .language = language, .row = row, .col = col});
        u32 flags = a1 ? 1u : 0u;
        std::u16string written = FormulaToText(language, bookIndex, &first, row, col, row, col, flags);
        CompileTo(&second, written.c_str(), {.a1 = a1, .language = language, .row = row, .col = col});
        EXPECT_TRUE(TokenArraysEqual(&first, &second))
            << U8(text) << " -> " << U8(written.c_str()) << "\n  " << Hex(first.bytes.data, first.bytes.count) << "\n  "
            << Hex(second.bytes.data, second.bytes.count);
        InitTokenArray(&first);
        InitTokenArray(&second);
    }
};

// Written in A1 with ',' between arguments and '.' in numbers, so the list compiles only while
// those separators are set. A formula added here has to survive A1 and R1C1, in English and in
// German.
const char16_t* const kFormulas[] = {
    u"=1+2*3",
    u"=(1+2)*3",
    u"=-2^2",
    u"=-A1^2",
    u"=2^-1",
    u"=2^3%",
    u"=5%%",
    u"=\"a\"\"b\"&\"c\"",
    u"=A1:B2",
    u"=$A$1+A$1+$A1",
    u"=SUM(A:A)+SUM(1:1)+SUM($3:5)",
    u"=A1 B1",
    u"=SUM((A1,B1))",
    u"=Sheet2!A1+'My Sheet'!B2:C3",
    u"=SUM(Sheet1:Sheet2!A1)",
    u"=[Other.xlsx]Data!$A$1",
    u"='C:\\Data\\[Book 2.xls]Jan'!A1",
    u"=!A1",
    u"=SUM(A1,B1)",
    u"=SUM(A1:A3)",
    u"=IF(A1>0,\"pos\",\"neg\")",
    u"=IF(A1,,2)",
    u"=CHOOSE(2,10,20,30)",
    u"=IFERROR(1/0,0)",
    u"=VLOOKUP(A1,B1:C9,2,FALSE)",
    u"=NOW()+TODAY()",
    u"=PI()",
    u"=Total*2",
    u"=Sheet2!Total",
    u"='[Other.xls]Data'!Rate",
    u"=XLOOKUP(A1,B1:B9,C1:C9)",
    u"=CONCAT(\"a\",\"b\")",
    u"=FOO(1,2)",
    u"={1,2;3,4}",
    u"={\"a\",TRUE,#N/A;-1.5,FALSE,\"\"\"\"}",
    u"=#DIV/0!",
    u"=TRUE",
    u"=1.5E+20",
    u"=0.1",
    u"=A1<>B1",
    u"=A1>=1",
    u"=RC",
    u"=LOG10(2)",
    u"=SUMPRODUCT(A1:A3,B1:B3)",
    u"=INDEX(A1:B2,1,1)",
    u"=ROUND(1.25,1)*-A1",
    u"=_xlnm.Print_Area",
    u"='Bob''s'!A1+'Bob''s'!Total",
    u"=SUM('Sheet2:Bob''s'!A1)",
    u"='[It''s.xls]Data'!Rate",
};

TEST_F(FormulaTextTest, RoundTripA1AndR1C1InEnglish) {
    for (const char16_t* f : kFormulas) RoundTrip(f, 1, 0);
    // Read with a1 = 0. From row 2, R[-3]C points above the first row (2 - 3 = -1), and must still
    // give the same tokens both times.
    static const char16_t* const r1c1[] = {u"=RC+R[1]C[-1]", u"=SUM(R1C1:R2C2)", u"=SUM(R:R[2])",
                                           u"=C[1]",         u"=Sheet2!R1C1",    u"=R[-3]C"};
    for (const char16_t* f : r1c1) RoundTrip(f, 0, 0);
    // A1 formulas shown in R1C1 and read back.
    for (const char16_t* f : kFormulas) {
        TokenArray a{}, b{};
        CompileTo(&a, f, {.row = 2, .col = 3});
        // Flags 0 write R1C1 from D3, so a relative A1 becomes R[-2]C[-3]. Reading it back from
        // another cell would give another reference.
        std::u16string r = FormulaToText(0, bookIndex, &a, 2, 3, 2, 3, 0);
        CompileTo(&b, r.c_str(), {.a1 = 0, .row = 2, .col = 3});
        EXPECT_TRUE(TokenArraysEqual(&a, &b)) << U8(f) << " -> " << U8(r.c_str());
        InitTokenArray(&a);
        InitTokenArray(&b);
    }
}

TEST_F(FormulaTextTest, RoundTripA1AndR1C1InGermanWithSemicolons) {
    // The same tokens written in German, with the German separators.
    ListSeparator = u';';
    DecimalSeparator = u',';
    for (const char16_t* f : kFormulas) {
        // The English text only compiles with English separators: compile
        // it first with them, then write and read in German.
        ListSeparator = u',';
        DecimalSeparator = u'.';
        TokenArray a{}, b{};
        CompileTo(&a, f, {.row = 2, .col = 3});
        // The tokens are already made, so changing the separators here affects only the text
        // written and read below. They are set back at the top of each turn, before the next
        // English text is compiled.
        ListSeparator = u';';
        DecimalSeparator = u',';
        // a1 serves both as the flag for writing and as the notation for reading: 0 is R1C1, 1 is
        // A1. The array a stays as it is for both turns, and only b is cleared between them.
        for (i32 a1 = 0; a1 < 2; ++a1) {
            std::u16string g = FormulaToText(9, bookIndex, &a, 2, 3, 2, 3, u32(a1));
            CompileTo(&b, g.c_str(), {.a1 = a1, .language = 9, .row = 2, .col = 3});
            EXPECT_TRUE(TokenArraysEqual(&a, &b)) << U8(f) << " -> " << U8(g.c_str());
            InitTokenArray(&b);
        }
        InitTokenArray(&a);
    }
}

TEST_F(FormulaTextTest, Texts) {
    struct C {
        const char16_t* text;
        u32 flags;
        const char* back;
    };
    // The flags add up: 33 is 1 + 32, and with the 32 the leading '=' is left out, so =A1 comes
    // back as A1. Rows with the same formula and other flags show what the flags alone change.
    static const C cases[] = {
        {u"=(1+2)*3", 1, "=(1+2)*3"},
        {u"=1+2*3", 1, "=1+2*3"},
        {u"=\"a\"\"b\"", 1, "=\"a\"\"b\""},
        {u"=SUM(A1)", 1, "=SUM(A1)"},
        {u"=IF(A1,1,2)", 1, "=IF(A1,1,2)"},
        {u"={1,2;3,4}", 1, "={1,2;3,4}"},
        {u"=A1:A1", 1, "=A1:A1"},
        {u"=SUM(A:C)", 1, "=SUM(A:C)"},
        {u"=SUM($1:$1048576)", 1, "=SUM($1:$1048576)"},
        {u"=A1", 33, "A1"},
        {u"=CONCAT(\"a\")", 1, "=CONCAT(\"a\")"},
        {u"=CONCAT(\"a\")", 37, "CONCAT(\"a\")"},
        {u"=CONCAT(\"a\")", 55, "_xlfn.CONCAT(\"a\")"},
        {u"=Print_Area", 55, "_xlnm.Print_Area"},
        {u"=Print_Area", 1, "=Print_Area"},
        {u"=[Other.xlsx]Data!A1", 37, "[1]Data!A1"},
        {u"=[Other.xlsx]Data!A1", 1, "=[Other.xlsx]Data!A1"},
        {u"='C:\\Data\\[Book 2.xls]Jan'!A1", 1, "='C:\\Data\\[Book 2.xls]Jan'!A1"},
        {u"=A1", 43, "[.A1]"},
        {u"=A1:C10", 43, "[.A1:.C10]"},
        {u"='My Sheet'!A1:B2", 43, "[$'My Sheet'.A1:.B2]"},
        {u"=1.5E+20+0.1+0.2", 1, "=1.5E+20+0.1+0.2"},
        {u"=-1", 1, "=-1"},
        {u"=5%", 1, "=5%"},
        {u"=A1 B1", 1, "=A1 B1"},
        {u"=A1,B1", 1, "=A1,B1"},
        {u"='Bob''s'!A1", 1, "='Bob''s'!A1"},
    };
    for (const C& c : cases) EXPECT_EQ(Back(c.text, c.flags), c.back) << U8(c.text);
    // With no tokens at all the text is just the '=', or nothing when the flags leave that out.
    TokenArray empty{};
    EXPECT_EQ(Text(&empty, 1), "=");
    EXPECT_EQ(Text(&empty, 33), "");
}

TEST_F(FormulaTextTest, R1C1AndGermanTexts) {
    // Seen from C3, C3 is the cell itself and gives RC, while C4 is one row down and gives R[1]C.
    EXPECT_EQ(Back(u"=C3", 0, 1, 0, 2, 2), "=RC");
    EXPECT_EQ(Back(u"=C4", 0, 1, 0, 2, 2), "=R[1]C");
    TokenArray t{};
    CompileTo(&t, u"=SUM(A1,B1)");
    // The language translates the function name only. The comma stays, because the list separator
    // is a setting of its own.
    EXPECT_EQ(Text(&t, 1, 9), "=SUMME(A1,B1)");
    InitTokenArray(&t);
    CompileTo(&t, u"=SUM(A1)");
    EXPECT_EQ(Text(&t, 1, 9), "=SUMME(A1)");
    InitTokenArray(&t);
    EXPECT_EQ(Back(u"=SUMME(A1)", 1, 1, 9), "=SUMME(A1)");
    ListSeparator = u';';
    // With ';' as list separator, the columns of an array constant are parted by '\\', as ';'
    // already parts its rows: two rows of two here. The language is still English, so this follows
    // from the separator alone.
    EXPECT_EQ(Back(u"={1\\2;3\\4}", 1), "={1\\2;3\\4}");
    EXPECT_EQ(Back(u"=WENN(A1;1;2)", 1, 1, 9), "=WENN(A1;1;2)");
}

TEST_F(FormulaTextTest, DeletedSheetAndDamagedTokens) {
    TokenArray t{};
    CompileTo(&t, u"=Sheet2!A1");
    // The compiled token refers to this entry instead of holding the sheet itself, so changing the
    // entry after compiling is enough to change the text. #REF! takes the place of the sheet name
    // and the cell part stays.
    book->externSheets.data[0]->firstSheet = -1;
    book->externSheets.data[0]->lastSheet = -1;
    EXPECT_EQ(Text(&t, 1), "=#REF!A1");
    InitTokenArray(&t);
    // Operators with too few operands and a cut stream give some text.
    static const u8 damaged[] = {tAdd, tMul, tFuncVar | 0x20, 5, 4, 0, tParen, tInt, 1};
    ByteBufAppendBytes(&t.bytes, damaged, sizeof damaged);
    // Bytes appended directly do not set the token length, so it is given by hand. The text itself
    // is not compared: the test asks only that the call returns.
    t.tokenBytes = sizeof damaged;
    FormulaToText(0, bookIndex, &t, 0, 0, 0, 0, 1);
    InitTokenArray(&t);
}

} // namespace

namespace {

class LabelTextTest : public FormulaFixture {};

TEST_F(LabelTextTest, LabelReferenceShowsTheLabelCell) {
    Cell* label = GetOrInsertCell(SheetGridOf(book->sheets.data[0]), 1, 2);
    SetString(&label->value, u"Sales");
    Cell* formula = GetOrInsertCell(SheetGridOf(book->sheets.data[0]), 2, 2);
    TokenArray inner{};
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=1+2", 'V', &inner);
    SetCellFormula(formula, &inner);
    InitTokenArray(&inner);
    // tExtended subtype 2 naming the label at row 1, column 2, then one at
    // the formula cell, joined by &.
    static const u8 bytes[] = {tExtended, 2, 1, 0, 2, 0, tExtended, 2, 2, 0, 2, 0, tConcat};
    TokenArray t{};
    ASSERT_TRUE(SetTokenArrayBytes(&t, bytes, sizeof bytes, nullptr, 0));
    // The text cell shows its string without quotes, and the formula cell shows its formula text
    // with its own '=', not the result 3.
    EXPECT_EQ(Text(&t, 1), "=Sales&=1+2");
    InitTokenArray(&t);
}

} // namespace

namespace {

class CatalogueRoundTripTest : public FormulaFixture {
  protected:
    // NAME(arg, ...) with one argument per required letter.
    static std::u16string CallText(const FunctionNameEntry* e, const char* classes) {
        std::u16string t = u"=";
        t += e->name;
        t += u"(";
        i32 n = 0;
        // Capital letters stand for required arguments, and the loop stops at the first other
        // character. "RV" gives NAME(A1,1), and a string without a leading capital gives NAME().
        for (const char* c = classes; *c && *c >= 'A' && *c <= 'Z'; ++c, ++n) {
            if (n) t += u",";
            t += (*c == 'R' || *c == 'C' || *c == 'U' || *c == 'W') ? u"A1" : u"1";
        }
        return t + u")";
    }

    void Check(i32 language, const FunctionNameEntry* e, const char* classes) {
        std::u16string text = CallText(e, classes);
        TokenArray a{}, b{};
        CompileTo(&a, text.c_str(), {.language = language});
        std::u16string back = FormulaToText(language, bookIndex, &a, 0, 0, 0, 0, 1);
        // The text can be compared directly because CallText writes it just as the formula writer
        // does, without spaces. The German text is judged by its tokens instead, which differ if a
        // translated name leads back to another function.
        EXPECT_EQ(U8(back.c_str()), U8(text.c_str()));
        // And through German, where the names are translated.
        std::u16string german = FormulaToText(9, bookIndex, &a, 0, 0, 0, 0, 1);
        CompileTo(&b, german.c_str(), {.language = 9});
        EXPECT_TRUE(TokenArraysEqual(&a, &b)) << U8(text.c_str()) << " -> " << U8(german.c_str());
        InitTokenArray(&a);
        InitTokenArray(&b);
    }
};

TEST_F(CatalogueRoundTripTest, EveryFunctionCompilesAndReadsBack) {
    // On the macro sheet, so that commands and macro functions are in reach.
    book->activeSheet = 3;
    for (i32 row = 0; row < kFunctionDescriptorCount; ++row) {
        const FunctionNameEntry* e = &FunctionNames[row];
        // The descriptor is found by id and not taken from the same row, so the two tables need
        // not share an order. The check must stop the test, since a negative d would index before
        // the table.
        i32 d = FindFunctionDescriptor(e->id);
        ASSERT_GE(d, 0) << U8(e->name);
        Check(0, e, FunctionDescriptors[d].classes);
    }
    // The newer functions are compiled from the first sheet, and their ids are looked up in a
    // table of their own.
    book->activeSheet = 0;
    for (i32 row = 0; row < kNewerFunctionCount; ++row) {
        const FunctionNameEntry* e = &NewerFunctionNames[row];
        i32 d = FindNewerFunctionById(e->id);
        ASSERT_GE(d, 0) << U8(e->name);
        Check(0, e, NewerFunctionDescriptors[d].classes);
    }
}

} // namespace
