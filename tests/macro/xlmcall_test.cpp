// CALL and EXEC: functions of a library the tests build (tests/data/
// calltarget) called with each kind of argument and result, and programs
// started without a shell, both only as far as the user allowed them.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "functions/xlmhost.h"
#include "platform/dynlib.h"
#include "tests/macro/xlm_fixture.h"

namespace {

struct ConsentLog {
    i32 answer = ForeignCodeAllowed;
    std::string asked; // the workbooks asked about
};
ConsentLog Consent;

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

struct XlmForeignCode : XlmBook {
    void SetUp() override {
        XlmBook::SetUp();
        Consent = ConsentLog{};
        XlmCommandTable t;
        t.AllowForeignCode = [](i32 book) {
            Consent.asked += std::to_string(book) + ";";
            return Consent.answer;
        };
        InstallXlmCommandTable(t);
        Put(kWork, "B3", u"5");
        Put(kWork, "B4", u"7");
    }
    void TearDown() override {
        ResetXlmCommandTable();
        XlmBook::TearDown();
    }
    // =CALL("<the test library>", ...rest), or its array as text.
    static std::u16string Call(const char16_t* rest, i32 array = 0) {
        const std::u16string call = u"CALL(\"" + Wide(GM_CALLTARGET) + u"\"," + rest + u")";
        return array ? u"=ARRAYTOTEXT(" + call + u",1)" : u"=" + call;
    }
    // Runs the formulas as one macro; the values of their cells.
    static std::vector<std::u16string> RunAll(const std::vector<std::u16string>& formulas) {
        Put(kMacro, "A1", u"=ERROR(FALSE)");
        for (size_t i = 0; i < formulas.size(); ++i)
            Put(kMacro, ("A" + std::to_string(i + 2)).c_str(), formulas[i].c_str());
        Put(kMacro, ("A" + std::to_string(formulas.size() + 2)).c_str(), u"=RETURN()");
        Run();
        std::vector<std::u16string> out;
        for (size_t i = 0; i < formulas.size(); ++i) out.push_back(At(kMacro, ("A" + std::to_string(i + 2)).c_str()));
        return out;
    }
};

struct CallCase {
    const char16_t* rest; // the arguments after the module
    const char16_t* expected;
    i32 array = 0; // the result shown by ARRAYTOTEXT
};

const CallCase kCallCases[] = {
    // Machine words: integers, booleans and doubles each way.
    {u"\"Twice\",\"JJ\",21", u"42"},
    {u"\"Twice\",\"JJ\",-3.9", u"-6"},
    {u"\"Hypotenuse\",\"BBB\",3,4", u"5"},
    {u"\"Negate16\",\"II\",5", u"-5"},
    {u"\"Plus1U16\",\"HH\",65535", u"0"},
    {u"\"Not\",\"AA\",TRUE", u"FALSE"},
    {u"\"Not\",\"AA\",0", u"TRUE"},
    {u"\"Twice\",\"JJ\",Sheet1!B3", u"10"},
    // Texts: zero-terminated and counted, in and out, and buffers the
    // function writes into.
    {u"\"Greeting\",\"C\"", u"\"Hello from a library\""},
    {u"\"Length\",\"JC\",\"hello\"", u"5"},
    {u"\"Length\",\"JC\",12.5", u"4"},
    {u"\"CountedLength\",\"JD\",\"four\"", u"4"},
    {u"\"CountedLength\",\"JD\",REPT(\"x\",300)", u"255"},
    {u"\"CountedWord\",\"D\"", u"\"Words\""},
    {u"\"Shout\",\"1F\",\"loud\"", u"\"LOUD\""},
    {u"\"Shout\",\"FF\",\"first\"", u"\"FIRST\""},
    {u"\"Exclaim\",\"2CF\",\"hi\",\"\"", u"\"hi!\""},
    {u"\"Exclaim\",\"FCF\",\"hi\",\"\"", u"\"hi!\""},
    // Numbers through pointers.
    {u"\"Halve\",\"EE\",9", u"4.5"},
    {u"\"Increment\",\"NN\",41", u"42"},
    {u"\"Increment\",\"1N\",1", u"2"},
    {u"\"Small\",\"M\"", u"-7"},
    // Arrays: K by one pointer, O by three; elements that are no numbers
    // count 0, the cells of an area as numbers.
    {u"\"SumNumbers\",\"BK\",{1,\"x\";TRUE,4}", u"5"},
    {u"\"SumNumbers\",\"BK\",Sheet1!B3:B4", u"12"},
    {u"\"SumNumbers\",\"BK\",3", u"3"},
    {u"\"Transposed\",\"KK\",{1,2,3}", u"\"{1;2;3}\"", 1},
    {u"\"Shape\",\"BO\",{1,2;3,4}", u"202"},
    {u"\"Shape\",\"1O\",{1,2;3,4}", u"\"{2,4;6,8}\"", 1},
    // Whole values as exchange records.
    {u"\"Echo\",\"PP\",5", u"5"},
    {u"\"Echo\",\"PP\",\"text\"", u"\"text\""},
    {u"\"Echo\",\"PP\",Sheet1!B3", u"5"},
    {u"\"Echo\",\"PP\",Sheet1!B3:B4", u"#VALUE!"}, // no cell of it meets the calling row
    {u"\"NewText\",\"P\"", u"\"abc\""},
    {u"\"Describe\",\"BR\",Sheet1!B3:B5", u"1027"},
    {u"\"Describe\",\"BP\",Sheet1!B3", u"1"},
    {u"\"Describe\",\"BP\",\"x\"", u"2"},
    {u"\"Describe\",\"BP\",", u"128"},
    // No type text, a result letter only, and the letters that give no
    // result.
    {u"\"CallCount\"", u"TRUE"},
    {u"\"CallCount\",\"!\"", u"TRUE"},
    {u"\"CallCount\",\"Q\"", u"#N/A"},
    {u"\"CallCount\",\"O\"", u"#N/A"},
    {u"\"CallCount\",\"F\"", u"#N/A"},
    {u"\"CallCount\",\"5\"", u"#N/A"},
    // More than 27 argument letters: the first 27 are used.
    {u"\"Twice\",\"JJJJJJJJJJJJJJJJJJJJJJJJJJJJJJ\",4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", u"8"},
    // Errors: of the texts, of the arguments, of the loader.
    {u"\"Twice\",\"JJ\",#DIV/0!", u"#DIV/0!"},
    {u"\"Twice\",\"JJ\",\"abc\"", u"#VALUE!"},
    {u"\"Echo\",\"PP\",#NUM!", u"#NUM!"},
    {u"#REF!,\"JJ\",1", u"#REF!"},
    {u"\"NoSuchFunction\",\"J\"", u"#N/A"},
};

TEST_F(XlmForeignCode, CallConvertsArgumentsAndResultsByTheTypeText) {
    std::vector<std::u16string> formulas;
    for (const CallCase& c : kCallCases) formulas.push_back(Call(c.rest, c.array));
    formulas.push_back(u"=CALL(\"\\nowhere\\libnothing.so\",\"Twice\",\"JJ\",1)");
    formulas.push_back(u"=CALL(#N/A,\"Twice\")");
    const std::vector<std::u16string> got = RunAll(formulas);
    for (size_t i = 0; i < std::size(kCallCases); ++i)
        EXPECT_EQ(got[i], kCallCases[i].expected) << std::string(formulas[i].begin(), formulas[i].end());
    EXPECT_EQ(got[std::size(kCallCases)], u"#N/A");
    EXPECT_EQ(got[std::size(kCallCases) + 1], u"#N/A");
    // Every call that reached the loader asked about the calling workbook.
    EXPECT_NE(Consent.asked.find("0;"), std::string::npos);
}

TEST_F(XlmForeignCode, AnErrorArgumentStopsTheCallBeforeTheFunctionRuns) {
    // Held here, the library keeps its call count between the calls.
    HMODULE held = LoadLibraryW(Wide(GM_CALLTARGET).c_str());
    ASSERT_NE(held, nullptr);
    const std::vector<std::u16string> got =
        RunAll({Call(u"\"CallCount\",\"J\""), Call(u"\"Twice\",\"JJ\",#DIV/0!"), Call(u"\"Twice\",\"JJJ\",1,#NULL!"),
                Call(u"\"CallCount\",\"J\""), Call(u"\"Twice\",\"JJ\",1"), Call(u"\"CallCount\",\"J\"")});
    FreeLibrary(held);
    EXPECT_EQ(got[1], u"#DIV/0!");
    EXPECT_EQ(got[2], u"#NULL!");
    EXPECT_EQ(got[3], got[0]);
    EXPECT_NE(got[5], got[0]);
}

TEST_F(XlmForeignCode, RegisterGivesANumberThatCallTakesForTheProcedure) {
    const std::u16string lib = u"\"" + Wide(GM_CALLTARGET) + u"\"";
    const std::vector<std::u16string> got = RunAll({
        u"=REGISTER(" + lib + u",\"Twice\",\"JJ\",\"Twice\")",
        u"=CALL(A2,21)",
        u"=REGISTER(" + lib + u",\"Hypotenuse\",\"BBB\")",
        u"=CALL(A4,6,8)",
        u"=REGISTER(" + lib + u",\"Twice\",\"JJ\")",
        u"=REGISTER(" + lib + u",\"NoSuchFunction\",\"J\")",
        u"=REGISTER(\"\\nowhere\\libnothing.so\",\"Twice\",\"JJ\")",
        u"=CALL(99,1)",
        u"=CALL(A2,#DIV/0!)",
        u"=REGISTER(#REF!,\"Twice\")",
    });
    EXPECT_EQ(got[1], u"42");
    EXPECT_EQ(got[3], u"10");
    EXPECT_NE(got[0], got[2]);
    EXPECT_EQ(got[4], got[0]); // the same procedure and type text again
    EXPECT_EQ(got[5], u"#N/A");
    EXPECT_EQ(got[6], u"#N/A");
    EXPECT_EQ(got[7], u"#VALUE!"); // a number REGISTER never gave
    EXPECT_EQ(got[8], u"#DIV/0!");
    EXPECT_EQ(got[9], u"#REF!");
}

TEST_F(XlmForeignCode, NothingIsLoadedOrStartedUnlessAllowed) {
    Consent.answer = ForeignCodeRefused;
    const std::vector<std::u16string> got = RunAll({Call(u"\"Twice\",\"JJ\",21"), u"=EXEC(\"/bin/true\")",
                                                    u"=REGISTER(\"" + Wide(GM_CALLTARGET) + u"\",\"Twice\",\"JJ\")"});
    EXPECT_EQ(got[0], u"#N/A");
    EXPECT_EQ(got[1], u"#VALUE!");
    EXPECT_EQ(got[2], u"#N/A");
    EXPECT_EQ(Consent.asked, "0;0;0;");
}

TEST_F(XlmForeignCode, CallWorksInAWorksheetFormula) {
    const std::u16string f = Call(u"\"Twice\",\"JJ\",B3");
    Put(kWork, "C1", f.c_str());
    CellValue v = {};
    const EvalContext ctx{0, kWork, 0, 2, 0};
    CheckEvalStackThenEvaluate(CellTokens(FindCell(Grid(kWork), 0, 2)), &v, &ctx);
    EXPECT_EQ(XlmValueText(v), u"10");
    ClearValue(&v);
}

// The text a file holds, waited for while a started program writes it (for
// at most five minutes, far above any machine's time).
std::string WaitForFile(const std::string& path) {
    for (i32 i = 0; i < 15000; ++i) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        if (s.str().find("end") != std::string::npos) return s.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "(never written)";
}

TEST_F(XlmForeignCode, ExecStartsAProgramWithItsArgumentsAndNoShell) {
    const std::string dir = ::testing::TempDir();
    const std::string script = dir + "gm_exec_args.sh", out = dir + "gm_exec_args.txt";
    std::remove(out.c_str());
    {
        std::ofstream s(script);
        s << "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$GM_EXEC_OUT\"\necho end >> \"$GM_EXEC_OUT\"\n";
    }
    setenv("GM_EXEC_OUT", out.c_str(), 1);
    const std::vector<std::u16string> got =
        RunAll({u"=EXEC(\"/bin/sh " + Wide(script) + u" a;b $HOME \"\"two words\"\" `x`\")", u"=EXEC(\"/bin/true\",2)",
                u"=EXEC(\"\"\"/bin/true\"\"\")", u"=EXEC(\"/nowhere/no-such-program\")", u"=EXEC(\"/bin/true\",4)",
                u"=EXEC(\"\")"});
    unsetenv("GM_EXEC_OUT");
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(got[size_t(i)].find_first_not_of(u"0123456789"), std::u16string::npos) << i;
        EXPECT_NE(got[size_t(i)], u"0");
    }
    EXPECT_EQ(got[3], u"#VALUE!");
    EXPECT_EQ(got[4], u"#VALUE!"); // the macro error, with error checking off
    EXPECT_EQ(got[5], u"#VALUE!");
    // The words arrive as they stand: no shell expands or splits them.
    EXPECT_EQ(WaitForFile(out), "[a;b][$HOME][two words][`x`]end\n");
    std::remove(out.c_str());
    std::remove(script.c_str());
}

} // namespace
