// Application members that reach the program: Path, the main window's place
// and size, Wait, GoTo and Quit; and the Range members Name and Justify.
#include <string>

#include "macro/objmodel/objmodel.h"
#include "model/definedname.h"
#include "platform/timeclock.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// The record of the program flows the macros asked for. The answer is what the Go To and Justify
// stubs return: 1 for done, 0 for refused.
struct FlowLog {
    std::string calls;
    i32 answer = 1;
};
FlowLog Log;

// Puts logging stubs in place of the flows that would close the program or act on its selection.
// TearDown puts back a default table and releases the clock, so that a time pinned by one test
// does not reach the next.
class AppMethods : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Log = FlowLog{};
        ObjectFlows.QuitProgram = [] { Log.calls += "quit;"; };
        // Logs book/sheet/first row,first column:last row,last column/scroll, all places counted
        // from 0. Range B3:C4 on the second sheet with scrolling becomes goto0/1/2,1:3,2/1.
        ObjectFlows.GoToRange = [](i32 book, i32 sheet, const Area* a, i32 scroll) {
            Log.calls += "goto" + std::to_string(book) + "/" + std::to_string(sheet) + "/" +
                         std::to_string(a->firstRow) + "," + std::to_string(a->firstColumn) + ":" +
                         std::to_string(a->lastRow) + "," + std::to_string(a->lastColumn) + "/" +
                         std::to_string(scroll) + ";";
            return Log.answer;
        };
        ObjectFlows.JustifySelection = [](i32 quiet) {
            Log.calls += "justify" + std::to_string(quiet) + ";";
            return Log.answer;
        };
    }
    void TearDown() override {
        ObjectFlows = ObjectModelFlows{};
        PlatformReleaseClock();
        ObjectModelFixture::TearDown();
    }
};

TEST_F(AppMethods, PathIsTheProgramsFolder) {
    const Outcome o = RunBody(u"s = Application.Path & \"|\" & Application.PathSeparator");
    EXPECT_EQ(o.error, 0);
    // The checks below count back from the end as far as the third last character, so shorter text
    // has to stop the test here.
    ASSERT_GT(o.text.size(), 2u);
    EXPECT_EQ(o.text.substr(o.text.size() - 2), "|\\");
    // The first bar is also the one before the separator, so the folder itself contains none and
    // the character tested next is really its last.
    EXPECT_EQ(o.text.find('|'), o.text.size() - 2);
    EXPECT_NE(o.text[o.text.size() - 3], '\\'); // no separator at the end of the folder
}

