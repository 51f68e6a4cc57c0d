// The Define Name dialog.  A definition is stored relative to the active
// cell with its references tied to the active sheet, so that the same name
// used from another cell moves with it and from another sheet still means
// this one.
#include "dialogs/definename.h"

#include <string>
#include <vector>

#include "dialogs/dialogcommon.h"
#include "dialogs/names.h"
#include "editing/createnames.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "functions/names.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/definename_dialog.h"
#include "resources/definename_texts.h"

namespace {

const char16_t* Text(int i) { return kDefineNameTexts.At(CurrentLanguage, i); }

// The jump of a tAttr at off whose target lies data bytes after the token
// grows by two for every insertion point inside that stretch.
i32 Inserted(const std::vector<i32>& points, i32 from, i32 to) {
    // The stretch is half open: a point at from counts, one at to doesn't. With points 5 and 20,
    // the stretch 10 to 25 gives 2.
    i32 n = 0;
    for (i32 q : points)
        if (q >= from && q < to) n += 2;
    return n;
}

// Points are the offsets of the tokens that will grow, taken before anything is inserted. This
// must therefore run on the unchanged bytes. TokenEnd gives the last byte of a token, hence the +
// 1 in the walk.
void WidenJumps(TokenArray* tokens, const std::vector<i32>& points) {
    ByteBuf* buf = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes; off = TokenEnd(buf, off) + 1) {
        if (buf->data[off] != tAttr) continue;
        const u8 kind = buf->data[off + 1];
        const i32 data = i32(TokGetU16(buf, off + 2));
        const i32 base = off + 4;
        if (kind == AttrIf || kind == AttrIfError) {
            // The target is base + data. A growing token right at the target doesn't count,
            // because its new bytes go in after its id and its start stays put. With base 14, data
            // 8 and points 14 and 22, only the first counts and data becomes 10.
            TokPutU16(buf, off + 2, u32(data + Inserted(points, base, base + data)));
        } else if (kind == AttrGoto) {
            // The distance of a goto is stored one less than the real one, so the stretch reaches
            // one byte further.
            TokPutU16(buf, off + 2, u32(data + Inserted(points, base, base + data + 1)));
        } else if (kind == AttrChoose) {
            // For CHOOSE, data is the number of choices, and a table of data + 1 offsets follows.
            // Each offset counts from the start of the table, so each one is widened on its own.
            for (i32 k = 0; k <= data; ++k) {
                const i32 at = base + 2 * k, o = i32(TokGetU16(buf, at));
                TokPutU16(buf, at, u32(o + Inserted(points, base, base + o)));
            }
        }
    }
}

// Moves the relative parts of every reference by the offset, wrapping
// round the grid, so that moving back restores them exactly.  Areas over
// all rows or all columns keep those.
void ShiftRelativeRefs(TokenArray* tokens, i32 dRow, i32 dCol) {
    ByteBuf* buf = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes; off = TokenEnd(buf, off) + 1) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base != tRef && base != tArea && base != tRef3d && base != tArea3d) continue;
        // In the 3-D tokens a two-byte extern sheet index stands between the id and the reference.
        const i32 p = off + 1 + (base == tRef3d || base == tArea3d ? 2 : 0);
        const bool area = base == tArea || base == tArea3d;
        // A single reference is a four-byte row and then a two-byte column. An area holds both
        // rows first and then both columns. The second entries are used only for areas.
        const i32 rows[2] = {p, p + 4}, cols[2] = {area ? p + 8 : p + 4, p + 10};
        const i32 parts = area ? 2 : 1;
        // Both whole-range tests are made before the loop, which overwrites the first row and
        // column before it gets to the second.
        const bool allRows = area && TokGetU32(buf, p) == 0 && TokGetU32(buf, p + 4) == u32(MaxRow);
        const bool allCols =
            area && (TokGetU16(buf, cols[0]) & 0x3FFF) == 0 && (TokGetU16(buf, cols[1]) & 0x3FFF) == u32(MaxColumn);
        for (i32 k = 0; k < parts; ++k) {
            const u32 col = TokGetU16(buf, cols[k]);
            // Rows wrap at 20 bits. Row 2 moved by -4 becomes 0xFFFFE, and moving it by 4 gives
            // row 2 again. Absolute rows stay as they are.
            if ((col & TokRowRelative) != 0 && !allRows)
                TokPutU32(buf, rows[k], (TokGetU32(buf, rows[k]) + u32(dRow)) & 0xFFFFF);
            // The low 14 bits are the column and the top two the relative flags. The sum is masked
            // to 14 bits and the flags are put back unchanged, so a column that wraps can't spill
            // into them.
            if ((col & TokColumnRelative) != 0 && !allCols)
                TokPutU16(buf, cols[k], (col & 0xC000) | ((col + u32(dCol)) & 0x3FFF));
        }
    }
}

