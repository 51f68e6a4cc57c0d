// The EDIT class: single-line and multi-line text fields with selection,
// caret, scrolling, a length limit, password and read-only modes, the
// clipboard messages and a one-level undo that toggles.
//
// State (one record per field):
//   text       the characters, CR LF between lines of a multi-line field;
//   anchor     where the selection began, caret where it ends (the caret);
//   undoText   the text (and selection) before the last undoable group;
//   group      the kind of the group being recorded: 0 none, 1 typing,
//              2 deleting.  Typing or deleting goes on in the same group
//              until anything else happens (a caret move, a selection, a
//              paste, a message), so one undo takes back a whole run.
// Undo swaps text and undoText, so a second undo redoes.  WM_SETTEXT and a
// non-undoable replacement forget the undo text.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/codepage.h"
#include "platform/control.h"
#include "platform/control_internal.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"

namespace {

// Blank pixels on the left and right of the text. Wrapping and scrolling take both sides off, so a
// client width of 100 leaves 96 for text.
constexpr int kMargin = 2;

// Offsets count UTF-16 units into text, so a CR LF takes two. EditProc creates the record at
// WM_CREATE; anchor and caret must stay between 0 and the text's length, because the helpers index
// text with them unchecked.
struct EditState {
    HFONT font;
    std::u16string text;
    int anchor;
    int caret;
    // The most units that edits may leave in the field. Replace enforces it.
    int limit;
    bool focused;
    // True while a mouse drag that began in this field is extending the selection.
    bool tracking;
    bool modified;
    // Zero shows the real text even in a field with ES_PASSWORD.
    char16_t passwordChar;
    bool canUndo;
    std::u16string undoText;
    int undoAnchor;
    int undoCaret;
    int group;
    // Pixels the text is shifted left, shared by all lines.
    int scrollX;
    // Index of the topmost visible line, counting wrapped lines as lines of their own.
    int firstLine;
};

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)); }
bool Multi(HWND hwnd) { return (StyleOf(hwnd) & ES_MULTILINE) != 0; }
// The caret may lie before the anchor after a backward selection, so code that needs a range goes
// through SelMin and SelMax.
int SelMin(const EditState* s) { return std::min(s->anchor, s->caret); }
int SelMax(const EditState* s) { return std::max(s->anchor, s->caret); }
int Len(const EditState* s) { return int(s->text.size()); }

std::u16string Shown(HWND hwnd, const EditState* s, int from, int to);

// The start of every line; a single-line field is one line.  A multi-line
// field without ES_AUTOHSCROLL also wraps its lines at the field's width,
// after the last blank that fits (or, in a word longer than the line, after
// the last character that fits).
std::vector<int> LineStarts(HWND hwnd, const EditState* s, bool multi) {
    std::vector<int> starts{0};
    if (!multi) return starts;
    std::vector<int> hard{0};
    // Only a full CR LF pair breaks a line; a lone CR or LF stays inside it. For "ab\r\ncd" the
    // starts are 0 and 4.
    for (int i = 0; i + 1 < Len(s); i++)
        if (s->text[size_t(i)] == u'\r' && s->text[size_t(i) + 1] == u'\n') hard.push_back(i + 2);
    if (StyleOf(hwnd) & ES_AUTOHSCROLL) return hard;
    RECT rc;
    GetClientRect(hwnd, &rc);
    int room = rc.right - 2 * kMargin;
    // With no room for text there is no DC and the wrap loop is skipped, which leaves the hard
    // breaks alone.
    HDC dc = room > 0 ? ControlMeasureDC(ControlFont(hwnd, s->font)) : nullptr;
    starts.clear();
    for (size_t h = 0; h < hard.size(); h++) {
        int from = hard[h];
        int to = h + 1 < hard.size() ? hard[h + 1] - 2 : Len(s);
        starts.push_back(from);
        // A piece of one character can't be divided further, however narrow the field.
        while (dc != nullptr && to - from > 1) {
            // Measures what is drawn, so a masked field wraps by the width of its password
            // characters.
            std::u16string piece = Shown(hwnd, s, from, to);
            int fit = 0;
            SIZE size{};
            GetTextExtentExPointW(dc, piece.c_str(), int(piece.size()), room, &fit, nullptr, &size);
            if (fit >= int(piece.size())) break;
            // The search starts at the first character that did not fit, so a blank there may hang
            // past the edge.
            int cut = fit;
            while (cut > 0 && piece[size_t(cut)] != u' ') cut--;
            // The blank stays on the upper line. For "hello world" with 8 characters fitting, the
            // search stops at the blank at 5, cut is 6, and the next line starts with "world".
            // With no blank the line breaks at fit, but by at least one character, or the loop
            // would not advance.
            cut = cut > 0 ? cut + 1 : std::max(1, fit);
            from += cut;
            // When the cut used up the piece, as with a hanging last blank, no empty line is
            // added.
            if (from >= to) break;
            starts.push_back(from);
        }
    }
    if (dc != nullptr) DeleteDC(dc);
    return starts;
}

