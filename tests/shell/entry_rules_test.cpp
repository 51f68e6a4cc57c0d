// What an entry must respect and what follows it: data-validation alerts
// and their answers, protected sheets, typed addresses becoming links, the
// formats and runs an entry takes.
#include "entry_fixture.h"

#include "formula/compiler.h"
#include "model/tokens.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include <vector>
#include "foundation/font.h"
#include "platform/clipboard.h"
#include "platform/control.h"
#include "grid/incelledit.h"
#include "model/drawingobject.h"
#include "model/drawinghelpers.h"

namespace {

struct EntryRules : ProgramFixture {
    void Compile(const char16_t* text, TokenArray* out) {
        CompileFormula({CurrentLanguage, CurrentBook, ActiveBook()->activeSheet, 0, 0, 1}, text, 'V', out);
        ASSERT_GT(out->tokenBytes, 0);
    }
    void ClearRules() {
        DataValidationArray* list = &ActiveGrid()->validations;
        for (i32 i = 0; i < list->count; ++i) FreeDataValidation(&list->data[i]);
        list->count = 0;
    }
    // A rule over A1:A10.
    ValidationRule* AddRule(u32 type, u32 op, u32 style) {
        DataValidation* v = NewDataValidation();
        v->rule.type = type;
        v->rule.op = op;
        v->rule.alertStyle = style;
        v->rule.showErrorAlert = 1;
        Area a{0, 9, 0, 0};
        AreaArrayAppendCopy(&v->areas, &a);
        GrowArrayAppend(&ActiveGrid()->validations, v);
        return &v->rule;
    }
    void ExplicitList(ValidationRule* r, const char16_t* items, i32 length) {
        ByteBuf buf{};
        TokAppendString(&buf, items, 0, length);
        r->formula1.bytes = buf;
        r->formula1.tokenBytes = buf.count;
    }
};

TEST_F(EntryRules, AValidationAlertIsAnsweredByItsStyle) {
    struct Case {
        u32 style;
        int answer;
        bool stored;   // the typed value stays in the cell
        i32 modeAfter; // the edit mode after the answer
        UINT buttons;
    } cases[] = {
        {0, IDRETRY, false, 2, MB_RETRYCANCEL},  {0, IDCANCEL, false, 0, MB_RETRYCANCEL},
        {1, IDYES, true, 0, MB_YESNOCANCEL},     {1, IDNO, false, 2, MB_YESNOCANCEL},
        {1, IDCANCEL, false, 0, MB_YESNOCANCEL}, {2, IDOK, true, 0, MB_OKCANCEL},
        {2, IDCANCEL, false, 0, MB_OKCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " answer " << c.answer);
        ClearRules();
        ValidationRule* r = AddRule(ValidateWhole, ValidateBetween, c.style);
        Compile(u"=1", &r->formula1);
        Compile(u"=10", &r->formula2);
        Select(0, 0);
        Type(u"7\r");
        ASSERT_EQ(Number(0, 0), 7);
        Select(0, 0);
        TestClearLog();
        TestPushAnswer(kModalMessageBox, c.answer);
        Type(u"2.5\r");
        ASSERT_EQ(Boxes(), 1u);
        const ModalLogEntry* box = TestLogEntry(TestLogCount() - 1);
        EXPECT_EQ(box->flags & 0xF, c.buttons);
        EXPECT_EQ(box->caption, u"Gridmoor");
        const std::u16string expected =
            c.style == 1 ? u"The value you entered is not valid.\n\nContinue?" : u"The value you entered is not valid.";
        EXPECT_EQ(box->text, expected);
        EXPECT_EQ(Number(0, 0), c.stored ? 2.5 : 7);
        EXPECT_EQ(AppUiState.cellEditMode, c.modeAfter);
        if (c.modeAfter == 2) {
            // The user corrects the text: it is back in the bar, selected.
            EXPECT_EQ(Bar(), u"2.5");
            DWORD s = 0, e = 0;
            SendMessageW(FormulaBarEdit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
            EXPECT_EQ(s, 0u);
            EXPECT_EQ(e, 3u);
            Key(VK_ESCAPE);
        }
        EXPECT_EQ(Active().row, c.stored ? 1 : 0);
        ClearUndoStack();
    }
}

TEST_F(EntryRules, ListLengthAndCustomRulesRefuseWhatTheyShould) {
    // Items "a" and " b": the text A is not an item (case counts), b is.
    ValidationRule* list = AddRule(ValidateList, 0, 0);
    list->explicitList = 1;
    const char16_t items[] = {u'a', 0, u' ', u'b', 0};
    ExplicitList(list, items, 4);
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    Type(u"A\r");
    EXPECT_TRUE(Empty(0, 0));
    Select(0, 0);
    Type(u"b\r");
    EXPECT_EQ(Text(0, 0), u"b");

    // A text-length rule refuses an error value whatever its bounds.
    ClearRules();
    ValidationRule* length = AddRule(ValidateTextLength, ValidateLessOrEqual, 0);
    Compile(u"=100", &length->formula1);
    Select(1, 0);
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    Type(u"#N/A\r");
    EXPECT_TRUE(Empty(1, 0));
    Select(1, 0);
    Type(u"abc\r");
    EXPECT_EQ(Text(1, 0), u"abc");

    // A rule with its own title and message shows them.
    ClearRules();
    ValidationRule* custom = AddRule(ValidateCustom, 0, 0);
    Compile(u"=A3>5", &custom->formula1);
    custom->errorTitle = nullptr;
    SetWideString(&custom->errorTitle, u"Limit");
    SetWideString(&custom->errorMessage, u"Above five only");
    Select(2, 0);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    Type(u"3\r");
    EXPECT_TRUE(Empty(2, 0));
    ASSERT_GE(TestLogCount(), 1u);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->caption, u"Limit");
    EXPECT_EQ(LastBox(), u"Above five only");
    Select(2, 0);
    Type(u"9\r");
    EXPECT_EQ(Number(2, 0), 9);
}

TEST_F(EntryRules, AProtectedSheetRefusesEntryIntoLockedCells) {
    Type(u"1\r");
    Sheet* s = ActiveSheetOf(ActiveBook());
    SetSheetProtected(s, 1);
    // B1 is unlocked: its own format without the locked flag.
    CellFormat f;
    CopyCellFormat(&f, FormatOf(0, 1));
    SetCellFormatLocked(&f, 0);
    Cell* b1 = GetOrInsertCell(ActiveGrid(), 0, 1);
    b1->format = u32(CellFormatArrayIntern(&ActiveBook()->cellFormats, &f));
    b1->calcState = CalcDisplayed;

    Select(0, 0);
    TestPushAnswer(kModalMessageBox, IDOK);
    Type(u"5");
    EXPECT_EQ(LastBox(), u"Cell is protected.\nUnprotect sheet first.");
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Number(0, 0), 1);
    // Delete refuses as well and pushes nothing.
    const i32 records = UndoStack.count;
    TestPushAnswer(kModalMessageBox, IDOK);
    Key(VK_DELETE);
    EXPECT_EQ(Number(0, 0), 1);
    EXPECT_EQ(UndoStack.count, records);

