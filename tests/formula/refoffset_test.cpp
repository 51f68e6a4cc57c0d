// Reference offsetting of copied, cut, transposed and sorted formulas,
// shown through the formula text.
#include <gtest/gtest.h>

#include <string>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/refoffset.h"
#include "model/sheetinsert.h"
#include "model/undo.h"

class RefOffset : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\d\\Source.xlsx", 2));
        ASSERT_TRUE(CreateWorkbook(u"\\d\\Target.xlsx", 2));
        CurrentBook = 0;
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static TokenArray Compile(i32 book, const char16_t* text) {
        TokenArray t = {};
        CompileFormula({0, book, 0, 0, 0, 1}, text, 'V', &t);
        return t;
    }
    static std::u16string Text(i32 book, const TokenArray* t) {
        return FormulaToText(0, book, t, 0, 0, 0, 0, FormulaTextA1);
    }
    // Offsets text compiled in sourceBook and gives the text in targetBook.
    static std::u16string Offset(const char16_t* text, i32 mode, i32 dRow, i32 dCol, const Area* region = nullptr,
                                 i32 anchorRow = 0, i32 anchorCol = 0, i32 source = 0, i32 target = 0) {
        TokenArray t = Compile(source, text);
        OffsetFormulaReferences(mode, &t, source, target, dRow, dCol, region, anchorRow, anchorCol);
        std::u16string out = Text(target, &t);
        ByteBufClear(&t.bytes, 1);
        return out;
    }
};

TEST_F(RefOffset, CopiesMoveRelativePartsOnly) {
    struct Case {
        const char16_t* formula;
        i32 dRow, dCol;
        const char16_t* expected;
    } cases[] = {
        {u"=A1+$B$1", 1, 1, u"=B2+$B$1"},
        {u"=A$1+$A1", 2, 3, u"=D$1+$A3"},
        {u"=SUM(A1:$B2)", 1, 1, u"=SUM(B2:$B3)"},
        {u"=SUM(A:A)", 5000, 0, u"=SUM(A:A)"},
        {u"=SUM(1:1)", 0, 30, u"=SUM(1:1)"},
        {u"=A1", -1, 0, u"=#REF!"},
        {u"=SUM(A1:B2)", 0, -1, u"=SUM(#REF!)"},
        {u"=XFD1048576", 1, 0, u"=#REF!"},
        {u"=$A$1", -1, -1, u"=$A$1"},
        {u"=Sheet2!B2", 1, 0, u"=Sheet2!B3"},
        {u"=Sheet2!A1", -1, 0, u"=#REF!"},
    };
    for (const Case& c : cases) {
        const std::u16string got = Offset(c.formula, OffsetCopy, c.dRow, c.dCol);
        EXPECT_EQ(got, c.expected) << std::string(got.begin(), got.end());
    }
}

TEST_F(RefOffset, ARelativeSharedReferenceStaysOnOverflow) {
    // tRefN {row, column word}: row 0 relative, column 0 relative.
    TokenArray t = {};
    ByteBufAppendByte(&t.bytes, u8(u32(tRefN) | u32(TokClassValue)));
    TokAppendU32(&t.bytes, 0);
    TokAppendU16(&t.bytes, TokRowRelative | TokColumnRelative);
    t.tokenBytes = t.bytes.count;
    OffsetFormulaReferences(OffsetCopy, &t, 0, 0, -1, 0, nullptr, 0, 0);
    EXPECT_EQ(TokenBaseId(t.bytes.data[0]), tRefN);
    EXPECT_EQ(TokGetRow(&t.bytes, 1), 0);
    ByteBufClear(&t.bytes, 1);
}

TEST_F(RefOffset, APasteAfterACutMovesOnlyReferencesInsideTheBlock) {
    const Area cut = {0, 1, 0, 1}; // A1:B2 pasted at D4
    EXPECT_EQ(Offset(u"=A1", OffsetCut, 3, 3, &cut), u"=D4");
    EXPECT_EQ(Offset(u"=$A$1", OffsetCut, 3, 3, &cut), u"=$D$4");
    EXPECT_EQ(Offset(u"=C3", OffsetCut, 3, 3, &cut), u"=C3");
    EXPECT_EQ(Offset(u"=SUM(A1:C3)", OffsetCut, 3, 3, &cut), u"=SUM(A1:C3)");
    EXPECT_EQ(Offset(u"=SUM(A1:B2)", OffsetCut, 3, 3, &cut), u"=SUM(D4:E5)");
}

TEST_F(RefOffset, TransposedPastesTurnReferencesInsideTheBlock) {
    // The block A1:C2 copied to E1 (dRow 0, dCol 4), transposed to E1:F3.
    const Area block = {0, 1, 0, 2};
    EXPECT_EQ(Offset(u"=B1", OffsetTranspose, 0, 4, &block, 0, 4), u"=E2");
    EXPECT_EQ(Offset(u"=C2", OffsetTranspose, 0, 4, &block, 0, 4), u"=F3");
    // Outside the block and absolute: stays.
    EXPECT_EQ(Offset(u"=$H$9", OffsetTranspose, 0, 4, &block, 0, 4), u"=$H$9");
}

TEST_F(RefOffset, SortsLeave3dReferencesAlone) {
    EXPECT_EQ(Offset(u"=Sheet2!B2+B2", OffsetSort, 1, 0), u"=Sheet2!B2+B3");
}

TEST_F(RefOffset, CopiesIntoAnotherWorkbookKeepSheetsAndNames) {
    EXPECT_EQ(Offset(u"=Sheet2!B2", OffsetCopy, 1, 0, nullptr, 0, 0, 0, 1), u"='\\d\\[Source.xlsx]Sheet2'!B3");
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Rate");
    DefinedNameArrayAppend(&BookAt(0)->names, n);
    TokenArray t = Compile(0, u"=Rate*2");
    ASSERT_EQ(TokenBaseId(t.bytes.data[0]), tName);
    OffsetFormulaReferences(OffsetCopy, &t, 0, 1, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(TokenBaseId(t.bytes.data[0]), tNameX);
    EXPECT_EQ(Text(1, &t), u"='\\d\\Source.xlsx'!Rate*2");
    // Back into the source, where a name of that text and scope exists: its
    // own name again.
    OffsetFormulaReferences(OffsetCopy, &t, 1, 0, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(Text(0, &t), u"=Rate*2");
    ByteBufClear(&t.bytes, 1);
}

TEST_F(RefOffset, TheWritersExternBooksAreFoundByNameOrId) {
    const i32 a = FindOrAddSaveExternBook(u"\\d\\Prices.xls");
    EXPECT_EQ(FindOrAddSaveExternBook(u"\\D\\PRICES.XLS"), a);
    const i32 self = FindOrAddSaveExternBookById(1);
    EXPECT_NE(self, a);
    EXPECT_EQ(FindOrAddSaveExternBookById(1), self);
    EXPECT_NE(FindOrAddSaveExternBookById(2), self);
    // A named entry never answers for an id, nor an id entry for a name.
    EXPECT_NE(FindOrAddSaveExternBook(u""), self);
    EXPECT_EQ(SaveExternBooks.count, 4);
    SaveExternBookArrayClear(&SaveExternBooks, 1);
}