// The end of a line: before its CR LF, or where the next line wraps on.
int LineEnd(const EditState* s, const std::vector<int>& starts, size_t line) {
    if (line + 1 < starts.size()) {
        int next = starts[line + 1];
        if (next >= 2 && s->text[size_t(next) - 2] == u'\r' && s->text[size_t(next) - 1] == u'\n') return next - 2;
        return next;
    }
    return Len(s);
}

// Expects ascending starts with 0 first. An index exactly at a start belongs to that line, so a
// caret at a wrap point shows at the beginning of the lower line.
size_t LineOf(const std::vector<int>& starts, int index) {
    size_t line = 0;
    while (line + 1 < starts.size() && starts[line + 1] <= index) line++;
    return line;
}

// What is drawn and measured: the text, or the password character for each.
std::u16string Shown(HWND hwnd, const EditState* s, int from, int to) {
    if ((StyleOf(hwnd) & ES_PASSWORD) && s->passwordChar != 0)
        return std::u16string(size_t(to - from), s->passwordChar);
    return s->text.substr(size_t(from), size_t(to - from));
}

int LineHeight(HWND hwnd, const EditState* s) { return ControlLineHeight(ControlFont(hwnd, s->font)); }

// Multi-line text starts one pixel down; a single line is centred in the height, or put at the top
// when it is taller than the field.
int TextTop(HWND hwnd, const EditState* s) {
    if (Multi(hwnd)) return 1;
    RECT rc;
    GetClientRect(hwnd, &rc);
    int top = (rc.bottom - LineHeight(hwnd, s)) / 2;
    return top > 0 ? top : 0;
}

// Gives client coordinates after scrolling, so they may be negative or past the edges for
// characters out of view.
POINT PosOfChar(HWND hwnd, const EditState* s, int index) {
    bool multi = Multi(hwnd);
    std::vector<int> starts = LineStarts(hwnd, s, multi);
    index = std::clamp(index, 0, Len(s));
    size_t line = LineOf(starts, index);
    HDC dc = ControlMeasureDC(ControlFont(hwnd, s->font));
    std::u16string prefix = Shown(hwnd, s, starts[line], index);
    int x = kMargin + ControlTextWidth(dc, prefix.c_str(), int(prefix.size())) - s->scrollX;
    DeleteDC(dc);
    int y = TextTop(hwnd, s) + (int(line) - s->firstLine) * LineHeight(hwnd, s);
    return POINT{x, y};
}

// The inverse of PosOfChar: finds the line from y, then the caret position nearest to x. Points
// outside the text are pulled to the nearest line and to its start or end.
int CharFromPoint(HWND hwnd, const EditState* s, POINT p, int* lineOut) {
    bool multi = Multi(hwnd);
    std::vector<int> starts = LineStarts(hwnd, s, multi);
    int lh = LineHeight(hwnd, s);
    int line = s->firstLine + (p.y - TextTop(hwnd, s)) / (lh > 0 ? lh : 1);
    // Integer division rounds towards zero, so a point just above the text would still count as
    // the first visible line. Going one line up instead lets an upward drag scroll the field.
    if (p.y < TextTop(hwnd, s)) line = s->firstLine - 1;
    line = std::clamp(line, 0, int(starts.size()) - 1);
    int from = starts[size_t(line)], to = LineEnd(s, starts, size_t(line));
    std::u16string shown = Shown(hwnd, s, from, to);
    HDC dc = ControlMeasureDC(ControlFont(hwnd, s->font));
    int x = p.x - kMargin + s->scrollX;
    int best = to;
    int prev = 0;
    for (int i = 0; i < int(shown.size()); i++) {
        int w = ControlTextWidth(dc, shown.c_str(), i + 1);
        // The border lies in the middle of a character. With widths 10 and 20 after one and two
        // characters, x = 14 falls before the second character and x = 15 after it.
        if (x < (prev + w) / 2) {
            best = from + i;
            break;
        }
        prev = w;
    }
    if (x <= 0) best = from;
    DeleteDC(dc);
    if (lineOut != nullptr) *lineOut = line;
    return best;
}

