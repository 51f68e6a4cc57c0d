// A procedure that changes the sheet list records no undo step, and the
// records made before it name sheets and names by index: Undo afterwards
// must not replay any of them onto the sheets the change put in their
// places.  No sheet is renamed, no cell overwritten, no name lost or
// changed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogs/definename.h"
#include "editing/sheetlist.h"
#include "formula/formulatext.h"
#include "grid/selection.h"
#include "macro/run.h"
#include "macro/storage/projectops.h"
#include "model/booklifecycle.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "shell/closeflow.h"
#include "shell/commands.h"
#include "tests/shell/entry_fixture.h"
#include "tests/shell/vba_module.h"

namespace {

struct MacroSheetUndo : ProgramFixture {
    static std::string Formula(const TokenArray* t, i32 row = 0, i32 col = 0) {
        return Utf16ToUtf8(
            FormulaToText(t, {.book = CurrentBook, .baseRow = row, .baseCol = col, .flags = FormulaTextA1}));
    }
    // The sheets in order with their cells, then the names.
    static std::string Dump() {
        const Workbook* b = ActiveBook();
        std::string out;
        for (i32 s = 0; s < b->sheets.count; ++s) {
            out += Utf16ToUtf8(b->sheets.data[s]->name) + ":";
            const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
            for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
                const Cell* c = g->cells.data[i];
                out += " " + std::to_string(c->row) + "," + std::to_string(c->column) + "=";
                if (CellHasFormula(c)) out += Formula(CellTokens(c), c->row, c->column);
                if (c->value.tag == ValNumber) out += "(" + std::to_string(c->value.number) + ")";
            }
            out += "\n";
        }
        for (i32 i = 0; i < b->names.count; ++i)
            out += Utf16ToUtf8(b->names.data[i]->name) + "@" + std::to_string(b->names.data[i]->scope) +
                   Formula(&b->names.data[i]->formula) + " ";
        return out;
    }
    static bool NamesUnique() {
        std::set<std::string> seen;
        const Workbook* b = ActiveBook();
        for (i32 s = 0; s < b->sheets.count; ++s) {
            std::string name = Utf16ToUtf8(b->sheets.data[s]->name);
            for (char& ch : name) ch = char(tolower(ch));
            if (!seen.insert(name).second) return false;
        }
        return true;
    }
    void EnterAt(i32 sheet, const char16_t* text) {
        ActivateSheet(CurrentBook, sheet);
        Select(0, 0);
        Type(text);
    }
};

TEST_F(MacroSheetUndo, UndoAfterAProcedureChangedTheSheetListLeavesEverySheetAsItIs) {
    const struct Case {
        const char* name;
        const char16_t* statement;
    } cases[] = {
        {"add", u"Sheets.Add Before:=Sheets(1)"},
        {"add a chart sheet", u"Charts.Add"},
        {"delete", u"Sheets(\"Sheet1\").Delete"},
        {"delete the sheet with a local name", u"Sheets(\"Sheet3\").Delete"},
        {"move", u"Sheets(\"Sheet1\").Move After:=Sheets(3)"},
        {"copy", u"Sheets(\"Sheet1\").Copy Before:=Sheets(1)"},
        {"rename", u"Sheets(\"Sheet1\").Name = \"Sheet2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const i32 previous = CurrentBook;
        ASSERT_TRUE(CreateWorkbook(nullptr, 3));
        if (previous >= 0) {
            ASSERT_EQ(CloseWorkbook(previous, CloseDiscard), CloseDone);
        }
        ClearUndoStack();
        // What the user did first, each with its undo record.
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Later", u"=5", u""), 0);
        ActivateSheet(CurrentBook, 2);
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Sheet3!Loc", u"=7", u""), 0);
        EnterAt(0, u"=Later*2\r");
        EnterAt(1, u"11\r");
        EnterAt(2, u"=Loc+1\r");
        ASSERT_EQ(RenameSheet(u"Sheet2", u"Two"), 1);
        ASSERT_GE(UndoStack.count, 6);
        ActivateSheet(CurrentBook, 0);

        ASSERT_EQ(CreateVbaProject(), 1);
        const std::u16string source = u"Sub Go()\r\n" + std::u16string(c.statement) + u"\r\nEnd Sub\r\n";
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(u"Module1", source.c_str()));
        ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, u"Module1.Go", 1, nullptr));
        Pump();
        const std::string after = Dump();
        ASSERT_TRUE(NamesUnique()) << after;
        for (int i = 0; i < 8; ++i) {
            RunCommand(130);
            Pump();
        }
        EXPECT_EQ(Dump(), after);
        EXPECT_TRUE(NamesUnique()) << Dump();
    }
}

} // namespace
