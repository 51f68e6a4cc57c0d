// Reference offsetting of copied, cut, transposed and sorted formulas,
// shown through the formula text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/refoffset.h"
#include "model/sheetinsert.h"
#include "model/undo.h"

// Offsets compiled formulas with OffsetFormulaReferences and judges the result mostly by its text,
// written for the workbook the formula lands in. Formula text is compiled in the source book, the
// tokens are rewritten in place, and the text writer turns them back into a formula. The fixture
// opens two workbooks, index 0 as source and index 1 as target, which its tests share through the
// global workbook list. The last test sets the tokens and precedents of two other move routines
// against those from a full offset and scan, over random formulas.
class RefOffset : public ::testing::Test {
  protected:
    void SetUp() override {
        // Formula texts here use English function names and comma separators, so the locale is set
        // before anything is compiled.
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\d\\Source.xlsx", 2));
        ASSERT_TRUE(CreateWorkbook(u"\\d\\Target.xlsx", 2));
        CurrentBook = 0;
    }
    void TearDown() override {
        // The undo stack is emptied while the workbooks still exist, and CurrentBook is reset last
        // so that it does not index a freed book.
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    // Compiles as if the formula stood in A1 of the first sheet. The caller owns the returned
    // token bytes and releases them with ByteBufClear.
    static TokenArray Compile(i32 book, const char16_t* text) {
        TokenArray t = {};
        CompileFormula({0, book, 0, 0, 0, 1}, text, 'V', &t);
        return t;
    }
    static std::u16string Text(i32 book, const TokenArray* t) {
        return FormulaToText(t, {.book = book, .flags = FormulaTextA1});
    }
    // Offsets text compiled in sourceBook and gives the text in targetBook.
    static std::u16string Offset(const char16_t* text, const ReferenceMove& move) {
        TokenArray t = Compile(move.sourceBook, text);
        OffsetFormulaReferences(&t, move);
        // After the move the tokens belong to the target book, so the text has to be written
        // there; the sheet and name prefixes depend on it. The string is built before the bytes
        // are released.
        std::u16string out = Text(move.targetBook, &t);
        ByteBufClear(&t.bytes, 1);
        return out;
    }
};

TEST_F(RefOffset, CopiesMoveRelativePartsOnly) {
    // Each corner and each axis moves by its own $ mark. For =A$1+$A1 moved 2 rows and 3 columns,
    // A becomes D while row 1 stays, and $A stays while row 1 becomes 3. Whole columns ignore a
    // row offset and whole rows a column offset, and a relative part that leaves the grid at
    // either end turns the reference into #REF!.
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
        const std::u16string got = Offset(c.formula, {.dRow = c.dRow, .dCol = c.dCol});
        EXPECT_EQ(got, c.expected) << std::string(got.begin(), got.end());
    }
}

TEST_F(RefOffset, ARelativeSharedReferenceStaysOnOverflow) {
    // tRefN {row, column word}: row 0 relative, column 0 relative.
    TokenArray t = {};
    ByteBufAppendByte(&t.bytes, u8(u32(tRefN) | u32(TokClassValue)));
    TokAppendU32(&t.bytes, 0);
    TokAppendU16(&t.bytes, TokRowRelative | TokColumnRelative);
    // The bytes are appended by hand, without the compiler, so the token length has to be set here
    // before the offsetting can walk them.
    t.tokenBytes = t.bytes.count;
    OffsetFormulaReferences(&t, {.dRow = -1});
    EXPECT_EQ(TokenBaseId(t.bytes.data[0]), tRefN);
    // The operand starts at byte 1, after the token id. Row 0 moved by -1 would be negative; the
    // token keeps its kind and its row instead of becoming an error.
    EXPECT_EQ(TokGetRow(&t.bytes, 1), 0);
    ByteBufClear(&t.bytes, 1);
}

