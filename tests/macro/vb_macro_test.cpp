// Built-ins called from compiled macros: the compiler's call layout meets
// the handlers' argument fetching, and errors reach On Error and the box.
#include "tests/macro/run_fixture.h"

namespace {

using runtest::MacroRunFixture;

// Results go into module-level variables, because Number and Text read them from the module after
// the macro has ended.
class VbMacro : public MacroRunFixture {};

TEST_F(VbMacro, ErrReportsTheCaughtErrorUntilCleared) {
    // The order in the macro matters: n and d are read before Err.Clear and c after it. Error$()
    // without a number also comes after the clear and gives an empty text, which is why e ends in
    // the slash.
    MacroModule* m = AddModule(u"Module1", u"Dim n As Long, d As String, c As Long, e As String\n"
                                           u"Sub Demo()\n"
                                           u"    Dim x As Variant\n"
                                           u"    On Error Resume Next\n"
                                           u"    x = 1 / 0\n"
                                           u"    n = Err.Number\n"
                                           u"    d = Err.Description\n"
                                           u"    Err.Clear\n"
                                           u"    c = Err.Number\n"
                                           u"    e = Error(53) & \"/\" & Error$()\n"
                                           u"End Sub\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Run(u"Module1.Demo"), 1);
    EXPECT_EQ(Number(m, u"n"), 11);
    EXPECT_EQ(Text(m, u"d"), u"Division by zero");
    EXPECT_EQ(Number(m, u"c"), 0);
    EXPECT_EQ(Text(m, u"e"), u"File not found/");
    // On Error Resume Next caught the division, so no error box was shown.
    EXPECT_EQ(Boxes(), "");
}

TEST_F(VbMacro, RaiseWithoutAHandlerShowsTheTextOfItsNumber) {
    MacroModule* m = AddModule(u"Module1", u"Dim after As Long\n"
                                           u"Sub Raiser()\n"
                                           u"    Err.Raise 9999, \"src\", \"my own text\"\n"
                                           u"    after = 7\n"
                                           u"End Sub\n");
    ASSERT_NE(m, nullptr);
    // Nothing in the macro catches the error, so a modal box will open and needs its answer queued
    // beforehand.
    AnswerBoxes(1);
    Run(u"Module1.Raiser");
    // The macro stops at the Raise, so the assignment of 7 is not reached.
    EXPECT_EQ(Number(m, u"after"), 0);
    // The line is counted from 1 in the module's source: Dim is 1, Sub is 2 and the Raise is 3.
    // The description passed to Raise does not appear in the box.
    EXPECT_EQ(Boxes(), "VBA Error\r\nModule: Module1\r\nLine: 3\r\n\r\nError: 9999 User-defined error");
}

TEST_F(VbMacro, TextAndConversionBuiltinsInExpressions) {
    MacroModule* m = AddModule(
        u"Module1", u"Dim t As String, n As Long, u As Long, j As String, k As String, v As Long\n"
                    u"Sub Texts()\n"
                    u"    Dim parts As Variant\n"
                    u"    t = Left$(\"abcdef\", 3) & Mid(\"abcdef\", 5) & UCase(Chr(97)) & CStr(Len(\"xyz\"))\n"
                    u"    n = InStr(4, \"abcabc\", \"c\")\n"
                    u"    parts = Split(\"a,b,c\", \",\")\n"
                    u"    u = UBound(parts)\n"
                    u"    j = Join(parts, \"-\") & IIf(n > 5, \"big\", \"small\")\n"
                    u"    k = TypeName(u) & \" \" & Hex(255) & Trim(Str(VarType(parts)))\n"
                    u"    v = Abs(-3) + Int(-2.5) + Sgn(-7) + CInt(40000) + Val(\"12abc\")\n"
                    u"End Sub\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Run(u"Module1.Texts"), 1);
    EXPECT_EQ(Boxes(), "");
    // The pieces are "abc" from Left$, "ef" from Mid at position 5, "A" from UCase(Chr(97)) and
    // "3" from the length of "xyz".
    EXPECT_EQ(Text(m, u"t"), u"abcefA3");
    // The search starts at position 4, so it passes over the c at 3 and finds the one at 6. That
    // makes n > 5 true, and IIf adds "big" to j.
    EXPECT_EQ(Number(m, u"n"), 6);
    // Split counts from 0, so three parts end at index 2.
    EXPECT_EQ(Number(m, u"u"), 2);
    EXPECT_EQ(Text(m, u"j"), u"a-b-cbig");
    // 8200 is 8192 for an array plus 8 for String, the type of Split's parts. Str puts a space
    // before a positive number, and Trim removes it.
    EXPECT_EQ(Text(m, u"k"), u"Long FF8200");
    // The terms follow the macro's sum in order: Int(-2.5) counts as -2, CInt wraps 40000 to 40000
    // - 65536 = -25536, and Val stops at the first letter and gives 12.
    EXPECT_EQ(Number(m, u"v"), 3 - 2 - 1 - 25536 + 12);
}

TEST_F(VbMacro, ConstantsArraysAndChoices) {
    MacroModule* m =
        AddModule(u"Module1", u"Option Base 1\n"
                              u"Dim lo As Long, hi As Long, b As Boolean, s As String, gone As Boolean\n"
                              u"Sub Arrays()\n"
                              u"    Dim a As Variant\n"
                              u"    a = Array(10, \"x\", True)\n"
                              u"    lo = LBound(a)\n"
                              u"    hi = UBound(a, 1)\n"
                              u"    b = IsArray(a) And Not IsEmpty(a) And True\n"
                              u"    s = Choose(2, \"one\", \"two\") & Switch(False, \"no\", True, \"yes\")\n"
                              u"    gone = IsMissing(Missing)\n"
                              u"End Sub\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Run(u"Module1.Arrays"), 1);
    EXPECT_EQ(Boxes(), "");
    // Option Base 1 moves the bounds of Array, so its three elements run from 1 to 3.
    EXPECT_EQ(Number(m, u"lo"), 1);
    EXPECT_EQ(Number(m, u"hi"), 3);
    // True is stored as -1, all bits set, so And between Boolean values gives -1 again.
    EXPECT_EQ(Number(m, u"b"), -1);
    // Choose counts its choices from 1, and Switch gives the value after the first condition that
    // is true.
    EXPECT_EQ(Text(m, u"s"), u"twoyes");
    EXPECT_EQ(Number(m, u"gone"), -1);
}

TEST_F(VbMacro, BadArgumentsGoToTheErrorHandler) {
    MacroModule* m = AddModule(u"Module1", u"Dim codes As String\n"
                                           u"Sub Bad()\n"
                                           u"    Dim x As Variant\n"
                                           u"    On Error Resume Next\n"
                                           u"    x = Chr(256): codes = codes & Err.Number & \" \"\n"
                                           u"    x = ChrB(256): codes = codes & Err.Number & \" \"\n"
                                           u"    x = Sqr(-1): codes = codes & Err.Number & \" \"\n"
                                           u"    x = CInt(\"abc\"): codes = codes & Err.Number & \" \"\n"
                                           u"    x = CreateObject(\"x\"): codes = codes & Err.Number & \" \"\n"
                                           u"    x = UBound(x): codes = codes & Err.Number\n"
                                           u"End Sub\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Run(u"Module1.Bad"), 1);
    EXPECT_EQ(Boxes(), "");
    // One code for each call, in order. Err is not cleared in between, so a call that raised
    // nothing would repeat the number before it; neighbouring codes all differ, so that would
    // show. No assignment to x succeeded, so the last call asks for the bound of something that is
    // no array and gets 13.
    EXPECT_EQ(Text(m, u"codes"), u"5 6 5 13 5 13");
}

TEST_F(VbMacro, IsMissingSeesAnOptionalParameterNotPassed) {
    MacroModule* m = AddModule(u"Module1", u"Dim r As Boolean, s As Boolean\n"
                                           u"Function Given(Optional x As Variant) As Boolean\n"
                                           u"    Given = Not IsMissing(x)\n"
                                           u"End Function\n"
                                           u"Sub Calls()\n"
                                           u"    r = Given()\n"
                                           u"    s = Given(1)\n"
                                           u"End Sub\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Run(u"Module1.Calls"), 1);
    EXPECT_EQ(Boxes(), "");
    // Without the argument IsMissing is True and Not turns it into 0; with 1 passed, Given returns
    // True, which reads as -1.
    EXPECT_EQ(Number(m, u"r"), 0);
    EXPECT_EQ(Number(m, u"s"), -1);
}

} // namespace