// Changes scrollX and firstLine only as far as needed to bring the caret into view, and leaves the
// repaint to the caller.
void ScrollToCaret(HWND hwnd, EditState* s) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    if (Multi(hwnd)) {
        std::vector<int> starts = LineStarts(hwnd, s, true);
        int line = int(LineOf(starts, s->caret));
        int lh = LineHeight(hwnd, s);
        // At least one line counts as visible, so a very low field still follows the caret.
        int visible = std::max(1, (rc.bottom - 2) / (lh > 0 ? lh : 1));
        if (line < s->firstLine) s->firstLine = line;
        if (line >= s->firstLine + visible) s->firstLine = line - visible + 1;
    }
    int saved = s->scrollX;
    // Measured with no shift, so that p.x gives the caret's place in the whole line. The old shift
    // is then restored for the comparisons below.
    s->scrollX = 0;
    POINT p = PosOfChar(hwnd, s, s->caret);
    s->scrollX = saved;
    int width = rc.right - 2 * kMargin;
    int caretX = p.x - kMargin;
    if (caretX < s->scrollX) s->scrollX = std::max(0, caretX - width / 3);
    // Scrolls a third of the width further than needed, so typing at the edge doesn't shift the
    // text at every character. With width 90 and caretX 200 the shift becomes 140 and the caret
    // shows at 60.
    if (caretX > s->scrollX + width) s->scrollX = caretX - width + width / 3;
    if (s->scrollX < 0) s->scrollX = 0;
}

// The common end of edits and undo. The text, anchor and caret must be final before the call,
// since it scrolls to the caret and then tells the parent.
void Changed(HWND hwnd, EditState* s) {
    s->modified = true;
    ScrollToCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
    ControlNotify(hwnd, EN_UPDATE);
    ControlNotify(hwnd, EN_CHANGE);
}