TEST_F(RefOffset, APasteAfterACutMovesOnlyReferencesInsideTheBlock) {
    // An Area lists first row, last row, first column, last column, all counted from 0.
    const Area cut = {0, 1, 0, 1}; // A1:B2 pasted at D4
    const ReferenceMove move{.mode = OffsetCut, .dRow = 3, .dCol = 3, .region = &cut};
    EXPECT_EQ(Offset(u"=A1", move), u"=D4");
    // A cut follows the cells themselves, so the $ marks do not hold a reference back.
    EXPECT_EQ(Offset(u"=$A$1", move), u"=$D$4");
    EXPECT_EQ(Offset(u"=C3", move), u"=C3");
    // This range only partly overlaps the block, so it stays whole; A1:B2 below lies fully inside
    // and both corners move by 3 and 3.
    EXPECT_EQ(Offset(u"=SUM(A1:C3)", move), u"=SUM(A1:C3)");
    EXPECT_EQ(Offset(u"=SUM(A1:B2)", move), u"=SUM(D4:E5)");
}

TEST_F(RefOffset, TransposedPastesTurnReferencesInsideTheBlock) {
    // The block A1:C2 copied to E1 (dRow 0, dCol 4), transposed to E1:F3.
    const Area block = {0, 1, 0, 2};
    const ReferenceMove move{.mode = OffsetTranspose, .dCol = 4, .region = &block, .anchorColumn = 4};
    // B1 is row 0, column 1 of the block; turned, it is row 1, column 0, and with anchor column 4
    // that is E2. C2, at row 1, column 2, becomes row 2, column 5, which is F3.
    EXPECT_EQ(Offset(u"=B1", move), u"=E2");
    EXPECT_EQ(Offset(u"=C2", move), u"=F3");
    // Outside the block and absolute: stays.
    EXPECT_EQ(Offset(u"=$H$9", move), u"=$H$9");
}

TEST_F(RefOffset, SortsLeave3dReferencesAlone) {
    // In the copy test Sheet2!B2 moves with the row offset; under OffsetSort only the reference
    // without a sheet does.
    EXPECT_EQ(Offset(u"=Sheet2!B2+B2", {.mode = OffsetSort, .dRow = 1}), u"=Sheet2!B2+B3");
}

TEST_F(RefOffset, CopiesIntoAnotherWorkbookKeepSheetsAndNames) {
    EXPECT_EQ(Offset(u"=Sheet2!B2", {.targetBook = 1, .dRow = 1}), u"='\\d\\[Source.xlsx]Sheet2'!B3");
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Rate");
    // The name must be in the book before =Rate*2 is compiled, so that Rate becomes a tName token,
    // the first one in the array.
    DefinedNameArrayAppend(&BookAt(0)->names, n);
    TokenArray t = Compile(0, u"=Rate*2");
    ASSERT_EQ(TokenBaseId(t.bytes.data[0]), tName);
    OffsetFormulaReferences(&t, {.targetBook = 1});
    EXPECT_EQ(TokenBaseId(t.bytes.data[0]), tNameX);
    EXPECT_EQ(Text(1, &t), u"='\\d\\Source.xlsx'!Rate*2");
    // Back into the source, where a name of that text and scope exists: its
    // own name again.
    OffsetFormulaReferences(&t, {.sourceBook = 1});
    EXPECT_EQ(Text(0, &t), u"=Rate*2");
    ByteBufClear(&t.bytes, 1);
}

TEST_F(RefOffset, TheWritersExternBooksAreFoundByNameOrId) {
    const i32 a = FindOrAddSaveExternBook(u"\\d\\Prices.xls");
    // The lookup ignores case, so this finds the first entry and adds none.
    EXPECT_EQ(FindOrAddSaveExternBook(u"\\D\\PRICES.XLS"), a);
    const i32 self = FindOrAddSaveExternBookById(1);
    EXPECT_NE(self, a);
    EXPECT_EQ(FindOrAddSaveExternBookById(1), self);
    EXPECT_NE(FindOrAddSaveExternBookById(2), self);
    // A named entry never answers for an id, nor an id entry for a name.
    EXPECT_NE(FindOrAddSaveExternBook(u""), self);
    // The four entries are the Prices name, ids 1 and 2, and the empty name; the repeated lookups
    // added nothing.
    EXPECT_EQ(SaveExternBooks.count, 4);
    // The list is global and TearDown does not touch it, so it is emptied here.
    SaveExternBookArrayClear(&SaveExternBooks, 1);
}

