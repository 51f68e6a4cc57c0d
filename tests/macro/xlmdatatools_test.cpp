// Macro-sheet commands of the data tools and the print ranges that reach
// the program through its command table: FILTER, FILTER.ADVANCED, EXTRACT,
// GOAL.SEEK, DATA.FORM, CREATE.NAMES, LIST.NAMES, SET.PRINT.AREA,
// SET.PRINT.TITLES and TEXT.TO.COLUMNS, with their dialog forms.
#include <string>

#include "editing/builtinnames.h"
#include "functions/bodies.h"
#include "functions/xlmhost.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "tests/macro/xlm_fixture.h"

namespace {

struct DataLog {
    std::string calls;
    i32 answer = 1;
};
DataLog Log;

struct XlmDataTools : XlmBook {
    void SetUp() override {
        XlmBook::SetUp();
        Log = DataLog{};
        XlmCommandTable t;
        t.ToggleAutoFilter = [] { Log.calls += "toggle;"; };
        t.AutoFilter = [](const char16_t* const texts[4], i32 dialog) {
            Log.calls += "filter" + std::to_string(dialog) + ":" + XlmLogTexts(texts, 4) + ";";
            return Log.answer;
        };
        t.AdvancedFilter = [](const char16_t* const texts[5], i32 dialog) {
            Log.calls += "advanced" + std::to_string(dialog) + ":" + XlmLogTexts(texts, 5) + ";";
            return Log.answer;
        };
        t.Extract = [](const char16_t* unique, i32 dialog) {
            Log.calls += "extract" + std::to_string(dialog) + ":" + XlmLogText(unique) + ";";
            return Log.answer;
        };
        t.GoalSeek = [](const char16_t* const texts[3], i32 dialog) {
            Log.calls += "seek" + std::to_string(dialog) + ":" + XlmLogTexts(texts, 3) + ";";
            return Log.answer;
        };
        t.DataForm = [] {
            Log.calls += "form;";
            return 1;
        };
        t.CreateNames = [](const char16_t* const sides[4], i32 dialog) {
            Log.calls += "names" + std::to_string(dialog) + ":" + XlmLogTexts(sides, 4) + ";";
            return Log.answer;
        };
        t.ListNames = [] {
            Log.calls += "list;";
            return Log.answer;
        };
        t.DefineBuiltinName = [](i32, i32 sheet, i32 builtin, const Area* a) {
            Log.calls += "define" + std::to_string(builtin) + "/" + std::to_string(sheet) + "/" + XlmAreaText(a) + ";";
            return 1;
        };
        t.RemoveBuiltinName = [](i32, i32 sheet, i32 builtin) {
            Log.calls += "remove" + std::to_string(builtin) + "/" + std::to_string(sheet) + ";";
        };
        t.PrintTitles = [](const char16_t* rows, const char16_t* columns, i32 dialog) {
            Log.calls += "titles" + std::to_string(dialog) + ":" + XlmLogText(rows) + "|" + XlmLogText(columns) + ";";
            return Log.answer;
        };
        t.TextToColumns = [](const XlmTextToColumnsRequest* r) {
            Log.calls += "split" + std::to_string(r->flags) + "/" + std::to_string(i32(r->other)) + "/" +
                         std::to_string(r->delimited) + "/";
            for (i32 i = 0; i < 2 * r->pairCount; ++i) Log.calls += std::to_string(r->pairs[i]) + ",";
            Log.calls += ";";
            return Log.answer;
        };
        InstallXlmCommandTable(t);
        Grid(kWork)->selection = Area{1, 2, 0, 1};
    }
    void TearDown() override {
        ResetXlmCommandTable();
        XlmBook::TearDown();
    }
};

TEST_F(XlmDataTools, FiltersPassTheirFieldsAsTexts) {
    // A typed FILTER names the worksheet function; the command is reached
    // by its number, as the runner calls it.
    auto filter = [](std::initializer_list<double> numbers) {
        CellValue args[2] = {};
        i32 argc = 0;
        for (double x : numbers) SetNumber(&args[argc++], x);
        CellValue result = {};
        const EvalContext ctx{0, kMacro, 0, 0, 0};
        FnFILTER_CMD(args, argc, &result, &ctx);
        for (CellValue& v : args) ClearValue(&v);
        std::u16string s = result.tag == ValFlowSignal ? u"(signal)" : XlmValueText(result);
        ClearValue(&result);
        return s;
    };
    EXPECT_EQ(filter({}), u"TRUE");
    EXPECT_EQ(filter({1}), u"TRUE");
    Macro({u"=ERROR(FALSE)", u"=FILTER?(1)", u"=FILTER?(1)", u"=FILTER?(2,\">3\",2,\"<9\")",
           u"=FILTER.ADVANCED(2,Sheet1!A1:C5,Macro1!E1:E2,Sheet1!H1,TRUE)", u"=FILTER.ADVANCED?()", u"=EXTRACT(TRUE)",
           u"=EXTRACT?()",
           // Values that are not texts of their field's kind.
           u"=FILTER?(,\"x\")", u"=FILTER?(\"a\")", u"=FILTER.ADVANCED()", u"=FILTER.ADVANCED(1,(Sheet1!A1,Sheet1!B2))",
           u"=EXTRACT(\"maybe\")", u"=EXTRACT(#N/A)", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(Log.calls, "toggle;filter0:1|=||;filter1:1|=||;filter1:1|=||;filter1:2|>3|2|<9;"
                         "advanced0:2|$A$1:$C$5|Macro1!$E$1:$E$2|$H$1|TRUE;advanced1:1||||;"
                         "extract0:TRUE;extract1:;");
    for (const char* cell : {"A9", "A10", "A11", "A12", "A13", "A14"}) EXPECT_EQ(At(kMacro, cell), u"#VALUE!") << cell;
    // Cancel gives FALSE, a refused value the macro error.
    Log = DataLog{};
    Log.answer = 0;
    EXPECT_EQ(Run(), u"FALSE");
    EXPECT_EQ(At(kMacro, "A7"), u"FALSE");

    Log.answer = -1;
    Run();
    EXPECT_EQ(At(kMacro, "A5"), u"#VALUE!");
    // A protected sheet takes no AutoFilter.
    SetSheetProtected(SheetAt(0, kWork), 1);
    Log.calls.clear();
    EXPECT_EQ(filter({}), u"(signal)");
    Run();
    EXPECT_EQ(At(kMacro, "A2"), u"#VALUE!");
    EXPECT_EQ(Log.calls.find("filter"), std::string::npos);
}

TEST_F(XlmDataTools, GoalSeekDataFormAndNames) {
    Macro({u"=ERROR(FALSE)", u"=GOAL.SEEK(Sheet1!B1,10,Sheet1!A1)", u"=GOAL.SEEK?(,5)", u"=GOAL.SEEK(,5,Sheet1!A1)",
           u"=GOAL.SEEK(Sheet1!B1,\"ten\",Sheet1!A1)", u"=DATA.FORM()", u"=CREATE.NAMES(TRUE,,FALSE)",
           u"=CREATE.NAMES?()", u"=CREATE.NAMES(#N/A)", u"=LIST.NAMES()", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(Log.calls, "seek0:$B$1|10|$A$1;seek1:|5|;form;names0:1|-|0|-;names1:-|-|-|-;list;");
    EXPECT_EQ(At(kMacro, "A4"), u"#VALUE!"); // the plain form needs its target
    EXPECT_EQ(At(kMacro, "A5"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A9"), u"#VALUE!");
    // Not reaching the value is FALSE, not an error.
    Log = DataLog{};
    Log.answer = 0;
    Run();
    EXPECT_EQ(At(kMacro, "A2"), u"FALSE");
    EXPECT_EQ(At(kMacro, "A10"), u"FALSE");
    // On a macro sheet Goal Seek refuses and the data form shows nothing.
    ActivateSheetQuietly(kMacro);
    Log = DataLog{};
    Run();
    EXPECT_EQ(At(kMacro, "A2"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A6"), u"FALSE");
    EXPECT_EQ(Log.calls.find("seek"), std::string::npos);
    EXPECT_EQ(Log.calls.find("form"), std::string::npos);
}

TEST_F(XlmDataTools, PrintAreaAndTitles) {
    Macro({u"=ERROR(FALSE)", u"=SET.PRINT.AREA()", u"=SET.PRINT.AREA(\"Macro1!B2:C3\")", u"=SET.PRINT.AREA(Sheet1!D4)",
           u"=SET.PRINT.AREA(\"\")", u"=SET.PRINT.AREA(\"no reference\")", u"=SET.PRINT.AREA((Sheet1!A1,Sheet1!B2))",
           u"=SET.PRINT.AREA(5)", u"=SET.PRINT.TITLES(Sheet1!$A$1:$B$2)", u"=SET.PRINT.TITLES(,\"C:C\")",
           u"=SET.PRINT.TITLES?(Macro1!A1,7)", u"=SET.PRINT.TITLES((Sheet1!A1,Sheet1!B2))", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    // The empty text removes nothing while the sheet has no print area.
    EXPECT_EQ(Log.calls, "define6/0/1,0:2,1;define6/0/1,1:2,2;define6/0/3,3:3,3;"
                         "titles0:A1:B2|-;titles0:-|C:C;titles1:Macro1!A1|7;");
    for (const char* cell : {"A6", "A7", "A8", "A12"}) EXPECT_EQ(At(kMacro, cell), u"#VALUE!") << cell;
    ASSERT_TRUE(DefineBuiltinNameForArea(0, kWork, BuiltinPrintArea, kWork, &Grid(kWork)->selection));
    Log = DataLog{};
    Log.answer = -1;
    Run();
    EXPECT_NE(Log.calls.find("remove6/0;"), std::string::npos);
    EXPECT_EQ(At(kMacro, "A5"), u"TRUE");
    EXPECT_EQ(At(kMacro, "A9"), u"#VALUE!"); // "Reference is not valid"
    // A chart sheet has no print ranges to set.
    Log = DataLog{};
    OpenWorkbooks.data[0]->sheets.data[kWork]->type = SheetChart;
    Run();
    EXPECT_EQ(At(kMacro, "A2"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A9"), u"#VALUE!");
    OpenWorkbooks.data[0]->sheets.data[kWork]->type = SheetWorksheet;
    EXPECT_EQ(Log.calls, "");
}

TEST_F(XlmDataTools, TextToColumnsKeepsItsDelimitersForTheNextSplit) {
    Macro({u"=ERROR(FALSE)", u"=TEXT.TO.COLUMNS(,1,3,FALSE,FALSE,FALSE,TRUE,FALSE,FALSE)", u"=TEXT.TO.COLUMNS()",
           u"=TEXT.TO.COLUMNS(,2,1,TRUE,,,,,TRUE,\"|x\",{1,1;5,2;3,1})",
           u"=TEXT.TO.COLUMNS(,1,,,,,,,,,{1,9,2,4,\"a\",1,7})", u"=TEXT.TO.COLUMNS(,#N/A)", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    // Comma only and no qualifier; then that again; then double quotes,
    // runs as one and "|", fixed width with the pairs' codes (1 general, 2
    // text; 9 skip, 4 none of them; pairs with a text left out).
    EXPECT_EQ(Log.calls, "split16/0/1/;split16/0/1/;split210/124/0/1,0,5,1,3,0,;split210/124/1/1,3,2,-1,;");
    EXPECT_EQ(At(kMacro, "A6"), u"#N/A");
    // No column to split into is the macro error.
    Log = DataLog{};
    Log.answer = -1;
    EXPECT_EQ(Run(), u"#VALUE!");
}

} // namespace
