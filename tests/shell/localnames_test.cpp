// Names of a sheet used without the sheet's name: a formula copied to
// another sheet binds as if typed there, and a workbook-level name whose
// definition was typed on a sheet uses the names each using sheet sees.
// The file is another program's (tests/data/ooxml/make_local_names.py);
// saved as .xlsx and opened again, the cells keep formulas and values.
#include <fstream>

#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formats/ooxml/ooxmlformat.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "functions/names.h"
#include "tests/shell/files_fixture.h"

namespace {

class LocalNamesTest : public FilesTest {
  protected:
    std::string FormulaAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, col);
        if (c == nullptr || !CellHasFormula(c)) return "<no formula>";
        return Utf16ToUtf8(FormulaToText(CellTokens(c), {.book = CurrentBook,
                                                         .baseRow = row,
                                                         .baseCol = col,
                                                         .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    std::string ValueAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, col);
        if (c == nullptr) return "<none>";
        if (c->value.tag == ValNumber) return std::to_string(i32(c->value.number));
        if (c->value.tag == ValError) return c->value.error == ErrName ? "#NAME?" : "error";
        return "<other>";
    }
};

TEST_F(LocalNamesTest, CopiedFormulasAndWorkbookNamesBindWhereTheyAreUsed) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/local_names.xlsx", std::ios::binary);
    ASSERT_TRUE(Open("local_names.xlsx", std::string((std::istreambuf_iterator<char>(in)), {})));
    const Area a1{0, 0, 0, 0};
    RangeSnapshot snap{};
    ASSERT_TRUE(CaptureRangeSnapshot(&snap, CurrentBook, 0, &a1, 0, SnapAll));
    // Other has an X of its own, Third none.
    PasteSnapshot(&snap, CurrentBook, 1, &a1, {});
    PasteSnapshot(&snap, CurrentBook, 2, &a1, {});
    ReleaseRangeSnapshot(&snap);
    // Typed on Data, the definition's X is Data's; the name belongs to the
    // workbook, so each sheet that uses it sees its own X.
    TokenArray definition{};
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=X*2", 'R', &definition);
    ASSERT_GE(DefineName(CurrentBook, 0, u"Twice", &definition, {.scope = -1}), 0);
    InitTokenArray(&definition);
    const Area b1{0, 0, 1, 1};
    const StoreCellOptions typed{};
    for (i32 s = 0; s < 3; ++s) ASSERT_EQ(StoreCellInput(u"=Twice", CurrentBook, s, &b1, &typed, nullptr), 1);
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        CalculateAllWorkbooks(0);
        for (i32 s = 0; s < 3; ++s) {
            EXPECT_EQ(FormulaAt(s, 0, 0), "X+1") << s;
            EXPECT_EQ(FormulaAt(s, 0, 1), "Twice") << s;
        }
        EXPECT_EQ(ValueAt(0, 0, 0), "11");
        EXPECT_EQ(ValueAt(1, 0, 0), "21");
        EXPECT_EQ(ValueAt(2, 0, 0), "#NAME?");
        EXPECT_EQ(ValueAt(0, 0, 1), "20");
        EXPECT_EQ(ValueAt(1, 0, 1), "40");
        EXPECT_EQ(ValueAt(2, 0, 1), "#NAME?");
    };
    check("copied");
    ASSERT_EQ(WriteOoxmlWorkbook(CurrentBook, Device("saved.xlsx").c_str(), 19).code, FormatDone);
    ASSERT_TRUE(OpenWorkbookFile(Device("saved.xlsx").c_str(), 0, 1, 1, 0, nullptr));
    check("opened again");
}

} // namespace
