// Property sheets and wizards; the rules are stated in propsheet.h.
#include "platform/propsheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/control_internal.h"
#include "platform/testhooks.h"
#include "platform/uitext.h"
#include "platform/window_internal.h"

namespace {

// These sizes are dialog units, which depend on the sheet's font; PropertySheetW turns the page
// area into pixels once the sheet exists.
constexpr int kTabHeightDlu = 14;
constexpr int kMarginDlu = 4;
constexpr int kButtonW = 44;
constexpr int kButtonH = 14;

// A page of the sheet. hwnd is null until ChangeTo first shows the page, and this is how the other
// functions tell visited pages from untouched ones. The page's dialog is given the address of
// record, so the pages vector must not grow or move after a page is created.
struct SheetPage {
    PROPSHEETPAGEW record;
    const DlgTemplate* tmpl;
    HWND hwnd;
};

// Lives on the stack of PropertySheetW, and the sheet window keeps a bare pointer to it. current
// is -1 until the first page is shown. tabs runs parallel to pages, but stays empty for a wizard.
struct SheetState {
    std::vector<SheetPage> pages;
    int current;
    bool wizard;
    HINSTANCE instance;
    RECT pageRect; // pixels, in the sheet's client area
    std::vector<RECT> tabs;
    HWND sheet;
};

SheetState* StateOf(HWND sheet) { return reinterpret_cast<SheetState*>(GetWindowLongW(sheet, DWL_USER)); }

// Sends a notification to a page and returns its answer. For most codes a nonzero answer is a
// refusal. A missing or destroyed page answers 0, the same as consent.
LRESULT Notify(HWND page, UINT code) {
    if (page == nullptr || !IsWindow(page)) return 0;
    PSHNOTIFY nm{};
    nm.hdr.hwndFrom = GetParent(page);
    nm.hdr.idFrom = 0;
    nm.hdr.code = code;
    // Cleared first so that an answer left from an earlier notification is not taken for the reply
    // to this one.
    SetWindowLongW(page, DWL_MSGRESULT, 0);
    return SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

HWND CurrentPage(SheetState* s) {
    if (s->current < 0 || s->current >= int(s->pages.size())) return nullptr;
    return s->pages[size_t(s->current)].hwnd;
}

std::u16string TitleOf(const SheetPage& p) {
    if ((p.record.dwFlags & PSP_USETITLE) && p.record.pszTitle != nullptr) return p.record.pszTitle;
    return p.tmpl != nullptr && p.tmpl->caption != nullptr ? p.tmpl->caption : u"";
}

void UpdateWizardButtons(SheetState* s, LPARAM flags) {
    HWND back = GetDlgItem(s->sheet, IDC_PS_BACK), next = GetDlgItem(s->sheet, IDC_PS_NEXT),
         finish = GetDlgItem(s->sheet, IDC_PS_FINISH);
    // Only a wizard has a Back button, so on a tabbed sheet PSM_SETWIZBUTTONS does nothing.
    if (back == nullptr) return;
    EnableWindow(back, (flags & PSWIZB_BACK) ? TRUE : FALSE);
    // Next and Finish share one place, so one is hidden whenever the other is shown.
    // PSWIZB_DISABLEDFINISH alone shows Finish greyed, since it is enabled only by PSWIZB_FINISH.
    bool showFinish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    ShowWindow(next, showFinish ? SW_HIDE : SW_SHOW);
    ShowWindow(finish, showFinish ? SW_SHOW : SW_HIDE);
    EnableWindow(next, (flags & PSWIZB_NEXT) ? TRUE : FALSE);
    EnableWindow(finish, (flags & PSWIZB_FINISH) ? TRUE : FALSE);
}

// Shows page index (creating it on first use).  Returns false when the page
// being left refused, or the page cannot be created.
bool ChangeTo(SheetState* s, int index, bool askLeaving) {
    if (index < 0 || index >= int(s->pages.size())) return false;
    HWND old = CurrentPage(s);
    if (index == s->current && old != nullptr) return true;
    // Asked before anything is created, hidden or stored, so a refusal leaves the sheet as it was.
    // Choosing the page already shown returned above without asking.
    if (old != nullptr && askLeaving && Notify(old, PSN_KILLACTIVE) != 0) return false;
    SheetPage& p = s->pages[size_t(index)];
    if (p.hwnd == nullptr) {
        p.hwnd = DialogCreate(s->instance, p.tmpl, s->sheet, p.record.pfnDlgProc, reinterpret_cast<LPARAM>(&p.record),
                              WS_CAPTION | WS_DISABLED | WS_POPUP | WS_VISIBLE | WS_SYSMENU, false);
        if (p.hwnd == nullptr) return false;
        // The page must be a child before it is moved: pageRect is in the sheet's client
        // coordinates, which MoveWindow applies to child windows.
        SetWindowLongW(p.hwnd, GWL_STYLE, GetWindowLongW(p.hwnd, GWL_STYLE) | WS_CHILD);
        MoveWindow(p.hwnd, s->pageRect.left, s->pageRect.top, s->pageRect.right - s->pageRect.left,
                   s->pageRect.bottom - s->pageRect.top, FALSE);
    }
    if (old != nullptr && old != p.hwnd) ShowWindow(old, SW_HIDE);
    // Set before PSN_SETACTIVE is sent, so a page that asks for the current page from its handler
    // gets itself.
    s->current = index;
    if (s->wizard) {
        // Default buttons by position. With three pages the first gets Next, the second Back and
        // Next, the last Back and Finish; a single page gets Finish alone. They are set before
        // PSN_SETACTIVE so that a page can replace them with PSM_SETWIZBUTTONS.
        LPARAM flags = PSWIZB_NEXT | (index > 0 ? PSWIZB_BACK : 0);
        if (index + 1 == int(s->pages.size())) flags = PSWIZB_BACK | PSWIZB_FINISH;
        if (index == 0 && s->pages.size() == 1) flags = PSWIZB_FINISH;
        UpdateWizardButtons(s, flags);
    }
    Notify(p.hwnd, PSN_SETACTIVE);
    // Shown only after PSN_SETACTIVE, so what the page fills in there is ready when it appears.
    ShowWindow(p.hwnd, SW_SHOW);
    // The keyboard goes to the page's first control, not to the sheet's
    // buttons.
    HWND first = GetNextDlgTabItem(p.hwnd, nullptr, FALSE);
    if (first == nullptr) first = GetNextDlgTabItem(s->sheet, nullptr, FALSE);
    // The TRUE says that wParam is a window handle and not a direction to move in.
    SendMessageW(s->sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    // The tabs are painted by the sheet itself, and the selected one is drawn higher, so they must
    // be redrawn.
    InvalidateRect(s->sheet, nullptr, FALSE);
    return true;
}

void Finish(SheetState* s, INT_PTR result) { EndDialog(s->sheet, result); }

// Asks the current page first, then applies the created pages in order; a page that was never
// shown is not told. If one refuses, the sheet stays open, but the pages before it have already
// been applied. The sheet's result is 1.
void PressOk(SheetState* s) {
    if (Notify(CurrentPage(s), PSN_KILLACTIVE) != 0) return;
    for (SheetPage& p : s->pages)
        if (p.hwnd != nullptr && Notify(p.hwnd, PSN_APPLY) != 0) return;
    Finish(s, 1);
}

// Only the current page may refuse. After that each created page gets PSN_RESET, its answer is
// ignored, and the sheet's result is 0.
void PressCancel(SheetState* s) {
    if (Notify(CurrentPage(s), PSN_QUERYCANCEL) != 0) return;
    for (SheetPage& p : s->pages)
        if (p.hwnd != nullptr) Notify(p.hwnd, PSN_RESET);
    Finish(s, 0);
}

int PageIndexOfTemplate(SheetState* s, LRESULT id) {
    for (size_t i = 0; i < s->pages.size(); i++)
        if (s->pages[i].tmpl != nullptr && s->pages[i].tmpl->id == int(id)) return int(i);
    return -1;
}

void PressWizard(SheetState* s, int button) {
    HWND page = CurrentPage(s);
    if (button == IDC_PS_FINISH) {
        // Finish consults only the current page; PSN_APPLY is not sent in a wizard.
        if (Notify(page, PSN_WIZFINISH) != 0) return;
        Finish(s, 1);
        return;
    }
    bool next = button == IDC_PS_NEXT;
    LRESULT r = Notify(page, next ? PSN_WIZNEXT : PSN_WIZBACK);
    if (r == -1) return;
    // An answer of 0 moves one step, -1 stays, and any other value is the template id of the page
    // to go to. An id that no page has gives -1 here, and nothing happens.
    int target = r != 0 ? PageIndexOfTemplate(s, r) : s->current + (next ? 1 : -1);
    // ChangeTo refuses an index past the last page and also sends PSN_KILLACTIVE, so the page gets
    // a second chance to stay.
    if (target >= 0) ChangeTo(s, target, true);
}

void PaintTabs(HWND sheet, SheetState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(sheet, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(sheet, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    if (!s->wizard) {
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(sheet, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        for (size_t i = 0; i < s->pages.size() && i < s->tabs.size(); i++) {
            std::u16string title = TitleOf(s->pages[i]);
            RECT tab = s->tabs[i];
            // The other tabs start two pixels lower, which makes the selected one stand out.
            if (int(i) != s->current) tab.top += 2;
            // No bottom edge is drawn, so the tabs open onto the page's frame.
            DrawEdge(dc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            DrawTextW(dc, title.c_str(), int(title.size()), &tab, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        }
        SelectObject(dc, oldFont);
        RECT frame = s->pageRect;
        // The page window covers pageRect itself; growing the frame by a pixel keeps its outer
        // line visible around the page.
        InflateRect(&frame, 1, 1);
        DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    }
    EndPaint(sheet, &ps);
}

INT_PTR SheetProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* s = reinterpret_cast<SheetState*>(lParam);
        // From here on StateOf finds the state. Messages that arrive before it is stored meet the
        // null test below and are left to the default handling.
        SetWindowLongW(sheet, DWL_USER, lParam);
        s->sheet = sheet;
        // FALSE tells the dialog code not to set the focus; ChangeTo does that once a page is up.
        return FALSE;
    }
    SheetState* s = StateOf(sheet);
    if (s == nullptr) return FALSE;
    switch (message) {
        case WM_PAINT: PaintTabs(sheet, s); return TRUE;
        case WM_LBUTTONDOWN: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // A wizard has no tab rectangles, so its clicks fall through to FALSE.
            for (size_t i = 0; i < s->tabs.size(); i++)
                if (PtInRect(&s->tabs[i], p)) {
                    ChangeTo(s, int(i), true);
                    return TRUE;
                }
            return FALSE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK: PressOk(s); return TRUE;
                case IDCANCEL: PressCancel(s); return TRUE;
                case IDC_PS_BACK:
                case IDC_PS_NEXT:
                case IDC_PS_FINISH: PressWizard(s, LOWORD(wParam)); return TRUE;
                default: return FALSE;
            }
        case PSM_SETCURSEL:
            // A dialog procedure's return value only says whether the message was handled, so the
            // answer travels in DWL_MSGRESULT.
            SetWindowLongW(sheet, DWL_MSGRESULT, ChangeTo(s, int(wParam), true) ? TRUE : FALSE);
            return TRUE;
        case PSM_SETWIZBUTTONS: UpdateWizardButtons(s, lParam); return TRUE;
        case PSM_GETCURRENTPAGEHWND:
            SetWindowLongW(sheet, DWL_MSGRESULT, reinterpret_cast<LONG_PTR>(CurrentPage(s)));
            return TRUE;
        case PSM_PRESSBUTTON: {
            int id = 0;
            switch (wParam) {
                case PSBTN_BACK: id = IDC_PS_BACK; break;
                case PSBTN_NEXT: id = IDC_PS_NEXT; break;
                case PSBTN_FINISH: id = IDC_PS_FINISH; break;
                case PSBTN_OK: id = IDOK; break;
                case PSBTN_CANCEL: id = IDCANCEL; break;
                default: return TRUE;
            }
            HWND b = GetDlgItem(sheet, id);
            // Only a button that exists and is enabled can be pressed, so PSBTN_OK does nothing in
            // a wizard. The command then takes the same path as a click.
            if (b != nullptr && IsWindowEnabled(b))
                SendMessageW(sheet, WM_COMMAND, WPARAM(id), reinterpret_cast<LPARAM>(b));
            return TRUE;
        }
        default: return FALSE;
    }
}

// The tabs in rows as wide as the page: a row that would run past the
// page's right edge goes on in a new row above the page, and the page, the
// buttons and the sheet move down and grow by the rows added.
void LayoutTabs(SheetState* s) {
    s->tabs.clear();
    if (s->wizard) return;
    HDC dc = GetDC(s->sheet);
    if (dc == nullptr) return;
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(s->sheet, WM_GETFONT, 0, 0)));
    // The first row begins at y = 2 and ends at the page's top, which gives the row height. It
    // must be read before pageRect is moved below.
    const int left = s->pageRect.left, right = s->pageRect.right, rowHeight = s->pageRect.top - 2;
    std::vector<int> widths, rowOf;
    int row = 0, x = left;
    for (const SheetPage& p : s->pages) {
        std::u16string title = TitleOf(p);
        RECT measure{0, 0, 0, 0};
        DrawTextW(dc, title.c_str(), int(title.size()), &measure, DT_SINGLELINE | DT_CALCRECT);
        // Twelve pixels of padding around the text. The limit keeps a very long title within one
        // row.
        const int w = std::min(int(measure.right) + 12, right - left);
        // With a page from 4 to 204 and tabs 90, 80 and 60 wide, the first two end at 174; the
        // third would end at 234 and opens row 1. Testing x > left keeps a full-width tab from
        // leaving an empty row before it.
        if (x > left && x + w > right) ++row, x = left;
        widths.push_back(w);
        rowOf.push_back(row);
        x += w;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(s->sheet, dc);
    // row is the index of the last row, hence also the number of rows added beyond the first.
    const int extra = row * rowHeight;
    x = left;
    for (size_t i = 0; i < widths.size(); i++) {
        if (i > 0 && rowOf[i] != rowOf[i - 1]) x = left;
        // Row 0 is the topmost. The last row's bottom is 2 + (row + 1) * rowHeight, which is
        // exactly the moved page's top.
        const int top = 2 + rowOf[i] * rowHeight;
        s->tabs.push_back(RECT{x, top, x + widths[i], top + rowHeight});
        x += widths[i];
    }
    if (extra == 0) return;
    // No page window exists yet, so moving the rectangle is enough; ChangeTo places each page from
    // it.
    OffsetRect(&s->pageRect, 0, extra);
    for (int id : {IDOK, IDCANCEL, IDC_PS_BACK, IDC_PS_NEXT, IDC_PS_FINISH}) {
        HWND b = GetDlgItem(s->sheet, id);
        if (b == nullptr) continue;
        RECT r;
        GetWindowRect(b, &r);
        // GetWindowRect gives screen coordinates, while MoveWindow expects a child's position in
        // its parent's client area.
        MapWindowPoints(nullptr, s->sheet, reinterpret_cast<POINT*>(&r), 2);
        MoveWindow(b, r.left, r.top + extra, r.right - r.left, r.bottom - r.top, FALSE);
    }
    RECT w;
    GetWindowRect(s->sheet, &w);
    // Moving up by half the added height keeps the sheet centred where it was; the limit of 0
    // keeps its caption from going above the screen.
    const int top = std::max(0, int(w.top) - extra / 2);
    SetWindowPos(s->sheet, nullptr, w.left, top, w.right - w.left, w.bottom - w.top + extra, SWP_NOZORDER);
}

// The template comes straight from the page record or from the module's dialog resources. The
// caller tests for null.
const DlgTemplate* TemplateOf(const PROPSHEETPAGEW& p) {
    if (p.dwFlags & PSP_DLGINDIRECT) return p.pResource;
    HRSRC r = FindResourceW(p.hInstance, p.pszTemplate, RT_DIALOG);
    return static_cast<const DlgTemplate*>(LoadResource(p.hInstance, r));
}

} // namespace

INT_PTR PropertySheetW(const PROPSHEETHEADERW* header) {
    // -1 reports failure. A sheet that ran gives 1 for OK or Finish and 0 for Cancel.
    if (header == nullptr || header->ppsp == nullptr || header->nPages == 0) return -1;
    SheetState s{};
    s.wizard = (header->dwFlags & PSH_WIZARD) != 0;
    s.instance = header->hInstance;
    s.current = -1;
    i16 pageW = 0, pageH = 0;
    for (UINT i = 0; i < header->nPages; i++) {
        SheetPage p{};
        p.record = header->ppsp[i];
        p.tmpl = TemplateOf(p.record);
        if (p.tmpl == nullptr) {
            fprintf(stderr, "Gridmoor: property page %u has no template\n", i);
            return -1;
        }
        // Width and height are taken separately: pages of 200 x 100 and 150 x 140 give an area of
        // 200 x 140 that holds both.
        pageW = std::max(pageW, p.tmpl->cx);
        pageH = std::max(pageH, p.tmpl->cy);
        s.pages.push_back(p);
    }
    std::u16string what = header->pszCaption != nullptr ? header->pszCaption : u"property sheet";
    ScriptedAnswer answer;
    int scripted = TestTakeAnswer(kModalPropertySheet, what.c_str(), &answer);
    // Two cases answer without opening a window: no scripted answer although the test run requires
    // one, and a scripted answer without actions. A script with actions goes on and drives the
    // real sheet in DialogRunModal.
    if ((!scripted && TestAnswersRequired()) || (scripted && answer.actions == nullptr)) {
        TestLog(kModalPropertySheet, header->hwndParent, what.c_str(), header->pszCaption, header->dwFlags,
                answer.result, scripted != 0);
        return answer.result;
    }

    // The sheet's own template: the page area, the tabs above it and the
    // buttons below, in the pages' dialog units.
    const DlgTemplate& first = *s.pages[0].tmpl;
    int top = s.wizard ? kMarginDlu : kTabHeightDlu;
    int buttonsY = top + pageH + kMarginDlu;
    i16 cx = i16(pageW + 2 * kMarginDlu), cy = i16(buttonsY + kButtonH + kMarginDlu);
    // A wizard's three buttons narrow to fit under a narrow page.
    const int slots = s.wizard ? 3 : 2;
    // Each button takes its width plus a gap of 3. A wizard with pages 120 units wide has cx =
    // 128, so a button gets (128 - 8 - 9) / 3 = 37 units instead of 44.
    const i16 buttonW = i16(std::min(kButtonW, (cx - 2 * kMarginDlu - slots * 3) / slots));
    std::vector<DlgItemTemplate> items;
    auto button = [&](int id, const char16_t* text, int slot, DWORD extra) {
        // Slots count from the right edge: with cx = 208 and full-width buttons, slot 0 starts at
        // 157, slot 1 at 110 and slot 2 at 63.
        int x = cx - kMarginDlu - (slot + 1) * (buttonW + 3);
        items.push_back(DlgItemTemplate{u"BUTTON", id, WS_TABSTOP | WS_VISIBLE | extra, 0, i16(x), i16(buttonsY),
                                        buttonW, kButtonH, text});
    };
    if (s.wizard) {
        button(IDC_PS_BACK, PlatformText(u"< &Back"), 2, BS_PUSHBUTTON);
        button(IDC_PS_NEXT, PlatformText(u"&Next >"), 1, BS_DEFPUSHBUTTON);
        button(IDC_PS_FINISH, PlatformText(u"Finish"), 1, BS_PUSHBUTTON);
        button(IDCANCEL, PlatformText(u"Cancel"), 0, BS_PUSHBUTTON);
    } else {
        button(IDOK, PlatformText(u"OK"), 1, BS_DEFPUSHBUTTON);
        button(IDCANCEL, PlatformText(u"Cancel"), 0, BS_PUSHBUTTON);
    }
    // Holds a pointer into items, so it is built after the last button has been added.
    DlgTemplate sheetTemplate{0,
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                              0,
                              0,
                              0,
                              cx,
                              cy,
                              header->pszCaption,
                              first.face != nullptr ? first.face : u"Tahoma",
                              first.pointSize > 0 ? first.pointSize : 8,
                              items.data(),
                              int(items.size())};
    HWND sheet = DialogCreate(header->hInstance, &sheetTemplate, header->hwndParent, SheetProc,
                              reinterpret_cast<LPARAM>(&s), 0, true);
    if (sheet == nullptr) return -1;
    RECT page{kMarginDlu, top, kMarginDlu + pageW, top + pageH};
    // The conversion needs the sheet's font, so it waits until the window exists.
    MapDialogRect(sheet, &page);
    s.pageRect = page;
    // Must come after pageRect is set and before the first ChangeTo, because the rows of tabs may
    // still move the page area.
    LayoutTabs(&s);
    // A start page past the end becomes the last one: 9 of 3 pages gives index 2. nPages is at
    // least 1 here, so the subtraction cannot wrap.
    UINT start = std::min(header->nStartPage, header->nPages - 1);
    // No page is being left yet, so there is none to ask.
    if (!ChangeTo(&s, int(start), false)) {
        DestroyWindow(sheet);
        return -1;
    }
    HWND root =
        header->hwndParent != nullptr && IsWindow(header->hwndParent) ? WindowRoot(header->hwndParent) : nullptr;
    auto* script = scripted ? static_cast<DialogScript*>(answer.actions) : nullptr;
    INT_PTR result = DialogRunModal(sheet, root, kModalPropertySheet, what.c_str(), script);
    TestLog(kModalPropertySheet, header->hwndParent, what.c_str(), header->pszCaption, header->dwFlags, result,
            scripted != 0);
    return result;
}
