// Macro commands on objects and charts in the running program: the table
// the program installs makes, moves, copies, hides and restacks real
// drawing objects, writes a control's state into its linked cell, edits
// comments and object text with their format runs, and changes and copies
// the chart of a chart sheet.
#include <gtest/gtest.h>

#include <string>

#include "formula/compiler.h"
#include "foundation/richtext.h"
#include "macro/xlmrunner.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "tests/shell/program_fixture.h"

namespace {

struct XlmObjectProgram : ProgramWithFiles {
    static constexpr i32 kMacro = 1;
    i32 book = -1;
    void SetUp() override {
        ProgramWithFiles::SetUp();
        ASSERT_TRUE(InsertSheet(CurrentBook, kMacro, u"Macro1", SheetMacro, 0, 0));
        book = CurrentBook;
        ActiveBook()->activeSheet = 0;
    }
    static SheetGrid* Grid(i32 sheet) { return SheetGridOf(SheetAt(CurrentBook, sheet)); }
    static std::string Text(const CellValue& v) {
        StrBuf b{};
        StrBufAppendValue(&b, &v);
        std::string s(b.data, b.data + b.count);
        StrBufClear(&b, 1);
        return s;
    }
    // Runs the formulas from A1 of the macro sheet, each cell's value
    // checked against its expected text.
    void RunMacro(std::initializer_list<const char16_t*> formulas, std::initializer_list<const char*> expected) {
        i32 row = 0;
        for (const char16_t* f : formulas) {
            TokenArray t{};
            CompileFormula({0, CurrentBook, kMacro, row, 0, 1}, f, 'V', &t);
            ASSERT_GT(t.tokenBytes, 0) << row;
            SetCellFormula(GetOrInsertCell(Grid(kMacro), row++, 0), &t);
            InitTokenArray(&t);
        }
        CellValue result{};
        RunXlmMacro({.at = {book, kMacro, 0, 0}}, &result);
        ClearValue(&result);
        Pump();
        row = 0;
        for (const char* e : expected) {
            const Cell* c = FindCell(Grid(kMacro), row, 0);
            ASSERT_NE(c, nullptr) << row;
            EXPECT_EQ(Text(c->value), e) << "row " << row + 1;
            ++row;
        }
    }
};

TEST_F(XlmObjectProgram, ObjectsAreMadeAndChangedThroughTheProgramsOperations) {
    RunMacro({u"=ERROR(FALSE)", u"=CREATE.OBJECT(6,Sheet1!B2,0,0,Sheet1!D5,0,0,\"Hello\")", u"=TEXT.BOX(\"J\",,1,1)",
              u"=GET.OBJECT(12)", u"=GET.OBJECT(4)"},
             {"TRUE", "Text Box 1", "5", "Jello", "R2C2"});
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->drawingObjects.count, 1);
    const RECT before = g->drawingObjects.data[0]->rect;
    EXPECT_GT(before.right - before.left, 1);
    RunMacro(
        {
            u"=ERROR(FALSE)",
            u"=FORMAT.MOVE(0,0,Sheet1!C3)",
            u"=GET.OBJECT(4)",
            u"=DUPLICATE()",
            u"=GET.OBJECT(49)",
            u"=SEND.TO.BACK()",
            u"=GET.OBJECT(3)",
            u"=HIDE.OBJECT()",
            u"=GET.OBJECT(1)",
            u"=CREATE.OBJECT(11,Sheet1!A1,0,0,Sheet1!B2,0,0,\"Tick\")",
            u"=CHECKBOX.PROPERTIES(1,\"Sheet1!$F$1\")",
            u"=NOTE(\"Hi\",Sheet1!E5)",
            u"=GET.OBJECT(26,1)",
            u"=RETURN()",
        },
        {"TRUE", "TRUE", "R3C3", "TRUE", "2", "TRUE", "1", "TRUE", "#VALUE!", "Check Box 3", "TRUE", "2", "TRUE"});
    // The moved box keeps its size; its copy went behind it and was hidden.
    const RECT& moved = g->drawingObjects.data[1]->rect;
    EXPECT_EQ(moved.right - moved.left, before.right - before.left);
    EXPECT_EQ(moved.bottom - moved.top, before.bottom - before.top);
    EXPECT_GT(moved.left, before.left);
    EXPECT_EQ(g->drawingObjects.count, 4); // with the comment box
    const Cell* linked = FindCell(g, 0, 5);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(Text(linked->value), "TRUE");
    const DrawingObject* note = FindCommentShape(g, 4, 4);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::u16string(note->text), u"Hi");
    EXPECT_TRUE(IsDrawingObjectHidden(g->drawingObjects.data[0]));
    EXPECT_TRUE(ActiveBook()->dirty);
}

TEST_F(XlmObjectProgram, TextBoxMovesTheFormatRunsOfTheText) {
    RunMacro({u"=CREATE.OBJECT(6,Sheet1!B2,0,0,Sheet1!D5,0,0,\"Hello\")"}, {"Text Box 1"});
    DrawingObject* box = Grid(0)->drawingObjects.data[0];
    const i32 bold = InternFontVariant(CurrentBook, 1, 200);
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 2, bold);
    box->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    // The two characters before the bold run go: the run starts the text
    // and its font becomes the object's.
    RunMacro({u"=TEXT.BOX(\"\",1,1,2)"}, {"3"});
    EXPECT_EQ(std::u16string(box->text), u"llo");
    EXPECT_EQ(box->fontIndex, bold);
    EXPECT_EQ(box->textRuns, nullptr);
}

TEST_F(XlmObjectProgram, ChartSheetCommandsChangeAndCopyItsChart) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 2, u"Chart1", SheetChart, 0, 0));
    ActiveBook()->activeSheet = 2;
    Chart* chart = static_cast<Chart*>(SheetAt(CurrentBook, 2)->content);
    ChartSeriesArrayAppend(&chart->series, NewChartSeries());
    RunMacro({u"=ERROR(FALSE)", u"=GALLERY.PIE(7)", u"=LEGEND(FALSE)", u"=COPY.CHART()", u"=GET.OBJECT(1)",
              u"=CREATE.OBJECT(2,Sheet1!A1,0,0,Sheet1!B2)"},
             {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE"});
    EXPECT_EQ(chart->type, ChartPie);
    EXPECT_EQ(chart->legendShown, 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

} // namespace