    Select(0, 1);
    Type(u"8\r");
    EXPECT_EQ(Number(0, 1), 8);
}

// A tap in the formula bar opens the edit only where typing could: a locked
// cell of a protected sheet refuses it with the protection message; an
// unlocked one is edited there. The tap also leaves a selected shape.
TEST_F(EntryRules, ATapInTheFormulaBarHonoursProtectionAndLeavesAShape) {
    Type(u"1\r");
    Sheet* s = ActiveSheetOf(ActiveBook());
    CellFormat f;
    CopyCellFormat(&f, FormatOf(0, 1));
    SetCellFormatLocked(&f, 0);
    Cell* b1 = GetOrInsertCell(ActiveGrid(), 0, 1);
    b1->format = u32(CellFormatArrayIntern(&ActiveBook()->cellFormats, &f));
    b1->calcState = CalcDisplayed;
    DrawingObject* shape = NewDrawingObject();
    shape->objectType = ObjRectangle;
    ActiveGrid()->selectedObject = AddDrawingObject(CurrentBook, ActiveBook()->activeSheet, shape, 0);
    ASSERT_GE(ActiveGrid()->selectedObject, 0);
    const auto tapBar = [] {
        SendMessageW(FormulaBarEdit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        SendMessageW(FormulaBarEdit, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    };
    Select(0, 0);
    tapBar();
    EXPECT_EQ(ActiveGrid()->selectedObject, -1);
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    Key(VK_ESCAPE);
    SetSheetProtected(s, 1);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    tapBar();
    EXPECT_EQ(LastBox(), u"Cell is protected.\nUnprotect sheet first.");
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Number(0, 0), 1);
    Select(0, 1);
    tapBar();
    EXPECT_EQ(AppUiState.cellEditMode, 2);
    SendMessageW(FormulaBarEdit, WM_CHAR, '8', 0);
    SendMessageW(FormulaBarEdit, WM_CHAR, '\r', 0);
    EXPECT_EQ(Number(0, 1), 8);
}

TEST_F(EntryRules, TabOnAProtectedSheetVisitsOnlyUnlockedCells) {
    Type(u"1\t2\t3\t4\r");
    SetSheetProtected(ActiveSheetOf(ActiveBook()), 1);
    CellFormat f;
    CopyCellFormat(&f, FormatOf(0, 0));
    SetCellFormatLocked(&f, 0);
    const u32 unlocked = u32(CellFormatArrayIntern(&ActiveBook()->cellFormats, &f));
    At(0, 1)->format = unlocked;
    At(0, 3)->format = unlocked;
    Select(0, 0);
    const i32 expected[] = {1, 3, 1, 3};
    for (i32 col : expected) {
        Type(u"\t");
        EXPECT_EQ(Active().column, col);
        EXPECT_EQ(Active().row, 0);
    }
    // Without unlocked cells the active cell stays.
    At(0, 1)->format = At(0, 0)->format;
    At(0, 3)->format = At(0, 0)->format;
    Select(0, 2);
    Type(u"\t");
    EXPECT_EQ(Active().column, 2);
}

TEST_F(EntryRules, TypedAddressesBecomeLinksUnlessQuoted) {
    SetAutoHyperlink(1);
    struct Case {
        const char16_t* typed;
        const char16_t* target; // null: no link
    } cases[] = {
        {u"www.example.com", u"http://www.example.com"},
        {u"someone@example.com", u"mailto:someone@example.com"},
        {u"mailto:someone@example.com", u"mailto:someone@example.com"},
        {u"https://example.com/a", u"https://example.com/a"},
        {u"'www.example.com", nullptr},
        {u"www.", nullptr},
        {u"plain words", nullptr},
    };
    i32 row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        Select(row, 0);
        Type(c.typed);
        Key(VK_RETURN);
        const SheetGrid* g = ActiveGrid();
        const Hyperlink* found = nullptr;
        for (i32 i = 0; i < g->hyperlinks.count; ++i)
            if (g->hyperlinks.data[i]->area.firstRow == row) found = g->hyperlinks.data[i];
        if (c.target == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(std::u16string(found->target), c.target);
            const Font* font = ActiveBook()->fonts.data[FormatOf(row, 0)->font];
            EXPECT_EQ(font->underline, 1u);
            EXPECT_EQ(font->colour, 12u);
        }
        ++row;
    }
    // Without the option nothing is linked.
    SetAutoHyperlink(0);
    Select(row, 0);
    Type(u"www.example.org\r");
    EXPECT_EQ(ActiveGrid()->hyperlinks.count, 4);
}

