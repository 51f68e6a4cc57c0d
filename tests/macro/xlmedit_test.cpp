// Macro-sheet commands that reach the program through its command table:
// JUSTIFY, FORMULA.GOTO, SET.DATABASE and friends, FILTER.SHOW.ALL,
// PASTE.SPECIAL, HIDE, UNHIDE, WAIT and QUIT.
#include <string>

#include "functions/bodies.h"
#include "functions/xlmhost.h"
#include "model/drawinghelpers.h"
#include "model/filterstate.h"
#include "model/sheet.h"
#include "platform/timeclock.h"
#include "tests/macro/xlm_fixture.h"

namespace {

struct CommandLog {
    std::string calls;
    i32 answer = 1;
};
CommandLog Log;

struct XlmEditCommands : XlmBook {
    void SetUp() override {
        XlmBook::SetUp();
        Log = CommandLog{};
        XlmCommandTable t;
        t.JustifySelection = [] {
            Log.calls += "justify;";
            return Log.answer;
        };
        t.GoToRange = [](i32 book, i32 sheet, const Area* a, i32 corner) {
            Log.calls += "goto" + std::to_string(book) + "/" + std::to_string(sheet) + "/" + XlmAreaText(a) + "/" +
                         std::to_string(corner) + ";";
            return Log.answer;
        };
        t.DefineBuiltinName = [](i32, i32 sheet, i32 builtin, const Area* a) {
            Log.calls += "name" + std::to_string(builtin) + "/" + std::to_string(sheet) + "/" + XlmAreaText(a) + ";";
            return 1;
        };
        t.ShowAllData = [] { Log.calls += "showall;"; };
        t.PasteSpecialAt = [](i32, i32, const Area* a, const XlmPasteSpecial* how) {
            Log.calls += "paste" + XlmAreaText(a) + "/" + std::to_string(how->mode) + std::to_string(how->operation) +
                         std::to_string(how->skipBlanks) + std::to_string(how->transpose) + ";";
            return 1;
        };
        t.HideWorkbook = [](i32 book) {
            Log.calls += "hide" + std::to_string(book) + ";";
            OpenWorkbooks.data[book]->windowState = WindowHidden;
        };
        t.UnhideWorkbook = [](i32 book) {
            Log.calls += "unhide" + std::to_string(book) + ";";
            OpenWorkbooks.data[book]->windowState = WindowShown;
        };
        t.QuitProgram = [] { Log.calls += "quit;"; };
        t.FindCell = [](const XlmFindRequest* r) {
            Log.calls += "find" + (r->findText != nullptr ? XlmLogText(r->findText) : std::string("-")) + "/" +
                         std::to_string(r->matchCase) + std::to_string(r->wholeCell) + std::to_string(r->lookIn) +
                         std::to_string(r->searchOrder) + std::to_string(r->direction) + ";";
            return Log.answer;
        };
        t.ReplaceCells = [](const XlmFindRequest* r, i32 activeCell) {
            Log.calls += "replace" + XlmLogText(r->findText) + ">" + XlmLogText(r->replaceText) + "/" +
                         std::to_string(r->matchCase) + std::to_string(r->wholeCell) + std::to_string(r->searchOrder) +
                         std::to_string(activeCell) + ";";
            return Log.answer;
        };
        t.InitSortRange = [](i32 book, i32 sheet) {
            SheetGridOf(SheetAt(book, sheet))->sortRequest.range = Area{0, 4, 0, 2};
        };
        t.GuessSortHeader = [](i32, i32) { Log.calls += "guess;"; };
        t.SortActiveSheet = [] {
            const SortSpec& s = SheetGridOf(SheetAt(0, kWork))->sortRequest;
            Log.calls +=
                "sort" + std::to_string(s.byColumns) + std::to_string(s.hasHeader) + std::to_string(s.matchCase) + "/";
            for (i32 i = 0; i < s.keys.count; ++i)
                Log.calls += std::to_string(s.keys.data[i]->offset) + (s.keys.data[i]->descending ? "d" : "a");
            Log.calls += ";";
            return Log.answer;
        };
        t.InsertOrDeleteCells = [](i32 insert, const char16_t* shift, i32 dialog) {
            Log.calls += std::string(insert ? "insert" : "delete") +
                         (shift != nullptr ? std::string(shift, shift + std::char_traits<char16_t>::length(shift))
                                           : std::string("-")) +
                         "/" + std::to_string(dialog) + ";";
            return Log.answer;
        };
        InstallXlmCommandTable(t);
        Grid(kWork)->selection = Area{1, 2, 0, 1};
    }
    void TearDown() override {
        ResetXlmCommandTable();
        PlatformReleaseClock();
        XlmBook::TearDown();
    }
};

TEST_F(XlmEditCommands, JustifyGoToAndNames) {
    Macro({u"=ERROR(FALSE)", u"=JUSTIFY()", u"=FORMULA.GOTO(Sheet1!C3:D4,TRUE)", u"=FORMULA.GOTO()", u"=SET.DATABASE()",
           u"=SET.CRITERIA()", u"=SET.EXTRACT()", u"=FORMULA.GOTO((Sheet1!A1,Sheet1!B2))", u"=RETURN(A2)"});
    OpenWorkbooks.data[0]->goToBook = 0;
    OpenWorkbooks.data[0]->goToSheet = kWork;
    OpenWorkbooks.data[0]->goToSelection = Area{5, 5, 5, 5};
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(Log.calls, "justify;goto0/0/2,2:3,3/1;goto0/0/5,5:5,5/0;name4/0/1,0:2,1;name5/0/1,0:2,1;"
                         "name3/0/1,0:2,1;");
    EXPECT_EQ(At(kMacro, "A8"), u"#VALUE!");
    // A refused justify is a macro error.
    Log = CommandLog{};
    Log.answer = 0;
    EXPECT_EQ(Run(), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A3"), u"FALSE");
}

TEST_F(XlmEditCommands, PasteSpecialShowAllHideAndUnhide) {
    Macro({u"=PASTE.SPECIAL(3,2,TRUE)", u"=PASTE.SPECIAL(9,9)", u"=FILTER.SHOW.ALL()", u"=HIDE()",
           u"=UNHIDE(\"book1.xlsm\")", u"=RETURN(A3)"});
    EXPECT_EQ(Run(), u"FALSE"); // the sheet is not filtered
    EXPECT_EQ(Log.calls, "paste1,0:2,1/3210;paste1,0:2,1/1100;hide0;unhide0;");
    EXPECT_EQ(At(kMacro, "A5"), u"TRUE");
}

TEST_F(XlmEditCommands, InsertAndDeleteCells) {
    Macro({u"=ERROR(FALSE)", u"=INSERT(2)", u"=INSERT?()", u"=EDIT.DELETE(\"3\")", u"=EDIT.DELETE?(1)",
           u"=INSERT(\"x\")", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(Log.calls, "insert2/0;insert-/1;delete3/0;delete1/1;");
    EXPECT_EQ(At(kMacro, "A6"), u"#VALUE!");
    // Cancel gives FALSE, a refused shift the macro error; a protected sheet
    // refuses before the command runs.
    Log = CommandLog{};
    Log.answer = 0;
    EXPECT_EQ(Run(), u"FALSE");
    Log.answer = -1;
    EXPECT_EQ(Run(), u"#VALUE!");
    Log.calls.clear();
    SetSheetProtected(SheetAt(0, kWork), 1);
    EXPECT_EQ(Run(), u"#VALUE!");
    EXPECT_EQ(Log.calls, "");
}

TEST_F(XlmEditCommands, FindAndReplace) {
    Macro({u"=ERROR(FALSE)", u"=FORMULA.FIND(\"ab\",2,1,2,,TRUE)", u"=FORMULA.FIND.NEXT()", u"=FORMULA.FIND.PREV()",
           u"=FORMULA.FIND(\"ab\",4,1,1)", u"=FORMULA.FIND(\"ab\",1,1)",
           u"=FORMULA.REPLACE(\"a\",\"b\",2,2,TRUE,FALSE)", u"=FORMULA.REPLACE(\"a\")",
           u"=FORMULA.REPLACE(\"a\",\"b\",3)", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(Log.calls, "findab/11221;find-/00001;find-/00002;replacea>b/0021;replacea>/2110;");
    EXPECT_EQ(At(kMacro, "A5"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A6"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A9"), u"#VALUE!");
    Log = CommandLog{};
    Log.answer = 0;
    EXPECT_EQ(Run(), u"FALSE");
}

// SORT is reached by its command number (a typed SORT names the worksheet
// function), so the body is called with its arguments as the runner would.
struct SortCall {
    CellValue args[10] = {};
    i32 argc = 0;
    ~SortCall() {
        for (CellValue& v : args) ClearValue(&v);
    }
    void Reference(const char16_t* text) {
        TokenArray t = {};
        CompileFormula({0, 0, XlmBook::kMacro, 0, 0, 1}, text, 'R', &t);
        const EvalContext ctx{0, XlmBook::kMacro, 0, 0, 0};
        CheckEvalStackThenEvaluate(&t, &args[argc++], &ctx);
        ByteBufClear(&t.bytes, 1);
    }
    void Number(double x) { SetNumber(&args[argc++], x); }
    void Skip() { ++argc; }
    std::u16string Run() {
        CellValue result = {};
        const EvalContext ctx{0, XlmBook::kMacro, 0, 0, 0};
        FnSORT_CMD(args, argc, &result, &ctx);
        std::u16string s = result.tag == ValFlowSignal ? u"(signal)" : XlmValueText(result);
        ClearValue(&result);
        return s;
    }
};

TEST_F(XlmEditCommands, SortByKeys) {
    {
        SortCall c;
        c.Number(1);
        c.Reference(u"=Sheet1!C1");
        c.Number(2);
        c.Reference(u"=Sheet1!B1");
        c.Number(1);
        c.Skip();
        c.Skip();
        c.Number(1);
        c.Skip();
        SetBoolean(&c.args[c.argc++], 1);
        EXPECT_EQ(c.Run(), u"TRUE");
    }
    EXPECT_EQ(SortCall().Run(), u"TRUE");
    {
        SortCall c;
        c.Number(2);
        c.Reference(u"=Sheet1!A3");
        c.Number(2);
        for (i32 i = 0; i < 4; ++i) c.Skip();
        c.Number(0);
        EXPECT_EQ(c.Run(), u"TRUE");
    }
    EXPECT_EQ(Log.calls, "sort011/2d1a;sort000/0a;guess;sort100/2d;");
    // A key outside the range, and one that is no reference.
    TestPushAnswer(kModalMessageBox, IDOK);
    SortCall outside;
    outside.Number(1);
    outside.Reference(u"=Sheet1!E1");
    EXPECT_EQ(outside.Run(), u"(signal)");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], u"The sort reference is not valid");
    SortCall text;
    text.Number(1);
    SetString(&text.args[text.argc++], u"C1");
    EXPECT_EQ(text.Run(), u"#REF!");
}

TEST_F(XlmEditCommands, WaitAndQuit) {
    PlatformPinClockUtc(2026, 3, 2, 10, 0, 0);
    PlatformPinLocalTimeOffset(0);
    Macro({u"=WAIT(NOW()+TIME(0,0,3))", u"=WAIT(NOW()-TIME(0,0,3))", u"=WAIT()", u"=QUIT()", u"=RETURN(1)"});
    const i64 start = PlatformClockFileTime();
    Run();
    const i64 waited = (PlatformClockFileTime() - start) / 10000;
    EXPECT_GE(waited, 2900);
    EXPECT_LE(waited, 3200);
    EXPECT_EQ(At(kMacro, "A1"), u"TRUE");
    EXPECT_EQ(At(kMacro, "A2"), u"TRUE");
    EXPECT_EQ(At(kMacro, "A3"), u"TRUE");
    EXPECT_EQ(At(kMacro, "A5"), u"(empty)"); // the run ended at QUIT
    EXPECT_EQ(Log.calls, "quit;");
    PlatformReleaseLocalTimeOffset();
}

} // namespace
