// What a change of names costs: the work of the calculations that follow
// grows with the formulas that use the changed names, a command that
// makes many names calculates once, a loop of a macro that redefines a
// name does as much at each step, and the screen repaints the cells that
// use the name rather than the whole sheet.  A function called from a cell
// that adds a name leaves the other cells their values.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/definename.h"
#include "editing/createnames.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "functions/names.h"
#include "grid/selection.h"
#include "macro/run.h"
#include "macro/xlmrunner.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "shell/commands.h"
#include "shell/openflow.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/sheet_script.h"
#include "tests/shell/vba_module.h"

namespace {

constexpr int kOptionsCommand = 427, kOptionsCalculationPage = 2, kOptionsAutomatic = 1532;

std::u16string U(const std::string& s) { return Utf8ToUtf16(s); }
std::u16string Num(i32 n) { return U(std::to_string(n)); }

struct NameWork : ProgramWithFiles {
    void TearDown() override {
        CalculationManual = 0;
        ProgramWithFiles::TearDown();
    }
    static void Store(i32 sheet, i32 row, i32 col, const std::u16string& text) {
        const Area one{row, row, col, col};
        const StoreCellOptions typed{};
        ASSERT_EQ(StoreCellInput(text.c_str(), CurrentBook, sheet, &one, &typed, nullptr), 1);
    }
    // What a cell of the first sheet holds: its number, its text, or "-".
    static std::string Shows(i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[0]), row, col);
        if (c == nullptr) return "-";
        if (c->value.tag == ValString) return Utf16ToUtf8(c->value.text);
        if (c->value.tag != ValNumber) return "-";
        char text[32];
        snprintf(text, sizeof text, "%g", c->value.number);
        return text;
    }
    void NewBook(i32 macroSheet) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_GE(NewWorkbook(), 0);
        if (macroSheet) {
            ASSERT_TRUE(InsertSheet(CurrentBook, ActiveBook()->sheets.count, u"Macro1", SheetMacro, 0, 0));
        }
        ActivateSheet(CurrentBook, 0);
    }
    // Column A of the last sheet, a macro sheet, holds the lines; run from A1.
    void RunMacroSheet(const std::u16string* lines, i32 count) {
        const i32 sheet = ActiveBook()->sheets.count - 1;
        for (i32 row = 0; row < count; ++row) {
            TokenArray tokens{};
            CompileFormula({0, CurrentBook, sheet, row, 0, 1}, lines[row].c_str(), 'V', &tokens);
            SetCellFormula(GetOrInsertCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, 0), &tokens);
            InitTokenArray(&tokens);
        }
        CellValue result{};
        RunXlmMacro({.at = {CurrentBook, sheet, 0, 0}}, &result);
        ClearValue(&result);
    }
    void RunProcedure(const std::u16string& source, const char16_t* name) {
        if (ActiveBook()->macroProject == nullptr) {
            ASSERT_EQ(CreateVbaProject(), 1);
        }
        const std::u16string module = u"M" + Num(++modules);
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(module.c_str(), source.c_str()));
        ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, (module + u"." + name).c_str(), 1, nullptr));
    }
    int modules = 0;
};

// A loop that counts to steps, by SET.NAME on a macro sheet and by
// Names.Add in a procedure: in the workbook name Count, or (adding) giving
// a new name Item_k the value k at each step k.
struct CountingLoop {
    const char* name;
    i32 macroSheet;
    void (*run)(NameWork*, i32 steps, i32 adding);
};
const CountingLoop kCountingLoops[] = {
    {"set.name", 1,
     [](NameWork* t, i32 steps, i32 adding) {
         const std::u16string lines[] = {u"=SET.NAME(\"Count\",0)", u"=WHILE(Count<" + Num(steps) + u")",
                                         u"=SET.NAME(\"Count\",Count+1)", u"=SET.NAME(\"Item_\"&Count,Count)",
                                         u"=NEXT()", u"=RETURN()"};
         if (adding) return t->RunMacroSheet(lines, 6);
         const std::u16string counting[] = {lines[0], lines[1], lines[2], lines[4], lines[5]};
         t->RunMacroSheet(counting, 5);
     }},
    {"names.add", 0,
     [](NameWork* t, i32 steps, i32 adding) {
         t->RunProcedure(u"Sub Go()\r\nDim i As Long\r\nFor i = 1 To " + Num(steps) +
                             u"\r\nActiveWorkbook.Names.Add " + (adding ? u"\"Item_\" & i" : u"\"Count\"") +
                             u", \"=\" & i\r\nNext\r\nEnd Sub\r\n",
                         u"Go");
     }},
};

