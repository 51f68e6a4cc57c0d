// The dialog control helpers and the reference fields: what a field
// accepts as a reference, what it refuses with its message, and the
// three-state box that is not checked.
#include <gtest/gtest.h>

#include <string>

#include "formula/compiler.h"
#include "foundation/memory.h"
#include "grid/dialogfields.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/restemplate.h"
#include "platform/testhooks.h"
#include "platform/utf8.h"

#include "grid_fixture.h"

namespace {

constexpr int kField = 100, kBox = 101;

// FALSE for each message leaves all handling to the dialog manager, so the helpers meet plain
// controls.
INT_PTR QuietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class DialogFields : public GridFixture {
  protected:
    HWND dialog = nullptr;
    // The base SetUp has to run first: it provides the book that gets the chart sheet and the
    // window that owns the dialog.
    void SetUp() override {
        GridFixture::SetUp();
        Sheet* chart = NewSheet();
        SetSheetName(chart, u"Chart1");
        chart->type = SheetChart;
        SheetArrayAppend(&book->sheets, chart);
        // Data refers to cells and Later to a plain sum, so a field can be tried with a name that
        // is a reference and one that is not.
        Name(u"Data", u"=Sheet1!$A$1:$A$4");
        Name(u"Later", u"=1+2");
        static const DlgItemTemplate items[] = {
            {u"EDIT", kField, WS_VISIBLE | WS_BORDER, 0, 4, 4, 100, 12, nullptr},
            {u"BUTTON", kBox, WS_VISIBLE | BS_AUTO3STATE, 0, 4, 20, 100, 10, u"Box"},
        };
        // The closing 2 is the number of items and has to match the array above.
        static const DlgTemplate t{0, WS_POPUP | WS_VISIBLE, 0, 0, 0, 120, 40, u"Fields", nullptr, 0, items, 2};
        dialog = CreateDialogIndirectParamW(nullptr, &t, hwnd, QuietProc, 0);
        ASSERT_NE(dialog, nullptr);
        // Boxes counts from the start of the log, so whatever the setup logged is dropped.
        TestClearLog();
    }
    // An answer still queued means that an expected message box never opened. The queue is emptied
    // anyway to keep it out of the next test, and the dialog goes before the window that owns it.
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        DestroyWindow(dialog);
        GridFixture::TearDown();
    }
    void Name(const char16_t* name, const char16_t* formula) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, name);
        DefinedNameArrayAppend(&book->names, n);
        // The list holds the pointer n, so the formula can be compiled straight into the record
        // after it is appended.
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, formula, 'R', &n->formula);
    }
    size_t Boxes() {
        size_t n = 0;
        for (size_t i = 0; i < TestLogCount(); ++i) n += TestLogEntry(i)->kind == kModalMessageBox;
        return n;
    }
};

TEST_F(DialogFields, AReferenceFieldTakesReferencesAndNamesAndRefusesTheRest) {
    struct Case {
        const char16_t* text;
        i32 allowNames;
        i32 accepted;
        const char* shown; // the field's text again
    };
    // The text is read back from the compiled tokens, not from the input: "a1:b2" returns as
    // "A1:B2", and a leading equals sign, plain or full-width, is dropped. "Later" appears twice
    // because allowNames alone decides whether it is accepted.
    const Case cases[] = {
        {nullptr, 0, 1, ""},
        {u"a1:b2", 0, 1, "A1:B2"},
        {u"=$C$3", 0, 1, "$C$3"},
        {u"\uFF1DB7", 0, 1, "B7"},
        {u"Sheet1!A1", 0, 1, "Sheet1!A1"},
        {u"Data", 0, 1, "Data"},   // evaluated: a range of the sheet
        {u"Later", 1, 1, "Later"}, // a lone name, taken as it stands
        {u"Later", 0, 0, ""},      // evaluated: no reference
        {u"Chart1!A1", 0, 0, ""},  // not a sheet of cells
        {u"5", 0, 0, ""},
        {u"\"text\"", 0, 0, ""},
        {u"A1+", 0, 0, ""},
        {u"SUM(A1", 0, 0, ""},
        {u"=", 0, 0, ""},
    };
    for (const Case& c : cases) {
        // The first case has a null text, which can't be converted, so it gets a label of its own.
        SCOPED_TRACE(c.text != nullptr ? Utf16ToUtf8(c.text) : std::string("(empty)"));
        TokenArray tokens{};
        // A field that held something before is emptied first.
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=Z9", 'R', &tokens);
        EXPECT_EQ(ParseReferenceField(0, c.text, &tokens, c.allowNames), c.accepted);
        EXPECT_EQ(Utf16ToUtf8(DlgRefText(&tokens)), c.shown);
        // A refusal must also clear the earlier Z9, so that no old reference survives it.
        if (!c.accepted) {
            EXPECT_EQ(tokens.tokenBytes, 0);
        }
        InitTokenArray(&tokens);
    }
}

