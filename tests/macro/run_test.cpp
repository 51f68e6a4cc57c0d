// Starting macros by name and calling procedures: finding the procedure,
// binding arguments by type and by name, ByRef copy-back, Function results,
// End through several calls, and the errors a start reports.
#include <gtest/gtest.h>

#include "macro/run_formula.h"
#include "macro/storage/compile_module.h"
#include "model/cell.h"
#include "model/eventsink.h"
#include "model/sheetgrid.h"
#include "run_fixture.h"
#include "tests/macro/formula_eval.h"

using runtest::MacroRunFixture;

namespace {

class RunCall : public MacroRunFixture {};

constexpr char16_t kCalls[] = u"Dim r As Variant\n"
                              u"Sub TakeInt(ByVal x As Integer)\n r = x\nEnd Sub\n"
                              u"Sub TakeLng(ByVal x As Long)\n r = x\nEnd Sub\n"
                              u"Sub TakeSng(ByVal x As Single)\n r = x\nEnd Sub\n"
                              u"Sub TakeDbl(ByVal x As Double)\n r = x\nEnd Sub\n"
                              u"Sub TakeVar(ByVal x As Variant)\n r = x\nEnd Sub\n"
                              u"Sub TakeStr(ByVal x As String)\n r = x\nEnd Sub\n"
                              u"Sub TakeKind(x)\n r = TypeName(x)\nEnd Sub\n"
                              u"Sub IntHalf()\n TakeInt 2.5\nEnd Sub\n"
                              u"Sub IntMinusHalf()\n TakeInt -2.5\nEnd Sub\n"
                              u"Sub SngHalf()\n TakeSng 2.5\nEnd Sub\n"
                              u"Sub DblHalf()\n TakeDbl 2.5\nEnd Sub\n"
                              u"Sub VarNumber()\n TakeVar 7\nEnd Sub\n"
                              u"Sub VarString()\n TakeVar \"a\"\nEnd Sub\n"
                              u"Sub StrString()\n TakeStr \"abc\"\nEnd Sub\n"
                              u"Sub IntString()\n TakeInt \"3\"\nEnd Sub\n"
                              u"Sub LngOverflow()\n TakeLng 3000000000.5\nEnd Sub\n"
                              u"Sub PassBoolean()\n Dim b As Boolean\n TakeKind b\nEnd Sub\n"
                              u"Sub PassEmpty()\n Dim v As Variant\n TakeKind v\nEnd Sub\n"
                              u"Sub PassLong()\n Dim n As Long\n n = 12\n TakeVar n\nEnd Sub\n";

TEST_F(RunCall, LiteralsAndVariablesBindByTheParameterType) {
    MacroModule* m = AddModule(u"Module1", kCalls);
    ASSERT_NE(m, nullptr);
    struct Case {
        const char16_t* macro;
        double number; // -1: a string result, see text; 0 with error: the call failed
        const char16_t* text;
        const char* error; // the box, when the call fails
    } cases[] = {
        {u"IntHalf", 3, nullptr, nullptr},
        {u"IntMinusHalf", -3, nullptr, nullptr},
        {u"SngHalf", 2.5, nullptr, nullptr},
        {u"DblHalf", 2.5, nullptr, nullptr},
        {u"VarNumber", 7, nullptr, nullptr},
        {u"StrString", -1, u"abc", nullptr},
        {u"PassLong", 12, nullptr, nullptr},
        // A Variant parameter takes any value; a typed one only its own.
        {u"VarString", -1, u"a", nullptr},
        {u"PassBoolean", -1, u"Boolean", nullptr},
        {u"PassEmpty", -1, u"Empty", nullptr},
        {u"IntString", 0, nullptr, "Error: 5 Invalid procedure call or argument"},
        {u"LngOverflow", 0, nullptr, "Error: 6 Overflow"},
    };
    for (const Case& c : cases) {
        MacroVariable* r = ModuleVariable(m, u"r");
        ClearMacroVariable(r);
        r->currentType = MacroTypeDouble;
        SetMacroDouble(r, 99);
        TestClearLog();
        if (c.error != nullptr) AnswerBoxes(1);
        EXPECT_EQ(Run(c.macro), 1) << runtest::Narrow(c.macro);
        if (c.error != nullptr) {
            EXPECT_NE(Boxes().find(c.error), std::string::npos) << runtest::Narrow(c.macro) << ": " << Boxes();
            EXPECT_EQ(Number(m, u"r"), 99) << runtest::Narrow(c.macro);
        } else if (c.text != nullptr) {
            EXPECT_EQ(Text(m, u"r"), c.text) << runtest::Narrow(c.macro);
        } else {
            EXPECT_EQ(Number(m, u"r"), c.number) << runtest::Narrow(c.macro);
            EXPECT_EQ(Boxes(), "") << runtest::Narrow(c.macro);
        }
    }
}

constexpr char16_t kByRef[] =
    u"Dim r As Variant\n"
    u"Sub Inc(n As Integer)\n n = n + 1\nEnd Sub\n"
    u"Sub IncVal(ByVal n As Integer)\n n = n + 1\nEnd Sub\n"
    u"Sub Plain()\n Dim a As Integer\n a = 1\n Inc a\n r = a\nEnd Sub\n"
    u"Sub Copy()\n Dim a As Integer\n a = 1\n IncVal a\n r = a\nEnd Sub\n"
    u"Sub Element()\n Dim a(1 To 2) As Integer\n a(1) = 1\n Inc a(1)\n r = a(1)\nEnd Sub\n"
    u"Function Twice(x As Double) As Double\n Twice = x * 2\nEnd Function\n"
    u"Sub UseTwice()\n r = Twice(4) + 1\nEnd Sub\n"
    u"Sub Pair(a As Double, b As Double)\n r = a * 10 + b\nEnd Sub\n"
    u"Sub Named()\n Pair b:=2, a:=1\nEnd Sub\n"
    u"Sub NamedUnknown()\n Pair c:=2\nEnd Sub\n"
    u"Sub Extra()\n Pair 1, 2, 3\nEnd Sub\n"
    u"Sub L1()\n r = 1\n L2\n r = 10\nEnd Sub\n"
    u"Sub L2()\n L3\n r = 20\nEnd Sub\n"
    u"Sub L3()\n r = 3\n End\n r = 30\nEnd Sub\n"
    u"Sub StartDeep()\n Dim n As Long\n DeepB n\nEnd Sub\n"
    u"Function Factorial(ByVal n As Double) As Double\n"
    u" If n <= 1 Then\n  Factorial = 1\n Else\n  Factorial = n * Factorial(n - 1)\n End If\nEnd Function\n"
    u"Sub UseFact()\n r = Factorial(5)\nEnd Sub\n"
    u"Sub Countdown(ByVal n As Double)\n r = r + 1\n If n > 0 Then Countdown n - 1\nEnd Sub\n"
    u"Sub UseCountdown()\n r = 0\n Countdown 3\nEnd Sub\n";

TEST_F(RunCall, CallsCopyBackFunctionResultsAndEnd) {
    MacroModule* m = AddModule(u"Module1", kByRef);
    ASSERT_NE(m, nullptr);
    // Two modules calling each other without end.
    ASSERT_NE(AddModule(u"DeepA", u"Sub DeepA(n As Long)\n DeepB n\nEnd Sub\n"), nullptr);
    ASSERT_NE(AddModule(u"DeepB", u"Sub DeepB(n As Long)\n DeepA n\nEnd Sub\n"), nullptr);
    struct Case {
        const char16_t* macro;
        double r;
    } cases[] = {
        {u"Plain", 2},        // a ByRef parameter changes the caller's variable
        {u"Copy", 1},         // ByVal does not
        {u"Element", 1},      // nor does an array element passed ByRef
        {u"UseTwice", 9},     // a Function's result is pushed
        {u"Named", 12},       // named arguments find their parameters
        {u"Extra", 12},       // arguments beyond the parameters are ignored
        {u"L1", 3},           // End three levels deep ends every level
        {u"UseFact", 120},    // a Function calls itself through its own name
        {u"UseCountdown", 4}, // and so does a Sub
    };
    for (const Case& c : cases) {
        ClearMacroVariable(ModuleVariable(m, u"r"));
        EXPECT_EQ(Run(c.macro), 1) << runtest::Narrow(c.macro);
        EXPECT_EQ(Number(m, u"r"), c.r) << runtest::Narrow(c.macro);
    }
    EXPECT_EQ(Boxes(), "");

    AnswerBoxes(1);
    EXPECT_EQ(Run(u"NamedUnknown"), 1);
    EXPECT_NE(Boxes().find("Error: 448 Named argument not found"), std::string::npos) << Boxes();

    // Unbounded recursion ends the whole run once, as an internal error.
    TestClearLog();
    AnswerBoxes(1);
    EXPECT_EQ(Run(u"StartDeep"), 1);
    EXPECT_NE(Boxes().find("Error: Out of stack space"), std::string::npos) << Boxes();
    EXPECT_EQ(TestLogCount(), 1u);
}

// Untyped and Variant parameters given a typed variable: what the callee
// stores comes back converted to the variable's type, as an assignment
// converts it, and one that does not fit is the assignment's error.
constexpr char16_t kByRefConverted[] =
    u"Dim r As String\n"
    u"Sub Inc(x)\n x = x + 1\nEnd Sub\n"
    u"Sub IncV(x As Variant)\n x = x + 1\nEnd Sub\n"
    u"Sub Seven(x)\n x = 7\nEnd Sub\n"
    u"Sub Big(x)\n x = 40000\nEnd Sub\n"
    u"Sub Word(x)\n x = \"abc\"\nEnd Sub\n"
    u"Sub Swap(a, b)\n Dim t\n t = a: a = b: b = t\nEnd Sub\n"
    u"Sub LongInc()\n Dim n As Long\n n = 5\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub LongIncV()\n Dim n As Long\n n = 5\n IncV n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub IntInc()\n Dim n As Integer\n n = 5\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub IntIncV()\n Dim n As Integer\n n = 5\n IncV n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub ByteInc()\n Dim n As Byte\n n = 5\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub SingleInc()\n Dim n As Single\n n = 5\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub DoubleInc()\n Dim n As Double\n n = 5\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub VariantInc()\n Dim n As Variant\n n = 5\n Inc n\n r = n\nEnd Sub\n"
    u"Sub DateInc()\n Dim n As Date\n n = 5\n Inc n\n r = TypeName(n) & CDbl(n)\nEnd Sub\n"
    u"Sub StringInc()\n Dim n As String\n n = \"5\"\n Inc n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub BoolSeven()\n Dim n As Boolean\n Seven n\n r = TypeName(n) & n\nEnd Sub\n"
    u"Sub IntOverflow()\n Dim n As Integer\n n = 5\n On Error Resume Next\n Big n\n r = n & \"/\" & Err.Number\nEnd Sub\n"
    u"Sub LongMismatch()\n Dim n As Long\n n = 5\n On Error Resume Next\n Word n\n r = n & \"/\" & Err.Number\nEnd Sub\n"
    u"Sub ElementInc()\n Dim a(1 To 2) As Long\n a(2) = 5\n Inc a(2)\n r = TypeName(a(2)) & a(2)\nEnd Sub\n"
    u"Sub SwapElements()\n Dim a(1 To 2) As Long\n a(1) = 1: a(2) = 2\n Swap a(1), a(2)\n r = a(1) & a(2)\nEnd Sub\n";

TEST_F(RunCall, ByRefReachesTypedVariablesConverted) {
    MacroModule* m = AddModule(u"Module1", kByRefConverted);
    ASSERT_NE(m, nullptr);
    struct Case {
        const char16_t* macro;
        const char16_t* r;
    } cases[] = {
        {u"LongInc", u"Long6"},
        {u"LongIncV", u"Long6"},
        {u"IntInc", u"Integer6"},
        {u"IntIncV", u"Integer6"},
        {u"ByteInc", u"Byte6"},
        {u"SingleInc", u"Single6"},
        {u"DoubleInc", u"Double6"},
        {u"VariantInc", u"6"},
        {u"DateInc", u"Date6"},
        {u"StringInc", u"String6"},
        {u"BoolSeven", u"BooleanTRUE"},
        {u"IntOverflow", u"5/6"},   // Overflow, the variable kept
        {u"LongMismatch", u"5/13"}, // Type mismatch
        {u"ElementInc", u"Long5"},   // an element is passed as a copy
        {u"SwapElements", u"12"},
    };
    for (const Case& c : cases) {
        ClearMacroVariable(ModuleVariable(m, u"r"));
        EXPECT_EQ(Run(c.macro), 1) << runtest::Narrow(c.macro);
        EXPECT_EQ(runtest::Narrow(Text(m, u"r")), runtest::Narrow(c.r)) << runtest::Narrow(c.macro);
    }
    EXPECT_EQ(Boxes(), "");
}

TEST_F(RunCall, NamesFindTheModuleOrTheFirstStandardModule) {
    MacroModule* one = AddModule(u"Module1", u"Dim r As Variant\nSub Go()\n r = 1\nEnd Sub\n");
    MacroModule* two =
        AddModule(u"Module2", u"Dim r As Variant\nSub Go()\n r = 2\nEnd Sub\nSub Only()\n r = 5\nEnd Sub\n");
    MacroModule* doc =
        AddModule(u"ThisWorkbook", u"Dim r As Variant\nSub Mine()\n r = 3\nEnd Sub\n", MacroDocumentModule);
    ASSERT_TRUE(one && two && doc);
    EXPECT_EQ(Run(u"Go"), 1);
    EXPECT_EQ(Number(one, u"r"), 1);
    EXPECT_EQ(Run(u"Module2.Go"), 1);
    EXPECT_EQ(Number(two, u"r"), 2);
    EXPECT_EQ(Run(u"module2.only"), 1);
    EXPECT_EQ(Number(two, u"r"), 5);
    EXPECT_EQ(Run(u"ThisWorkbook.Mine"), 1);
    EXPECT_EQ(Number(doc, u"r"), 3);
    EXPECT_EQ(Boxes(), "");

    // A document module's procedure is not found by its name alone; the
    // errors are shown only when asked for.
    EXPECT_EQ(Run(u"Mine", 0), 0);
    EXPECT_EQ(Boxes(), "");
    struct Case {
        const char16_t* macro;
        const char* box;
    } cases[] = {
        {u"Mine", "VBA Error\r\nModule: \r\nLine: 1\r\n\r\nError: Procedure not found"},
        {u"Nowhere.Go", "VBA Error\r\nModule: Nowhere\r\nLine: 1\r\n\r\nError: Module not found"},
        {u"Module1.Gone", "VBA Error\r\nModule: Module1\r\nLine: 1\r\n\r\nError: Procedure not found"},
    };
    for (const Case& c : cases) {
        TestClearLog();
        AnswerBoxes(1);
        EXPECT_EQ(Run(c.macro), 0) << runtest::Narrow(c.macro);
        EXPECT_EQ(Boxes(), c.box) << runtest::Narrow(c.macro);
    }
}

// A module compiled from the first text and then again from the second,
// which fails: what the first compile registered (the names of its
// procedures, which formulas find) stays behind.
MacroModule* RecompileBroken(VbaProject* project, const char16_t* name, const char16_t* good, const char16_t* bad,
                             i32 type) {
    MacroModule* m = NewMacroModule();
    SetWideString(&m->name, name);
    SetWideString(&m->source, good);
    m->moduleType = type;
    MacroModuleArrayAppend(&project->modules, m);
    i32 line = 0;
    const char16_t* error = nullptr;
    EXPECT_EQ(CompileMacroModule(0, m, &line, &error), 1);
    FreeBlock(&m->source);
    SetWideString(&m->source, bad);
    EXPECT_EQ(CompileMacroModule(0, m, &line, &error), 0);
    return m;
}

// The procedures come first, whole, and the module fails further down: a
// For without its Next.  Each sets the module's variable, so that any run
// shows.
constexpr char16_t kGoodCode[] = u"Dim hits As Variant\n"
                                 u"Function Half(x As Double) As Double\n Half = x / 2\nEnd Function\n"
                                 u"Sub Store()\n hits = 1\nEnd Sub\n";
constexpr char16_t kBrokenCode[] = u"Dim hits As Variant\n"
                                   u"Function Half(x As Double) As Double\n Half = x / 2\nEnd Function\n"
                                   u"Sub Store()\n hits = 1\nEnd Sub\n"
                                   u"Sub Loop3()\n For i = 1 To 3\n  hits = i\nEnd Sub\n";
constexpr char16_t kBrokenEvents[] = u"Dim hits As Variant\n"
                                     u"Sub Workbook_Open()\n hits = 1\nEnd Sub\n"
                                     u"Sub Tail()\n For i = 1 To 3\nEnd Sub\n";

TEST_F(RunCall, NothingOfAModuleThatFailedToCompileRuns) {
    MacroModule* broken = RecompileBroken(Project(), u"Broken", kGoodCode, kBrokenCode, MacroProceduralModule);
    MacroModule* events = RecompileBroken(Project(), u"ThisWorkbook", u"Dim hits As Variant\nSub Workbook_Open()\nEnd Sub\n",
                                          kBrokenEvents, MacroDocumentModule);
    MacroModule* caller = AddModule(u"Module1", u"Dim r As Variant\n"
                                                u"Sub CallStore()\n Store\n r = 1\nEnd Sub\n"
                                                u"Sub CallLoop()\n Loop3\n r = 1\nEnd Sub\n"
                                                u"Sub CallHalf()\n r = Half(4)\nEnd Sub\n");
    ASSERT_NE(caller, nullptr);
    ASSERT_NE(ModuleVariable(broken, u"hits"), nullptr);
    ASSERT_NE(ModuleVariable(events, u"hits"), nullptr);
    MacroEventSink sink;
    sink.FindFunctionProcedure = FindFunctionProcedure;
    sink.CallFunctionProcedure = CallFunctionProcedure;
    InstallMacroEventSink(sink);
    const auto ran = [&](MacroModule* m) { return Number(m, u"hits") != -888888; };

    // Called from another module: to the caller the procedure is not
    // defined, and the caller's error box says so.
    constexpr char kNotDefined[] = "Error: 35 Sub or Function not defined";
    for (const char16_t* macro : {u"CallStore", u"CallLoop", u"CallHalf"}) {
        SCOPED_TRACE(runtest::Narrow(macro));
        TestClearLog();
        ClearMacroVariable(ModuleVariable(caller, u"r"));
        ClearMacroVariable(ModuleVariable(broken, u"hits"));
        AnswerBoxes(1);
        EXPECT_EQ(Run(macro), 1);
        EXPECT_NE(Boxes().find(kNotDefined), std::string::npos) << Boxes();
        EXPECT_FALSE(ran(broken));
        EXPECT_EQ(Number(caller, u"r"), -888888); // the caller stopped at the call
    }

    // Started by name, with the module or without, with the errors shown
    // (the Macros dialog) or not (a key, a control, a macro sheet's RUN).
    struct Start {
        const char16_t* macro;
        i32 showErrors;
        const char* box;
    } starts[] = {
        {u"Broken.Store", 1, "VBA Error\r\nModule: Broken\r\nLine: 1\r\n\r\nError: Compile error in module"},
        {u"Store", 1, "VBA Error\r\nModule: Broken\r\nLine: 1\r\n\r\nError: Compile error in module"},
        {u"Broken.Store", 0, ""},
        {u"Loop3", 0, ""},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(runtest::Narrow(s.macro));
        TestClearLog();
        ClearMacroVariable(ModuleVariable(broken, u"hits"));
        if (s.box[0] != 0) AnswerBoxes(1);
        EXPECT_EQ(Run(s.macro, s.showErrors), 0);
        EXPECT_EQ(Boxes(), s.box);
        EXPECT_FALSE(ran(broken));
    }

    // An event procedure of a document module that failed, quietly.
    TestClearLog();
    RunEventProcedure(0, u"ThisWorkbook", u"Workbook_Open", {.code = MacroEventNone});
    EXPECT_FALSE(ran(events));
    EXPECT_EQ(Boxes(), "");

    // A formula still names the Function the first compile registered: it
    // finds no Function procedure.
    EXPECT_EQ(formulaeval::Eval(0, u"=Half(4)"), "#" + std::to_string(ErrName));
    EXPECT_EQ(Boxes(), "");
    ResetMacroEventSink();
}

TEST_F(RunCall, AProcedureOfAnotherModuleIsCalledByItsName) {
    MacroModule* helper =
        AddModule(u"Helpers", u"Dim r As Variant\nSub Store(ByVal x As Double)\n r = x * 3\nEnd Sub\n");
    ASSERT_NE(AddModule(u"Module1", u"Sub Caller()\n Store 5\nEnd Sub\n"), nullptr);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(Run(u"Caller"), 1);
    EXPECT_EQ(Number(helper, u"r"), 15);
}

} // namespace