TEST_F(EntryRules, AnEntryTakesTheQuoteWrapAndTheRunsOfTheEdit) {
    // A leading apostrophe keeps a number as text and marks the format.
    Type(u"'123\r");
    EXPECT_EQ(Text(0, 0), u"123");
    EXPECT_TRUE(HasCellFormatQuotePrefix(FormatOf(0, 0)));
    // A line break turns wrapping on.
    Select(1, 0);
    Type(u"ab");
    SendMessageW(FormulaBarEdit, WM_SYSKEYDOWN, VK_RETURN, 0);
    Type(u"cd\r");
    EXPECT_EQ(Text(1, 0), u"ab\ncd");
    EXPECT_TRUE(IsCellFormatWrapText(FormatOf(1, 0)));
    EXPECT_FALSE(HasCellFormatQuotePrefix(FormatOf(1, 0)));

    // A run at the first character gives the cell its font; runs past the
    // text go.
    Workbook* b = ActiveBook();
    const i32 bold = FontArrayAddFace(
        &b->fonts, {.face = b->fonts.data[0]->faceName, .bold = 1, .height = b->fonts.data[0]->height});
    const i32 italic = FontArrayAddFace(
        &b->fonts, {.face = b->fonts.data[0]->faceName, .italic = 1, .height = b->fonts.data[0]->height});
    Select(2, 0);
    Type(u"abcd");
    TextRunArrayAppendRun(&AppUiState.editRuns[0], 0, bold);
    TextRunArrayAppendRun(&AppUiState.editRuns[0], 2, italic);
    TextRunArrayAppendRun(&AppUiState.editRuns[0], 9, italic);
    Key(VK_RETURN);
    EXPECT_EQ(FormatOf(2, 0)->font, u32(bold));
    TextRunArray runs{};
    UnpackTextRuns(CellTextRuns(At(2, 0)), &runs);
    ASSERT_EQ(runs.count, 1);
    EXPECT_EQ(runs.data[0]->position, 2);
    EXPECT_EQ(runs.data[0]->font, italic);
    TextRunArrayClear(&runs, 1);
    EXPECT_EQ(AppUiState.editRuns[0].count, 0);
}

} // namespace