// n rows of a label Name_k, the value k and =Name_k*2 typed before the
// name exists; the names are then made from the labels, by the command
// and by a procedure.  Every formula shows its value, and the work of the
// calculations and the names' texts compared grow with the rows, not with
// their square or cube.
TEST_F(NameWork, CreateNamesCostsWhatItsUsersHold) {
    struct Way {
        const char* name;
        void (*create)(NameWork*, i32 rows);
    } ways[] = {
        {"command",
         [](NameWork*, i32 rows) {
             const Area labels{0, rows - 1, 0, 1};
             SetSelection(&labels, 1, 0, 0, 0);
             const char16_t* const left[4] = {u"0", u"1", u"0", u"0"};
             ASSERT_EQ(CreateNamesCommand(left), 1);
         }},
        {"procedure",
         [](NameWork* t, i32 rows) {
             t->RunProcedure(u"Sub Go()\r\nRange(\"A1:B" + Num(rows) + u"\").CreateNames Left:=True\r\nEnd Sub\r\n",
                             u"Go");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        i64 work[2] = {}, compared[2] = {}, typing[2] = {};
        for (i32 k = 0; k < 2; ++k) {
            const i32 rows = k == 0 ? 100 : 400;
            ASSERT_NO_FATAL_FAILURE(NewBook(0));
            const i64 typed = DefinedNameComparisons;
            for (i32 r = 0; r < rows; ++r) {
                Store(0, r, 0, u"Name_" + Num(r + 1));
                Store(0, r, 1, Num(r + 1));
                Store(0, r, 2, u"=Name_" + Num(r + 1) + u"*2");
            }
            typing[k] = DefinedNameComparisons - typed;
            const i64 before = RecalcSpreadVisits, looked = DefinedNameComparisons;
            ASSERT_NO_FATAL_FAILURE(way.create(this, rows));
            work[k] = RecalcSpreadVisits - before;
            compared[k] = DefinedNameComparisons - looked;
            for (i32 r : {0, rows / 2, rows - 1}) EXPECT_EQ(Shows(r, 2), std::to_string(2 * (r + 1)));
        }
        EXPECT_GT(work[0], 0);
        EXPECT_LE(work[1], 6 * work[0]) << work[0] << " at 100 rows";
        EXPECT_GT(compared[0], 0);
        EXPECT_LE(compared[1], 6 * compared[0]) << compared[0] << " at 100 rows";
        EXPECT_LE(typing[1], 6 * typing[0]) << typing[0] << " at 100 rows";
    }
}

// A loop that counts in a workbook name, by SET.NAME on a macro sheet and
// by Names.Add in a procedure, with the name read by a chain of 20 cells
// and beside formulas that each use a name of their own: at the end the
// chain shows the count, each step costs what the one before did, and a
// step costs no more for the other names than for their formulas.
TEST_F(NameWork, ALoopThatRedefinesANameCostsTheSameAtEachStep) {
    for (const CountingLoop& way : kCountingLoops) {
        SCOPED_TRACE(way.name);
        // The base, four times the steps, four times the other names.
        const struct Size { i32 steps, others; } sizes[] = {{100, 50}, {400, 50}, {100, 200}};
        i64 work[3] = {};
        for (i32 k = 0; k < 3; ++k) {
            const Size size = sizes[k];
            ASSERT_NO_FATAL_FAILURE(NewBook(way.macroSheet));
            Store(0, 0, 0, u"=Count*2");
            for (i32 r = 1; r < 20; ++r) Store(0, r, 0, u"=A" + Num(r) + u"+1");
            ASSERT_NO_FATAL_FAILURE(NameWork::Store(0, 0, 5, u"7"));
            for (i32 r = 0; r < size.others; ++r) {
                ASSERT_GE(DefineNameFromTexts(nullptr, (u"Other" + Num(r)).c_str(), u"=Sheet1!$F$1", u""), 0);
                Store(0, r, 1, u"=Other" + Num(r) + u"+" + Num(r));
            }
            const i64 before = RecalcSpreadVisits;
            ASSERT_NO_FATAL_FAILURE(way.run(this, size.steps, 0));
            work[k] = RecalcSpreadVisits - before;
            EXPECT_EQ(Shows(0, 0), std::to_string(2 * size.steps));
            EXPECT_EQ(Shows(19, 0), std::to_string(2 * size.steps + 19));
            EXPECT_EQ(Shows(size.others - 1, 1), std::to_string(7 + size.others - 1));
        }
        EXPECT_GT(work[0], 0);
        EXPECT_LE(work[1], 6 * work[0]) << work[0] << " at 100 steps";
        EXPECT_LE(work[2], 6 * work[0]) << work[0] << " beside 50 names";
    }
}

// The same loops beside many formulas that all name one other name: a
// step costs what the counted name's users hold, so sixteen times those
// other formulas cost the loop no more than twice as much.
TEST_F(NameWork, ALoopStepLooksAtTheChangedNamesUsersOnly) {
    for (const CountingLoop& way : kCountingLoops) {
        SCOPED_TRACE(way.name);
        i64 work[2] = {};
        for (i32 k = 0; k < 2; ++k) {
            const i32 others = k == 0 ? 50 : 800;
            ASSERT_NO_FATAL_FAILURE(NewBook(way.macroSheet));
            Store(0, 0, 0, u"=Count*2");
            ASSERT_GE(DefineNameFromTexts(nullptr, u"Shared", u"=7", u""), 0);
            for (i32 r = 0; r < others; ++r) Store(0, r, 1, u"=Shared+" + Num(r));
            const i64 before = RecalcSpreadVisits;
            ASSERT_NO_FATAL_FAILURE(way.run(this, 100, 0));
            work[k] = RecalcSpreadVisits - before;
            EXPECT_EQ(Shows(0, 0), "200");
            EXPECT_EQ(Shows(others - 1, 1), std::to_string(7 + others - 1));
        }
        EXPECT_GT(work[0], 0);
        EXPECT_LE(work[1], 2 * work[0]) << work[0] << " beside 50 formulas";
    }
}

// A loop that adds a name at each step, by SET.NAME on a macro sheet and
// by Names.Add in a procedure, with a cell that names the last one typed
// before the loop: the cell shows its value, and the names' texts compared
// grow with the steps, not with their square.
TEST_F(NameWork, ALoopThatAddsNamesComparesTextsInProportionToItsSteps) {
    for (const CountingLoop& way : kCountingLoops) {
        SCOPED_TRACE(way.name);
        i64 compared[2] = {};
        for (i32 k = 0; k < 2; ++k) {
            const i32 steps = k == 0 ? 100 : 400;
            ASSERT_NO_FATAL_FAILURE(NewBook(way.macroSheet));
            Store(0, 0, 0, u"=Item_" + Num(steps) + u"*2");
            const i64 before = DefinedNameComparisons;
            ASSERT_NO_FATAL_FAILURE(way.run(this, steps, 1));
            compared[k] = DefinedNameComparisons - before;
            EXPECT_EQ(Shows(0, 0), std::to_string(2 * steps));
        }
        EXPECT_GT(compared[0], 0);
        EXPECT_LE(compared[1], 6 * compared[0]) << compared[0] << " at 100 steps";
    }
}

// With the program showing the sheet, a new definition of a name repaints
// the row of the cell that uses it, not the whole sheet: beside other
// formulas, and where it is the only formula.
TEST_F(NameWork, ANameChangeRepaintsTheCellsThatUseIt) {
    for (i32 others : {10, 0}) {
        SCOPED_TRACE(others);
        ASSERT_NO_FATAL_FAILURE(NewBook(0));
        Store(0, 2, 1, u"=Rate*2");
        for (i32 r = 0; r < others; ++r) Store(0, r, 3, u"=" + Num(r) + u"*3");
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Rate", u"=4", u""), 0);
        Pump();
        RECT pending{};
        ASSERT_FALSE(GetUpdateRect(MainWindow, &pending, FALSE));
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Rate", u"=5", u""), 0);
        EXPECT_EQ(Shows(2, 1), "10");
        const Area user{2, 2, 1, 1};
        const RECT cell = AreaClientRect(&user);
        ASSERT_TRUE(GetUpdateRect(MainWindow, &pending, FALSE));
        EXPECT_GE(pending.top, cell.top - 2);
        EXPECT_LE(pending.bottom, cell.bottom + 2);
    }
}

// A3 calls a function that adds a name, A4 a function that gives "x" & 3,
// A5 reads the name: A4 keeps its value through every calculation, and
// A5 shows the name's value once a calculation follows.
TEST_F(NameWork, AFunctionThatAddsANameLeavesTheOtherCellsTheirValues) {
    ASSERT_NO_FATAL_FAILURE(NewBook(0));
    ASSERT_NO_FATAL_FAILURE(RunProcedure(u"Function NameKept()\r\nActiveWorkbook.Names.Add \"Kept\", \"=41\"\r\n"
                                         u"NameKept = 1\r\nEnd Function\r\n"
                                         u"Function Label()\r\nLabel = \"x\" & 3\r\nEnd Function\r\n"
                                         u"Sub Go()\r\nEnd Sub\r\n",
                                         u"Go"));
    Store(0, 3, 0, u"=Label()");
    Store(0, 4, 0, u"=Kept+1");
    Store(0, 2, 0, u"=NameKept()");
    EXPECT_EQ(Shows(2, 0), "1");
    EXPECT_EQ(Shows(3, 0), "x3");
    CalculateAllWorkbooks(1);
    EXPECT_EQ(Shows(2, 0), "1");
    EXPECT_EQ(Shows(3, 0), "x3");
    EXPECT_EQ(Shows(4, 0), "42");
    Store(0, 6, 0, u"1");
    EXPECT_EQ(Shows(3, 0), "x3");
    EXPECT_EQ(Shows(4, 0), "42");
}

// Under manual calculation A1 = Newn+1 shows 2 and Newn is redefined as
// 5 by a procedure: every way of asking for a calculation, or of going
// back to automatic calculation, then shows 6.
TEST_F(NameWork, EveryCalculationAskedForCalculatesWhatANameChangeLeftWaiting) {
    struct Way {
        const char* name;
        const char16_t* xlm; // run on a macro sheet, else
        const char16_t* vba; // run in a procedure, else the Options dialog
        i32 manualAfter;
    } ways[] = {
        {"CALCULATE.NOW", u"=CALCULATE.NOW()", nullptr, 1},
        {"CALCULATION(1)", u"=CALCULATION(1)", nullptr, 0},
        {"CALCULATION(2)", u"=CALCULATION(2)", nullptr, 0},
        {"OPTIONS.CALCULATION(1)", u"=OPTIONS.CALCULATION(1)", nullptr, 0},
        {"Application.Calculate", nullptr, u"Application.Calculate", 1},
        {"Application.Calculation", nullptr, u"Application.Calculation = xlCalculationAutomatic", 0},
        {"Options dialog", nullptr, nullptr, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(NewBook(1));
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Newn", u"=1", u""), 0);
        Store(0, 0, 0, u"=Newn+1");
        ASSERT_EQ(Shows(0, 0), "2");
        CalculationManual = 1;
        ASSERT_NO_FATAL_FAILURE(
            RunProcedure(u"Sub Redefine()\r\nActiveWorkbook.Names.Add \"Newn\", \"=5\"\r\nEnd Sub\r\n", u"Redefine"));
        ASSERT_EQ(Shows(0, 0), "2");
        if (way.xlm != nullptr) {
            const std::u16string lines[] = {way.xlm, u"=RETURN()"};
            RunMacroSheet(lines, 2);
            ActivateSheet(CurrentBook, 0);
        } else if (way.vba != nullptr) {
            ASSERT_NO_FATAL_FAILURE(
                RunProcedure(u"Sub Ask()\r\n" + std::u16string(way.vba) + u"\r\nEnd Sub\r\n", u"Ask"));
        } else {
            SheetScript options;
            options.Page(kOptionsCalculationPage).Check(kOptionsAutomatic, BST_CHECKED).Ok();
            options.Push();
            RunCommand(kOptionsCommand);
            Pump();
        }
        EXPECT_EQ(Shows(0, 0), "6");
        EXPECT_EQ(CalculationManual, way.manualAfter);
        CalculationManual = 0;
    }
}

} // namespace
