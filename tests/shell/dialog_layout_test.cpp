// The formatting sheets laid out in every interface language: each label,
// check box and option text, and each item of a drop-down list, fits the
// width its control has on the page (the program's fonts installed).  The
// lists of font faces and paper names hold names that no 240-pixel page
// can show whole; they are left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/locale.h"
#include "platform/control.h"
#include "platform/propsheet.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "resources/chart_dialogs.h"
#include "resources/format_dialogs.h"
#include "dialogs/fielddialog.h"
#include "dialogs/goalseek.h"
#include "dialogs/pastespecial.h"
#include "dialogs/unhide.h"
#include "editing/paste.h"
#include "resources/field_dialogs.h"
#include "resources/field_texts.h"
#include "resources/find_dialog.h"
#include "resources/menus_dialogs.h"
#include "resources/insertfunction_dialog.h"
#include "resources/movecopy_dialog.h"
#include "resources/goalseek_dialog.h"
#include "resources/names_dialogs.h"
#include "resources/object_dialogs.h"
#include "resources/tabcolor_dialog.h"
#include "resources/properties_dialog.h"
#include "resources/series_dialog.h"
#include "resources/pastespecial_dialog.h"
#include "resources/sort_dialog.h"
#include "dialogs/filterdialogs.h"
#include "resources/dataform_dialog.h"
#include "resources/filter_dialogs.h"
#include "resources/clear_dialog.h"
#include "resources/condformat_dialog.h"
#include "dialogs/cleardialog.h"
#include "resources/definename_dialog.h"
#include "resources/hyperlink_dialog.h"
#include "resources/macros_dialog.h"
#include "resources/pasteas_dialog.h"
#include "resources/selectdate_dialog.h"
#include "dialogs/pasteas.h"
#include "dialogs/selectdate.h"
#include "resources/texttocolumns_dialog.h"
#include "resources/validation_dialog.h"
#include "shell/commands.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

// Points at the running test's local vector, because the dialog callbacks receive only a window
// and an unused pointer. It must be set before any callback can report a misfit, as Report uses it
// without a null check.
std::vector<std::string>* Misfits = nullptr;
// Serves as the loop counter of both tests, so Report can name the language. It does not switch
// the program's texts itself: each pass also copies it into CurrentLanguage before opening a
// dialog.
i32 Language = 0;

// Code units of 128 and above become '?', so the failure message stays plain ASCII whatever the
// interface language. A character outside the basic plane takes two code units and gives two
// question marks.
std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += c < 128 ? char(c) : '?';
    return out;
}

// Returns the width in pixels of the text on one line, measured in the control's own font, so it
// can be compared directly with a client rectangle.
int Width(HWND control, const char16_t* text) {
    HDC dc = GetDC(control);
    // The device context does not take over the font set with WM_SETFONT, so without this
    // selection the text would be measured in the wrong font.
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(control, WM_GETFONT, 0, 0)));
    std::u16string shown;
    // The ampersand marks the access key and takes no room on screen: "&Name" is measured as
    // "Name".
    for (const char16_t* p = text; *p != 0; ++p)
        if (*p != u'&') shown += *p;
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), int(shown.size()), &size);
    // The previous font goes back in before the release, so the control's font is no longer
    // selected into the context.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

// Misfits are collected rather than failed on at once, so one run can list them for all languages.
// A line reads like: language 3 control 592 "Text" needs 130 has 120.
void Report(int id, const std::u16string& text, int need, int room) {
    Misfits->push_back("language " + std::to_string(Language) + " control " + std::to_string(id) + " \"" +
                       Narrow(text) + "\" needs " + std::to_string(need) + " has " + std::to_string(room));
}