namespace {

std::string ColumnLetters(i32 col) {
    std::string s;
    // Column letters have no zero digit, hence the c - 1 in both steps. Column 27 gives c = 28: 27
    // % 26 = 1 is B, then c = 27 / 26 = 1 is A, so AB.
    for (i32 c = col + 1; c > 0; c = (c - 1) / 26) s.insert(s.begin(), char('A' + (c - 1) % 26));
    return s;
}

// A random formula of references of every kind that gives precedents (and
// some that do not), often near the edges of the grid and often repeated.
std::string RandomFormula(std::mt19937* rng) {
    auto below = [&](i32 n) { return i32((*rng)() % u32(n)); };
    // A third of the rows fall in the last four of the grid, two ninths in the first four, and the
    // rest below 2000.
    auto row = [&] { return below(3) == 0 ? MaxRow - below(4) : below(3) == 0 ? below(4) : below(2000); };
    auto col = [&] { return below(3) == 0 ? MaxColumn - below(3) : below(3) == 0 ? below(3) : below(60); };
    auto cell = [&] {
        return (below(2) ? "$" : "") + ColumnLetters(col()) + (below(2) ? "$" : "") + std::to_string(row() + 1);
    };
    std::vector<std::string> seen;
    auto operand = [&]() -> std::string {
        // One operand in four repeats an earlier one word for word, which puts duplicate
        // references in the formula.
        if (!seen.empty() && below(4) == 0) return seen[size_t(below(i32(seen.size())))];
        std::string t;
        switch (below(12)) {
            // The corners are drawn independently, so the second may lie above or left of the
            // first.
            case 0: t = cell() + ":" + cell(); break;
            case 1: t = "Sheet2!" + cell(); break;
            case 2: t = "Sheet2!" + cell() + ":" + cell(); break;
            case 3: t = "Sheet1:Sheet2!" + cell(); break;
            case 4: t = "SUM(" + ColumnLetters(col()) + ":" + ColumnLetters(col()) + ")"; break;
            case 5: t = "SUM(" + std::to_string(row() + 1) + ":$" + std::to_string(row() + 1) + ")"; break;
            case 6: t = "Rate"; break;
            case 7: t = "OFFSET(" + cell() + ",1,1)"; break;
            case 8: t = "NOW()"; break;
            case 9: t = "'\\d\\[Target.xlsx]Sheet1'!" + cell(); break;
            // Draws 10 and 11 land here too, so a plain cell is twice as likely as any other kind.
            default: t = cell(); break;
        }
        seen.push_back(t);
        return t;
    };
    std::string f = "=" + operand();
    for (i32 n = below(4); n > 0; --n) f += std::string(1, "+-*&"[below(4)]) + operand();
    return f;
}

} // namespace

