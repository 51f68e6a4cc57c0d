// Macros compiled from source and run: the operators and statements as the
// compiler lays them out and the interpreter reaches them.
#include <gtest/gtest.h>

#include "tests/foundation/temp_folder.h"
#include "tests/macro/run_fixture.h"

namespace {

using runtest::MacroRunFixture;

// Each test loads one module, runs its Main and then reads the results out of module-level
// variables. Values to be checked must be declared above Sub Main, since Main's own locals end
// with the call.
class OpsProgram : public MacroRunFixture {
  protected:
    MacroModule* m = nullptr;
    // Keeps the module in m for the later Number and Text calls. A null module gives false, and
    // ASSERT_TRUE around the call then stops the test before anything runs.
    bool Load(const char16_t* text) {
        m = AddModule(u"Module1", text);
        return m != nullptr;
    }
};

// Covers the three forms of Case: a list, a range and a comparison, plus a loop that counts down.
TEST_F(OpsProgram, LoopsAndSelectCase) {
    ASSERT_TRUE(Load(u"Dim total As Long\n"
                     u"Dim steps As Long\n"
                     u"Sub Main()\n"
                     u"  Dim i As Integer\n"
                     u"  For i = 1 To 5\n"
                     u"    Select Case i\n"
                     u"      Case 1, 2: total = total + 1\n"
                     u"      Case 3 To 4\n"
                     u"        total = total + 10\n"
                     u"      Case Is > 4\n"
                     u"        total = total + 100\n"
                     u"    End Select\n"
                     u"  Next i\n"
                     u"  For i = 10 To 1 Step -3\n"
                     u"    steps = steps + 1\n"
                     u"  Next\n"
                     u"End Sub\n"));
    EXPECT_EQ(Run(u"Main"), 1);
    // The values 1 and 2 add 1 each, 3 and 4 add 10 each, and 5 adds 100: 2 + 20 + 100 = 122.
    EXPECT_EQ(Number(m, u"total"), 122);
    // Counting down by 3 from 10 visits 10, 7, 4 and 1. The end value is included, so there are
    // four steps.
    EXPECT_EQ(Number(m, u"steps"), 4);
    EXPECT_EQ(Boxes(), "");
}

// Leaving a block by a jump must also discard its state, or the Next i that follows would meet the
// wrong block. GoTo skip leaves a Select Case, and Exit Do leaves a For nested in the Do.
TEST_F(OpsProgram, JumpsOutOfBlocksInsideLoops) {
    ASSERT_TRUE(Load(u"Dim hits As Long\n"
                     u"Dim outer As Long\n"
                     u"Sub Main()\n"
                     u"  Dim i As Long, j As Long\n"
                     u"  For i = 1 To 3\n"
                     u"    Select Case i\n"
                     u"      Case 2: GoTo skip\n"
                     u"    End Select\n"
                     u"    hits = hits + 1\n"
                     u"skip:\n"
                     u"  Next i\n"
                     u"  For i = 1 To 4\n"
                     u"    Do\n"
                     u"      For j = 1 To 5\n"
                     u"        If j = 2 Then Exit Do\n"
                     u"      Next j\n"
                     u"    Loop While True\n"
                     u"    outer = outer + 1\n"
                     u"  Next i\n"
                     u"End Sub\n"));
    EXPECT_EQ(Run(u"Main"), 1);
    EXPECT_EQ(Boxes(), "");
    // The jump at i = 2 passes over the addition, so only 1 and 3 count.
    EXPECT_EQ(Number(m, u"hits"), 2);
    // Each outer pass leaves the Do when j reaches 2. Its condition is always True, so an Exit Do
    // that left only the inner For would loop forever.
    EXPECT_EQ(Number(m, u"outer"), 4);
}

// Exit Sub stands before the labels because execution would otherwise run into add: and meet a
// Return with no GoSub pending.
TEST_F(OpsProgram, GoSubOnGoToAndResumeNext) {
    ASSERT_TRUE(Load(u"Dim log As String\n"
                     u"Dim errs As Long\n"
                     u"Sub Main()\n"
                     u"  Dim k As Integer\n"
                     u"  GoSub add\n"
                     u"  For k = 1 To 3\n"
                     u"    On k GoSub one, two\n"
                     u"  Next k\n"
                     u"  On Error Resume Next\n"
                     u"  k = 1 / 0: log = log & \"r\"\n"
                     u"  errs = Err.Number\n"
                     u"  Exit Sub\n"
                     u"add:\n"
                     u"  log = log & \"a\"\n"
                     u"  Return\n"
                     u"one:\n"
                     u"  log = log & \"1\"\n"
                     u"  Return\n"
                     u"two:\n"
                     u"  log = log & \"2\"\n"
                     u"  Return\n"
                     u"End Sub\n"));
    EXPECT_EQ(Run(u"Main"), 1);
    EXPECT_EQ(Boxes(), "");
    // GoSub add gives "a", and k = 1 and 2 pick labels one and two. For k = 3 the list has no
    // third label, so On GoSub falls through and adds nothing. After the failed division,
    // execution resumes at the statement behind the colon, which adds "r".
    EXPECT_EQ(Text(m, u"log"), u"a12r");
    // Error 11 is division by zero; it is still in Err.Number after the assignment to log has
    // succeeded.
    EXPECT_EQ(Number(m, u"errs"), 11);
}

TEST_F(OpsProgram, ArraysStringsAndOperators) {
    ASSERT_TRUE(Load(u"Dim sum As Long\n"
                     u"Dim s As String\n"
                     u"Dim t As String\n"
                     u"Dim ok As Boolean\n"
                     u"Sub Main()\n"
                     u"  Dim a() As Integer\n"
                     u"  Dim v As Variant\n"
                     u"  ReDim a(1 To 3)\n"
                     u"  a(1) = 5: a(2) = 6: a(3) = 7\n"
                     u"  ReDim Preserve a(1 To 4)\n"
                     u"  a(4) = 100\n"
                     u"  For Each v In a\n"
                     u"    sum = sum + v\n"
                     u"  Next v\n"
                     u"  s = \"abcdef\"\n"
                     u"  Mid(s, 2, 3) = \"XY\"\n"
                     u"  t = \"1234\"\n"
                     u"  RSet t = \"ab\"\n"
                     u"  ok = (\"ABC\" Like \"A?C\") And Not (7 \\ 2 <> 3) And (-7 Mod 3 = 1)\n"
                     u"End Sub\n"));
    EXPECT_EQ(Run(u"Main"), 1);
    EXPECT_EQ(Boxes(), "");
    // ReDim Preserve keeps 5, 6 and 7 while the array grows to four elements, so For Each sums 5 +
    // 6 + 7 + 100 = 118.
    EXPECT_EQ(Number(m, u"sum"), 118);
    // Mid is given a length of 3 but only two characters to write, so just "bc" is replaced and
    // the string keeps its length.
    EXPECT_EQ(Text(m, u"s"), u"aXYdef");
    // RSet keeps the four-character width of "1234" and pads "ab" on the left.
    EXPECT_EQ(Text(m, u"t"), u"  ab");
    EXPECT_EQ(Number(m, u"ok"), -1);
}

TEST_F(OpsProgram, FilesWrittenAndReadBack) {
    // Created before the macro runs, so that the path \data.txt resolves inside the temporary
    // folder, where root.Read looks for the file.
    TempRoot root;
    ASSERT_TRUE(Load(u"Dim x As Double\n"
                     u"Dim s As String\n"
                     u"Dim b As Boolean\n"
                     u"Dim n As Long\n"
                     u"Dim atEnd As Boolean\n"
                     u"Sub Main()\n"
                     u"  Dim f As Integer\n"
                     u"  f = FreeFile\n"
                     u"  Open \"\\data.txt\" For Output As #f\n"
                     u"  Write #f, 1.5, \"a b\", True\n"
                     u"  Print #f, \"ta\"; \"il\"\n"
                     u"  Print #f, \"open\";\n"
                     u"  Close #f\n"
                     u"  Open \"\\data.txt\" For Input As #1\n"
                     u"  Input #1, x, s, b\n"
                     u"  atEnd = EOF(1)\n"
                     u"  n = LOF(1)\n"
                     u"  Close\n"
                     u"End Sub\n"));
    EXPECT_EQ(Run(u"Main"), 1);
    EXPECT_EQ(Boxes(), "");
    // Write quotes strings, puts commas between items and marks Booleans with #. In Print, the
    // semicolon joins "ta" and "il" without a gap, and a trailing one suppresses the line end, so
    // "open" closes the file with no line break.
    EXPECT_EQ(root.Read("data.txt"), "1.5,\"a b\",#TRUE#\r\ntail\r\nopen");
    EXPECT_EQ(Number(m, u"x"), 1.5);
    EXPECT_EQ(Text(m, u"s"), u"a b");
    // A Boolean True reads as -1 when taken as a number.
    EXPECT_EQ(Number(m, u"b"), -1);
    // Input # consumed only the first line's three items, so "tail" and "open" are still unread.
    EXPECT_EQ(Number(m, u"atEnd"), 0);
    // The length counts bytes, line ends included: 18 for the first line, 6 for "tail" and 4 for
    // "open".
    EXPECT_EQ(Number(m, u"n"), 28);
}

} // namespace