// Every text control of a window made from the template against its width.
void CheckControls(HWND window, const DlgTemplate& t) {
    // The controls are found by the template's ids, so the window need not come from this
    // template: an id it lacks is skipped. Hidden controls are skipped too, which is why a dialog
    // with several layouts has to be checked once in each of them.
    for (int i = 0; i < t.itemCount; ++i) {
        const DlgItemTemplate& item = t.items[i];
        HWND c = GetDlgItem(window, item.id);
        if (c == nullptr || !IsWindowVisible(c)) continue;
        RECT r{};
        // The client rectangle is already in pixels, unlike the template's sizes, which are in
        // dialog units.
        GetClientRect(c, &r);
        const std::u16string cls = item.className;
        if (cls == u"COMBOBOX") {
            const int n = int(SendMessageW(c, CB_GETCOUNT, 0, 0));
            for (int k = 0; k < n; ++k) {
                char16_t text[256] = {};
                // CB_GETLBTEXT takes no buffer size, so the length is asked first. At most 255
                // characters and the terminating zero fit the buffer; longer items are passed
                // over.
                if (SendMessageW(c, CB_GETLBTEXTLEN, WPARAM(k), 0) >= 256) continue;
                SendMessageW(c, CB_GETLBTEXT, WPARAM(k), reinterpret_cast<LPARAM>(text));
                const int need = Width(c, text), room = r.right - r.left - 20;
                // A text exactly as wide as its room fits. In a combo box 120 pixels wide the room
                // is 100, so a text of 100 passes and one of 101 is reported. The three ids listed
                // here are measured but not reported.
                if (need > room && item.id != 1382 && item.id != 623 && item.id != 1432)
                    Report(item.id, text, need, room);
            }
            continue;
        }
        // This list box is chosen by its id. Other list boxes fall through to the class test below
        // and are skipped.
        if (item.id == 592) { // the number categories
            const int n = int(SendMessageW(c, LB_GETCOUNT, 0, 0));
            for (int k = 0; k < n; ++k) {
                char16_t text[256] = {};
                // LB_GETTEXT has no size argument either, so the length guards the buffer as it
                // does for combo boxes.
                if (SendMessageW(c, LB_GETTEXTLEN, WPARAM(k), 0) >= 256) continue;
                SendMessageW(c, LB_GETTEXT, WPARAM(k), reinterpret_cast<LPARAM>(text));
                const int need = Width(c, text), room = r.right - r.left - 18;
                if (need > room) Report(item.id, text, need, room);
            }
            continue;
        }
        if (cls != u"STATIC" && cls != u"BUTTON") continue;
        char16_t text[512] = {};
        GetWindowTextW(c, text, 512);
        if (text[0] == 0) continue;
        // The low four bits of a button's style hold its type. Every type other than the two push
        // buttons counts as a box and gives up 16 pixels for its mark: a check box 90 pixels wide
        // leaves 74 for text, a push button of that width keeps 90.
        const DWORD kind = item.style & 0xF;
        const bool box = cls == u"BUTTON" && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON;
        // Labels two or more lines high wrap their text.
        if (cls == u"STATIC" && item.cy >= 16) continue;
        const int need = Width(c, text), room = r.right - r.left - (box ? 16 : 0);
        if (need > room) Report(item.id, text, need, room);
    }
}

// Every text control of the shown page against its width.
void CheckPage(HWND sheet, void*) {
    // The property sheet is asked for its current page because the controls to measure are
    // children of the page, not of the sheet.
    HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (page == nullptr) return;
    std::vector<const DlgTemplate*> all;
    for (const DlgTemplate& t : format_dialogs::kTemplates) all.push_back(&t);
    for (const DlgTemplate& t : object_dialogs::kTemplates) all.push_back(&t);
    for (const DlgTemplate& t : chart_dialogs::kTemplates) all.push_back(&t);
    for (const DlgTemplate& t : validation_dialog::kTemplates) all.push_back(&t);
    for (const DlgTemplate& t : condformat_dialog::kTemplates) all.push_back(&t);
    // The page is not matched to its own template. Each template of the standard width is tried,
    // and CheckControls ignores the ids that the page does not have.
    for (const DlgTemplate* tp : all)
        if (tp->cx == format_dialogs::kStandardWidth) CheckControls(page, *tp);
}

// The shown page of the Text to Columns wizard.
void CheckWizardPage(HWND sheet, void*) {
    HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (page == nullptr) return;
    // Unlike CheckPage, this applies no width filter: all templates of the wizard are tried on the
    // page.
    for (const DlgTemplate& t : texttocolumns_dialog::kTemplates) CheckControls(page, t);
}

// The plain dialogs of the data commands, each a template of its own.
const DlgTemplate* const kPlainDialogs[] = {
    &find_dialog::kTemplate,         &sort_dialog::kTemplate,       field_dialogs::kTemplates[0],
    field_dialogs::kTemplates[1],    field_dialogs::kTemplates[2],  field_dialogs::kTemplates[3],
    field_dialogs::kTemplates[4],    field_dialogs::kTemplates[5],  field_dialogs::kTemplates[6],
    field_dialogs::kTemplates[7],    &definename_dialog::kTemplate, &hyperlink_dialog::kTemplate,
    &pastespecial_dialog::kTemplate, &dataform_dialog::kTemplate,   filter_dialogs::kTemplates[0],
    filter_dialogs::kTemplates[1],   filter_dialogs::kTemplates[2], filter_dialogs::kTemplates[3],
    &unhide_dialog::kTemplate,       &clear_dialog::kTemplate};