// A formula moved by a copy gets the precedents of its template moved by
// the same offset; they must be the list a scan of the moved tokens gives,
// the tokens moved part by part must be those OffsetFormulaReferences
// gives, and a move that takes a reference off the grid must say so (the
// moved tokens then hold an error reference).
TEST_F(RefOffset, MovedReferencePartsGiveTheScannedPrecedents) {
    // RandomFormula may use Rate, so the name has to exist before the formulas are compiled.
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Rate");
    DefinedNameArrayAppend(&BookAt(0)->names, n);
    // The fixed seed keeps the draws the same from run to run, which the minimum counts at the end
    // rely on.
    std::mt19937 rng(41);
    ReferencePartArray parts{};
    // These lists are reused for every shift, so each call must replace their contents; leftovers
    // would break the count checks.
    PrecedentRefArray moved{}, scanned{}, fusedList{};
    i32 fellOff = 0, compared = 0;
    for (i32 k = 0; k < 400; ++k) {
        const std::string text = RandomFormula(&rng);
        const std::u16string wide(text.begin(), text.end());
        const i32 baseRow = i32(rng() % 3000), baseCol = i32(rng() % 80);
        TokenArray t{};
        CompileFormula({0, 0, 0, baseRow, baseCol, 1}, wide.c_str(), 'V', &t);
        ASSERT_NE(t.tokenBytes, 0) << text;
        i32 onlyParts = 0;
        // The parts are collected once and serve all eight shifts, so moving them must leave them
        // as they were.
        ASSERT_TRUE(CollectReferenceParts(&t, &parts, &onlyParts));
        EXPECT_EQ(onlyParts, 1) << text;
        u32 volatileAt = 0;
        ScanTokenPrecedents(&t, &scanned, &volatileAt);
        // The fourth and fifth shifts carry the base cell just past the top or left edge: with
        // baseRow 10 the row offset is -11, so relative rows 0 to 10 leave the grid and row 11
        // becomes row 0. The sixth puts the base cell in the last row.
        const i32 shifts[][2] = {{0, 0},
                                 {1, 0},
                                 {0, 1},
                                 {-baseRow - 1, 0},
                                 {0, -baseCol - 1},
                                 {MaxRow - baseRow, 3},
                                 {i32(rng() % 200) - 100, i32(rng() % 20) - 10},
                                 {i32(rng() % 900000), i32(rng() % 16000)}};
        for (const auto& d : shifts) {
            TokenArray copy{};
            // Offsetting rewrites tokens in place, so each route works on its own copy and t stays
            // unmoved for the next shift.
            CopyTokenArray(&copy, &t);
            OffsetFormulaReferences(&copy, {.dRow = d[0], .dCol = d[1]});
            u32 isVolatile = 0;
            ScanTokenPrecedents(&copy, &scanned, &isVolatile);
            // Moving references must not change whether the formula is volatile.
            EXPECT_EQ(isVolatile, volatileAt) << text;
            TokenArray fused{};
            CopyTokenArray(&fused, &t);
            // This one call both patches the tokens and fills the precedent list;
            // OffsetReferenceParts gives only the list, and the two must agree on whether the move
            // stayed on the grid.
            const i32 fusedMoved = MoveReferenceParts(&parts, d[0], d[1], &fused, &fusedList);
            if (!OffsetReferenceParts(&parts, d[0], d[1], &moved)) {
                EXPECT_EQ(fusedMoved, 0) << text;
                // A reference left the grid: the moved tokens hold its error form.
                i32 errors = 0;
                // TokenEnd gives the last byte of a token, so the walk goes from id to id and
                // never takes an operand byte for one.
                for (i32 pos = 0; pos < copy.tokenBytes; pos = TokenEnd(&copy.bytes, pos) + 1) {
                    const u8 base = TokenBaseId(copy.bytes.data[pos]);
                    errors += base == tRefErr || base == tAreaErr || base == tRefErr3d || base == tAreaErr3d;
                }
                EXPECT_GT(errors, 0) << text << " moved " << d[0] << "," << d[1];
                ++fellOff;
            } else {
                ASSERT_EQ(fusedMoved, 1) << text;
                EXPECT_TRUE(TokenArraysEqual(&fused, &copy)) << text << " moved " << d[0] << "," << d[1];
                ASSERT_EQ(fusedList.count, moved.count) << text;
                // The counts are asserted first because the loop indexes all three lists by
                // moved.count. Entries are compared by position, so order and duplicates must
                // match as well.
                ASSERT_EQ(moved.count, scanned.count) << text << " moved " << d[0] << "," << d[1];
                for (i32 i = 0; i < moved.count; ++i) {
                    EXPECT_EQ(moved.data[i].externSheet, scanned.data[i].externSheet) << text;
                    EXPECT_TRUE(AreasEqual(&fusedList.data[i].area, &moved.data[i].area)) << text;
                    EXPECT_TRUE(AreasEqual(&moved.data[i].area, &scanned.data[i].area))
                        << text << " moved " << d[0] << "," << d[1] << " precedent " << i;
                }
                ++compared;
            }
            InitTokenArray(&copy);
            InitTokenArray(&fused);
        }
        InitTokenArray(&t);
    }
    // Both outcomes were met often.
    EXPECT_GT(fellOff, 200);
    // 400 formulas with 8 shifts each give 3200 outcomes; the minimum counts keep either branch
    // from going nearly untested.
    EXPECT_GT(compared, 1000);
    ReferencePartArrayClear(&parts, 1);
    PrecedentRefArrayClear(&moved, 1);
    PrecedentRefArrayClear(&scanned, 1);
    PrecedentRefArrayClear(&fusedList, 1);
}
