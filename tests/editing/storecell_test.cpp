// The one store path: a typed text stored quietly (a macro's write) or as a
// user's entry, with the view told through the host table and the Change
// event raised through the macro event sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "model/eventsink.h"
#include "model/formularecords.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/undo.h"

namespace {

// What the store path asked of the view and of the macro language.
struct Recorded {
    std::vector<Area> invalidated;
    std::vector<Area> changed;
    i32 formulaBarUpdates = 0;
    i32 gridRepaints = 0;
};
Recorded recorded;

struct StorePath : BookFixture {
    void SetUp() override {
        BookFixture::SetUp();
        recorded = Recorded{};
        AppHost host;
        host.InvalidateArea = [](const Area* area, i32) { recorded.invalidated.push_back(*area); };
        host.UpdateFormulaBar = [] { ++recorded.formulaBarUpdates; };
        host.InvalidateGridRect = [] { ++recorded.gridRepaints; };
        InstallAppHost(host);
        MacroEventSink sink;
        sink.FireSheetChange = [](Workbook*, Sheet*, const Area* area) { recorded.changed.push_back(*area); };
        InstallMacroEventSink(sink);
    }
    void TearDown() override {
        ClearUndoStack();
        ResetAppHost();
        ResetMacroEventSink();
        BookFixture::TearDown();
    }
    const Cell* At(i32 row, i32 col) { return FindCell(Grid(), row, col); }
    double NumberAt(i32 row, i32 col) {
        const Cell* c = At(row, col);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -999;
    }
    std::u16string TextAt(i32 row, i32 col) {
        const Cell* c = At(row, col);
        return c != nullptr && c->value.tag == ValString && c->value.text != nullptr ? c->value.text : u"<none>";
    }
    i32 Enter(const char16_t* text, Area area, i32* outcome, StoreCellOptions options = {}) {
        options.site = CellPos{area.firstRow, area.firstColumn};
        return StoreCellInput(text, 0, 0, &area, &options, outcome);
    }
};

TEST_F(StorePath, AQuietStoreWritesValuesAndFormulasAndNothingElse) {
    StoreCellText({0, 0, 0, 0}, u"2", 0, 0);
    StoreCellText({0, 0, 1, 0}, u"=A1*3", 0, 0);
    StoreCellText({0, 0, 2, 0}, u"'quoted", 0, 0);
    StoreCellText({0, 0, 3, 0}, u"12", 0, 1); // forced text
    StoreCellText({0, 0, 4, 0}, u"=1+", 0, 0);
    const Area all{0, 4, 0, 0};
    RecalcAfterRangeChange(0, 0, &all);
    EXPECT_EQ(NumberAt(0, 0), 2);
    EXPECT_EQ(NumberAt(1, 0), 6);
    // A quiet store has no quote prefix to stand for the apostrophe, so it
    // keeps it; a text that only starts like a formula stays a text.
    EXPECT_EQ(TextAt(2, 0), u"'quoted");
    EXPECT_EQ(TextAt(3, 0), u"12");
    EXPECT_EQ(TextAt(4, 0), u"=1+");
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_TRUE(recorded.changed.empty());
    EXPECT_EQ(recorded.formulaBarUpdates, 0);
    EXPECT_EQ(book->dirty, 0u);
    EXPECT_TRUE(CellArrayIsSorted(&Grid()->cells));
}

TEST_F(StorePath, AnEntryThatIsNoFormulaButStartsLikeOneStoresNothing) {
    StoreCellText({0, 0, 0, 0}, u"7", 0, 0);
    for (const char16_t* text : {u"=SUM(", u"+1+", u"-(2"}) {
        i32 outcome = -1;
        EXPECT_EQ(Enter(text, Area{0, 0, 0, 0}, &outcome), 0);
        EXPECT_EQ(outcome, EntryBadFormula);
    }
    EXPECT_EQ(NumberAt(0, 0), 7);
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_TRUE(recorded.changed.empty());
    EXPECT_EQ(book->dirty, 0u);
}

TEST_F(StorePath, AnEntryTakesUndoTellsTheViewAndRaisesTheChange) {
    i32 outcome = -1;
    ASSERT_EQ(Enter(u"'0042", Area{2, 2, 1, 1}, &outcome), 1);
    EXPECT_EQ(outcome, EntryStored);
    EXPECT_EQ(TextAt(2, 1), u"0042");
    const CellFormat* f = EntryCellFormat(book, At(2, 1)->format);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(HasCellFormatQuotePrefix(f));
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(book->dirty, 1u);
    ASSERT_EQ(recorded.changed.size(), 1u);
    EXPECT_EQ(recorded.changed[0].firstRow, 2);
    EXPECT_EQ(recorded.changed[0].firstColumn, 1);
    ASSERT_EQ(recorded.invalidated.size(), 1u);
    EXPECT_EQ(recorded.formulaBarUpdates, 1);
    // Without conditional formats (which may follow any value) only the
    // entered cell and the shown cells whose values changed repaint.
    EXPECT_EQ(recorded.gridRepaints, 0);
}

TEST_F(StorePath, FillOffsetsTheFormulaFromTheSiteAndAnArrayCoversTheArea) {
    StoreCellText({0, 0, 0, 0}, u"1", 0, 0);
    StoreCellText({0, 0, 1, 0}, u"2", 0, 0);
    StoreCellText({0, 0, 2, 0}, u"3", 0, 0);
    StoreCellOptions fill;
    fill.fill = 1;
    ASSERT_EQ(Enter(u"=A1*10", Area{0, 2, 1, 1}, nullptr, fill), 1);
    EXPECT_EQ(NumberAt(0, 1), 10);
    EXPECT_EQ(NumberAt(1, 1), 20);
    EXPECT_EQ(NumberAt(2, 1), 30);

    StoreCellOptions array;
    array.array = 1;
    ASSERT_EQ(Enter(u"=A1:A3*2", Area{0, 2, 2, 2}, nullptr, array), 1);
    ASSERT_EQ(Grid()->arrayFormulas.count, 1);
    const Area& covered = Grid()->arrayFormulas.data[0]->area;
    EXPECT_EQ(covered.firstRow, 0);
    EXPECT_EQ(covered.lastRow, 2);
    EXPECT_EQ(covered.firstColumn, 2);
    // A new entry over the whole array takes the old array formula away.
    ASSERT_EQ(Enter(u"5", Area{0, 2, 2, 2}, nullptr, fill), 1);
    EXPECT_EQ(Grid()->arrayFormulas.count, 0);
    EXPECT_EQ(NumberAt(2, 2), 5);
}

TEST_F(StorePath, AnEmptyStoredCellIsDisplayedAndAFilledOneWaitsForPainting) {
    Cell* scratch = NewCell();
    scratch->row = 4;
    scratch->column = 4;
    StoreCell(0, 0, scratch, 0, 0);
    EXPECT_EQ(FindCell(Grid(), 4, 4)->calcState, CalcDisplayed);
    SetNumber(&scratch->value, 1);
    StoreCell(0, 0, scratch, 0, 0);
    EXPECT_EQ(FindCell(Grid(), 4, 4)->calcState, CalcDone);
    FreeCell(&scratch);
    EXPECT_EQ(Grid()->cells.count, 1);
}

} // namespace