// Closing the undo group here makes typing after a caret move start a new undo step.
void SelectionMoved(HWND hwnd, EditState* s) {
    s->group = 0;
    ScrollToCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Keeps what a field of this kind may hold.
std::u16string Filter(HWND hwnd, std::u16string in) {
    DWORD style = StyleOf(hwnd);
    if (!(style & ES_MULTILINE)) {
        // A single-line field keeps just the part before the first line break, so pasting several
        // lines inserts the first.
        size_t cut = in.find_first_of(u"\r\n");
        if (cut != std::u16string::npos) in.resize(cut);
    }
    for (char16_t& c : in) {
        // Case is changed for ASCII letters alone, whose two cases lie 32 apart; other letters
        // pass unchanged.
        if ((style & ES_UPPERCASE) && c >= u'a' && c <= u'z') c = char16_t(c - 32);
        if ((style & ES_LOWERCASE) && c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    }
    return in;
}

// Replaces the selection.  group: the undo group the change belongs to (1
// typing, 2 deleting, 3 a change of its own), or 0 for one that cannot be
// undone.  Returns false when nothing changed.
// from and to, when given, replace that range instead of the selection.
bool Replace(HWND hwnd, EditState* s, std::u16string insert, int group, int from = -1, int to = -1) {
    insert = Filter(hwnd, std::move(insert));
    // The range defaults come in pairs: to is ignored unless from is given.
    if (from < 0) from = SelMin(s), to = SelMax(s);
    // The replaced characters make room for new ones. A full field with limit 10 and 3 characters
    // selected can take 3.
    long room = long(s->limit) - (Len(s) - (to - from));
    // Text that came with WM_SETTEXT or the window's name isn't cut to the limit, and the limit
    // can be lowered later, so the text may already exceed it.
    if (room < 0) room = 0;
    bool truncated = false;
    if (long(insert.size()) > room) {
        insert.resize(size_t(room));
        truncated = true;
    }
    if (truncated) ControlNotify(hwnd, EN_MAXTEXT);
    // Nothing to insert and nothing to remove: the undo state and the modified flag stay as they
    // were, though EN_MAXTEXT may have been sent.
    if (insert.empty() && from == to) return false;
    if (group == 0) {
        s->canUndo = false;
        s->group = 0;
    } else if (group == 3 || group != s->group || !s->canUndo) {
        s->undoText = s->text;
        s->undoAnchor = s->anchor;
        s->undoCaret = s->caret;
        s->canUndo = true;
        s->group = group == 3 ? 0 : group;
    }
    // Must come after the snapshot above, which needs the old text.
    s->text.replace(size_t(from), size_t(to - from), insert);
    s->anchor = s->caret = from + int(insert.size());
    Changed(hwnd, s);
    return true;
}

bool Undo(HWND hwnd, EditState* s) {
    if (!s->canUndo) return false;
    // After the swap undoText holds the newer state and canUndo stays true, which is what turns
    // the next undo into a redo.
    std::swap(s->text, s->undoText);
    std::swap(s->anchor, s->undoAnchor);
    std::swap(s->caret, s->undoCaret);
    // Without this, further typing would join the old group and skip its snapshot.
    s->group = 0;
    s->anchor = std::clamp(s->anchor, 0, Len(s));
    s->caret = std::clamp(s->caret, 0, Len(s));
    Changed(hwnd, s);
    return true;
}

bool ReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

void Copy(HWND hwnd, EditState* s) {
    if (StyleOf(hwnd) & ES_PASSWORD) return;
    int from = SelMin(s), to = SelMax(s);
    // Returning before EmptyClipboard leaves the clipboard's contents alone when nothing is
    // selected.
    if (from == to || !OpenClipboard(hwnd)) return;
    EmptyClipboard();
    std::u16string piece = s->text.substr(size_t(from), size_t(to - from));
    auto* wide = static_cast<char16_t*>(LocalAlloc(LPTR, (piece.size() + 1) * sizeof(char16_t)));
    if (wide != nullptr) {
        std::memcpy(wide, piece.c_str(), (piece.size() + 1) * sizeof(char16_t));
        // The block now goes with the clipboard and is not freed here.
        SetClipboardData(CF_UNICODETEXT, wide);
    }
    // Readers of the narrow format get the same text in the program's code page.
    int n = WideCharToMultiByte(CP_ACP, 0, piece.c_str(), int(piece.size()), nullptr, 0, nullptr, nullptr);
    // n doesn't include a terminator; the extra byte, zeroed by LPTR, supplies it.
    auto* narrow = static_cast<char*>(LocalAlloc(LPTR, size_t(n > 0 ? n : 0) + 1));
    if (narrow != nullptr) {
        if (n > 0) WideCharToMultiByte(CP_ACP, 0, piece.c_str(), int(piece.size()), narrow, n, nullptr, nullptr);
        SetClipboardData(CF_TEXT, narrow);
    }
    CloseClipboard();
}

// Prefers the wide format and converts the narrow one otherwise. The text is copied out before the
// clipboard closes, because the block remains the clipboard's.
std::u16string ClipboardText(HWND hwnd) {
    std::u16string out;
    if (!OpenClipboard(hwnd)) return out;
    if (auto* wide = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT))) {
        // The block's size bounds the search for the terminator, so data without one ends with the
        // block.
        size_t cap = LocalSize(const_cast<char16_t*>(wide)) / sizeof(char16_t);
        size_t n = 0;
        while (n < cap && wide[n] != 0) n++;
        out.assign(wide, n);
    } else if (auto* narrow = static_cast<const char*>(GetClipboardData(CF_TEXT))) {
        size_t cap = LocalSize(const_cast<char*>(narrow));
        size_t n = 0;
        while (n < cap && narrow[n] != 0) n++;
        int w = MultiByteToWideChar(CP_ACP, 0, narrow, int(n), nullptr, 0);
        if (w > 0) {
            out.resize(size_t(w));
            MultiByteToWideChar(CP_ACP, 0, narrow, int(n), out.data(), w);
        }
    }
    CloseClipboard();
    return out;
}

void Paste(HWND hwnd, EditState* s) {
    if (ReadOnly(hwnd)) return;
    std::u16string text = ClipboardText(hwnd);
    // Empty clipboard text leaves the selection in place instead of deleting it. Group 3 makes a
    // paste an undo step of its own.
    if (!text.empty()) Replace(hwnd, s, text, 3);
}

void Cut(HWND hwnd, EditState* s) {
    // Copy refuses password fields, so Cut has to as well, or the selection would be deleted
    // without a copy.
    if (ReadOnly(hwnd) || (StyleOf(hwnd) & ES_PASSWORD)) return;
    Copy(hwnd, s);
    if (SelMin(s) != SelMax(s)) Replace(hwnd, s, u"", 3);
}

// One step left or right, over a CR LF as one.
int StepLeft(const EditState* s, int i) {
    if (i <= 0) return 0;
    // In "ab\r\ncd" a step left from 4 goes to 2, and StepRight goes from 2 to 4, so the arrow
    // keys don't stop between CR and LF.
    if (i >= 2 && s->text[size_t(i) - 1] == u'\n' && s->text[size_t(i) - 2] == u'\r') return i - 2;
    return i - 1;
}
int StepRight(const EditState* s, int i) {
    if (i >= Len(s)) return Len(s);
    if (i + 1 < Len(s) && s->text[size_t(i)] == u'\r' && s->text[size_t(i) + 1] == u'\n') return i + 2;
    return i + 1;
}