bool NameTextOfSheet(const char16_t* prefix, size_t n, const char16_t* sheetName) {
    std::u16string p(prefix, n);
    // A quoted sheet name loses its outer quotes, and each doubled quote inside becomes one:
    // 'It''s' gives It's. The comparison with the sheet name ignores case.
    if (p.size() >= 2 && p.front() == u'\'' && p.back() == u'\'') {
        std::u16string inner;
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            inner += p[i];
            if (p[i] == u'\'' && i + 2 < p.size() && p[i + 1] == u'\'') ++i;
        }
        p = inner;
    }
    return sheetName != nullptr && _wcsicmp(p.c_str(), sheetName) == 0;
}

// The name part of a typed name and whether it carries the active sheet's
// prefix: 1 valid, 0 invalid, -1 a prefix with no name after it.
i32 SplitNameText(const char16_t* text, const char16_t* sheetName, std::u16string* name, i32* local) {
    const size_t n = wcslen(text);
    size_t bang = n;
    // The search runs from the end, so an exclamation mark inside a sheet name stays in the
    // prefix. Sheet1!Rate splits into Sheet1 and Rate.
    for (size_t i = n; i > 0; --i)
        if (text[i - 1] == u'!') {
            bang = i - 1;
            break;
        }
    *local = 0;
    if (bang < n) {
        // Only the active sheet's own name is accepted as a prefix; any other makes the whole text
        // invalid.
        if (!NameTextOfSheet(text, bang, sheetName)) return 0;
        *local = 1;
        text += bang + 1;
        if (*text == 0) return -1;
    }
    *name = text;
    return NameCandidateText(name->c_str()) ? 1 : 0;
}

// The tokens of a typed definition, relative to the active cell: 1, or 0
// for a formula that does not compile.
i32 DefinitionTokens(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text, TokenArray* out) {
    const FormulaSite site{CurrentLanguage, book, sheet, row, col, 1};
    double number = 0;
    u32 boolean = 0, error = 0;
    // The text is read as if typed into a cell, so a definition may be a constant as well as a
    // formula.
    const i32 kind = ParseCellInput(site, text, {.number = &number, .boolean = &boolean, .errorCode = &error});
    CellValue v{};
    switch (kind) {
        case CellInputFormula: {
            CompileFormula(site, text, 'R', out);
            const SheetSpan span{book, book, sheet, sheet};
            i32 index = -1;
            // Plain references get the active sheet's index here. If no extern sheet entry can be
            // had, they stay plain.
            if (GetExternSheetForSpan(&span, &index)) QualifyRefTokensWithSheet(out, index);
            // Relative parts are stored as seen from row 0, column 0. With the active cell at row
            // 4, column 1, a relative reference to row 4, column 2 is stored as row 0, column 1.
            // ShowChosen makes the opposite move.
            ShiftRelativeRefs(out, -row, -col);
            return 1;
        }
        case CellInputNumber: SetNumber(&v, number); break;
        case CellInputBoolean: SetBoolean(&v, boolean); break;
        case CellInputError: SetError(&v, error); break;
        default: {
            // Text that starts with an equals sign but wasn't taken as a formula is refused rather
            // than stored as a string. A lone equals sign is still plain text.
            if (text[0] == u'=' && text[1] != 0) return 0;
            std::u16string s(text);
            // A text constant is cut to 255 UTF-16 units.
            if (s.size() > 255) s.resize(255);
            SetString(&v, s.c_str());
            break;
        }
    }
    const i32 made = TokensFromValue(book, &v, nullptr, 0, out);
    // The value is cleared only after the tokens have been made from it.
    ClearValue(&v);
    return made;
}

void FillList(HWND dialog) {
    const Workbook* b = BookAt(CurrentBook);
    HWND list = GetDlgItem(dialog, kDnList);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    if (b == nullptr) return;
    StrBuf buffer{};
    for (i32 i = 0; i < b->names.count; ++i) {
        // Names that the active sheet doesn't see are left out, so a list position is not an index
        // into names. Each line therefore carries its index as item data, and the list is filled
        // again after a change to the names.
        if (!NameSeenFromActiveSheet(b, i)) continue;
        const char16_t* shown = BuiltinNameText(b->names.data[i]->name, &buffer, CurrentLanguage);
        if (shown == nullptr) continue;
        std::u16string line = shown;
        // The star after the tab marks a name that belongs to one sheet.
        if (b->names.data[i]->scope != 0) line += u"\t*";
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(i));
    }
    StrBufClear(&buffer, 1);
}