TEST_F(AppMethods, MainWindowPlaceAndSize) {
    // The cases build on each other: the second reads the Width set by the first and the fourth
    // the Left set by the third, so setting one value must not disturb the other. Round leaves
    // small fractions out of the comparison.
    const MacroCase cases[] = {
        {u"Application.Width = 150: s = Round(Application.Width)", "150", 0},
        {u"Application.Height = 90: s = Round(Application.Height) & \",\" & Round(Application.Width)", "90,150", 0},
        {u"Application.Left = 40: s = Round(Application.Left)", "40", 0},
        {u"Application.Top = 30: s = Round(Application.Top) & \",\" & Round(Application.Left)", "30,40", 0},
        {u"Application.Width = \"wide\"", "", 13},
        {u"s = Application.WindowState", "-4137", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(AppMethods, WaitSleepsUntilTheMoment) {
    // Clock and time zone offset are both pinned, so that Now in the macro is 10:00:00 and the
    // time of day used further down lies just ahead.
    PlatformPinClockUtc(2026, 3, 2, 10, 0, 0);
    PlatformPinLocalTimeOffset(0);
    const i64 start = PlatformClockFileTime();
    // A date and time two seconds ahead: about two seconds.
    Check({u"s = Application.Wait(Now + TimeSerial(0, 0, 2))", "TRUE", 0});
    // File time counts units of 100 nanoseconds, so dividing by 10000 gives milliseconds: two
    // seconds are 20000000 units, or 2000.
    const i64 waited = (PlatformClockFileTime() - start) / 10000;
    EXPECT_GE(waited, 1900);
    EXPECT_LE(waited, 2100);
    // A moment that has passed: at once, not a day later.
    const i64 before = PlatformClockFileTime();
    Check({u"s = Application.Wait(Now - TimeSerial(0, 0, 5))", "TRUE", 0});
    EXPECT_LT((PlatformClockFileTime() - before) / 10000, 100);
    // A time of day alone waits for its next coming.
    const i64 third = PlatformClockFileTime();
    Check({u"s = Application.Wait(TimeSerial(10, 0, 10))", "TRUE", 0});
    const i64 thirdWait = (PlatformClockFileTime() - third) / 10000;
    // The first wait has moved the clock to about 10:00:02, so 10:00:10 is about 8 seconds away
    // and not 10.
    EXPECT_GE(thirdWait, 7500);
    EXPECT_LE(thirdWait, 8100);
    Check({u"Application.Wait \"soon\"", "", 13});
    // TearDown releases only the clock, so the offset has to be released here.
    PlatformReleaseLocalTimeOffset();
}

TEST_F(AppMethods, GoToAndQuit) {
    Check({u"Application.GoTo Worksheets(2).Range(\"B3:C4\"), True", "", 0});
    EXPECT_EQ(Log.calls, "goto0/1/2,1:3,2/1;");
    Log.calls.clear();
    Check({u"Application.GoTo Reference:=Range(\"D5\")", "", 0});
    EXPECT_EQ(Log.calls, "goto0/0/4,3:4,3/0;");
    Log.calls.clear();
    // Without a reference: the place the last Go To left.
    Book()->goToBook = 0;
    // A saved place on the second sheet, row 6 and column 0, which is A7. The stub must receive
    // exactly this when the macro names no target.
    Book()->goToSheet = 1;
    Book()->goToSelection = Area{6, 6, 0, 0};
    Check({u"Application.GoTo", "", 0});
    EXPECT_EQ(Log.calls, "goto0/1/6,0:6,0/0;");
    Check({u"Application.GoTo \"A1\"", "", 13});
    Log.answer = 0;
    // A refused Go To turns into error 1004. The text "A1" before it is no Range and raises 13.
    Check({u"Application.GoTo Range(\"A1\")", "", 1004});
    Log.calls.clear();
    // Quit asks the program to close and stops the macro after it.
    Check({u"s = \"before\": Application.Quit: s = \"after\"", "before", 0});
    EXPECT_EQ(Log.calls, "quit;");
}

TEST_F(AppMethods, RangeNameAndJustify) {
    // A range has a Name only when a defined name covers exactly its cells on its own sheet: Block
    // is B2:C3 on Sheet1, so B2:C4 there and B2:C3 on Sheet2 both give Nothing.
    const MacroCase cases[] = {
        {u"Names.Add \"Block\", \"=Sheet1!$B$2:$C$3\": s = Range(\"B2:C3\").Name.Name", "Block", 0},
        {u"s = Range(\"B2:C4\").Name Is Nothing", "TRUE", 0},
        {u"s = Worksheets(2).Range(\"B2:C3\").Name Is Nothing", "TRUE", 0},
        {u"Names.Add \"Other\", \"=Sheet2!$A$1\": s = Worksheets(2).Range(\"A1\").Name.RefersTo", "=Sheet2!$A$1", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    Check({u"s = Range(\"Z9\").Justify", "TRUE", 0});
    AlertsSuppressed = 1;
    Log.answer = 0;
    // With alerts off the flow is called with quiet 1. Its refusal comes back as FALSE, not as an
    // error as it does for GoTo.
    Check({u"Application.DisplayAlerts = False: s = Range(\"A1\").Justify", "FALSE", 0});
    EXPECT_EQ(Log.calls, "justify0;justify1;");
}

} // namespace