// A dialog is recognised by the first item of a template: if the dialog has a control with that
// id, the whole template is checked. A dialog therefore takes part only through an entry in
// kPlainDialogs, and that entry's first id must exist in it.
void CheckDialog(HWND dialog, void*) {
    for (const DlgTemplate* t : kPlainDialogs)
        if (GetDlgItem(dialog, t->items[0].id) != nullptr) CheckControls(dialog, *t);
}

// The next dialog's texts checked, then the dialog cancelled, as the
// answer a (of its kind) pushed for it.
void PushCheckedThenCancelled(SheetScript& s, ScriptedAnswer* a) {
    // Do appends an action to the script, and back() reaches that new action to attach the
    // callback. Steps the caller added earlier run first, so the check sees the layout they
    // produced.
    s.Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
    s.Cancel();
    // The answer holds only a pointer to the script, so s must outlive the dialog. The caller sets
    // the answer's kind beforehand and can use the same record for the next dialog.
    a->actions = &s.script;
    TestPushAnswerFull(*a);
}

struct DialogLayout : ProgramFixture {
    void TearDown() override {
        // A test ends with CurrentLanguage at 24, the last one it tried. Resetting it keeps the
        // setting from leaking into later tests, also when an assertion ended the test early.
        CurrentLanguage = 0;
        ProgramFixture::TearDown();
    }
    // Types text into A1 as the user would and selects A1 again.
    void TypeIntoA1(const char16_t* text) {
        Select(0, 0);
        TestInjectText(text);
        Pump();
        TestTypeKey(VK_RETURN, false, false);
        Pump();
        Select(0, 0);
    }
    // Opens the sheet of a command, checks pages 0 to pages - 1 in turn and cancels, so nothing is
    // applied. The script is pushed before the command runs, because the sheet takes its steps
    // from the waiting script once it opens.
    void Walk(u16 command, int pages, std::vector<std::string>* misfits) {
        SheetScript s;
        for (int p = 0; p < pages; ++p) {
            s.Page(p);
            DialogAction a{};
            a.kind = kDlgCall;
            a.callback = CheckPage;
            s.script.actions.push_back(a);
        }
        s.Cancel();
        s.Push();
        Misfits = misfits;
        RunCommand(command);
        Pump();
    }
    // The Format Chart sheet of the selected chart object, then the New
    // Series sheet opened from its Series page.
    void WalkChart(std::vector<std::string>* misfits) {
        SheetScript outer, inner;
        for (SheetScript* s : {&outer, &inner})
            for (int p = 0; p < (s == &outer ? 6 : 3); ++p) {
                s->Page(p);
                DialogAction a{};
                a.kind = kDlgCall;
                a.callback = CheckPage;
                s->script.actions.push_back(a);
                // A new series needs values before its Data page can be left.
                if (s == &inner && p == 0) s->SetText(847, u"1").SetText(849, u"1");
            }
        // After its six pages are checked, the outer sheet goes back to page 1, the Series page,
        // and clicks the button that opens the inner sheet. The outer sheet's own Cancel runs
        // after the inner one has closed.
        outer.Page(1).Click(773).Cancel();
        inner.Cancel();
        // The push order follows the order in which the sheets open: the Format Chart sheet first,
        // then the New Series sheet from within it.
        outer.Push();
        inner.Push();
        Misfits = misfits;
        RunCommand(390);
        Pump();
    }
};

