// The editing commands in the running program: copy, cut and paste in each
// mode and operation, text from other programs, fill and fill series,
// the clear commands, range formatting, AutoSum and the Paste button.  A
// case is a sheet before, a command and the sheet after (formula texts
// included); undo gives the sheet before back exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editing/clear.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/chartseries.h"
#include "editing/clipboard.h"
#include "editing/fill.h"
#include "editing/paste.h"
#include "editing/rangeformat.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/valuetext.h"
#include "platform/clipboard.h"
#include "platform/cmdband.h"
#include "platform/testhooks.h"
#include "shell/cmdbands.h"
#include "shell/commands.h"
#include "shell/xlmcommands.h"
#include "grid/selection.h"
#include "model/sheetinsert.h"
#include "shell/commandstate.h"
#include "shell/editcmds.h"

#include "entry_fixture.h"

namespace {

// Any character of 128 or above becomes '?', so texts can be compared with plain literals, but a
// dump does not tell two such characters apart.
std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += c < 128 ? char(c) : '?';
    return out;
}

// Row and column count from zero here and in the whole fixture: CellName(0, 3) is "D1".
std::string CellName(i32 row, i32 col) { return Narrow(FormatA1CellRef(row, col, 0, 0)); }

// A case usually goes Reset, Put, Dump(true) as the state before, SelectArea and Run, Dump against
// the expected text, then UndoOnce and Dump(true) again. The undo stack, the clipboard and the
// active sheet are shared program state, not members, so whatever one case leaves there is seen by
// the next.
struct Editing : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        // A failed ASSERT in the base's SetUp returns from that function only, so this check keeps
        // the rest from running on a program that did not start.
        if (HasFatalFailure()) return;
        // The tests compare UndoStack.count with exact numbers, so it has to start at zero.
        ClearUndoStack();
        PlatformResetClipboard();
    }
    void TearDown() override {
        // The program's own snapshot and the platform's clipboard are two separate states, and
        // both are dropped so that the next test finds nothing to paste.
        ReleaseClipboardData();
        PlatformResetClipboard();
        ProgramFixture::TearDown();
    }
    i32 SheetNo() { return ActiveBook()->activeSheet; }
    // An empty sheet again, with nothing to undo.
    void Reset() {
        // Only cells, merged areas, undo steps and the log go. Array formulas, comments,
        // protection, hidden rows, column widths, drawing objects and the clipboard stay, so a
        // case that sets one of these has to put it back itself.
        CellArrayClear(&ActiveGrid()->cells, 0);
        AreaArrayClear(&ActiveGrid()->mergedAreas, 0);
        ClearUndoStack();
        TestClearLog();
    }
    // "A1=text;B2==A1*2" cells in row order; each entry is stored as typed.
    void Put(const char* cells) {
        // Each entry is split at its first '=', which it must have: "B2==A1*2" stores "=A1*2" in
        // B2, and "A2=" stores an empty text in A2. A text cannot hold a ';'. The method returns
        // void because ASSERT_TRUE needs that.
        std::string all = cells;
        size_t at = 0;
        while (at < all.size()) {
            size_t end = all.find(';', at);
            if (end == std::string::npos) end = all.size();
            const std::string one = all.substr(at, end - at);
            const size_t eq = one.find('=');
            Area a{};
            std::u16string ref(one.begin(), one.begin() + long(eq));
            ASSERT_TRUE(ParseA1Area(ref, &a)) << one;
            std::u16string text(one.begin() + long(eq) + 1, one.end());
            // Storing this way adds no undo step, so a command run after Put is the first one that
            // UndoStack counts.
            StoreCellText({CurrentBook, SheetNo(), a.firstRow, a.firstColumn}, text.c_str(), 0, 0);
            at = end + 1;
        }
        // One calculation after the last entry lets a formula name a cell further down the list,
        // as in "A1==B1+1;B1=0.5".
        RecalcAll(1);
    }
    // Reads one cell reference in capitals without dollar signs and ignores what follows the
    // digits. Letters count in base 26 from A = 1: XFD is 24*676 + 6*26 + 4 = 16384, stored as
    // column 16383. Area takes first row, last row, first column, last column. It is static so
    // that A() can use it without a fixture.
    static bool ParseA1Area(const std::u16string& text, Area* out) {
        i32 col = 0, row = 0;
        size_t i = 0;
        while (i < text.size() && text[i] >= u'A' && text[i] <= u'Z') col = col * 26 + (text[i++] - u'A' + 1);
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') row = row * 10 + (text[i++] - u'0');
        // Zero means that the letters or the digits were absent, or that the row was 0, which
        // would become -1 below. The output is left untouched then.
        if (col == 0 || row == 0) return false;
        *out = Area{row - 1, row - 1, col - 1, col - 1};
        return true;
    }
    // Every stored cell with contents: "A1=5;B1==A1+1" (formulas with their
    // own "="); with formats, "A1=5@3" adds the cell-format index.
    std::string Dump(bool formats = false) {
        // Formulas are dumped as their text, not their result, so a test that cares about a
        // calculated value asks Number as well. With formats, stored cells without text are listed
        // too, which lets a comparison before and after undo catch an empty formatted cell that
        // was left behind or lost. Entries follow the order of the grid's cell array.
        std::string out;
        const SheetGrid* g = ActiveGrid();
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            const char16_t* t = CellTextInLanguage(CurrentBook, c, 0);
            if ((t == nullptr || t[0] == 0) && !formats) continue;
            if (!out.empty()) out += ';';
            out += CellName(c->row, c->column) + "=" + (t != nullptr ? Narrow(t) : "");
            if (formats) out += "@" + std::to_string(c->format);
        }
        return out;
    }
    // Pumping after the command lets work it left to the message loop finish before the test looks
    // at the sheet.
    void Run(u16 id) {
        RunCommand(id);
        Pump();
    }
    // 130 is the undo command, so undo takes the same path as for a user.
    void UndoOnce() { Run(130); }
    // Calls PasteClipboard directly instead of command 133, so that a test can choose the mode and
    // see the return value. A paste refused with a message also returns 1, so the result alone
    // does not prove that cells changed.
    i32 Paste(Area dest, PasteRequest r) {
        SelectArea(dest);
        return PasteClipboard(CurrentBook, SheetNo(), &dest, &r);
    }
    // 132 is the copy command; it works on the selection, hence the SelectArea first.
    void Copy(Area a) {
        SelectArea(a);
        Run(132);
    }
    const CellFormat* Fmt(i32 row, i32 col) { return FormatOf(row, col); }
};