void DeleteBack(HWND hwnd, EditState* s) {
    if (ReadOnly(hwnd)) return;
    if (SelMin(s) == SelMax(s)) {
        if (s->caret == 0) return;
        // The range is passed directly, so the selection needn't change first and the snapshot
        // keeps the caret where the user had it.
        Replace(hwnd, s, u"", 2, StepLeft(s, s->caret), s->caret);
        return;
    }
    Replace(hwnd, s, u"", 2);
}

void DeleteForward(HWND hwnd, EditState* s) {
    if (ReadOnly(hwnd)) return;
    if (SelMin(s) == SelMax(s)) {
        if (s->caret >= Len(s)) return;
        // Shares group 2 with DeleteBack, so a mixed run of Backspace and Delete comes back with
        // one undo.
        Replace(hwnd, s, u"", 2, s->caret, StepRight(s, s->caret));
        return;
    }
    Replace(hwnd, s, u"", 2);
}

bool IsWordChar(char16_t c) { return c != u' ' && c != u'\t' && c != u'\r' && c != u'\n'; }

// With extend the anchor stays and the selection grows or shrinks to the new caret; without it the
// selection collapses there. The target is clamped, so callers may pass any index.
void MoveCaret(HWND hwnd, EditState* s, int to, bool extend) {
    s->caret = std::clamp(to, 0, Len(s));
    if (!extend) s->anchor = s->caret;
    SelectionMoved(hwnd, s);
}

void KeyDown(HWND hwnd, EditState* s, UINT vk) {
    // GetKeyState sets the high bit for a key that is down, which makes the value negative.
    bool shift = GetKeyState(int(VK_SHIFT)) < 0;
    bool ctrl = GetKeyState(int(VK_CONTROL)) < 0;
    bool multi = Multi(hwnd);
    std::vector<int> starts = LineStarts(hwnd, s, multi);
    size_t line = LineOf(starts, s->caret);
    switch (vk) {
        case VK_LEFT:
            // Without Shift, an arrow key first collapses a selection to its edge on that side and
            // moves no further.
            if (!shift && SelMin(s) != SelMax(s))
                MoveCaret(hwnd, s, SelMin(s), false);
            else if (ctrl) {
                // Skips blanks, then the word before them: from the end of "one two " (8) the
                // caret lands at 4.
                int i = s->caret;
                while (i > 0 && !IsWordChar(s->text[size_t(i) - 1])) i--;
                while (i > 0 && IsWordChar(s->text[size_t(i) - 1])) i--;
                MoveCaret(hwnd, s, i, shift);
            } else
                MoveCaret(hwnd, s, StepLeft(s, s->caret), shift);
            break;
        case VK_RIGHT:
            if (!shift && SelMin(s) != SelMax(s))
                MoveCaret(hwnd, s, SelMax(s), false);
            else if (ctrl) {
                // Skips the rest of the word, then the blanks after it: in "one two" the caret
                // goes from 0 to 4, the start of the next word.
                int i = s->caret;
                while (i < Len(s) && IsWordChar(s->text[size_t(i)])) i++;
                while (i < Len(s) && !IsWordChar(s->text[size_t(i)])) i++;
                MoveCaret(hwnd, s, i, shift);
            } else
                MoveCaret(hwnd, s, StepRight(s, s->caret), shift);
            break;
        case VK_HOME: MoveCaret(hwnd, s, ctrl ? 0 : starts[line], shift); break;
        case VK_END: MoveCaret(hwnd, s, ctrl ? Len(s) : LineEnd(s, starts, line), shift); break;
        case VK_UP:
        case VK_DOWN: {
            // A single line has nothing above or below, so Up and Down act as Left and Right.
            if (!multi) {
                MoveCaret(hwnd, s, vk == VK_UP ? StepLeft(s, s->caret) : StepRight(s, s->caret), shift);
                break;
            }
            if ((vk == VK_UP && line == 0) || (vk == VK_DOWN && line + 1 >= starts.size())) break;
            // The move keeps the pixel column, not the character count. No wanted column is
            // stored: after passing through a short line, the caret goes on from where that line
            // put it.
            POINT p = PosOfChar(hwnd, s, s->caret);
            p.y += (vk == VK_UP ? -1 : 1) * LineHeight(hwnd, s);
            MoveCaret(hwnd, s, CharFromPoint(hwnd, s, p, nullptr), shift);
            break;
        }
        case VK_DELETE:
            if (shift)
                Cut(hwnd, s);
            else
                DeleteForward(hwnd, s);
            break;
        case VK_INSERT:
            if (ctrl)
                Copy(hwnd, s);
            else if (shift)
                Paste(hwnd, s);
            break;
        default: break;
    }
}