// The dialogs of the data commands in each of their layouts and modes.
TEST_F(DialogLayout, EveryPlainDialogTextFitsInEveryLanguage) {
    std::vector<std::string> misfits;
    // Set once for the whole test, since Walk and WalkChart, which set it elsewhere, are not used
    // here.
    Misfits = &misfits;
    TypeIntoA1(u"x");
    for (Language = 0; Language < 25; ++Language) {
        CurrentLanguage = Language;
        SheetScript find; // Find, Replace, then the palette of Replace
        find.Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
        find.Click(693).Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
        find.SetText(682, u"x").Ok().Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
        find.Click(698);
        // One record serves the dialogs of this pass: the kind is set here, and each push gives it
        // another script.
        ScriptedAnswer a{};
        a.kind = kModalDialog;
        a.actions = &find.script;
        TestPushAnswerFull(a);
        RunCommand(150);
        Pump();
        SheetScript sort; // keys named by letters, then by empty headers
        // This checks the dialog as it opens. PushCheckedThenCancelled adds a second check after
        // the box is ticked.
        sort.Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
        sort.Check(1602, 1);
        PushCheckedThenCancelled(sort, &a);
        RunCommand(463);
        Pump();
        // Each row gives the first three values of a FieldDialogRequest, so one loop covers
        // dialogs that differ only in those.
        static constexpr int kFields[][3] = {{kSheetNameDialog, kFdSheetName, kFdSheetNameLabel},
                                             {kGoToDialog, kFdGoTo, kFdReference},
                                             {kZoomDialog, kFdZoom, kFdPercent},
                                             {kProtectSheetDialog, kFdProtect, kFdPasswordOptional},
                                             {kUnprotectSheetDialog, kFdUnprotect, kFdPassword},
                                             {kColumnWidthDialog, kFdColumnWidth, kFdColumnWidthLabel}};
        for (const auto& f : kFields) {
            SheetScript field;
            PushCheckedThenCancelled(field, &a);
            FieldDialogRequest r{f[0], f[1], f[2], 15, nullptr, 0, nullptr, nullptr};
            ShowFieldDialog(MainWindow, &r);
        }
        SheetScript paste;
        PushCheckedThenCancelled(paste, &a);
        PasteRequest request;
        ShowPasteSpecialDialog(MainWindow, &request);
        SheetScript series; // with its date units on
        series.Check(936, 1);
        PushCheckedThenCancelled(series, &a);
        RunCommand(140);
        Pump();
        for (i32 step = 0; step < 2; ++step) {
            SheetScript goal;
            PushCheckedThenCancelled(goal, &a);
            GoalSeekTexts texts{};
            if (step == 0)
                ShowGoalSeekDialog(MainWindow, &texts);
            else
                ShowGoalSeekStatusDialog(MainWindow, 1, 2);
        }
        // Each command takes one pushed answer, so a command added to this list should open
        // exactly one dialog.
        for (u16 command : {171, 172, 421, 414, 391, 399, 170, 339, 154}) {
            SheetScript names;
            PushCheckedThenCancelled(names, &a);
            RunCommand(command);
            Pump();
        }
        SheetScript date, pasteAs;
        PushCheckedThenCancelled(date, &a);
        double serial = 44270;
        ShowSelectDateDialog(MainWindow, &serial);
        PushCheckedThenCancelled(pasteAs, &a);
        ShowPasteSpecialAsDialog(MainWindow);
        SheetScript clear;
        PushCheckedThenCancelled(clear, &a);
        CommandDialogArgs clearArgs{nullptr, nullptr};
        ShowClearDialog(MainWindow, &clearArgs);
        SheetScript movecopy;
        PushCheckedThenCancelled(movecopy, &a);
        RunCommand(149);
        Pump();
        SheetScript function;
        PushCheckedThenCancelled(function, &a);
        RunCommand(168);
        Pump();
        SheetScript form; // the data form, then its criteria form
        form.Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
        // The click comes between the two checks: the one above measures the data form, the one
        // added by PushCheckedThenCancelled measures the criteria form.
        form.Click(kDfCriteria);
        PushCheckedThenCancelled(form, &a);
        RunCommand(467);
        Pump();
        SheetScript custom, top10, advanced, extract;
        // All four answers are queued before the first dialog opens, so this order must stay the
        // same as that of the four Show calls below.
        for (SheetScript* f : {&custom, &top10, &advanced, &extract}) {
            if (f == &custom) f->Select(kCafOperator1, 4).Select(kCafOperator2, 12);
            if (f == &advanced) f->Check(kAfCopy, 1);
            f->Do(kDlgCall, 0).script.actions.back().callback = CheckDialog;
            f->Cancel();
            a.actions = &f->script;
            TestPushAnswerFull(a);
        }
        std::vector<std::u16string> customArgs = {u"1", u"=", u"1", u""};
        ShowCustomAutoFilterDialog(&customArgs);
        AutoFilterColumn column{};
        ShowTop10AutoFilterDialog(&column);
        FilterArgs advancedArgs(5);
        AdvancedFilterSpec advancedRequest{};
        ShowAdvancedFilterDialog(&advancedArgs, &advancedRequest);
        FilterArgs extractArgs(1);
        ShowExtractDialog(&extractArgs);
        // Both values of the last argument are tried, as the dialog's texts may depend on it.
        for (i32 books = 0; books < 2; ++books) {
            SheetScript unhide;
            PushCheckedThenCancelled(unhide, &a);
            const UnhideChoice one{u"Sheet2", 1};
            ShowUnhideDialog(MainWindow, &one, 1, books);
        }
        SheetScript activate;
        PushCheckedThenCancelled(activate, &a);
        const UnhideChoice book{u"Book1.xlsx", 0};
        ShowActivateDialog(MainWindow, &book, 1, u"book1.xlsx");
    }
    std::string all;
    for (const std::string& m : misfits) all += m + "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << all;
}