TEST_F(DialogFields, ARefusedFieldSaysSoAndKeepsThePage) {
    TokenArray tokens{};
    SetDlgItemTextW(dialog, kField, u"B2");
    EXPECT_EQ(ReadReferenceField(0, dialog, kField, &tokens, 0), 1);
    EXPECT_EQ(Utf16ToUtf8(DlgRefText(&tokens)), "B2");
    EXPECT_EQ(Boxes(), 0u);

    SetDlgItemTextW(dialog, kField, u"12");
    // Cleared so that the 2 found below can only come from the refusal. In a property sheet that
    // result keeps the page open.
    SetWindowLongPtrW(dialog, DWL_MSGRESULT, 0);
    // The box is modal, so its answer has to be queued before the call that opens it.
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(ReadReferenceField(0, dialog, kField, &tokens, 0), 0);
    EXPECT_EQ(tokens.tokenBytes, 0);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(Utf16ToUtf8(TestLogEntry(TestLogCount() - 1)->text.c_str()), "Reference is not valid");
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWL_MSGRESULT), 2);

    // An empty field is accepted without a word.
    SetDlgItemTextW(dialog, kField, u"");
    EXPECT_EQ(ReadReferenceField(0, dialog, kField, &tokens, 0), 1);
    EXPECT_EQ(tokens.tokenBytes, 0);
    // The count runs over the whole log: this is still the box from the refusal of "12".
    EXPECT_EQ(Boxes(), 1u);
}

TEST_F(DialogFields, ControlHelpers) {
    // A three-state box in its third state is not checked.
    SendDlgItemMessageW(dialog, kBox, BM_SETCHECK, BST_INDETERMINATE, 0);
    // The third state is 2, not 0, so the helper has to compare with the checked state rather than
    // test for nonzero.
    EXPECT_EQ(IsDlgItemChecked(dialog, kBox), 0);
    // Any nonzero value checks the box, not just 1.
    SetDlgItemCheck(dialog, kBox, 7);
    EXPECT_EQ(IsDlgItemChecked(dialog, kBox), 1);
    SetDlgItemCheck(dialog, kBox, 0);
    EXPECT_EQ(IsDlgItemChecked(dialog, kBox), 0);

    ShowDlgItem(dialog, kBox, 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kBox)));
    ShowDlgItem(dialog, kBox, 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kBox)));
    EnableDlgItem(dialog, kBox, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kBox)));
    EXPECT_EQ(ShowDlgItem(dialog, 999, 1), 0); // no such control

    // The text grows the string to fit; an empty text frees it.
    char16_t* text = nullptr;
    SetDlgItemTextW(dialog, kField, u"abc");
    EXPECT_EQ(GetDlgItemTextLength(dialog, kField), 3);
    // The call replaces the string behind the pointer, so the pointer has to be null or hold an
    // earlier result.
    ASSERT_EQ(GetDlgItemTextAlloc(dialog, kField, &text), 1);
    EXPECT_EQ(Utf16ToUtf8(text), "abc");
    SetDlgItemTextW(dialog, kField, u"a longer text");
    ASSERT_EQ(GetDlgItemTextAlloc(dialog, kField, &text), 1);
    EXPECT_EQ(Utf16ToUtf8(text), "a longer text");
    SetDlgItemTextW(dialog, kField, u"");
    ASSERT_EQ(GetDlgItemTextAlloc(dialog, kField, &text), 1);
    EXPECT_EQ(text, nullptr);
    // The form without a string to reuse also gives null for an empty field, not an empty string.
    EXPECT_EQ(GetDlgItemTextAlloc(dialog, kField), nullptr);

    EXPECT_EQ(Utf16ToUtf8(FormatUnsigned(0)), "0");
    // The largest 32-bit value would come out as -1 if it were treated as signed.
    const char16_t* shared = FormatUnsigned(4294967295u);
    EXPECT_EQ(Utf16ToUtf8(shared), "4294967295");
    FormatUnsigned(12);
    EXPECT_EQ(Utf16ToUtf8(shared), "12"); // the next call overwrites it
}

} // namespace