void Char(HWND hwnd, EditState* s, char16_t c) {
    switch (c) {
        case 1: // Ctrl+A
            s->anchor = 0;
            s->caret = Len(s);
            SelectionMoved(hwnd, s);
            return;
        // Ctrl with a letter arrives as the letter's place in the alphabet: 3 is C, 22 V, 24 X and
        // 26 Z. Code 8 is Backspace.
        case 3: Copy(hwnd, s); return;
        case 22: Paste(hwnd, s); return;
        case 24: Cut(hwnd, s); return;
        case 26: Undo(hwnd, s); return;
        case 8: DeleteBack(hwnd, s); return;
        case u'\r':
            // A new line counts as typing, so it joins the current undo group. In a single-line
            // field Enter is swallowed.
            if (Multi(hwnd) && !ReadOnly(hwnd)) Replace(hwnd, s, u"\r\n", 1);
            return;
        default: break;
    }
    // Drops the remaining control codes, Tab and Escape among them, so they don't enter the text.
    if (c < 32 || ReadOnly(hwnd)) return;
    // The digit check covers typed characters; pasted text doesn't pass through here.
    if ((StyleOf(hwnd) & ES_NUMBER) && (c < u'0' || c > u'9')) {
        MessageBeep(0);
        return;
    }
    Replace(hwnd, s, std::u16string(1, c), 1);
}

