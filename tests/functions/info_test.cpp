/*
 * Checks the functions that report on values, cells, sheets and the environment, along with
 * ENCODEURL and FORMULATEXT. Cells are filled first with Put, PutText or PutFormula, then tables
 * of formulas are evaluated and compared as text. InfoTest is the same fixture under another suite
 * name, so both groups share its helpers.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, EncodeUrlAndFormulaText) {
    Put(0, 0, 5);                    // A1: a constant
    PutFormula(1, 0, u"=SUM(A1,2)"); // A2
    // ENCODEURL escapes the UTF-8 bytes, not the UTF-16 units: U+00E9 becomes two escapes, and the
    // surrogate pair of U+1F600 becomes one sequence of four.
    static const FormulaCase cases[] = {
        {u"=ENCODEURL(\"a b&c\")", "\"a%20b%26c\""},
        {u"=ENCODEURL(\"\u00E9\")", "\"%C3%A9\""},
        {u"=ENCODEURL(\"\U0001F600\")", "\"%F0%9F%98%80\""},
        {u"=ENCODEURL(\"\")", "\"\""},
        {u"=ENCODEURL(#N/A)", "#N/A"},
        {u"=FIELDVALUE(1,\"x\")", "#N/A"},
        {u"=FORMULATEXT(A1)", "#N/A"},
        {u"=FORMULATEXT(B9)", "#N/A"},
        {u"=FORMULATEXT(A2)", "\"=SUM(A1,2)\""},
        {u"=FORMULATEXT(5)", "#REF!"},
    };
    CHECK_CASES(cases);
}

} // namespace

using InfoTest = FunctionsTest;

TEST_F(InfoTest, ValueTests) {
    // A2 holds an empty string, which is still content, so ISBLANK is FALSE for it. A3 holds the
    // text 4, which ISEVEN reads as a number, though it refuses TRUE.
    PutText(1, 0, u"");
    PutText(2, 0, u"4");
    CheckAll({{u"=ISBLANK(A1)", "TRUE"},
              {u"=ISBLANK(A2)", "FALSE"},
              {u"=ISNONTEXT(A1)", "TRUE"},
              {u"=ISERR(NA())", "FALSE"},
              {u"=ISERROR(NA())", "TRUE"},
              {u"=ISNA(1/0)", "FALSE"},
              {u"=ISEVEN(2.9)", "TRUE"},
              {u"=ISODD(-3)", "TRUE"},
              {u"=ISEVEN(TRUE)", "#VALUE!"},
              {u"=ISEVEN(A3)", "TRUE"},
              {u"=ISEVEN(\"x\")", "#VALUE!"},
              {u"=ISREF(A1)", "TRUE"},
              {u"=ISREF(5)", "FALSE"},
              {u"=ISREF(NA())", "FALSE"},
              {u"=ISLOGICAL(FALSE)", "TRUE"},
              {u"=ISNUMBER(\"1\")", "FALSE"},
              {u"=ISTEXT(\"1\")", "TRUE"}});
}

TEST_F(InfoTest, IsFormula) {
    PutFormula(0, 0, u"=1+1");
    Put(1, 0, 2);
    CheckAll({{u"=ISFORMULA(A1)", "TRUE"},
              {u"=ISFORMULA(A2)", "FALSE"},
              {u"=ISFORMULA(A3)", "FALSE"},
              {u"=ISFORMULA(5)", "#REF!"}});
}

TEST_F(InfoTest, NAndType) {
    Put(0, 0, 7);
    PutText(0, 1, u"t");
    // N takes the first cell of a range or the first element of an array, and text there counts as
    // 0.
    CheckAll({{u"=N(TRUE)", "1"},
              {u"=N(A1:A3)", "7"},
              {u"=N(B1:B3)", "0"},
              {u"=N({5,6})", "5"},
              {u"=N(NA())", "#N/A"},
              {u"=NA()", "#N/A"},
              {u"=CUBEVALUE(1)", "#N/A"},
              {u"=TYPE(1)", "1"},
              {u"=TYPE(\"a\")", "2"},
              {u"=TYPE({1,2})", "64"},
              {u"=TYPE(NA())", "16"},
              {u"=TYPE(A1)", "1"},
              {u"=TYPE(Z1)", "0"},
              {u"=TYPE()", "#VALUE!"}});
    // TYPE is also called straight with an unread reference to C5, an empty cell, and must look
    // through the area to the cell to answer 0.
    CellValue ref{};
    Area a{4, 4, 2, 2};
    SetAreaValue(&ref, &a);
    EXPECT_EQ("0", Call(FnTYPE, {ref}));
    // Call works on copies of its arguments and clears only those, so ref is still the test's to
    // clear.
    ClearValue(&ref);
}

TEST_F(InfoTest, InfoKeywords) {
    CheckAll({{u"=INFO(\"numfile\")", "1"},
              {u"=INFO(\"release\")", "\"8.0e\""},
              {u"=INFO(\"SYSTEM\")", "\"pcdos\""},
              {u"=INFO(\"OSVERSION\")", "4.2"},
              {u"=INFO(\"RECALC\")", "\"Automatic\""},
              {u"=INFO(\"nothing\")", "#VALUE!"}});
}

// In another interface language INFO takes that language's keywords, in
// any case, and the English ones besides.
TEST_F(InfoTest, InfoKeywordsOfTheInterfaceLanguage) {
    // The same Dutch keyword is tried under languages 0 and 9 as well, where it must give #VALUE!.
    struct Case {
        i32 language;
        const char16_t* formula;
        const char* value;
    } cases[] = {
        {6, u"=INFO(\"versie_gridmoor\")", "\"8.0e\""}, {6, u"=INFO(\"SYSTEEM\")", "\"pcdos\""},
        {6, u"=INFO(\"release\")", "\"8.0e\""},         {9, u"=INFO(\"Dateienzahl\")", "1"},
        {15, u"=INFO(\"wersja\")", "\"8.0e\""},         {17, u"=INFO(\"версия\")", "\"8.0e\""},
        {23, u"=INFO(\"ВИПУСК\")", "\"8.0e\""},         {0, u"=INFO(\"versie_gridmoor\")", "#VALUE!"},
        {9, u"=INFO(\"versie_gridmoor\")", "#VALUE!"},
    };
    for (const Case& c : cases) {
        CurrentLanguage = c.language;
        EXPECT_EQ(c.value, Eval(c.formula)) << c.language << " " << Utf16ToUtf8(c.formula);
    }
    // CurrentLanguage is global and the last case leaves it at 9, so without this reset later
    // tests would run in that language.
    CurrentLanguage = 0;
}

TEST_F(InfoTest, SheetAndSheets) {
    // The last argument is the zero-based sheet the formula sits on, so index 2 answers 3.
    EXPECT_EQ("3", Eval(u"=SHEET()", 0, 0, 2));
    CheckAll({{u"=SHEET(\"Sheet1\")", "1"},
              {u"=SHEET(\"Nope\")", "#N/A"},
              {u"=SHEET(5)", "#N/A"},
              {u"=SHEET(Sheet2!A1)", "2"},
              {u"=SHEETS()", "5"},
              {u"=SHEETS(Sheet1:Sheet3!A1)", "3"},
              {u"=SHEETS(A1)", "1"},
              {u"=SHEETS(\"x\")", "#VALUE!"}});
}