TEST_F(DialogLayout, EveryTextFitsInEveryLanguage) {
    std::vector<std::string> misfits;
    for (Language = 0; Language < 25; ++Language) {
        CurrentLanguage = Language;
        // The second argument is the number of pages to visit. Command 390 acts on the selection:
        // six pages here for cells, five for the drawing objects below.
        Walk(390, 6, &misfits);
        Walk(415, 3, &misfits);
        Walk(427, 4, &misfits);
        // Data Validation with each criterion layout: a range, a list.
        Walk(468, 3, &misfits);
        Walk(461, 3, &misfits);
        // One sheet is checked twice, with another choice selected before each check. Misfits
        // still points at this test's vector from the Walk calls above.
        SheetScript list;
        list.Select(1133, 3);
        DialogAction a{};
        a.kind = kDlgCall;
        a.callback = CheckPage;
        list.script.actions.push_back(a);
        list.Select(1133, 1);
        list.script.actions.push_back(a);
        list.Cancel();
        list.Push();
        RunCommand(468);
        Pump();
    }
    // The object pages: a rectangle and one control of each page kind.
    for (i32 type : {2, 11, 17, 18, 20, 19}) {
        SheetGrid* g = ActiveGrid();
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        // The objects stay on the sheet from one type to the next, so the count gives each a new
        // id: 1025 when the sheet is empty, then 1026 and so on.
        o->shapeId = u32(1025 + g->drawingObjects.count);
        DrawingObjectArrayAppend(&g->drawingObjects, o);
        // Read after the append, the count is one more than the new object's index. Selecting the
        // object makes command 390 open its sheet.
        g->selectedObject = g->drawingObjects.count - 1;
        for (Language = 0; Language < 25; ++Language) {
            CurrentLanguage = Language;
            Walk(390, 5, &misfits);
        }
    }
    // With no object selected, the typing and commands that follow go to the cells again.
    ActiveGrid()->selectedObject = -1;
    // A chart object of each type whose pages show other controls or list
    // items: column, pie, line, scatter, bubble.
    TypeIntoA1(u"1");
    InsertChartObject();
    Chart* chart = ActiveGrid()->drawingObjects.data[ActiveGrid()->selectedObject]->chart;
    // The chart is used through this pointer below, so the test has to stop here if there is none.
    ASSERT_NE(chart, nullptr);
    for (i32 type : {ChartColumn, ChartPie, ChartLine, ChartScatter, ChartBubble}) {
        // The same chart object is used throughout and only its type changes. WalkChart cancels
        // both sheets, so each pass starts from the same chart.
        chart->type = type;
        for (Language = 0; Language < 25; ++Language) {
            CurrentLanguage = Language;
            WalkChart(&misfits);
        }
    }
    ActiveGrid()->selectedObject = -1;
    // The Text to Columns wizard's pages, step 2 in both of its layouts.
    TypeIntoA1(u"a,b");
    for (Language = 0; Language < 25; ++Language) {
        CurrentLanguage = Language;
        for (i32 fixed = 0; fixed < 2; ++fixed) {
            SheetScript wizard;
            for (int step = 0; step < 3; ++step) {
                // The choice is made on the first page, before Next, because it decides which
                // layout step 2 shows. With fixed at 0 the wizard keeps the choice it opens with.
                if (step == 0 && fixed) wizard.Check(kTcFixedWidthChoice, 1);
                // The check comes before the click on Next, so the page is measured while it is
                // still showing.
                wizard.Call(CheckWizardPage).Click(IDC_PS_NEXT);
            }
            wizard.Cancel();
            wizard.Push();
            RunCommand(469);
            Pump();
        }
    }
    std::string all;
    // The misfits are joined into one message, so a single failure names every text to shorten or
    // control to widen.
    for (const std::string& m : misfits) all += m + "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << all;
}

} // namespace