// "A1:C3" becomes {0, 2, 0, 2}: the first corner gives the first row and column, the second the
// last ones, so the corners must come in that order. Parsing is not checked here; a reference that
// cannot be read leaves zeros, which is A1.
Area A(const char* ref) {
    // "A1" or "A1:C3"
    std::string s = ref;
    const size_t colon = s.find(':');
    Area a{}, b{};
    Editing::ParseA1Area(std::u16string(s.begin(), s.begin() + long(colon == std::string::npos ? s.size() : colon)),
                         &a);
    if (colon == std::string::npos) return a;
    Editing::ParseA1Area(std::u16string(s.begin() + long(colon) + 1, s.end()), &b);
    return Area{a.firstRow, b.firstRow, a.firstColumn, b.firstColumn};
}

// The source is A1:B2 with 1, =A1*2, x and 4; the destination holds 10, 20, 30 and an empty E2. An
// operation takes the empty cell as 0, so subtracting gives E2 = 0-4 = -4, while the text x leaves
// D2 at 30. A formula met by an operation is wrapped: E1 becomes =20+(D1*2). In the tiles case the
// two by four destination takes the two by two block twice.
TEST_F(Editing, CopyAndPasteInEachModeAndOperation) {
    struct Case {
        const char* name;
        i32 mode, operation, skipBlanks, transpose;
        const char* dest;
        const char* after; // the destination's cells after the paste
    } cases[] = {
        {"all", PasteAll, PasteOpNone, 0, 0, "D1", "D1=1;E1==D1*2;D2=x;E2=4"},
        {"formulas", PasteFormulas, PasteOpNone, 0, 0, "D1", "D1=1;E1==D1*2;D2=x;E2=4"},
        {"values", PasteValues, PasteOpNone, 0, 0, "D1", "D1=1;E1=2;D2=x;E2=4"},
        {"formats", PasteFormats, PasteOpNone, 0, 0, "D1", "D1=10;E1=20;D2=30"},
        {"add", PasteAll, PasteOpAdd, 0, 0, "D1", "D1=11;E1==20+(D1*2);D2=30;E2=4"},
        {"subtract", PasteValues, PasteOpSubtract, 0, 0, "D1", "D1=9;E1=18;D2=30;E2=-4"},
        {"multiply", PasteValues, PasteOpMultiply, 0, 0, "D1", "D1=10;E1=40;D2=30;E2=0"},
        {"divide", PasteValues, PasteOpDivide, 0, 0, "D1", "D1=10;E1=10;D2=30;E2=0"},
        {"skip blanks", PasteAll, PasteOpNone, 1, 0, "D1", "D1=1;E1==D1*2;D2=x;E2=4"},
        {"transpose", PasteAll, PasteOpNone, 0, 1, "D1", "D1=1;E1=x;D2==D1*2;E2=4"},
        {"tiles", PasteValues, PasteOpNone, 0, 0, "D1:G2", "D1=1;E1=2;F1=1;G1=2;D2=x;E2=4;F2=x;G2=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearUndoStack();
        Reset();
        Put("A1=1;B1==A1*2;A2=x;B2=4;D1=10;E1=20;D2=30");
        // Taken with format indexes, because the formats mode changes no text and its undo could
        // not be checked otherwise.
        const std::string before = Dump(true);
        Copy(A("A1:B2"));
        PasteRequest r;
        r.mode = c.mode;
        r.operation = c.operation;
        r.skipBlanks = c.skipBlanks;
        r.transpose = c.transpose;
        r.special = 1;
        EXPECT_EQ(Paste(A(c.dest), r), 1);
        Pump();
        std::string dest;
        // Keeps the entries outside columns A and B, which are the source. The test goes by the
        // first letter alone, which is enough because every destination begins at column D.
        for (const std::string& part : {Dump()}) {
            size_t at = 0;
            while (at < part.size()) {
                size_t end = part.find(';', at);
                if (end == std::string::npos) end = part.size();
                const std::string one = part.substr(at, end - at);
                if (one[0] != 'A' && one[0] != 'B') dest += (dest.empty() ? "" : ";") + one;
                at = end + 1;
            }
        }
        EXPECT_EQ(dest, c.after);
        // Each mode and operation, tiling included, must be a single undo step.
        EXPECT_EQ(UndoStack.count, 1);
        UndoOnce();
        EXPECT_EQ(Dump(true), before);
    }
}

TEST_F(Editing, RefusedPastesShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        const char* dest;
        const char* message;
        // Sets up the obstacle for the paste, or is null where the destination's size or place is
        // already enough to refuse it.
        void (*prepare)(SheetGrid* g, Sheet* s);
    } cases[] = {
        {"not a multiple", "D1:F3", "Clipboard and selection different size", nullptr},
        {"no room below", "D1048576", "No room to paste data", nullptr},
        {"no room right", "XFD1", "No room to paste data", nullptr},
        {"part of an array", "D1", "You cannot change part of an array",
         [](SheetGrid* g, Sheet*) {
             ArrayFormula* af = NewArrayFormula();
             // This is E2:E4. The paste covers D1:E2 and so would change E2 alone out of the three
             // cells.
             af->area = Area{1, 3, 4, 4};
             ArrayFormulaArrayAppend(&g->arrayFormulas, af);
         }},
        {"part of a merged cell", "D1", "You cannot change part of a merged cell",
         [](SheetGrid* g, Sheet*) {
             // This is E2:F3, of which the paste into D1:E2 touches only E2.
             const Area m{1, 2, 4, 5};
             AddMergedArea(g, &m);
         }},
        {"locked cells", "D1", "Cell is protected.\nUnprotect sheet first.",
         [](SheetGrid*, Sheet* s) { s->isProtected = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Reset leaves array formulas in place, so the one from an earlier case is removed here.
        // The temporary Area lives until the end of the statement, long enough for the call that
        // gets its address.
        DeleteArrayFormulasInArea(ActiveGrid(), &(const Area&)Area{0, MaxRow, 0, MaxColumn});
        ActiveSheetOf(ActiveBook())->isProtected = 0;
        Put("A1=1;B1=2;A2=3;B2=4");
        Copy(A("A1:B2"));
        // Runs after the copy, so that the obstacle meets the paste and not the copy, and before
        // the dump, so that any change it makes belongs to the state that must stay.
        if (c.prepare != nullptr) c.prepare(ActiveGrid(), ActiveSheetOf(ActiveBook()));
        const std::string before = Dump(true);
        TestClearLog();
        // The refusal shows a modal message box, and the answer has to be queued before the paste
        // opens it.
        TestPushAnswer(kModalMessageBox, IDOK);
        Area dest = A(c.dest);
        if (std::string(c.dest) == "D1048576") dest = Area{MaxRow, MaxRow, 3, 3};
        EXPECT_EQ(Paste(dest, PasteRequest{}), 1);
        EXPECT_EQ(Narrow(LastBox()), c.message);
        EXPECT_EQ(Dump(true), before);
        // A refused paste must not leave an empty step that the user would have to undo.
        EXPECT_EQ(UndoStack.count, 0);
    }
    // The last case protects the sheet and an earlier one merges cells; both are taken back for
    // whatever uses the sheet next.
    ActiveSheetOf(ActiveBook())->isProtected = 0;
    AreaArrayClear(&ActiveGrid()->mergedAreas, 0);
}

TEST_F(Editing, CutAndPasteMovesTheCellsAndTheReferencesToThem) {
    Put("A1=5;A2==A1*2;C1==SUM(A1:A2);C2==A1+B5");
    const std::string before = Dump(true);
    SelectArea(A("A1:A2"));
    Run(131);
    // The cut removes the cells at once, but formulas go on naming A1:A2 until the paste says
    // where the block went. The sum is 0 in between.
    EXPECT_EQ(Dump(), "C1==SUM(A1:A2);C2==A1+B5");
    EXPECT_EQ(Number(0, 2), 0);
    PasteRequest r;
    EXPECT_EQ(Paste(A("E3"), r), 1);
    // The moved block keeps its own references; formulas that pointed into
    // it point to where it went; the others stay.
    EXPECT_EQ(Dump(), "C1==SUM(E3:E4);C2==E3+B5;E3=5;E4==E3*2");
    // E3 is 5 and E4 is 5*2 = 10, so the moved sum is 15 again.
    EXPECT_EQ(Number(0, 2), 15);
    // The cut and the paste are separate steps, so both have to be undone, the paste first, to
    // reach the sheet before the cut.
    EXPECT_EQ(UndoStack.count, 2);
    UndoOnce();
    UndoOnce();
    EXPECT_EQ(Dump(true), before);
    // The dump shows formula texts only; this checks that undo also brought A2's result back, 5*2
    // = 10.
    EXPECT_EQ(Number(1, 0), 10);
}

TEST_F(Editing, CopyPutsTabbedTextOnTheClipboardAndPasteReadsOtherProgramsText) {
    Put("A1=a;B2=b;C2=1.5");
    Copy(A("A1:C2"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The text belongs to the clipboard, so it is compared before CloseClipboard and not kept
    // afterwards.
    const char16_t* text = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(text, nullptr);
    // Empty cells at the end of a row are left out, so the first row is just "a", while the empty
    // A2 before b still gives its tab. Each row, the last included, ends with a line break.
    EXPECT_EQ(std::u16string(text), u"a\r\n\tb\t1.5\r\n");
    EXPECT_NE(GetClipboardData(CF_TEXT), nullptr);
    CloseClipboard();
    EXPECT_TRUE(OwnClipboardDataAvailable());
    EXPECT_TRUE(CanEditPaste());
    EXPECT_EQ(SendMessageW(StandardBar, TB_ISBUTTONENABLED, 133, 0), 1);

    // Another program's text: fields are typed entries, a quoted field keeps
    // its tab, a short line clears the rest of its row.
    const std::u16string foreign = u"12\t=1+2\t25%\r\n\"x\ty\"\r\ntrue\t\"say \"\"hi\"\"\"\r\n";
    // The size is in bytes and counts the closing null: two bytes for each of the size + 1
    // characters.
    PlatformClipboardForeignReplace(CF_UNICODETEXT, foreign.c_str(), (foreign.size() + 1) * 2);
    Put("F2=old;G2=old");
    // Reset does not touch the clipboard, so the other program's text is still there for the paste
    // below.
    Reset();
    Put("F2=old;G2=old");
    EXPECT_EQ(Paste(A("E1"), PasteRequest{}), 1);
    EXPECT_FALSE(ClipboardHoldsSnapshot); // the own copy is forgotten
    // The second line has one field while the widest has three, so "old" goes from both F2 and G2.
    // Doubled quotes inside a quoted field become one, and 25% is stored as 0.25.
    EXPECT_EQ(Dump(), "E1=12;F1==1+2;G1=0.25;E2=x\ty;E3=TRUE;F3=say \"hi\"");
    // The pasted block becomes the selection: three fields from E reach column G, index 6, and
    // three lines reach row 3, index 2.
    EXPECT_EQ(ActiveGrid()->selection.lastColumn, 6);
    EXPECT_EQ(ActiveGrid()->selection.lastRow, 2);
    UndoOnce();
    EXPECT_EQ(Dump(), "F2=old;G2=old");

    // A clipboard another program emptied offers nothing: the predicate
    // forgets a stale own copy and the Paste button goes grey.
    Copy(A("F2"));
    PlatformClipboardForeignReplace(0, nullptr, 0);
    // The order matters: asking CanEditPaste is what drops the stale snapshot, which the next line
    // then checks.
    EXPECT_FALSE(CanEditPaste());
    EXPECT_FALSE(ClipboardHoldsSnapshot);
    Run(133);
    EXPECT_EQ(SendMessageW(StandardBar, TB_ISBUTTONENABLED, 133, 0), 0);
}

TEST_F(Editing, AFilteredCopyTakesTheVisibleCellsOnly) {
    Put("A1=1;A2=hidden;A3=3;B3==A3*2");
    RowProps hidden{};
    hidden.hidden = 1;
    // Row indexes count from zero, so this hides row 2, the one with the text "hidden".
    RowInfoArraySet(&ActiveGrid()->rows, 1, &hidden);
    SetAdvancedFilterMode(ActiveGrid());
    Copy(A("A1:B3"));
    ASSERT_TRUE(ClipboardHoldsSnapshot);
    EXPECT_TRUE(ClipboardSnapshot.visibleOnly);
    SelectArea(A("D5"));
    Run(133); // values and formats: the formula arrives as its value
    // The visible rows 1 and 3 arrive one below the other in rows 5 and 6, without a gap for the
    // hidden row. B3 arrives as 3*2 = 6, and the empty B1 leaves E5 without contents.
    EXPECT_EQ(Dump(), "A1=1;A2=hidden;A3=3;B3==A3*2;D5=1;D6=3;E6=6");
    // A merged cell cut by a hidden row cannot be copied.
    const Area merged{0, 2, 2, 2};
    AddMergedArea(ActiveGrid(), &merged);
    // The snapshot of the first copy would still be held otherwise, and the last check could not
    // tell it from one made by the refused copy.
    ReleaseClipboardData();
    TestPushAnswer(kModalMessageBox, IDOK);
    Copy(A("A1:C3"));
    EXPECT_EQ(Narrow(LastBox()), "You cannot change part of a merged cell");
    EXPECT_FALSE(ClipboardHoldsSnapshot);
    ClearFilterMode(ActiveGrid());
}

// Filling down from a selection one row high takes the row above it, and filling up takes the row
// below. In row 1 there is no row above, so the command does nothing. Relative references move
// with the cell and absolute ones stay: filled up from A3 to A1, =$B$1+B3 becomes =$B$1+B1.
TEST_F(Editing, FillCopiesTheEdgeRowOrColumnWithItsFormulasMoved) {
    struct Case {
        const char* name;
        const char* before;
        const char* select;
        u16 command;
        const char* after;
    } cases[] = {
        {"down", "A1==B1;B1=1", "A1:A3", 136, "A1==B1;B1=1;A2==B2;A3==B3"},
        {"down, one row from above", "A1=7;A2=x", "A2:B2", 136, "A1=7;A2=7"},
        {"down on the first row does nothing", "A1=7", "A1:B1", 136, "A1=7"},
        {"right", "A1==A2*2;A2=3", "A1:C1", 137, "A1==A2*2;B1==B2*2;C1==C2*2;A2=3"},
        {"up", "A3==$B$1+B3", "A1:A3", 138, "A1==$B$1+B1;A2==$B$1+B2;A3==$B$1+B3"},
        {"left", "C1=x", "A1:C1", 139, "A1=x;B1=x;C1=x"},
        {"up, one row from below", "B4=9", "B3", 138, "B3=9;B4=9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Put(c.before);
        const std::string before = Dump(true);
        SelectArea(A(c.select));
        Run(c.command);
        EXPECT_EQ(Dump(), c.after);
        // The case that changes nothing leaves no step, and an undo there would have nothing to
        // take back.
        if (UndoStack.count > 0) {
            UndoOnce();
            EXPECT_EQ(Dump(true), before);
        }
    }
}

TEST_F(Editing, FillSeriesOfEachType) {
    struct Case {
        const char* name;
        // In the braces, the first number is 1 for a series along rows and 2 for one down columns.
        // The type and the date unit follow; the fifth value is the step, the sixth says whether
        // there is a stop, and the seventh is the stop. With step 2 and stop 7, A1:F1 gets 1, 3, 5
        // and 7, and E1 and F1 stay empty because 9 would pass the stop.
        SeriesRequest request;
        const char* start;
        const char* select;
        const char* after;
    } cases[] = {
        {"linear, step 2, stop 7", {1, SeriesLinear, SeriesDays, 1, 2, 1, 7}, "A1=1", "A1:F1", "A1=1;B1=3;C1=5;D1=7"},
        {"negative step, stop -3",
         {1, SeriesLinear, SeriesDays, 1, -2, 1, -3},
         "A1=3",
         "A1:F1",
         "A1=3;B1=1;C1=-1;D1=-3"},
        {"growth", {1, SeriesGrowth, SeriesDays, 1, 2, 0, 0}, "A1=3", "A1:D1", "A1=3;B1=6;C1=12;D1=24"},
        {"repeat", {1, 4, SeriesDays, 1, 2, 0, 0}, "A1=3", "A1:C1", "A1=3;B1=3;C1=3"},
        {"in columns",
         {2, SeriesLinear, SeriesDays, 0, 1, 0, 0},
         "A1=1;B1=10;C1=x",
         "A1:C3",
         "A1=1;B1=10;C1=x;A2=2;B2=11;A3=3;B3=12"},
        // 31 January 2023 by month: 3 March (the day overflows); by weekday
        // from Friday 6 January 2023: Monday 9 January.
        {"months", {1, SeriesDate, SeriesMonths, 1, 1, 0, 0}, "A1=44957", "A1:B1", "A1=44957;B1=44988"},
        {"weekdays", {1, SeriesDate, SeriesWeekdays, 1, 1, 0, 0}, "A1=44932", "A1:C1", "A1=44932;B1=44935;C1=44936"},
        {"days", {1, SeriesDate, SeriesDays, 1, 7, 0, 0}, "A1=44932", "A1:B1", "A1=44932;B1=44939"},
        {"years", {1, SeriesDate, SeriesYears, 1, 1, 0, 0}, "A1=44957", "A1:B1", "A1=44957;B1=45322"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Put(c.start);
        const std::string before = Dump(true);
        SelectArea(A(c.select));
        // Calls the fill with a finished request, so no dialog has to be answered. The start value
        // comes from the first cell of each row or column; a text there, as in C1 of the columns
        // case, starts no series.
        FillSeriesOnSelection(&c.request);
        EXPECT_EQ(Dump(), c.after);
        UndoOnce();
        EXPECT_EQ(Dump(true), before);
    }
}

TEST_F(Editing, ClearOfEachKindAndItsUndo) {
    struct Case {
        const char* name;
        u16 command;
        // What must still be there after the command: the contents and the bold format of A1, and
        // the comment on B1.
        bool contentsKept, formatKept, commentKept;
    } cases[] = {
        {"all", 143, false, false, false},
        {"formats", 144, true, false, true},
        {"contents", 145, false, true, true},
        {"comments", 146, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Comments outlive Reset, and one left by the case before would make commentKept true for
        // the wrong reason.
        DeleteCommentsInArea(ActiveGrid(), &(const Area&)Area{0, MaxRow, 0, MaxColumn});
        Put("A1==B1+1;B1=0.5;C3=keep");
        SelectArea(A("A1:B1"));
        FormatChange bold{};
        SetFormatChange(&bold, FmtBold, 1);
        ApplyFormatToSelection(&bold);
        ClearFormatChange(&bold);
        AddCommentToCell(CurrentBook, SheetNo(), 0, 1, u"note");
        // Forgets the steps of the preparation, so that the undo below takes back the clear
        // command and nothing before it.
        ClearUndoStack();
        const std::string before = Dump(true);
        const u32 boldFormat = At(0, 0)->format;
        SelectArea(A("A1:B2"));
        Run(c.command);
        // C3 lies outside the cleared A1:B2 and must keep its text in every case.
        EXPECT_EQ(Text(2, 2), u"keep");
        EXPECT_EQ(!Empty(0, 0), c.contentsKept);
        // A format counts as lost both when the cell is gone from the grid and when it remains
        // with another format index.
        EXPECT_EQ(At(0, 0) != nullptr && At(0, 0)->format == boldFormat, c.formatKept);
        EXPECT_EQ(FindCommentShape(ActiveGrid(), 0, 1) != nullptr, c.commentKept);
        UndoOnce();
        EXPECT_EQ(Dump(true), before);
    }
}

TEST_F(Editing, BordersFillAndMergeFollowTheirRules) {
    Put("B1=top;B2=x");
    // The cell above keeps a facing border only where it had one.
    FormatChange border{};
    SetFormatChange(&border, FmtBottomStyle, 1);
    SelectArea(A("B1"));
    ApplyFormatToSelection(&border);
    // A FormatChange gathers settings until it is cleared. Without this, the bottom border set for
    // B1 would also be applied to B2:C3.
    ClearFormatChange(&border);
    SetFormatChange(&border, FmtTopStyle, 2);
    SetFormatChange(&border, FmtTopColour, 10);
    SelectArea(A("B2:C3"));
    ApplyFormatToSelection(&border);
    ClearFormatChange(&border);
    // B1 had a bottom border, so it takes the style 2 and colour 10 of the new top border of B2
    // below it. C1 had none and stays at 0, although C2 gets a top border too.
    EXPECT_EQ(Fmt(1, 1)->topStyle, 2u);
    EXPECT_EQ(Fmt(0, 1)->bottomStyle, 2u);
    EXPECT_EQ(Fmt(0, 1)->bottomColour, 10u);
    EXPECT_EQ(Fmt(0, 2)->bottomStyle, 0u);
    EXPECT_NE(At(2, 2), nullptr); // every position of the range holds a cell

    // Removing a right border removes the neighbour's facing left border.
    SetFormatChange(&border, FmtLeftStyle, 1);
    SelectArea(A("E1"));
    ApplyFormatToSelection(&border);
    ClearFormatChange(&border);
    // Setting the style to 0 asks for the border to be removed; a property that is not set at all
    // would be left as it is. E1 then loses its left border although only D1 is selected.
    SetFormatChange(&border, FmtRightStyle, 0);
    SelectArea(A("D1"));
    ApplyFormatToSelection(&border);
    ClearFormatChange(&border);
    EXPECT_EQ(Fmt(0, 4)->leftStyle, 0u);

    // Only a fill colour makes the pattern solid; no pattern resets both.
    FormatChange fill{};
    SetFormatChange(&fill, FmtPatternForeground, 13);
    SelectArea(A("F1"));
    ApplyFormatToSelection(&fill);
    EXPECT_EQ(Fmt(0, 5)->fillPattern, 1u);
    EXPECT_EQ(Fmt(0, 5)->patternColour, 13u);
    ClearFormatChange(&fill);
    SetFormatChange(&fill, FmtPattern, 0);
    ApplyFormatToSelection(&fill);
    ClearFormatChange(&fill);
    EXPECT_EQ(Fmt(0, 5)->patternColour, 64u);
    EXPECT_EQ(Fmt(0, 5)->backgroundColour, 65u);

    // Merging keeps the first content in the corner.
    Reset();
    Put("B5=text;A6=gone");
    FormatChange merge{};
    SetFormatChange(&merge, FmtMerge, 1);
    SelectArea(A("A5:B6"));
    // The variant with undo is needed here, because the step it adds is taken back below to
    // restore both cells and drop the merged area.
    ApplyFormatToSelectionWithUndo(&merge);
    EXPECT_EQ(Dump(), "A5=text");
    ASSERT_EQ(ActiveGrid()->mergedAreas.count, 1);
    UndoOnce();
    EXPECT_EQ(Dump(), "B5=text;A6=gone");
    EXPECT_EQ(ActiveGrid()->mergedAreas.count, 0);
}

TEST_F(Editing, FormattingWholeColumnsReachesRowsWithTheirOwnFormat) {
    // Row 5 (index 4) gets a format of its own, which would win over the column's in any cell not
    // stored there. Formatting column B therefore has to store a cell at B5.
    RowProps row{};
    row.customFormat = 1;
    row.format = 1;
    RowInfoArraySet(&ActiveGrid()->rows, 4, &row);
    FormatChange italic{};
    SetFormatChange(&italic, FmtItalic, 1);
    const Area b{0, MaxRow, 1, 1};
    SelectArea(b);
    ApplyFormatToSelectionWithUndo(&italic);
    ClearFormatChange(&italic);
    ASSERT_NE(At(4, 1), nullptr);
    const Font* f = ActiveBook()->fonts.data[Fmt(4, 1)->font];
    EXPECT_TRUE(IsFontItalic(f));
    // Row 901 has no stored cell in column B, so the format found here comes from the column;
    // column C in the next line shows that the change went no further.
    EXPECT_TRUE(IsFontItalic(ActiveBook()->fonts.data[Fmt(900, 1)->font]));
    EXPECT_FALSE(IsFontItalic(ActiveBook()->fonts.data[Fmt(900, 2)->font]));
    // Clear Formats on the whole column resets the column format too.
    Run(144);
    EXPECT_FALSE(IsFontItalic(ActiveBook()->fonts.data[Fmt(900, 1)->font]));
}

// A single cell opens the editor with a guessed formula and writes nothing yet; a larger selection
// gets its sums at once. They go into the empty last cell if there is one, as in D1, else just
// past the selection, as in E1. In the block, column B holds only text and gets no sum.
TEST_F(Editing, AutoSumGuessesItsRangeOrWritesTheSums) {
    struct Case {
        const char* name;
        const char* before;
        const char* select;
        const char* bar;   // the formula bar when editing starts ("" none)
        const char* after; // the cells when formulas were written
    } cases[] = {
        {"single cell below numbers", "B1=1;B2=2;B3=3;B4=4", "B5", "=SUM(B1:B4)", nullptr},
        {"the run above stops at a gap", "B1=1;B2=2;B4=4", "B5", "=SUM(B4)", nullptr},
        {"blanks above are taken in", "B1=1;B2=2;B3=3", "B5", "=SUM(B1:B4)", nullptr},
        {"nothing to add", "B1=x", "B5", "=SUM()", nullptr},
        {"a row of numbers", "A1=1;B1=2;C1=3;D1=4", "A1:D1", "", "A1=1;B1=2;C1=3;D1=4;E1==SUM(A1:D1)"},
        {"a row with room inside", "A1=1;B1=2;C1=3", "A1:D1", "", "A1=1;B1=2;C1=3;D1==SUM(A1:C1)"},
        {"a block", "A1=1;B1=x;C1=3;A4=4;C4=5", "A1:C4", "", "A1=1;B1=x;C1=3;A4=4;C4=5;A5==SUM(A1:A4);C5==SUM(C1:C4)"},
        {"a block that has its sums", "A1=1;A2==SUM(A1)", "A1:A2", "", "A1=1;A2==SUM(A1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Put(c.before);
        const std::string before = Dump(true);
        SelectArea(A(c.select));
        Run(389);
        // A null "after" marks the cases that end in the editor.
        if (c.after == nullptr) {
            EXPECT_EQ(Narrow(Bar()), c.bar);
            EXPECT_EQ(AppUiState.cellEditMode, 1);
            // Command 482 leaves the editor without storing the guess. The next case needs this,
            // since it resets the sheet and runs its own commands.
            Run(482);
            EXPECT_EQ(AppUiState.cellEditMode, 0);
            continue;
        }
        EXPECT_EQ(Dump(), c.after);
        if (UndoStack.count > 0) {
            UndoOnce();
            EXPECT_EQ(Dump(true), before);
        }
    }
}

TEST_F(Editing, JustifyReflowsTheFirstColumnsTexts) {
    struct Case {
        const char* name;
        const char* before;
        const char* select;
        // 20 * 256 is room for 20 digits, enough to join "aa" and "cc" into one line. 2 * 256 is
        // narrower than each of the words, so every word gets a row of its own.
        i32 width; // of column A, 1/256 of a digit
        const char* after;
        const char* message;
    } cases[] = {
        {"texts around an empty cell", "A1=aa;A2=;A3=cc", "A1:A3", 20 * 256, "A1=aa;A3=cc", ""},
        {"cells never filled join", "A1=aa;A3=cc", "A1:A3", 20 * 256, "A1=aa cc", ""},
        {"a narrow column keeps words whole", "A1=alpha beta gamma", "A1:A3", 2 * 256, "A1=alpha;A2=beta;A3=gamma", ""},
        {"numbers refuse", "A1=aa;A2=5", "A1:A2", 20 * 256, "A1=aa;A2=5",
         "Cannot justify cells containing numbers or formulas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ColumnProps p{c.width, 0, ColumnCustomWidth};
        ColumnRunArraySet(&ActiveGrid()->columnRuns, 0, &p);
        Put(c.before);
        const std::string before = Dump();
        // Only the case that is refused opens a box, so only it needs a queued answer.
        if (c.message[0] != 0) TestPushAnswer(kModalMessageBox, IDOK);
        SelectArea(A(c.select));
        Run(141);
        EXPECT_EQ(Dump(), c.after);
        if (c.message[0] != 0) {
            EXPECT_EQ(Narrow(LastBox()), c.message);
        }
        if (UndoStack.count > 0) {
            UndoOnce();
            EXPECT_EQ(Dump(), before);
        }
    }
}

TEST_F(Editing, FormattingToolbarFollowsTheActiveCell) {
    Put("A1=one;B1=two");
    // Left on a left-aligned active cell goes back to general.
    SelectArea(A("A1:B1"));
    Run(474);
    // A1 is the active cell and decides for both: it was general, so the first press aligns A1 and
    // B1 left; it is left now, so the second press returns both to general. B1 is checked to show
    // that the whole selection follows.
    EXPECT_EQ(Fmt(0, 1)->horizontalAlign, 1u);
    Run(474);
    EXPECT_EQ(Fmt(0, 1)->horizontalAlign, 0u);
    // Bold follows the active cell: bold there makes the whole selection
    // not bold.
    SelectArea(A("A1"));
    Run(471);
    EXPECT_TRUE(IsFontBold(ActiveBook()->fonts.data[Fmt(0, 0)->font]));
    SelectArea(A("A1:B1"));
    Run(471);
    EXPECT_FALSE(IsFontBold(ActiveBook()->fonts.data[Fmt(0, 0)->font]));
    EXPECT_FALSE(IsFontBold(ActiveBook()->fonts.data[Fmt(0, 1)->font]));
    // Fill Color, then with no fill colour chosen: the pattern goes.
    Run(477);
    EXPECT_EQ(Fmt(0, 1)->fillPattern, 1u);
    EXPECT_EQ(Fmt(0, 1)->patternColour, u32(CurrentFillColour));
    // The chosen fill colour is global to the program, so it is put back right after the press
    // that needs none.
    const i32 kept = CurrentFillColour;
    CurrentFillColour = -1;
    Run(477);
    CurrentFillColour = kept;
    EXPECT_EQ(Fmt(0, 1)->fillPattern, 0u);
    EXPECT_EQ(Fmt(0, 1)->patternColour, 64u);
    // Each press is one undo step.
    EXPECT_EQ(UndoStack.count, 6);
}

TEST_F(Editing, BoldOnRichTextChangesItsRuns) {
    Put("A1=one two");
    Cell* c = At(0, 0);
    Font italic{};
    CopyFont(&italic, ActiveBook()->fonts.data[0]);
    // Whatever cached fonts came along from font 0 were made without italic and belong to that
    // font, so the copy starts with none and with no zoom recorded for them.
    italic.screenFont = italic.scriptFont = italic.resolutionFont = nullptr;
    italic.cachedZoom = 0;
    SetFontItalic(&italic, 1);
    const i32 italicFont = FontArrayIntern(&ActiveBook()->fonts, &italic);
    // The face name is a block of its own that has to be freed by hand once the font has been
    // interned.
    FreeBlock(&italic.faceName);
    TextRunArray runs{};
    // Position 4 counts from zero in "one two", so the italic run begins at the t of "two".
    TextRunArrayAppendRun(&runs, 4, italicFont);
    SetCellTextRuns(c, PackTextRuns(&runs));
    TextRunArrayClear(&runs, 1);
    SelectArea(A("A1"));
    FormatChange bold{};
    SetFormatChange(&bold, FmtBold, 1);
    ApplyFormatToSelection(&bold);
    ClearFormatChange(&bold);
    // The cell is looked up again instead of using c, since the command may have put another cell
    // in its place.
    UnpackTextRuns(CellTextRuns(At(0, 0)), &runs);
    ASSERT_EQ(runs.count, 1);
    EXPECT_EQ(runs.data[0]->position, 4);
    // Bold has to be added to the run's own font, not replace it: the run ends up bold and italic,
    // and the cell's font, used for "one ", becomes bold too.
    EXPECT_TRUE(IsFontBold(ActiveBook()->fonts.data[runs.data[0]->font]));
    EXPECT_TRUE(IsFontItalic(ActiveBook()->fonts.data[runs.data[0]->font]));
    EXPECT_TRUE(IsFontBold(ActiveBook()->fonts.data[Fmt(0, 0)->font]));
    TextRunArrayClear(&runs, 1);
}

// Cells are locked unless their format says otherwise, so a cut that reset the formats along with
// the contents would leave A1:A2 closed to new entries while the sheet is protected.
TEST_F(Editing, ACutOnAProtectedSheetLeavesItsUnlockedCellsEditable) {
    Put("A1=1;A2=2");
    FormatChange unlock{};
    SetFormatChange(&unlock, FmtLocked, 0);
    SelectArea(A("A1:A2"));
    ApplyFormatToSelection(&unlock);
    ClearFormatChange(&unlock);
    // Protection goes on only after the two cells are unlocked; the cut is then allowed because it
    // touches nothing else.
    ActiveSheetOf(ActiveBook())->isProtected = 1;
    Run(131);
    EXPECT_EQ(Dump(), "");
    EXPECT_FALSE(IsCellFormatLocked(Fmt(0, 0)));
    EXPECT_FALSE(IsCellFormatLocked(Fmt(1, 0)));
    ActiveSheetOf(ActiveBook())->isProtected = 0;
}

TEST_F(Editing, APasteOntoAFilteredRangeFillsOnlyTheVisibleBlocks) {
    Put("A1=7");
    Copy(A("A1"));
    RowProps hidden{};
    hidden.hidden = 1;
    // Index 3 is row 4, the row that the paste into C3:C6 has to pass over.
    RowInfoArraySet(&ActiveGrid()->rows, 3, &hidden);
    SetAdvancedFilterMode(ActiveGrid());
    SelectArea(A("C3:C6"));
    Run(133);
    EXPECT_EQ(Dump(), "A1=7;C3=7;C5=7;C6=7");
    ClearFilterMode(ActiveGrid());
}

TEST_F(Editing, TheClearCommandsTypedForms) {
    Put("A1=1");
    SelectArea(A("A1"));
    // A number outside the known types and a text that is no number are both refused with -1, and
    // the cell keeps its content.
    EXPECT_EQ(ClearCellsCommand(u"5"), -1);
    EXPECT_EQ(ClearCellsCommand(u"x"), -1);
    EXPECT_EQ(Dump(), "A1=1");
    EXPECT_EQ(ClearCellsCommand(nullptr), 1); // contents by default
    EXPECT_EQ(Dump(), "");

    // Removing an independent series takes the series linked to it along
    // and renumbers the links after it.
    Chart* chart = NewChart();
    // A link is the number of the parent series counted from 1, and 0 marks an independent one.
    // Deleting the first series takes the second and fifth along. The third and fourth remain as
    // numbers 1 and 2, so the fourth's link changes from 3 to 1.
    for (i32 link : {0, 1, 0, 3, 1}) {
        ChartSeries* s = NewChartSeries();
        s->parentSeries = link;
        ChartSeriesArrayAppend(&chart->series, s);
    }
    DeleteChartSeries(&chart->series, 0);
    ASSERT_EQ(chart->series.count, 2);
    EXPECT_EQ(chart->series.data[0]->parentSeries, 0);
    EXPECT_EQ(chart->series.data[1]->parentSeries, 1);
    // Type 2 is accepted but leaves both series, type 4 is refused, and no type at all removes
    // every series.
    EXPECT_EQ(ClearChartCommand(chart, u"2"), 1);
    EXPECT_EQ(chart->series.count, 2);
    EXPECT_EQ(ClearChartCommand(chart, u"4"), -1);
    EXPECT_EQ(ClearChartCommand(chart, nullptr), 1);
    EXPECT_EQ(chart->series.count, 0);
    // This chart was never put into a workbook, so the test has to free it.
    FreeChart(&chart);
}

// CLEAR of the macro language: refused by a protected sheet's locked cells
// (the macro's failure, -1), the selected shape deleted, and on a chart
// sheet the selected series alone, then every series; type 4 is no chart
// clear.
TEST_F(Editing, TheMacroClearWorksOnTheSheetTypeAndSaysWhenRefused) {
    const XlmCommandTable xlm = ProgramXlmCommands();
    Put("A1=1");
    SelectArea(A("A1"));
    Sheet* sheet = SheetAt(CurrentBook, SheetNo());
    sheet->isProtected = 1;
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(xlm.ClearSelection(3), -1);
    EXPECT_EQ(Dump(), "A1=1");
    DrawingObject* shape = NewDrawingObject();
    shape->objectType = ObjRectangle;
    const i32 index = AddDrawingObject(CurrentBook, SheetNo(), shape, 0);
    // The selected shape takes precedence over the selected cells. That is why the first accepted
    // clear below removes the shape and leaves A1, and only the next one, with no shape selected,
    // empties A1.
    ActiveGrid()->selectedObject = index;
    EXPECT_EQ(xlm.ClearSelection(3), -1); // nor is the shape of a protected sheet deleted
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 1);
    sheet->isProtected = 0;
    EXPECT_EQ(xlm.ClearSelection(3), 1);
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
    EXPECT_EQ(Dump(), "A1=1");
    EXPECT_EQ(xlm.ClearSelection(3), 1);
    EXPECT_EQ(Dump(), "");

    // The count before the insertion is the index that the new sheet gets at the end.
    const i32 at = ActiveBook()->sheets.count;
    ASSERT_TRUE(InsertSheet(CurrentBook, at, nullptr, SheetChart, 0, 0));
    ActivateSheet(CurrentBook, at);
    // The content may be cast to a Chart only because the sheet was inserted as SheetChart; on a
    // worksheet it is something else.
    Chart* chart = static_cast<Chart*>(SheetAt(CurrentBook, at)->content);
    ASSERT_NE(chart, nullptr);
    for (i32 i = 0; i < 3; ++i) ChartSeriesArrayAppend(&chart->series, NewChartSeries());
    chart->selectionKind = 14;
    chart->selectionIndex = 2;
    EXPECT_EQ(xlm.ClearSelection(4), -1);
    EXPECT_EQ(xlm.ClearSelection(2), 1);
    EXPECT_EQ(chart->series.count, 3);
    // With a series selected, type 1 removes that one and resets the selection, so that no index
    // to a deleted series remains. Type 3 then removes the two that are left.
    EXPECT_EQ(xlm.ClearSelection(1), 1);
    EXPECT_EQ(chart->series.count, 2);
    EXPECT_EQ(chart->selectionKind, 0);
    EXPECT_EQ(xlm.ClearSelection(3), 1);
    EXPECT_EQ(chart->series.count, 0);
}

TEST_F(Editing, ClearAllWithAShapeSelectedDeletesTheShape) {
    Put("A1=stays");
    DrawingObject* shape = NewDrawingObject();
    shape->objectType = ObjRectangle;
    const i32 index = AddDrawingObject(CurrentBook, SheetNo(), shape, 0);
    ASSERT_GE(index, 0);
    // This is an index into the sheet's drawing objects, with -1 for none. Selecting A1 afterwards
    // does not reset it, so the clear command still goes to the shape.
    ActiveGrid()->selectedObject = index;
    SelectArea(A("A1"));
    Run(143);
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
    EXPECT_EQ(ActiveGrid()->selectedObject, -1);
    EXPECT_EQ(Dump(), "A1=stays");
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoRecordArrayLast(&UndoStack)->code, UndoObjectDeleted);
    // The step has to carry its own copy of the shape, since undo has nothing else to rebuild it
    // from.
    EXPECT_EQ(UndoRecordArrayLast(&UndoStack)->snapshot.drawingObjects.count, 1);
}

// Undoing the deletion of a shape brings it back where it was in the list,
// with its text and its anchors; a record without the shape's copy says it
// cannot be undone and changes nothing.
TEST_F(Editing, UndoingAShapeDeletionBringsTheShapeBack) {
    for (int i = 0; i < 3; ++i) {
        DrawingObject* shape = NewDrawingObject();
        shape->objectType = ObjRectangle;
        ASSERT_GE(AddDrawingObject(CurrentBook, SheetNo(), shape, 0), 0);
    }
    DrawingObject* middle = ActiveGrid()->drawingObjects.data[1];
    SetWideString(&middle->text, u"Label");
    middle->anchor[0].row.index = 4;
    middle->anchor[0].column.index = 2;
    // The id is kept as a value because the pointer must not be used once the command has deleted
    // the shape; the restored one is fetched from the list again.
    const u32 id = middle->shapeId;
    ActiveGrid()->selectedObject = 1;
    Run(143);
    ASSERT_EQ(ActiveGrid()->drawingObjects.count, 2);
    Run(130);
    ASSERT_EQ(ActiveGrid()->drawingObjects.count, 3);
    const DrawingObject* back = ActiveGrid()->drawingObjects.data[1];
    EXPECT_EQ(back->shapeId, id);
    ASSERT_NE(back->text, nullptr);
    EXPECT_EQ(std::u16string(back->text), u"Label");
    EXPECT_EQ(back->anchor[0].row.index, 4);
    EXPECT_EQ(back->anchor[0].column.index, 2);
    // The undone step is used up and leaves the stack.
    EXPECT_EQ(UndoStack.count, 0);
    // A record that lost its copy of the shape.
    ActiveGrid()->selectedObject = 1;
    Run(143);
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    // Empties the record's copy but leaves the record on the stack, so undo still finds a step and
    // has to notice that it cannot be carried out.
    DrawingObjectArrayClear(&r->snapshot.drawingObjects, 1);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    Run(130);
    EXPECT_EQ(LastBox(), u"Cannot undo this action.");
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 2);
}

// The source is bold with a bottom border, and D1 has a top border of style 2. Without borders, D1
// keeps its own top border and D2 gets no bottom one, while bold still arrives. With values and
// formats, the source's borders replace those of D1, and D2 holds the result 2*3 = 6.
TEST_F(Editing, PasteWithoutBordersAndValuesWithFormats) {
    Put("A1=2;A2==A1*3");
    FormatChange look{};
    SetFormatChange(&look, FmtBold, 1);
    SetFormatChange(&look, FmtBottomStyle, 1);
    SelectArea(A("A1:A2"));
    ApplyFormatToSelection(&look);
    ClearFormatChange(&look);
    FormatChange top{};
    SetFormatChange(&top, FmtTopStyle, 2);
    SelectArea(A("D1"));
    ApplyFormatToSelection(&top);
    ClearFormatChange(&top);
    Copy(A("A1:A2"));
    struct Case {
        const char* name;
        i32 mode;
        const char* after;
        u32 d1Top, d2Bottom;
    } cases[] = {
        {"all but borders", PasteAllButBorders, "D1=2;D2==D1*3", 2, 0},
        {"values and formats", PasteValuesAndFormats, "D1=2;D2=6", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PasteRequest r;
        r.mode = c.mode;
        r.special = 1;
        EXPECT_EQ(Paste(A("D1"), r), 1);
        // The added ';' closes the last entry, so the loop below, which stops when it finds no
        // more separators, does not lose it.
        std::string dest, all = Dump() + ";";
        for (size_t at = 0, end = 0; (end = all.find(';', at)) != std::string::npos; at = end + 1)
            if (all[at] == 'D') dest += (dest.empty() ? "" : ";") + all.substr(at, end - at);
        EXPECT_EQ(dest, c.after);
        EXPECT_TRUE(IsFontBold(ActiveBook()->fonts.data[Fmt(0, 3)->font]));
        EXPECT_EQ(Fmt(0, 3)->topStyle, c.d1Top);
        EXPECT_EQ(Fmt(1, 3)->bottomStyle, c.d2Bottom);
        // Gives D1 its top border back, so the second case starts from the same destination; the
        // one copy made above serves both.
        UndoOnce();
    }
}

} // namespace
