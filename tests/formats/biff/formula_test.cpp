// Formula conversion: program tokens written in the file's form and read
// back come out byte for byte as they were compiled (jumps and lengths
// recomputed), and the file's own forms (whole rows and columns, relative
// offsets, data tables, functions it cannot hold) convert as they should.
#include <string>
#include <vector>

#include "formats/biff/biff8formula.h"
#include "formats/biff/biffrecords.h"
#include "formula/compiler.h"
#include "model/definedname.h"
#include "foundation/locale.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class BiffFormulaTest : public BiffTest {
  protected:
    void SetUp() override {
        BiffTest::SetUp();
        AddSheet(book, u"Sheet1");
        AddSheet(book, u"Sheet2");
        book->activeSheet = 0;
    }
    TokenArray Compile(const char16_t* text, i32 row = 0, i32 col = 0, i32 relative = 0) {
        TokenArray t{};
        FormulaSite site{0, CurrentBook, 0, row, col, 1};
        CompileMode mode{};
        mode.relative = relative;
        mode.relativeRow = row;
        mode.relativeColumn = col;
        CompileFormula(site, text, 'V', &t, mode);
        return t;
    }
    std::string Text(const TokenArray* t, i32 row = 0, i32 col = 0) {
        return Utf8(FormulaToText(t, {.book = CurrentBook,
                                      .baseRow = row,
                                      .baseCol = col,
                                      .r1c1Row = row,
                                      .r1c1Col = col,
                                      .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    static std::string Hex(const u8* p, i32 n) {
        std::string s;
        char b[4];
        for (i32 i = 0; i < n; ++i) {
            snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
            s += b;
        }
        return s;
    }
};

TEST_F(BiffFormulaTest, WrittenAndReadBackGivesTheCompiledTokens) {
    const char16_t* formulas[] = {
        u"=IF(A1,B1,C1)",
        u"=IF(A1>0,\"pos\",IF(B2<0,\"neg\",\"zero\"))",
        u"=CHOOSE(2,A1,\"two\",C3:D4)",
        u"=SUM(A1:B3)+Sheet2!C4*2",
        u"=Sheet1:Sheet2!A1:B2",
        u"=\"caf\u00e9\"&\"\u0416\u0417\"",
        u"=-A1%+2^3",
        u"=TRUE<>FALSE",
        u"=#DIV/0!",
        u"=1.5E+300",
        u"=SUM({1,\"a\";TRUE,#N/A})",
        u"=A:A",
        u"=3:3",
        u"=ROUND(A1,2)",
        u"=$A$1+A$1+$A1",
    };
    for (const char16_t* text : formulas) {
        SCOPED_TRACE(Utf8(text));
        TokenArray compiled = Compile(text, 4, 2);
        ASSERT_GT(compiled.tokenBytes, 0);
        RawFormula raw{};
        ASSERT_TRUE(EncodeBiff8Formula(&raw, &compiled, 4, 2));
        TokenArray back{};
        DecodeBiff8Formula(&back, {raw.bytes.data, raw.tokenBytes, raw.extraBytes}, 4, 2);
        EXPECT_EQ(Hex(back.bytes.data, back.bytes.count), Hex(compiled.bytes.data, compiled.bytes.count));
        EXPECT_EQ(back.tokenBytes, compiled.tokenBytes);
        InitTokenArray(&compiled);
        InitTokenArray(&raw);
        InitTokenArray(&back);
    }
}

TEST_F(BiffFormulaTest, FileFormsConvert) {
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        i32 tokenBytes;
        i32 baseRow;
        const char* text;
    };
    const Case cases[] = {
        // A1:A65536 and A1:IV1 are the whole column and row.
        {"whole column", {0x25, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}, 9, 0, "$A:$A"},
        {"whole row", {0x25, 0, 0, 0, 0, 0, 0, 0xFF, 0}, 9, 0, "$1:$1"},
        // A relative row offset of -1 at row 10 is the row above; at row 0
        // it stays a positive offset.
        {"offset up", {0x2C, 0xFF, 0xFF, 0x00, 0xC0}, 5, 10, "A10"},
        // tTbl is dropped.
        {"data table", {0x02, 0, 0, 0, 0, 0x1E, 5, 0}, 8, 0, "5"},
        // A tStr of three plain characters.
        {"string", {0x17, 3, 0, 'a', 'b', 'c'}, 6, 0, "\"abc\""},
        // An array constant with an empty element reads it as 0.
        {"empty element",
         {0x60, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         8,
         0,
         "{0,1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TokenArray t{};
        DecodeBiff8Formula(&t, {c.bytes.data(), c.tokenBytes, i32(c.bytes.size()) - c.tokenBytes}, c.baseRow, 0);
        TokenArray plain{};
        CopyTokenArray(&plain, &t);
        // A cell formula's relative references are made plain first.
        if (c.baseRow != 0) MakeSharedFormulaAbsolute(plain.bytes.data, plain.tokenBytes, c.baseRow, 0);
        EXPECT_EQ(Text(&plain, c.baseRow, 0), c.text);
        InitTokenArray(&t);
        InitTokenArray(&plain);
    }
}

TEST_F(BiffFormulaTest, JumpsShrinkAroundDroppedTokens) {
    // IF(TRUE, tTbl-row, 2): the IF jump spans the 5 bytes of the table
    // token that the program drops, and so does the GOTO's target.
    const u8 bytes[] = {0x1D, 1, 0x19, 0x02, 9, 0,    0x02, 0, 0, 0,    0, 0x19, 0x08,
                        3,    0, 0x1E, 2,    0, 0x19, 0x08, 3, 0, 0x42, 3, 1,    0};
    TokenArray t{};
    DecodeBiff8Formula(&t, {bytes, i32(sizeof bytes)}, 0, 0);
    ASSERT_GT(t.tokenBytes, 0);
    // tBool 2, tAttr IF 4: its offset now skips only the GOTO (4 bytes).
    EXPECT_EQ(t.bytes.data[2], 0x19);
    EXPECT_EQ(t.bytes.data[4] | (t.bytes.data[5] << 8), 4);
    InitTokenArray(&t);
}

TEST_F(BiffFormulaTest, ReferencesBeyondTheFileGridBecomeReferenceErrors) {
    struct Case {
        const char16_t* text;
        u8 id;
    };
    const Case cases[] = {{u"=A70000", 0x2A},
                          {u"=IZ1", 0x2A},
                          {u"=A1:A70000", 0x2B},
                          {u"=Sheet2!XFD1", 0x3C},
                          {u"=Sheet2!A1:XFC2", 0x3D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        TokenArray t = Compile(c.text);
        RawFormula raw{};
        ASSERT_TRUE(EncodeBiff8Formula(&raw, &t, 0, 0));
        EXPECT_EQ(raw.bytes.data[0], c.id);
        InitTokenArray(&t);
        InitTokenArray(&raw);
    }
}

TEST_F(BiffFormulaTest, FormulasTheFileCannotHoldAreWrittenAsNotAvailable) {
    // A function id above the file's catalogue, and a call with 31 arguments.
    const u8 late[] = {0x1E, 1, 0, 0x41, 0xF0, 0x01};
    const u8 many[] = {0x1E, 1, 0, 0x42, 31, 4, 0};
    for (const auto& [bytes, n] : {std::pair{late, 6}, std::pair{many, 7}}) {
        TokenArray t{};
        t.tokenBytes = n;
        ByteBufAppendBytes(&t.bytes, bytes, n);
        RawFormula raw{};
        EXPECT_EQ(Biff8WriteFormula(&raw, &t, CurrentBook, 0, {.resultClass = 'V'}), 0);
        EXPECT_EQ(Hex(raw.bytes.data, raw.bytes.count), "1C 2A");
        InitTokenArray(&t);
        InitTokenArray(&raw);
    }
}

TEST_F(BiffFormulaTest, LateFunctionsTravelAsAddInCallsByName) {
    TokenArray compiled = Compile(u"=EDATE(A1,1)");
    RawFormula raw{};
    ASSERT_EQ(Biff8WriteFormula(&raw, &compiled, CurrentBook, 0, {.resultClass = 'V'}), 1);
    // The add-in book and its name were added for the SUPBOOK and EXTERNNAME
    // records; the call is a tNameX followed by the by-name function.
    ASSERT_EQ(book->externBooks.count, 1);
    EXPECT_EQ(book->externBooks.data[0]->bookNumber, 2u);
    EXPECT_EQ(Utf8(book->externBooks.data[0]->names.data[0]->name), "EDATE");
    EXPECT_EQ(TokenBaseId(raw.bytes.data[0]), tNameX);
    EXPECT_EQ(raw.bytes.data[raw.tokenBytes - 2] | (raw.bytes.data[raw.tokenBytes - 1] << 8), 255);
    // Read back, it calls the built-in function again.
    TokenArray back{};
    ReadBiff8Formula(&back, {raw.bytes.data, raw.tokenBytes, raw.extraBytes}, {.resultClass = 'V'});
    EXPECT_EQ(Hex(back.bytes.data, back.bytes.count), Hex(compiled.bytes.data, compiled.bytes.count));
    InitTokenArray(&compiled);
    InitTokenArray(&raw);
    InitTokenArray(&back);
}

// IFERROR, COUNTIFS, SUMIFS, AVERAGEIF and AVERAGEIFS have no number in
// the file: they are called through hidden "_xlfn." names, and read back
// they call the built-in functions again.
TEST_F(BiffFormulaTest, NewerFunctionsTravelAsCallsThroughTheirFileNames) {
    const char16_t* formulas[] = {u"=IFERROR(1/0,2)", u"=COUNTIFS(A1:A4,\"a\")", u"=SUMIFS(A1:A4,B1:B4,\">1\")",
                                  u"=AVERAGEIF(A1:A4,\"a\",B1:B4)", u"=AVERAGEIFS(A1:A4,B1:B4,1)+IFERROR(A1,0)"};
    for (const char16_t* text : formulas) {
        SCOPED_TRACE(Utf8(text));
        TokenArray compiled = Compile(text);
        RawFormula raw{};
        ASSERT_EQ(Biff8WriteFormula(&raw, &compiled, CurrentBook, 0, {.resultClass = 'V'}), 1);
        ASSERT_EQ(TokenBaseId(raw.bytes.data[0]), tName);
        u32 index = raw.bytes.data[1] | (raw.bytes.data[2] << 8);
        ASSERT_GE(index, 1u);
        ASSERT_LE(index, u32(book->names.count));
        const DefinedName* n = book->names.data[index - 1];
        EXPECT_EQ(Utf8(n->name).substr(0, 6), "_xlfn.");
        EXPECT_TRUE(IsFutureFunctionName(n));
        TokenArray back{};
        ReadBiff8Formula(&back, {raw.bytes.data, raw.tokenBytes, raw.extraBytes}, {.resultClass = 'V'});
        EXPECT_EQ(Hex(back.bytes.data, back.bytes.count), Hex(compiled.bytes.data, compiled.bytes.count));
        // BIFF5 holds them the same way.
        RawFormula old{};
        SupBookArray externs{};
        EncodeBiff5FormulaOrNa(&old, &compiled, CurrentBook, 0, {.resultClass = 'V'}, &externs);
        EXPECT_EQ(TokenBaseId(old.bytes.data[0]), tName);
        EXPECT_NE(Hex(old.bytes.data, old.bytes.count), "1C 2A");
        SupBookArrayClear(&externs, 1);
        InitTokenArray(&compiled);
        InitTokenArray(&raw);
        InitTokenArray(&back);
        InitTokenArray(&old);
    }
}

TEST_F(BiffFormulaTest, CutFormulasStopInsideTheirBytes) {
    // Every prefix of a formula with strings, areas and an array constant
    // decodes without reading past it.
    TokenArray t = Compile(u"=IF(A1,\"xyz\",SUM({1,2;3,4},B2:C9))");
    RawFormula raw{};
    ASSERT_TRUE(EncodeBiff8Formula(&raw, &t, 0, 0));
    for (i32 n = 1; n <= raw.bytes.count; ++n) {
        std::vector<u8> copy(raw.bytes.data, raw.bytes.data + n);
        TokenArray back{};
        i32 tokens = n < raw.tokenBytes ? n : raw.tokenBytes;
        DecodeBiff8Formula(&back, {copy.data(), tokens, n - tokens}, 0, 0);
        InitTokenArray(&back);
    }
    InitTokenArray(&t);
    InitTokenArray(&raw);
}

} // namespace