std::u16string ItemText(HWND dialog, int id) {
    char16_t* text = GetDlgItemTextAlloc(dialog, id);
    // The text is copied before its block is freed, and a missing text becomes an empty string.
    std::u16string s = text != nullptr ? text : u"";
    FreeBlock(&text);
    return s;
}

// The chosen name: its text, its definition at the active cell and its
// shortcut.
void ShowChosen(HWND dialog) {
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    const LRESULT at = SendDlgItemMessageW(dialog, kDnList, LB_GETCURSEL, 0, 0);
    if (b == nullptr || g == nullptr || at < 0) return;
    const i32 index = i32(SendDlgItemMessageW(dialog, kDnList, LB_GETITEMDATA, WPARAM(at), 0));
    // A failed LB_GETITEMDATA gives -1, which this test also catches.
    if (index < 0 || index >= b->names.count) return;
    const DefinedName* n = b->names.data[index];
    StrBuf buffer{};
    const char16_t* shown = BuiltinNameText(n->name, &buffer, CurrentLanguage);
    SetDlgItemTextW(dialog, kDnName, shown != nullptr ? shown : u"");
    StrBufClear(&buffer, 1);
    TokenArray t{};
    // The shift changes tokens in place, so it works on a copy; the stored definition must stay
    // relative to row 0, column 0.
    CopyTokenArray(&t, &n->formula);
    ShiftRelativeRefs(&t, g->activeCell.row, g->activeCell.column);
    const std::u16string formula = FormulaToText(&t, {.language = CurrentLanguage,
                                                      .book = CurrentBook,
                                                      .baseRow = g->activeCell.row,
                                                      .baseCol = g->activeCell.column,
                                                      .r1c1Row = g->activeCell.row,
                                                      .r1c1Col = g->activeCell.column,
                                                      .flags = FormulaTextA1});
    InitTokenArray(&t);
    SetDlgItemTextW(dialog, kDnRefersTo, formula.c_str());
    // Only a name with the command flag shows its shortcut; for others the field is emptied.
    const char16_t key[2] = {(n->flags & NameCommand) != 0 ? char16_t(n->shortcut) : u'\0', 0};
    SetDlgItemTextW(dialog, kDnKey, key);
}

INT_PTR Init(HWND dialog, void*) {
    SetWindowTextW(dialog, Text(kDnCaption));
    SetDlgItemTextW(dialog, kDnNamesLabel, Text(kDnNamesIn));
    SetDlgItemTextW(dialog, kDnRefersLabel, Text(kDnRefersToText));
    SetDlgItemTextW(dialog, kDnKeyLabel, Text(kDnControlKey));
    SetDlgItemTextW(dialog, kDnAdd, Text(kDnAddText));
    SetDlgItemTextW(dialog, kDnDelete, Text(kDnDeleteText));
    SendDlgItemMessageW(dialog, kDnKey, EM_LIMITTEXT, 1, 0);
    const int tab = 72;
    // The tab stop lines up the stars that FillList puts after sheet names' own entries.
    SendDlgItemMessageW(dialog, kDnList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tab));
    const SheetGrid* g = ActiveGrid();
    const Workbook* b = BookAt(CurrentBook);
    if (g != nullptr && b != nullptr) {
        // The definition field starts out with the current selection, written as a formula with
        // its sheet name.
        const std::u16string where = FormatReferenceText(CurrentBook, b->activeSheet, &g->selection,
                                                         RefTextA1 | RefTextSheet | RefTextEquals, 0, 0);
        SetDlgItemTextW(dialog, kDnRefersTo, where.c_str());
    }
    FillList(dialog);
    SetFocus(GetDlgItem(dialog, kDnName));
    return FALSE;
}

i32 Add(HWND dialog) {
    const std::u16string name = ItemText(dialog, kDnName), refers = ItemText(dialog, kDnRefersTo),
                         key = ItemText(dialog, kDnKey);
    const i32 r = DefineNameFromTexts(dialog, name.c_str(), refers.c_str(), key.c_str());
    // After a refusal the list is left as it was, with its selection.
    if (r >= 0) FillList(dialog);
    return r;
}

// Only a refusal (-1) gives 0 here. An empty name field makes Add return 0, which counts as done,
// so OK works without defining anything.
i32 Ok(HWND dialog, void*) { return Add(dialog) != -1; }

