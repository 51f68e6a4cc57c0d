// Formulas typed with the function names of the interface language: a German
// and a Russian sheet are typed as their users type them, calculated, and
// shown back in that language and in English (the text files keep).
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "editing/storecell.h"
#include "formula/dispatch.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/formularecords.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "platform/utf8.h"

namespace {

struct Row {
    const char* value;   // the calculated result
    const char* english; // the formula as the English interface (and the files) show it
};

struct LocalisedEntry : BookFixture {
    void SetUp() override {
        BookFixture::SetUp();
        SetEnglishLocaleDefaults();
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
    }
    void TearDown() override {
        ClearUndoStack();
        RegisterFunctionBodies({});
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
        BookFixture::TearDown();
    }
    // Types each row of column A (inputs) and B (formulas) in the language,
    // then calculates the sheet.
    void Type(i32 language, std::initializer_list<const char16_t*> inputs,
              std::initializer_list<const char16_t*> formulas) {
        CurrentLanguage = language;
        i32 row = 0;
        for (const char16_t* t : inputs) StoreCellText({0, 0, row++, 0}, t, language, 0);
        row = 0;
        for (const char16_t* t : formulas) StoreCellText({0, 0, row++, 1}, t, language, 0);
        const Area all{0, row, 0, 1};
        RecalcAfterRangeChange(0, 0, &all);
    }
    const Cell* At(i32 row, i32 col) { return FindCell(Grid(), row, col); }
    // Each row's value, and its formula as the English interface shows it
    // (the separators of the language typed are restored after).
    template <size_t N> void Check(const Row (&rows)[N]) {
        for (size_t i = 0; i < N; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Value(i32(i)), rows[i].value);
            SetEnglishLocaleDefaults();
            EXPECT_EQ(Shown(i32(i), 0), rows[i].english);
            DecimalSeparator = u',';
            ListSeparator = u';';
        }
    }
    std::string Shown(i32 row, i32 language) {
        const char16_t* t = CellTextForEdit(CurrentBook, At(row, 1), language, 0);
        return t != nullptr ? Utf16ToUtf8(t) : "<none>";
    }
    std::string Value(i32 row) {
        const Cell* c = At(row, 1);
        if (c == nullptr) return "<none>";
        switch (c->value.tag) {
        case ValNumber: {
            char b[32];
            snprintf(b, sizeof b, "%.10g", c->value.number);
            return b;
        }
        case ValString: return Utf16ToUtf8(c->value.text);
        case ValBoolean: return c->value.boolean ? "TRUE" : "FALSE";
        case ValError: return "#error" + std::to_string(c->value.error);
        default: return "<other>";
        }
    }
};

TEST_F(LocalisedEntry, AGermanSheetTypedWithGermanNames) {
    DecimalSeparator = u',';
    ListSeparator = u';';
    Type(9, {u"4", u"6", u"Gridmoor", u"45366"},
         {u"=SUMME(A1:A2)", u"=WENN(A1>3;\"groß\";\"klein\")", u"=LINKS(A3;4)", u"=MONATSENDE(A4;1)",
          u"=SVERWEIS(6;A1:A2;1;FALSCH())", u"=ZÄHLENWENN(A1:A2;\">5\")", u"=TEXTVERKETTEN(\"-\";WAHR();A1:A2)",
          u"=KÜRZEN(MITTELWERT(A1:A2)/3)", u"=WOCHENTAG(DATWERT(\"2024-01-01\"))",
          u"=ISTFEHLER(BEREICH.VERSCHIEBEN(A1;1;0))"});
    const Row rows[] = {
        {"10", "=SUM(A1:A2)"},
        {"groß", "=IF(A1>3,\"groß\",\"klein\")"},
        {"Grid", "=LEFT(A3,4)"},
        {"45412", "=EOMONTH(A4,1)"},
        {"6", "=VLOOKUP(6,A1:A2,1,FALSE())"},
        {"1", "=COUNTIF(A1:A2,\">5\")"},
        {"4-6", "=TEXTJOIN(\"-\",TRUE(),A1:A2)"},
        {"1", "=TRUNC(AVERAGE(A1:A2)/3)"},
        {"2", "=WEEKDAY(DATEVALUE(\"2024-01-01\"))"},
        {"FALSE", "=ISERROR(OFFSET(A1,1,0))"},
    };
    Check(rows);
    EXPECT_EQ(Shown(0, 9), "=SUMME(A1:A2)");
    EXPECT_EQ(Shown(2, 9), "=LINKS(A3;4)");
}

TEST_F(LocalisedEntry, ARussianSheetTypedWithRussianNames) {
    DecimalSeparator = u',';
    ListSeparator = u';';
    Type(17, {u"4", u"6", u"Gridmoor"},
         {u"=СУММ(A1:A2)", u"=ЕСЛИ(A1>3;\"да\";\"нет\")", u"=ЛЕВСИМВ(A3;4)", u"=ПРАВСИМВ(A3;4)",
          u"=ВПР(6;A1:A2;1;ЛОЖЬ())", u"=СЧЁТЕСЛИ(A1:A2;\">5\")", u"=ОКРУГЛ(СРЗНАЧ(A1:A2)/3;2)",
          u"=ЗНАЧЕН(\"12\")+ДЛСТР(A3)", u"=КОНМЕСЯЦА(45306;0)"});
    const Row rows[] = {
        {"10", "=SUM(A1:A2)"},
        {"да", "=IF(A1>3,\"да\",\"нет\")"},
        {"Grid", "=LEFT(A3,4)"},
        {"moor", "=RIGHT(A3,4)"},
        {"6", "=VLOOKUP(6,A1:A2,1,FALSE())"},
        {"1", "=COUNTIF(A1:A2,\">5\")"},
        {"1.67", "=ROUND(AVERAGE(A1:A2)/3,2)"},
        {"20", "=VALUE(\"12\")+LEN(A3)"},
        {"45322", "=EOMONTH(45306,0)"},
    };
    Check(rows);
    EXPECT_EQ(Shown(6, 17), "=ОКРУГЛ(СРЗНАЧ(A1:A2)/3;2)");
}

} // namespace
