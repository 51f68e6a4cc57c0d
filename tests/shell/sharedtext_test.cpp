// Cells that share one text block, as a file's string table leaves them:
// every kind of change to one of them leaves the others' text as it was, and
// the block lives exactly as long as its last holder.  Under AddressSanitizer
// a holder dropped twice, a block read after its free or one never freed
// fails the run.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "editing/clipboard.h"
#include "editing/findreplace.h"
#include "editing/sheetlist.h"
#include "editing/sort.h"
#include "grid/selection.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/coercion.h"
#include "model/filterstate.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "shell/closeflow.h"
#include "shell/commands.h"

#include "entry_fixture.h"

namespace {

using Positions = std::initializer_list<std::pair<i32, i32>>;

struct SharedText : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    void TearDown() override {
        ReleaseClipboardData();
        ClearUndoStack();
        ProgramFixture::TearDown();
    }
    // The cells of the sheet hold one block of the text.
    static void Share(SheetGrid* g, const char16_t* text, Positions cells) {
        CellValue v{};
        SetString(&v, text);
        for (auto [r, c] : cells) {
            Cell* cell = GetOrInsertCell(g, r, c);
            ASSERT_NE(cell, nullptr);
            CopyValue(&cell->value, &v);
            cell->calcState = CalcDone;
        }
        ClearValue(&v);
    }
    void Share(const char16_t* text, Positions cells) { Share(ActiveGrid(), text, cells); }
    // The holders of the cell's text block, 0 for a cell without text.
    u32 Holders(i32 r, i32 c) {
        const Cell* x = At(r, c);
        return x != nullptr && x->value.tag == ValString ? ValueTextHolders(x->value.text) : 0;
    }
    void Run(i32 command) {
        RunCommand(command);
        Pump();
    }
    void UndoOnce() { Run(130); }
};

TEST_F(SharedText, AnEntryOverOneCellAndItsUndo) {
    Share(u"apple", {{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(Holders(0, 0), 3u);
    Select(1, 0);
    Type(u"pear\r");
    EXPECT_EQ(Text(1, 0), u"pear");
    EXPECT_EQ(Text(0, 0), u"apple");
    EXPECT_EQ(Text(2, 0), u"apple");
    UndoOnce();
    EXPECT_EQ(Text(1, 0), u"apple");
    ClearUndoStack();
    EXPECT_EQ(Holders(0, 0), 3u);
    EXPECT_EQ(At(0, 0)->value.text, At(1, 0)->value.text);
}

TEST_F(SharedText, CopyPasteAndFillCountTheHolders) {
    Share(u"kiwi", {{0, 0}, {1, 0}});
    Select(0, 0);
    Run(132); // copy
    Select(0, 2);
    Run(133); // paste
    EXPECT_EQ(Text(0, 2), u"kiwi");
    SelectArea(Area{0, 3, 0, 0});
    Run(136); // fill down
    EXPECT_EQ(Text(3, 0), u"kiwi");
    // Changing the pasted and a filled copy leaves the rest.
    Select(0, 2);
    Type(u"lime\r");
    Select(3, 0);
    Type(u"fig\r");
    EXPECT_EQ(Text(0, 2), u"lime");
    EXPECT_EQ(Text(3, 0), u"fig");
    for (i32 r : {0, 1, 2}) EXPECT_EQ(Text(r, 0), u"kiwi") << r;
    ReleaseClipboardData();
    ClearUndoStack();
    EXPECT_EQ(Holders(0, 0), 3u);
}

TEST_F(SharedText, SortClearAndReplaceChangeOnlyTheirCells) {
    Share(u"b", {{0, 0}, {2, 0}, {5, 3}});
    Share(u"a", {{1, 0}});
    SortSpec* s = &ActiveGrid()->sortRequest;
    ClearSortSpec(s);
    s->range = Area{0, 2, 0, 0};
    SortKey* key = NewSortKey();
    SortKeyArrayAppend(&s->keys, key);
    ASSERT_EQ(SortRange(CurrentBook, ActiveBook()->activeSheet), 1);
    EXPECT_EQ(Text(0, 0), u"a");
    EXPECT_EQ(Text(1, 0), u"b");
    EXPECT_EQ(Text(2, 0), u"b");
    // Clear the contents of one holder.
    Select(1, 0);
    Run(145);
    EXPECT_TRUE(Empty(1, 0));
    EXPECT_EQ(Text(2, 0), u"b");
    // Replace within two holders: the third keeps the old text.
    ClearFindOptions();
    SetFindText(u"b", u"bb");
    const Area rows{1, 2, 0, 1};
    EXPECT_EQ(ReplaceAllInSheet(CurrentBook, ActiveBook()->activeSheet, &rows, 0, nullptr), 1);
    EXPECT_EQ(Text(2, 0), u"bb");
    EXPECT_EQ(Text(5, 3), u"b");
    ClearFindOptions();
    ClearUndoStack();
    EXPECT_EQ(Holders(5, 3), 1u);
}

TEST_F(SharedText, ADeletedSheetAndAClosedWorkbookLetGo) {
    Workbook* b = ActiveBook();
    if (b->sheets.count < 2) Run(163); // insert a worksheet
    ASSERT_GE(b->sheets.count, 2);
    SheetGrid* first = GridOfSheet(CurrentBook, 0);
    SheetGrid* second = GridOfSheet(CurrentBook, 1);
    ASSERT_NE(second, nullptr);
    CellValue v{};
    SetString(&v, u"both");
    CopyValue(&GetOrInsertCell(first, 0, 0)->value, &v);
    CopyValue(&GetOrInsertCell(second, 0, 0)->value, &v);
    CopyValue(&GetOrInsertCell(second, 1, 0)->value, &v);
    ASSERT_EQ(ValueTextHolders(v.text), 4u);
    // The deleted sheet's cells wait in the undo record and come back.
    ActivateSheet(CurrentBook, 1);
    ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
    EXPECT_EQ(ValueTextHolders(v.text), 4u);
    UndoOnce();
    ASSERT_GE(b->sheets.count, 2);
    second = GridOfSheet(CurrentBook, 1);
    ASSERT_NE(FindCell(second, 1, 0), nullptr);
    EXPECT_EQ(FindCell(second, 1, 0)->value.text, v.text);
    ActivateSheet(CurrentBook, 1);
    ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
    ClearUndoStack();
    EXPECT_EQ(ValueTextHolders(v.text), 2u);
    EXPECT_EQ(FindCell(first, 0, 0)->value.text, v.text);
    // Closing the workbook leaves this value the last holder.
    b->dirty = 0;
    EXPECT_EQ(CloseWorkbook(CurrentBook, CloseDiscard), 0);
    EXPECT_EQ(ValueTextHolders(v.text), 1u);
    EXPECT_EQ(std::u16string(v.text), u"both");
    ClearValue(&v);
}

} // namespace