void Paint(HWND hwnd, EditState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    bool enabled = IsWindowEnabled(hwnd);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd, s->font));
    // Disabled and read-only fields ask the parent for the static control's colours instead of the
    // edit colours.
    HBRUSH back = ControlColors(hwnd, dc, enabled && !ReadOnly(hwnd) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    FillRect(dc, &rc, back);
    // Read after ControlColors, so it includes a text colour set there, and used to restore it
    // after a highlight.
    COLORREF ink = GetTextColor(dc);
    SetBkMode(dc, TRANSPARENT);
    bool multi = Multi(hwnd);
    std::vector<int> starts = LineStarts(hwnd, s, multi);
    int lh = LineHeight(hwnd, s);
    int top = TextTop(hwnd, s);
    bool showSel = s->focused || (StyleOf(hwnd) & ES_NOHIDESEL);
    int selFrom = SelMin(s), selTo = SelMax(s);
    IntersectClipRect(dc, 1, 0, rc.right - 1, rc.bottom);
    for (size_t line = size_t(std::max(0, s->firstLine)); line < starts.size(); line++) {
        int y = top + (int(line) - s->firstLine) * lh;
        if (y >= rc.bottom) break;
        int from = starts[line], to = LineEnd(s, starts, line);
        std::u16string shown = Shown(hwnd, s, from, to);
        int x = kMargin - s->scrollX;
        TextOutW(dc, x, y, shown.c_str(), int(shown.size()));
        // The part of the selection on this line: for a line from 10 to 20 and a selection from 15
        // to 30, a is 15 and b is 20. An empty overlap draws nothing.
        int a = std::max(from, selFrom), b = std::min(to, selTo);
        if (showSel && a < b) {
            // Both edges are measured from the start of the line, so the highlighted text lands
            // exactly over the plain text drawn before.
            int xa = x + ControlTextWidth(dc, shown.c_str(), a - from);
            int xb = x + ControlTextWidth(dc, shown.c_str(), b - from);
            RECT hl{xa, y, xb, y + lh};
            FillRect(dc, &hl, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            TextOutW(dc, xa, y, shown.c_str() + (a - from), b - a);
            SetTextColor(dc, ink);
        }
    }
    if (s->focused) {
        POINT p = PosOfChar(hwnd, s, s->caret);
        // The caret is a one-pixel bar painted with the text, which is why moves and focus changes
        // have to invalidate the window.
        RECT caret{p.x, p.y, p.x + 1, p.y + lh};
        FillRect(dc, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    // Our font must be out of the DC before EndPaint gives it back.
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

// Lines here are those of LineStarts, so wrapped lines count and the answers can change with the
// field's width or font.
LRESULT LineMessage(HWND hwnd, EditState* s, UINT message, WPARAM wParam, LPARAM lParam) {
    bool multi = Multi(hwnd);
    std::vector<int> starts = LineStarts(hwnd, s, multi);
    switch (message) {
        case EM_GETLINECOUNT: return LRESULT(starts.size());
        case EM_LINEINDEX: {
            auto line = intptr_t(wParam);
            // Minus one asks for the line that holds the caret.
            if (line == -1) line = intptr_t(LineOf(starts, s->caret));
            if (line < 0 || size_t(line) >= starts.size()) return -1;
            return starts[size_t(line)];
        }
        case EM_LINELENGTH: {
            auto index = intptr_t(wParam);
            if (index == -1) {
                // The characters of the selection's lines that are not selected.
                size_t a = LineOf(starts, SelMin(s)), b = LineOf(starts, SelMax(s));
                // For a single line of 10 characters with 3 to 5 selected this is 3 + 5 = 8.
                return (SelMin(s) - starts[a]) + (LineEnd(s, starts, b) - SelMax(s));
            }
            if (index < 0 || index > Len(s)) return 0;
            size_t line = LineOf(starts, int(index));
            return LineEnd(s, starts, line) - starts[line];
        }
        case EM_LINEFROMCHAR: {
            auto index = intptr_t(wParam);
            if (index == -1) index = SelMin(s);
            index = std::clamp<intptr_t>(index, 0, Len(s));
            return LRESULT(LineOf(starts, int(index)));
        }
        case EM_GETLINE: {
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (out == nullptr || wParam >= starts.size()) return 0;
            WORD room = 0;
            // The caller puts the buffer's capacity in its first WORD, so it must be read before
            // the copy overwrites it. No terminator is added; the returned count tells the length.
            std::memcpy(&room, out, sizeof(room));
            int from = starts[wParam], to = LineEnd(s, starts, wParam);
            int n = std::min(int(room), to - from);
            for (int i = 0; i < n; i++) out[i] = s->text[size_t(from + i)];
            return n;
        }
        default: return 0;
    }
}

} // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = ControlState<EditState>(hwnd);
    if (message == WM_CREATE) {
        // The braces zero every member, so the field starts with nothing selected, no undo and no
        // scrolling.
        auto* st = new EditState{};
        st->limit = kEditDefaultLimit;
        st->passwordChar = u'*';
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (cs != nullptr && cs->lpszName != nullptr) st->text = cs->lpszName;
        ControlSetState(hwnd, st);
        return 0;
    }
    // Messages that arrive before WM_CREATE find no state and get the default handling.
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT common;
    // The shared handler goes first; the cases below see only what it leaves.
    if (ControlCommonMessage(hwnd, s, Paint, message, wParam, lParam, &common)) return common;
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            if (Multi(hwnd) && (StyleOf(hwnd) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
            return code;
        }
        case WM_SETTEXT: {
            auto* text = reinterpret_cast<const char16_t*>(lParam);
            s->text = text != nullptr ? text : u"";
            // New text resets the caret, scrolling and modified flag, so this doesn't go through
            // Changed, which would set the flag.
            s->anchor = s->caret = 0;
            s->scrollX = 0;
            s->firstLine = 0;
            s->canUndo = false;
            s->group = 0;
            s->modified = false;
            InvalidateRect(hwnd, nullptr, FALSE);
            ControlNotify(hwnd, EN_UPDATE);
            ControlNotify(hwnd, EN_CHANGE);
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<char16_t*>(lParam);
            if (out == nullptr || wParam == 0) return 0;
            // wParam counts the terminator: a buffer of 4 gets at most 3 characters and a zero.
            size_t n = std::min(s->text.size(), size_t(wParam) - 1);
            std::copy(s->text.begin(), s->text.begin() + intptr_t(n), out);
            out[n] = 0;
            return LRESULT(n);
        }
        case WM_GETTEXTLENGTH: return Len(s);
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_SETFOCUS:
            s->focused = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            ControlNotify(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            s->focused = false;
            // Typing after the focus returns starts a new undo step.
            s->group = 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            ControlNotify(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_KEYDOWN: KeyDown(hwnd, s, UINT(wParam)); return 0;
        case WM_CHAR: Char(hwnd, s, char16_t(wParam)); return 0;
        case WM_LBUTTONDOWN: {
            if (GetFocus() != hwnd) SetFocus(hwnd);
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // The click sets the anchor too unless Shift is held, and the drag then extends from
            // that anchor.
            MoveCaret(hwnd, s, CharFromPoint(hwnd, s, p, nullptr), (wParam & MK_SHIFT) != 0);
            s->tracking = true;
            // With the capture, moves outside the window still arrive and can scroll the text.
            SetCapture(hwnd);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (s->tracking) {
                POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                int at = CharFromPoint(hwnd, s, p, nullptr);
                // Moves within the same character are ignored, which saves a repaint for each of
                // them.
                if (at != s->caret) MoveCaret(hwnd, s, at, true);
            }
            return 0;
        case WM_LBUTTONUP:
            if (s->tracking) {
                // Cleared before ReleaseCapture, which itself brings a WM_CAPTURECHANGED.
                s->tracking = false;
                if (GetCapture() == hwnd) ReleaseCapture();
            }
            return 0;
        case WM_CAPTURECHANGED: s->tracking = false; return 0;
        case WM_LBUTTONDBLCLK: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            int at = CharFromPoint(hwnd, s, p, nullptr);
            // Grows the range both ways to the nearest blanks or line breaks. A double click
            // between two blanks selects nothing and just places the caret.
            int a = at, b = at;
            while (a > 0 && IsWordChar(s->text[size_t(a) - 1])) a--;
            while (b < Len(s) && IsWordChar(s->text[size_t(b)])) b++;
            s->anchor = a;
            s->caret = b;
            SelectionMoved(hwnd, s);
            return 0;
        }
        case EM_GETSEL: {
            if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = DWORD(SelMin(s));
            if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = DWORD(SelMax(s));
            // The packed result has 16 bits for each end; the pointers above receive the full
            // values.
            return MAKELONG(WORD(SelMin(s)), WORD(SelMax(s)));
        }
        case EM_SETSEL: {
            // Goes through i32, so that -1 is recognised even if the caller passed it as an
            // unsigned 32-bit value.
            auto from = intptr_t(i32(wParam)), to = intptr_t(i32(lParam));
            if (from == -1) {
                s->anchor = s->caret;
            } else {
                // So 0 and -1 select everything, with the caret at the end. The ends aren't
                // sorted: a from greater than to gives a backward selection.
                if (to == -1 || to > Len(s)) to = Len(s);
                if (from < 0 || from > Len(s)) from = Len(s);
                if (to < 0) to = Len(s);
                s->anchor = int(from);
                s->caret = int(to);
            }
            SelectionMoved(hwnd, s);
            return 0;
        }
        case EM_REPLACESEL: {
            auto* text = reinterpret_cast<const char16_t*>(lParam);
            // wParam says whether the change can be undone. If not, group 0 also discards the undo
            // text, which no longer fits the new text.
            Replace(hwnd, s, text != nullptr ? text : u"", wParam ? 3 : 0);
            return 0;
        }
        // Zero asks for the largest limit; larger values are capped so that the result fits an
        // int.
        case EM_LIMITTEXT: s->limit = wParam == 0 ? 0x7FFFFFFE : int(std::min<WPARAM>(wParam, 0x7FFFFFFE)); return 0;
        case EM_GETLIMITTEXT: return s->limit;
        case EM_CANUNDO: return s->canUndo ? TRUE : FALSE;
        case EM_UNDO:
        case WM_UNDO: return Undo(hwnd, s) ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            s->canUndo = false;
            s->group = 0;
            return 0;
        case EM_GETMODIFY: return s->modified ? TRUE : FALSE;
        case EM_SETMODIFY: s->modified = wParam != 0; return 0;
        case EM_SETREADONLY: {
            DWORD style = StyleOf(hwnd);
            style = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
            // The flag lives in the window style alone, where ReadOnly looks it up at every use.
            SetWindowLongW(hwnd, GWL_STYLE, LONG_PTR(style));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case EM_SETPASSWORDCHAR:
            s->passwordChar = char16_t(wParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case EM_GETFIRSTVISIBLELINE: return s->firstLine;
        case EM_SCROLLCARET:
            ScrollToCaret(hwnd, s);
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case EM_GETRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (r != nullptr) {
                GetClientRect(hwnd, r);
                InflateRect(r, -kMargin, 0);
            }
            return 0;
        }
        case EM_POSFROMCHAR: {
            if (intptr_t(wParam) < 0 || intptr_t(wParam) > Len(s)) return -1;
            POINT p = PosOfChar(hwnd, s, int(wParam));
            // Through i16 and WORD, negative coordinates of characters scrolled out of view
            // survive the packing.
            return MAKELONG(WORD(i16(p.x)), WORD(i16(p.y)));
        }
        case EM_CHARFROMPOS: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            int line = 0;
            int at = CharFromPoint(hwnd, s, p, &line);
            // The low word is the character's index in the whole text, the high word its line
            // counted from the top of the text, not from the first visible line.
            return MAKELONG(WORD(at), WORD(line));
        }
        case EM_GETLINECOUNT:
        case EM_LINEINDEX:
        case EM_LINELENGTH:
        case EM_LINEFROMCHAR:
        case EM_GETLINE: return LineMessage(hwnd, s, message, wParam, lParam);
        case WM_COPY: Copy(hwnd, s); return 0;
        case WM_CUT: Cut(hwnd, s); return 0;
        case WM_PASTE: Paste(hwnd, s); return 0;
        case WM_CLEAR:
            // Removes the selection alone; with none it does nothing, unlike the Delete key.
            if (!ReadOnly(hwnd) && SelMin(s) != SelMax(s)) Replace(hwnd, s, u"", 3);
            return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