INT_PTR Command(HWND dialog, void*, WORD id, WORD code) {
    switch (id) {
        case kDnList:
            if (code == LBN_SELCHANGE) ShowChosen(dialog);
            return TRUE;
        case kDnAdd: Add(dialog); return TRUE;
        case kDnDelete: {
            const Workbook* b = BookAt(CurrentBook);
            const std::u16string typed = ItemText(dialog, kDnName);
            std::u16string name;
            i32 local = 0;
            // An empty or invalid name is passed over without a message.
            if (b == nullptr || typed.empty() ||
                SplitNameText(typed.c_str(), ActiveSheetOf(b)->name, &name, &local) != 1)
                return TRUE;
            // A null definition is what asks for removal. The scope is the active sheet if the
            // name was typed with its prefix, otherwise -1.
            DefineName(CurrentBook, b->activeSheet, name.c_str(), nullptr, {.scope = local ? b->activeSheet : -1});
            Host.EnableUndoButton();
            SetDlgItemTextW(dialog, kDnName, u"");
            SetDlgItemTextW(dialog, kDnRefersTo, u"");
            FillList(dialog);
            return TRUE;
        }
        default: return FALSE;
    }
}

constexpr DialogHandlers kHandlers{Init, Ok, Command, 0, 0};

} // namespace

i32 QualifyRefTokensWithSheet(TokenArray* tokens, i32 externSheet) {
    ByteBuf* buf = &tokens->bytes;
    std::vector<i32> points;
    for (i32 off = 0; off < tokens->tokenBytes; off = TokenEnd(buf, off) + 1) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base == tRef || base == tArea) points.push_back(off);
    }
    if (points.empty()) return 0;
    // The jumps are widened first, while the collected offsets still match the bytes.
    WidenJumps(tokens, points);
    // From the last token back, so that the earlier offsets stay valid.
    for (size_t k = points.size(); k > 0; --k) {
        const i32 off = points[k - 1];
        // The sheet index goes directly after the token id, ahead of the row, where the 3-D layout
        // has it.
        if (!TokInsertU16(buf, off + 1, u32(externSheet))) continue;
        const u8 id = buf->data[off];
        const u8 base = TokenBaseId(id);
        // The two class bits (0x60) of the old id are kept and the low five come from the 3-D
        // token, so a value-class reference stays value class. With the standard ids, 0x44 becomes
        // 0x5A.
        TokPutByte(buf, off, u32((id & 0x60) | ((base == tRef ? tRef3d : tArea3d) & 0x1F)));
        tokens->tokenBytes += 2;
    }
    return 1;
}

i32 DefineNameFromTexts(HWND owner, const char16_t* typedName, const char16_t* refersTo, const char16_t* key) {
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || typedName == nullptr || typedName[0] == 0) return 0;
    std::u16string name;
    i32 local = 0;
    const i32 split = SplitNameText(typedName, ActiveSheetOf(b)->name, &name, &local);
    // A bare prefix such as Sheet1! gives -1 and is refused without this message; only an invalid
    // name shows it.
    if (split == 0 && owner != nullptr) ShowDialogMessage(owner, Text(kDnNotValid));
    if (split != 1) return -1;
    const i32 sheet = b->activeSheet, scope = local ? sheet : -1;
    i32 result = 0;
    if (refersTo == nullptr || refersTo[0] == 0) {
        // An empty definition makes the same call as the Delete button.
        result = DefineName(CurrentBook, sheet, name.c_str(), nullptr, {.scope = scope});
    } else {
        TokenArray tokens{};
        if (!DefinitionTokens(CurrentBook, sheet, g->activeCell.row, g->activeCell.column, refersTo, &tokens)) {
            InitTokenArray(&tokens);
            if (owner != nullptr) ShowDialogMessage(owner, Text(kDnFormulaError));
            return -1;
        }
        // The shortcut counts only if it is exactly one character; an empty or longer text gives
        // 0, no shortcut.
        const u16 shortcut = key != nullptr && key[0] != 0 && key[1] == 0 ? u16(key[0]) : u16(0);
        result = DefineName(CurrentBook, sheet, name.c_str(), &tokens, {.scope = scope, .shortcut = shortcut});
        InitTokenArray(&tokens);
    }
    Host.EnableUndoButton();
    // A negative result from DefineName becomes 0, so that -1 is left to mean only a refused name
    // or formula.
    return result < 0 ? 0 : result;
}

INT_PTR DefineNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowDefineNameDialog(HWND owner) {
    RegisterDialogTemplateOnce(definename_dialog::kTemplate);
    // No state is passed, as the handlers work on the current workbook and its active sheet.
    return ShowModalDialog(kDefineNameDialog, DefineNameDlgProc, 0, owner);
}