namespace {

TEST_F(EntryRules, EditingARichTextCellKeepsItsRunsInStep) {
    Workbook* b = ActiveBook();
    const i32 bold = FontArrayAddFace(
        &b->fonts, {.face = b->fonts.data[0]->faceName, .bold = 1, .height = b->fonts.data[0]->height});
    Type(u"abcd\r");
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 2, bold);
    SetCellTextRuns(At(0, 0), PackTextRuns(&runs));
    TextRunArrayClear(&runs, 1);
    auto cellRuns = [&]() {
        TextRunArray out{};
        UnpackTextRuns(CellTextRuns(At(0, 0)), &out);
        std::vector<std::pair<i32, i32>> v;
        for (i32 i = 0; i < out.count; ++i) v.emplace_back(out.data[i]->position, out.data[i]->font);
        TextRunArrayClear(&out, 1);
        return v;
    };

    // A character typed in front moves the bold run with its text.
    Select(0, 0);
    Key(VK_F2);
    ASSERT_EQ(AppUiState.editRuns[0].count, 1);
    Key(VK_HOME);
    Type(u"(");
    EXPECT_EQ(AppUiState.editRuns[0].data[0]->position, 3);
    Key(VK_RETURN);
    EXPECT_EQ(Text(0, 0), u"(abcd");
    EXPECT_EQ(cellRuns(), (std::vector<std::pair<i32, i32>>{{3, bold}}));

    // Deleting the bold characters from the end drops the run.
    Select(0, 0);
    Key(VK_F2);
    Key(VK_BACK);
    Key(VK_BACK);
    EXPECT_EQ(AppUiState.editRuns[0].count, 0);
    Key(VK_RETURN);
    EXPECT_EQ(Text(0, 0), u"(ab");
    EXPECT_EQ(CellTextRuns(At(0, 0)), nullptr);

    // A paste in front moves the runs as typing does.
    TextRunArrayAppendRun(&runs, 1, bold);
    SetCellTextRuns(At(0, 0), PackTextRuns(&runs));
    TextRunArrayClear(&runs, 1);
    ASSERT_TRUE(OpenClipboard(MainWindow));
    EmptyClipboard();
    auto* text = static_cast<char16_t*>(LocalAlloc(LPTR, 4 * sizeof(char16_t)));
    text[0] = u'x', text[1] = u'y', text[2] = u'z';
    SetClipboardData(CF_UNICODETEXT, text);
    CloseClipboard();
    Select(0, 0);
    Key(VK_F2);
    Key(VK_HOME);
    SendMessageW(FormulaBarEdit, WM_PASTE, 0, 0);
    EXPECT_EQ(AppUiState.editRuns[0].data[0]->position, 4);
    Key(VK_RETURN);
    EXPECT_EQ(Text(0, 0), u"xyz(ab");
    EXPECT_EQ(cellRuns(), (std::vector<std::pair<i32, i32>>{{4, bold}}));
}

TEST_F(EntryRules, AnArrayEntryOverMergedCellsIsRefused) {
    const Area merged{0, 0, 0, 1};
    AddMergedArea(ActiveGrid(), &merged);
    SelectArea(Area{0, 1, 0, 1});
    Type(u"=1");
    TestPushAnswer(kModalMessageBox, IDOK);
    Key(VK_RETURN, false, true);
    EXPECT_EQ(LastBox(), u"Array formulas are not valid in merged cells");
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    EXPECT_EQ(ActiveGrid()->arrayFormulas.count, 0);
    Key(VK_ESCAPE);
}

} // namespace
