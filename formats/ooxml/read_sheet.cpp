// The worksheet part: cells with their values, formats and formulas, the
// row records and column runs, the view (panes, selection, zoom, display
// options), merged areas, protection, and the relationship Ids of the
// drawings for the package reader.
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "formats/ooxml/sheetbytes.h"
#include "formats/scanahead.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "formula/compiler.h"
#include "formula/recalc.h"
#include "model/refoffset.h"
#include "formula/formulatext.h"
#include "model/tokenscan.h"
#include "foundation/memory.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A formula compiled at one cell that other cells get moved to their own
// position (as a copy moves it): its tokens, the references that give its
// precedents, so that a moved copy's precedents are those moved rather than
// scanned again, and its volatile flag, which no move changes.
struct FormulaTemplate {
    TokenArray tokens;
    ReferencePartArray parts;
    i32 onlyParts; // a move changes the tokens of the parts only
    u32 isVolatile;
    i32 row;
    i32 column;
};

void ClearFormulaTemplate(FormulaTemplate* t) {
    InitTokenArray(&t->tokens);
    ReferencePartArrayClear(&t->parts, 1);
}

// The precedents of the cell being read when they are known before the
// cell is stored.
struct KnownPrecedents {
    PrecedentRefArray list;
    u32 isVolatile;
    i32 known;
};

// The template of tokens compiled at (row, col), the cell's precedents
// known from them; 0 when memory runs out.
i32 MakeFormulaTemplate(FormulaTemplate* t, const TokenArray* tokens, i32 row, i32 col, KnownPrecedents* known) {
    t->row = row;
    t->column = col;
    CopyTokenArray(&t->tokens, tokens);
    if (t->tokens.tokenBytes == 0 || !CollectReferenceParts(tokens, &t->parts, &t->onlyParts)) return 0;
    ScanTokenPrecedents(tokens, &known->list, &t->isVolatile);
    known->isVolatile = t->isVolatile;
    known->known = 1;
    return 1;
}

// The template's tokens moved to (row, col) into tokens, and their
// precedents; 0 when memory runs out.
i32 MoveFormulaTemplate(const FormulaTemplate* t, i32 row, i32 col, TokenArray* tokens, KnownPrecedents* known) {
    known->known = 0;
    CopyTokenArray(tokens, &t->tokens);
    if (tokens->tokenBytes == 0) return 0;
    const i32 dRow = row - t->row, dCol = col - t->column;
    known->isVolatile = t->isVolatile;
    if (t->onlyParts && MoveReferenceParts(&t->parts, dRow, dCol, tokens, &known->list)) {
        known->known = 1;
        return 1;
    }
    // A reference left the grid (its token takes the error form), or the
    // tokens hold more than the parts: moved token by token.
    if (t->onlyParts) CopyTokenArray(tokens, &t->tokens);
    if (tokens->tokenBytes == 0) return 0;
    OffsetFormulaReferences(tokens, {.sourceBook = CurrentBook, .targetBook = CurrentBook, .dRow = dRow, .dCol = dCol});
    known->known = OffsetReferenceParts(&t->parts, dRow, dCol, &known->list);
    return 1;
}

// A shared-formula master of the sheetData being read: its area and the
// formula as compiled at the master cell, so that each cell of the group
// gets it moved to its own position without compiling it again.
struct SharedFormula {
    Area area;
    FormulaTemplate formula;
};

// Group numbers past this are looked up by area only.
constexpr i32 kSharedIndexLimit = 1 << 20;

void FreeSharedFormula(SharedFormula** slot) {
    if (*slot == nullptr) return;
    ClearFormulaTemplate(&(*slot)->formula);
    FreeBlock(slot);
}

// Formulas a producer wrote out one by one are mostly the same formula
// moved: each text is keyed by its form with every cell reference written
// relative to its cell (R1C1-like), and a text whose key was compiled
// before gets those tokens moved to its cell.  A text with a
// position-dependent part the key does not rewrite (a whole row or column
// such as A:A) is compiled on its own.
struct FormulaCache {
    std::unordered_map<std::u16string, FormulaTemplate> byKey;
    std::u16string key; // reused
    u64 compiles = 0;   // texts compiled, not moved from a template
    void Clear() {
        for (auto& [k, f] : byKey) ClearFormulaTemplate(&f);
        byKey.clear();
    }
    ~FormulaCache() { Clear(); }
};
constexpr size_t MostCachedFormulas = 4096;

// The classes of the ASCII units in a formula's text: a letter, a digit,
// another unit of a name.
struct FormulaUnitClasses {
    u8 of[128];
    static constexpr u8 Letter = 1, Digit = 2, Name = 4;
    constexpr FormulaUnitClasses() : of() {
        for (int c = 'A'; c <= 'Z'; ++c) of[c] = of[c + 32] = Letter | Name;
        for (int c = '0'; c <= '9'; ++c) of[c] = Digit | Name;
        for (char c : {'_', '.', '\\', '?'}) of[u8(c)] = Name;
    }
};
inline constexpr FormulaUnitClasses kUnitClasses;
inline i32 IsNameChar(char16_t c) { return c >= 0x80 || (kUnitClasses.of[c] & FormulaUnitClasses::Name); }
inline i32 IsLetter(char16_t c) { return c < 0x80 && (kUnitClasses.of[c] & FormulaUnitClasses::Letter); }
inline i32 IsDigit(char16_t c) { return c < 0x80 && (kUnitClasses.of[c] & FormulaUnitClasses::Digit); }

// A cell reference at t[i] ([$]col[$]row, not part of a name, a function
// or a sheet name): its length, else 0.
i32 MatchCellReference(const char16_t* t, i32 i, i32* colAbs, i32* col, i32* rowAbs, i32* row) {
    i32 j = i;
    *colAbs = t[j] == u'$';
    if (*colAbs) ++j;
    i32 c = 0, letters = 0;
    while (IsLetter(t[j]) && letters < 4) {
        c = c * 26 + ((t[j] | 0x20) - u'a' + 1);
        ++j;
        ++letters;
    }
    if (letters == 0 || letters > 3 || c > MaxColumn + 1) return 0;
    *rowAbs = t[j] == u'$';
    if (*rowAbs) ++j;
    i32 r = 0, digits = 0;
    while (IsDigit(t[j]) && digits < 8) {
        r = r * 10 + (t[j] - u'0');
        ++j;
        ++digits;
    }
    if (digits == 0 || digits > 7 || r < 1 || r > MaxRow + 1) return 0;
    if (IsNameChar(t[j]) || t[j] == u'(' || t[j] == u'!' || t[j] == u'[' || t[j] == u'$') return 0;
    *col = c - 1;
    *row = r - 1;
    return j - i;
}

// A key as it is made: the units are written in place, the room made
// beforehand (at most 13 units for each of the text's, as a two-unit
// reference gives 26).
struct KeyWriter {
    char16_t* out;
    void Put(char16_t c) { *out++ = c; }
    void Number(i32 x) {
        char16_t digits[12];
        i32 n = 0;
        u32 v = x < 0 ? u32(-(i64(x))) : u32(x);
        do {
            digits[n++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (x < 0) Put(u'-');
        while (n > 0) Put(digits[--n]);
    }
};

// The key of a formula text at (row, col), made in w; 0 when it has a part
// that depends on the position and is not a cell reference.
i32 WriteRelativeFormulaKey(const char16_t* t, i32 row, i32 col, KeyWriter& w) {
    i32 lastWasReference = 0; // the text before ends with a cell reference
    for (i32 i = 0; t[i];) {
        char16_t ch = t[i];
        if (ch == u'"' || ch == u'\'') {
            // A text constant or a quoted sheet name, doubled quotes inside.
            w.Put(ch);
            ++i;
            for (;;) {
                if (!t[i]) return 0;
                w.Put(t[i]);
                if (t[i] == ch) {
                    if (t[i + 1] != ch) break;
                    w.Put(t[++i]);
                }
                ++i;
            }
            ++i;
            lastWasReference = 0;
            continue;
        }
        if (ch == u'[') {
            while (t[i] && t[i] != u']') w.Put(t[i++]);
            if (!t[i]) return 0;
            w.Put(t[i++]);
            lastWasReference = 0;
            continue;
        }
        const i32 startsName = i == 0 || !IsNameChar(t[i - 1]);
        if (startsName && (ch == u'$' || IsLetter(ch))) {
            i32 colAbs, c, rowAbs, r;
            i32 n = MatchCellReference(t, i, &colAbs, &c, &rowAbs, &r);
            if (n > 0) {
                w.Put(u'\x01');
                w.Put(colAbs ? u'C' : u'c');
                w.Number(colAbs ? c : c - col);
                w.Put(rowAbs ? u'R' : u'r');
                w.Number(rowAbs ? r : r - row);
                w.Put(u'\x01');
                i += n;
                lastWasReference = 1;
                continue;
            }
        }
        if (ch == u'$') return 0; // a whole row or column ($A:$A, $1:$1)
        if (IsNameChar(ch)) {
            while (IsNameChar(t[i])) w.Put(t[i++]);
            lastWasReference = 0;
            continue;
        }
        if (ch == u':') {
            // A range operator only between two cell references: A:A, 1:1
            // and a name or a function around it are compiled on their own.
            i32 colAbs, c, rowAbs, r;
            if (!lastWasReference || MatchCellReference(t, i + 1, &colAbs, &c, &rowAbs, &r) == 0) return 0;
        }
        w.Put(ch);
        lastWasReference = 0;
        ++i;
    }
    return 1;
}

// The key of a formula text at (row, col) into key; 0 when it has a part
// that depends on the position and is not a cell reference.
i32 RelativeFormulaKey(const char16_t* t, i32 row, i32 col, std::u16string* key) {
    size_t length = 0;
    while (t[length]) ++length;
    char16_t near[1024];
    std::vector<char16_t> far;
    char16_t* room = near;
    if (13 * length + 1 > sizeof near / sizeof near[0]) {
        far.resize(13 * length + 1);
        room = far.data();
    }
    KeyWriter w{room};
    const i32 keyed = WriteRelativeFormulaKey(t, row, col, w);
    key->assign(room, size_t(w.out - room));
    return keyed;
}

// Compiles the text of a cell's formula into tokens, or moves the tokens
// of the same formula compiled for another cell; 0 when the text could not
// be compiled (tokens then hold it as text).  The cell's precedents are
// left in known when they come with the tokens.
i32 CompileCellFormula(FormulaCache* cache, const char16_t* text, i32 row, i32 col, TokenArray* tokens,
                       const StrArray* externBooks, KnownPrecedents* known) {
    i32 keyed = 0;
    if (cache != nullptr) {
        try {
            keyed = RelativeFormulaKey(text, row, col, &cache->key);
            if (keyed) {
                auto found = cache->byKey.find(cache->key);
                if (found != cache->byKey.end() && MoveFormulaTemplate(&found->second, row, col, tokens, known))
                    return 1;
            }
        } catch (const std::bad_alloc&) {
            keyed = 0;
        }
    }
    if (cache != nullptr) ++cache->compiles;
    i32 compiled = XlsxCompileFormula(text, tokens, 1, 0, 0, 0, externBooks);
    if (compiled && keyed && tokens->tokenBytes != 0) {
        FormulaTemplate f{};
        try {
            if (cache->byKey.size() >= MostCachedFormulas) cache->Clear();
            if (MakeFormulaTemplate(&f, tokens, row, col, known) && cache->byKey.emplace(cache->key, f).second)
                f = FormulaTemplate{};
        } catch (const std::bad_alloc&) {
        }
        ClearFormulaTemplate(&f);
    }
    return compiled;
}

using SharedFormulaArray = GrowArray<SharedFormula*>;

// What the f element of a cell says of its formula.
struct FormulaAttrs {
    i32 type; // 0 normal, 1 array, 2 shared, 3 data table
    i32 hasRef;
    Area refArea;
    i32 group; // the si attribute, or -1 when absent or out of range
};

// One c element as read: where it stands, its format and kind, and what it
// held.  Its value text is in s->valueText, its formula in s->tokens.
struct CellRead {
    i32 row;
    i32 column;
    i32 format;
    i32 type;
    i32 complete; // its end tag was met
    i32 hasValue;
    i32 sawFormula;
};

// A cell of the row being scanned, its texts in the scanner's buffers.
struct PendingCell {
    CellRead cell;
    FormulaAttrs formula;
    i32 gotText; // the f element had a text
    i32 valueFrom;
    i32 valueLength;
    // The value's one text in its plain form, kept as its bytes: from
    // plainAt, plainLength bytes.
    i32 valuePlain;
    i32 plainAt;
    i32 plainLength;
    i32 numberRead; // a number cell's plain text read as its number
    double number;
    i32 formulaFrom;
    i32 formulaLength;
};

// A value text as the row scanner keeps it: plain ASCII bytes, and a
// number cell's number when it was read already.
struct PlainValue {
    const u8* bytes;
    i32 length;
    i32 numberRead;
    double number;
};

// The state of one worksheet part read.
struct SheetRead {
    XmlReader* r;
    Workbook* book;
    Sheet* sheet;
    SheetGrid* grid;
    const RelationshipArray* rels;
    const StrArray* externBooks;
    const RichStringArray* sharedStrings;
    SharedTextCache sharedTexts;
    const ThemeColourArray* theme;
    const DiffFormatArray* diffFormats;
    XlsxSheetLists* out;
    SharedFormulaArray shared;
    GrowArray<i32> sharedByGroup; // group number -> index in shared, or -1
    FormulaCache* formulas;       // null when it could not be made
    KnownPrecedents precedents;
    i32 rowCounter;
    StrBuf valueText; // reused by every cell
    StrBuf formulaText;
    TokenArray tokens;
    i32 formulaAsText; // the cell's formula could not be compiled
    // The row scanner's part: the part's bytes (null when it is read
    // whole), the offset after the sheetData start tag (-1 when the rows are
    // not scanned).
    SheetBytes* bytes;
    i32 sheetDataAt;
    // The package read's cell budget (null: none), and 1 once a cell was
    // past it: the part is read no further.
    XlsxCellBudget* cells;
    i32 stopped;
};

// The budget is spent: nothing more of the part is read.
void StopSheetRead(SheetRead* s) {
    s->stopped = 1;
    XmlReaderInit(s->r, s->r->text, 0, 0);
}

const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

i32 ValidFormat(i32 formats, i32 index) { return index >= 0 && index < formats ? index : 0; }
i32 ValidFormat(const SheetRead* s, i32 index) { return ValidFormat(s->book->cellFormats.count, index); }

i32 TextLength(const char16_t* t) { return t == nullptr ? 0 : i32(wcslen(t)); }

// Empties the reused token buffer and keeps its storage for the next cell.
void ResetTokens(TokenArray* t) {
    t->tokenBytes = 0;
    t->extraBytes = 0;
    t->bytes.count = 0;
}

void ReadSheetPr(SheetRead* s) {
    const char16_t* code = Attr(s->r, u"codeName");
    if (code != nullptr) XlsxSetText(&s->sheet->codeName, code);
    const char16_t* filter = Attr(s->r, u"filterMode");
    if (filter != nullptr && XmlParseBool(filter)) SetAdvancedFilterMode(s->grid);
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetPr")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"tabColor") == 0) {
            u32 c = 0;
            XlsxReadPaletteColour(s->r, &c, s->theme);
            s->sheet->tabColour = NearestIndexOfRgb(c);
        } else if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"pageSetUpPr") == 0) {
            // Fit to pages is switched on here; the page counts of the page
            // setup that follows are 1 by 1 when it does not give them.
            const char16_t* fit = Attr(s->r, u"fitToPage");
            if (fit != nullptr && XmlParseBool(fit)) {
                SheetPageSetup* p = &s->sheet->pageSetup;
                p->fitToPages = 1;
                p->fitWidth = p->fitHeight = 1;
            }
        }
    }
}

void ReadSheetFormatPr(SheetRead* s) {
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"defaultRowHeight") == 0) {
            s->grid->defaultRowHeight = PointsToTwips(XmlParseNumber(v));
        } else if (wcscmp(name, u"customHeight") == 0) {
            s->grid->defaultRowCustomHeight = u32(XmlParseBool(v) != 0);
        } else if (wcscmp(name, u"zeroHeight") == 0) {
            s->grid->rowsHiddenByDefault = u32(XmlParseBool(v) != 0);
        } else if (wcscmp(name, u"defaultColWidth") == 0) {
            double w = XmlParseNumber(v) * 256;
            s->grid->ownDefaultColumnWidth = w > 0 && w < 65536.0 * 256 ? i32(w) : 0;
            ClearUseBookColumnWidth(s->grid);
        }
    }
}

void ReadColumn(SheetRead* s) {
    i32 first = -1, last = -1;
    ColumnProps p{};
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"min") == 0)
            first = XmlParseInt(v) - 1;
        else if (wcscmp(name, u"max") == 0)
            last = XmlParseInt(v) - 1;
        else if (wcscmp(name, u"width") == 0) {
            double w = XmlParseNumber(v) * 256;
            p.width = w > 0 && w < 65536.0 * 256 ? i32(w) : 0;
        } else if (wcscmp(name, u"style") == 0)
            p.format = ValidFormat(s, XmlParseInt(v));
        else if (wcscmp(name, u"hidden") == 0) {
            if (XmlParseBool(v)) p.flags |= ColumnHidden;
        } else if (wcscmp(name, u"customWidth") == 0) {
            if (XmlParseBool(v)) p.flags |= ColumnCustomWidth;
        } else if (wcscmp(name, u"bestFit") == 0) {
            if (XmlParseBool(v)) p.flags |= ColumnBestFit;
        }
    }
    if (last >= SheetColumns) last = SheetColumns - 1;
    if (first < 0 || last < first) return;
    // The column map keeps its runs sorted and disjoint: a run that does not
    // follow the last one is cut to what lies beyond it.
    const ColumnRun* prev = ColumnRunArrayLast(&s->grid->columnRuns);
    if (prev != nullptr && first <= prev->last) first = prev->last + 1;
    if (first > last) return;
    ColumnRunArrayAddRun(&s->grid->columnRuns, first, last, &p);
}

void ReadCols(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"cols")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"col") == 0) ReadColumn(s);
    }
}

// Pane and selection names: bottomLeft 0, bottomRight 1, topLeft 2, topRight 3.
i32 PaneFromName(const char16_t* v, i32 current) {
    static const char16_t* const names[] = {u"bottomLeft", u"bottomRight", u"topLeft", u"topRight"};
    i32 i = v != nullptr ? FindSortedName(names, 4, v) : -1;
    return i < 0 ? current : i;
}

using ViewState = XlsxViewState;

CellPos CellPosOf(const char16_t* ref) {
    i32 n = TextLength(ref);
    CellPos p{RowFromCellRef(ref, 0, n), ColumnFromCellRef(ref, 0, n)};
    if (p.row < 0 || p.row >= SheetRows) p.row = 0;
    if (p.column < 0 || p.column >= SheetColumns) p.column = 0;
    return p;
}

i32 AreaInGrid(const Area* a) {
    return a->firstRow >= 0 && a->firstRow <= a->lastRow && a->lastRow < SheetRows && a->firstColumn >= 0 &&
           a->firstColumn <= a->lastColumn && a->lastColumn < SheetColumns;
}

void ReadPane(SheetRead* s, ViewState* v) {
    static const char16_t* const states[] = {u"frozen", u"frozenSplit", u"split"};
    v->paneState = 2;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* val = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"state") == 0) {
            i32 k = FindSortedName(states, 3, val);
            if (k >= 0) v->paneState = k;
        } else if (wcscmp(name, u"activePane") == 0) {
            v->activePane = PaneFromName(val, v->activePane);
        } else if (wcscmp(name, u"xSplit") == 0) {
            v->xSplit = XmlParseInt(val);
        } else if (wcscmp(name, u"ySplit") == 0) {
            v->ySplit = XmlParseInt(val);
        } else if (wcscmp(name, u"topLeftCell") == 0) {
            v->paneTopLeft = CellPosOf(val);
        }
    }
}

void ReadSelection(SheetRead* s, ViewState* v) {
    i32 pane = PaneFromName(Attr(s->r, u"pane"), 2);
    if (pane != v->activePane) return;
    const char16_t* active = Attr(s->r, u"activeCell");
    if (active != nullptr) v->activeCell = CellPosOf(active);
    const char16_t* sqref = Attr(s->r, u"sqref");
    if (sqref != nullptr) {
        Area a{};
        ParseAreaRefText(&a, sqref);
        if (AreaInGrid(&a)) v->selection = a;
    }
}

void ReadSheetView(SheetRead* s) {
    ViewState v{-1, 2, 0, 0, {}, {}, {}, {}};
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* val = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"showFormulas") == 0)
            SetShowFormulas(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showGridLines") == 0)
            SetShowGridlines(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showRowColHeaders") == 0)
            SetShowHeaders(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"showZeros") == 0)
            SetShowZeros(s->grid, XmlParseBool(val));
        else if (wcscmp(name, u"topLeftCell") == 0)
            v.viewTopLeft = CellPosOf(val);
        else if (wcscmp(name, u"zoomScale") == 0) {
            i32 z = XmlParseInt(val);
            s->sheet->zoom = z < 10 ? 10 : z > 400 ? 400 : z; // the sheet's zoom range
        }
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetView")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (wcscmp(name, u"pane") == 0)
            ReadPane(s, &v);
        else if (wcscmp(name, u"selection") == 0)
            ReadSelection(s, &v);
        else if (wcscmp(name, u"extLst") == 0)
            XmlSkipElement(s->r, u"extLst");
    }
    XlsxApplySheetView(s->grid, &v);
}

void ReadSheetViews(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetViews")) return;
        if (kind != XmlKindStartTag) continue;
        if (wcscmp(XmlNodeName(s->r), u"sheetView") == 0)
            ReadSheetView(s);
        else if (wcscmp(XmlNodeName(s->r), u"extLst") == 0)
            XmlSkipElement(s->r, u"extLst");
    }
}

// Attributes of the current tag, from the reader or from the row scanner.
struct ReaderAttrs {
    const XmlReader* r;
    i32 Count() const { return XmlAttrCount(r); }
    const char16_t* Name(i32 i) const { return XmlAttrName(r, i); }
    const char16_t* Value(i32 i) const { return XmlAttrValue(r, i); }
};
struct ScannedAttrs {
    const char16_t* pool;
    const i32* offsets; // name and value of each
    i32 count;
    i32 Count() const { return count; }
    const char16_t* Name(i32 i) const { return pool + offsets[2 * i]; }
    const char16_t* Value(i32 i) const { return pool + offsets[2 * i + 1]; }
};

// A group number: plain decimal digits below the index limit, else -1.
i32 ParseSharedGroup(const char16_t* v) {
    i32 n = 0;
    if (*v == 0) return -1;
    for (; *v != 0; ++v) {
        if (*v < u'0' || *v > u'9') return -1;
        n = n * 10 + (*v - u'0');
        if (n >= kSharedIndexLimit) return -1;
    }
    return n;
}

template <class A> void ReadFormulaAttrs(const A& a, FormulaAttrs* f) {
    *f = FormulaAttrs{};
    f->group = -1;
    for (i32 i = 0; i < a.Count(); ++i) {
        const char16_t* name = a.Name(i);
        const char16_t* v = a.Value(i);
        if (wcscmp(name, u"t") == 0) {
            if (wcscmp(v, u"array") == 0)
                f->type = 1;
            else if (wcscmp(v, u"shared") == 0)
                f->type = 2;
            else if (wcscmp(v, u"dataTable") == 0)
                f->type = 3;
        } else if (wcscmp(name, u"ref") == 0) {
            ParseAreaRefText(&f->refArea, v);
            f->hasRef = AreaInGrid(&f->refArea);
        } else if (wcscmp(name, u"si") == 0) {
            f->group = ParseSharedGroup(v);
        }
    }
}

// Remembers which master a group number names (the first master of that
// number wins).  Without memory the group is found by its area.
void NoteSharedGroup(SheetRead* s, i32 group, i32 index) {
    if (group < 0) return;
    while (s->sharedByGroup.count <= group)
        if (!GrowArrayAppend(&s->sharedByGroup, -1)) return;
    if (s->sharedByGroup.data[group] < 0) s->sharedByGroup.data[group] = index;
}

// The formula of a cell from its f element, whose text (the last text node
// of it) is in s->formulaText: its own text compiled, an array formula that
// covers it, or the shared formula of its group moved to it.
void ApplyCellFormula(SheetRead* s, i32 row, i32 col, const FormulaAttrs* f, i32 gotText, i32* hasFormula) {
    const i32 type = f->type, hasRef = f->hasRef;
    const Area& refArea = f->refArea;
    s->precedents.known = 0; // set again with tokens moved from a template
    if (gotText && s->formulaText.count > 0) {
        const u64 compiles = s->formulas != nullptr ? s->formulas->compiles : 0;
        s->formulaAsText = !CompileCellFormula(s->formulas, StrBufCStr(&s->formulaText), row, col, &s->tokens,
                                               s->externBooks, &s->precedents);
        *hasFormula = s->tokens.tokenBytes != 0;
        // A text compiled (not moved from one compiled before) costs the
        // budget more than its cell.
        if ((s->formulas == nullptr || s->formulas->compiles != compiles) &&
            !XlsxTakeCells(s->cells, kXlsxCellsPerCompiledFormula - 1)) {
            StopSheetRead(s);
            return;
        }
        if (type == 1 && hasRef) {
            ArrayFormula* af = NewArrayFormula();
            if (af != nullptr) {
                af->area = refArea;
                CopyTokenArray(&af->formula, &s->tokens);
                if (!ArrayFormulaArrayAppend(&s->grid->arrayFormulas, af)) FreeArrayFormula(&af);
            }
        } else if (type == 2 && hasRef) {
            SharedFormula* sf = nullptr;
            if (AllocZeroed(&sf, sizeof(SharedFormula))) {
                sf->area = refArea;
                if (s->formulaAsText || !MakeFormulaTemplate(&sf->formula, &s->tokens, row, col, &s->precedents) ||
                    !GrowArrayAppend(&s->shared, sf))
                    FreeSharedFormula(&sf);
                else
                    NoteSharedGroup(s, f->group, s->shared.count - 1);
            }
        }
        return;
    }
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&s->grid->arrayFormulas, row, col);
    if (af != nullptr) {
        CopyTokenArray(&s->tokens, &af->formula);
        *hasFormula = s->tokens.tokenBytes != 0;
        return;
    }
    if (type != 2) return;
    auto covers = [row, col](const SharedFormula* sf) {
        return row >= sf->area.firstRow && row <= sf->area.lastRow && col >= sf->area.firstColumn &&
               col <= sf->area.lastColumn;
    };
    // The group the cell names, when its master covers the cell; otherwise
    // the first master that does.
    const SharedFormula* found = nullptr;
    if (f->group >= 0 && f->group < s->sharedByGroup.count && s->sharedByGroup.data[f->group] >= 0) {
        const SharedFormula* sf = s->shared.data[s->sharedByGroup.data[f->group]];
        if (covers(sf)) found = sf;
    }
    for (i32 i = 0; found == nullptr && i < s->shared.count; ++i)
        if (covers(s->shared.data[i])) found = s->shared.data[i];
    if (found == nullptr) return;
    MoveFormulaTemplate(&found->formula, row, col, &s->tokens, &s->precedents);
    *hasFormula = s->tokens.tokenBytes != 0;
}

// The formula of a cell, the reader standing on its f start tag.
void ReadCellFormula(SheetRead* s, i32 row, i32 col, i32* hasFormula) {
    FormulaAttrs f;
    ReadFormulaAttrs(ReaderAttrs{s->r}, &f);
    StrBufClear(&s->formulaText, 0);
    ResetTokens(&s->tokens);
    i32 gotText = 0;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"f")) break;
        if (kind == XmlKindText) {
            StrBufClear(&s->formulaText, 0); // the last text node counts
            StrBufAppend(&s->formulaText, XmlNodeText(s->r));
            gotText = 1;
        }
    }
    ApplyCellFormula(s, row, col, &f, gotText, hasFormula);
}

// The kinds of the "t" attribute: b, e, inlineStr, n, s, str.
enum : i32 { CellBool = 0, CellError = 1, CellInline = 2, CellNumber = 3, CellShared = 4, CellStr = 5 };

void ReadInlineString(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"is")) return;
        if (kind == XmlKindText) StrBufAppend(&s->valueText, XmlNodeText(s->r));
    }
}

template <class C> i32 ParseIndex(const C* t, i32 n) {
    if (n == 0 || n > 10) return -1;
    i64 v = 0;
    for (i32 i = 0; i < n; ++i) {
        if (t[i] < u'0' || t[i] > u'9') return -1;
        v = v * 10 + (t[i] - u'0');
    }
    return v > 0x7FFFFFFF ? -1 : i32(v);
}

// formats: the count of cell formats.
template <class A> void ReadCellAttrs(i32 formats, const A& a, CellRead* c) {
    static const char16_t* const types[] = {u"b", u"e", u"inlineStr", u"n", u"s", u"str"};
    for (i32 i = 0; i < a.Count(); ++i) {
        const char16_t* name = a.Name(i);
        const char16_t* v = a.Value(i);
        if (name[0] == u'r' && name[1] == 0) {
            i32 n = TextLength(v);
            c->row = RowFromCellRef(v, 0, n);
            c->column = ColumnFromCellRef(v, 0, n);
        } else if (name[0] == u's' && name[1] == 0) {
            c->format = ValidFormat(formats, XmlParseInt(v));
        } else if (name[0] == u't' && name[1] == 0) {
            // The common kinds first, without a table search.
            i32 k = v[0] == u's' && v[1] == 0   ? CellShared
                    : v[0] == u'n' && v[1] == 0 ? CellNumber
                                                : FindSortedName(types, 6, v);
            if (k >= 0) c->type = k;
        }
    }
}

i32 InGrid(i32 row, i32 col) { return row >= 0 && row < SheetRows && col >= 0 && col < SheetColumns; }

// Stores a cell as read, its value text in s->valueText or, from the row
// scanner, in *plainValue.
void StoreReadCell(SheetRead* s, const CellRead* c, i32 hasFormula, const PlainValue* plainValue = nullptr) {
    const u8* plain = plainValue != nullptr ? plainValue->bytes : nullptr;
    const i32 plainLength = plainValue != nullptr ? plainValue->length : 0;
    const i32 row = c->row, col = c->column, type = c->type;
    // A reference outside the grid names no cell.
    if (!InGrid(row, col) || s->stopped) return;
    if (!XlsxTakeCells(s->cells, 1)) {
        StopSheetRead(s);
        return;
    }
    if (!hasFormula && !c->sawFormula) {
        // A cell of an array formula's range other than its first carries
        // no formula element of its own.
        const ArrayFormula* af = ArrayFormulaArrayFindCell(&s->grid->arrayFormulas, row, col);
        if (af != nullptr && af->formula.tokenBytes != 0) {
            CopyTokenArray(&s->tokens, &af->formula);
            hasFormula = 1;
            s->precedents.known = 0;
        }
    }
    // Precedents known from the formula's template hold for this cell only;
    // other formulas are scanned here.
    KnownPrecedents* known = &s->precedents;
    if (hasFormula && !(known->known && c->sawFormula)) {
        u32 isVolatile = 0;
        ScanTokenPrecedents(&s->tokens, &known->list, &isVolatile);
        known->isVolatile = isVolatile;
    }
    known->known = 0;
    CellValue value{};
    value.tag = ValEmpty;
    TextRunArray* runs = nullptr;
    if (plain != nullptr && c->complete && c->hasValue && type != CellBool && type != CellNumber &&
        type != CellShared) {
        // Texts and errors are read from the text.
        StrBufClear(&s->valueText, 0);
        if (GrowArrayReserve(&s->valueText, plainLength + 1)) {
            for (i32 i = 0; i < plainLength; ++i) s->valueText.data[i] = plain[i];
            s->valueText.count = plainLength;
        }
        plain = nullptr;
    }
    const char16_t* text = plain != nullptr ? nullptr : StrBufCStr(&s->valueText);
    const i32 length = plain != nullptr ? plainLength : s->valueText.count;
    if (c->complete && c->hasValue) {
        switch (type) {
            case CellBool:
                SetBoolean(&value, length == 1 && (plain != nullptr ? plain[0] == '1' : text[0] == u'1'));
                break;
            case CellError: {
                i32 e = MatchEnglishErrorText(text);
                if (e >= 0) SetError(&value, u32(e));
                break;
            }
            case CellInline:
            case CellStr: SetString(&value, text); break;
            case CellShared: {
                i32 k = plain != nullptr ? ParseIndex(plain, length) : ParseIndex(text, length);
                if (k >= 0 && k < s->sharedStrings->count) {
                    RichString* rs = s->sharedStrings->data[k];
                    // The cells of one string share its text.
                    const CellValue* shared = SharedTextValue(&s->sharedTexts, s->sharedStrings, k);
                    if (shared != nullptr)
                        CopyValue(&value, shared);
                    else
                        SetString(&value, rs->text);
                    runs = &rs->runs;
                } else {
                    s->book->contentNotKept |= ContentNotKeptTexts;
                }
                break;
            }
            default:
                if (length > 0)
                    SetNumber(&value, plain == nullptr         ? XmlParseNumber(text)
                                      : plainValue->numberRead ? plainValue->number
                                                               : XmlParseNumberBytes(plain, length));
                break;
        }
    }
    // A formula this program cannot hold stays as its text, a text formula;
    // a text too long for one gives way to the value the file has for it.
    if (s->formulaAsText) {
        s->book->contentNotKept |= ContentNotKeptFormulas;
        if (value.tag != ValEmpty && s->formulaText.count + 1 > 255) hasFormula = 0;
    }
    // A formula without a cached result has never been calculated: it is
    // marked for calculation rather than shown empty.
    u8 state = CalcDone;
    if (value.tag == ValEmpty)
        state = hasFormula ? CalcNeeded : CalcDisplayed;
    else if (hasFormula && TokensCallHyperlink(&s->tokens))
        state = CalcNeeded;
    // The cell is made plain and given its formula after, in one block.
    Cell* cell = CellArrayAppendNew(&s->grid->cells, {row, col}, c->format, &value, nullptr, runs);
    if (cell != nullptr && hasFormula) StoreReadFormula(cell, &s->tokens, &known->list, known->isVolatile);
    ClearValue(&value);
    if (cell != nullptr) cell->calcState = state;
}

void ReadCell(SheetRead* s, i32 rowOfElement, i32* columnCounter) {
    CellRead c{rowOfElement, *columnCounter, 0, CellNumber, 0, 0, 0};
    ReadCellAttrs(s->book->cellFormats.count, ReaderAttrs{s->r}, &c);
    const i32 row = c.row, col = c.column;
    *columnCounter = col + 1;
    StrBufClear(&s->valueText, 0);
    i32 hasFormula = 0;
    ResetTokens(&s->tokens);
    s->formulaAsText = 0;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (kind == XmlKindEnd) break;
        if (kind == XmlKindEndTag && XlsxNameIs(XmlNodeName(s->r), u"c")) {
            c.complete = 1;
            break;
        }
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (XlsxNameIs(name, u"v")) {
            c.hasValue = 1;
            XlsxReadElementText(s->r, u"v", &s->valueText);
        } else if (XlsxNameIs(name, u"is")) {
            c.hasValue = 1;
            ReadInlineString(s);
        } else if (XlsxNameIs(name, u"f")) {
            c.sawFormula = 1;
            if (InGrid(row, col))
                ReadCellFormula(s, row, col, &hasFormula);
            else
                XmlSkipElement(s->r, u"f");
        } else if (XlsxNameIs(name, u"extLst")) {
            XmlSkipElement(s->r, u"extLst");
        }
    }
    StoreReadCell(s, &c, hasFormula);
}

template <class A> void ReadRowAttrs(i32 formats, const A& a, RowInfo* info) {
    for (i32 i = 0; i < a.Count(); ++i) {
        const char16_t* name = a.Name(i);
        const char16_t* v = a.Value(i);
        if (name[0] == u'r' && name[1] == 0)
            info->row = XmlParseInt(v) - 1;
        else if (wcscmp(name, u"ht") == 0) {
            double pt = XmlParseNumber(v);
            info->props.height = pt > 0 && pt < 1e5 ? PointsToTwips(pt) : 0;
        } else if (wcscmp(name, u"customHeight") == 0)
            info->props.customHeight = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"hidden") == 0)
            info->props.hidden = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"customFormat") == 0)
            info->props.customFormat = u32(XmlParseBool(v) != 0);
        else if (name[0] == u's' && name[1] == 0)
            info->props.format = u32(ValidFormat(formats, XmlParseInt(v)));
    }
}

// Most rows carry no record: it is read on the stack and made only when it
// differs from the default.
void StoreRowRecord(SheetRead* s, const RowInfo* local) {
    const i32 row = local->row;
    if (row >= 0 && row < SheetRows &&
        (local->props.hidden != s->grid->rowsHiddenByDefault || local->props.height != 0 ||
         local->props.customFormat != 0)) {
        RowInfo* kept = NewRowInfo();
        if (kept != nullptr) {
            CopyRowInfo(kept, local);
            XlsxAddRowRecord(s->grid, kept);
        }
    }
    s->rowCounter = row + 1;
}

void ReadRow(SheetRead* s) {
    RowInfo local{};
    local.row = s->rowCounter;
    ReadRowAttrs(s->book->cellFormats.count, ReaderAttrs{s->r}, &local);
    StoreRowRecord(s, &local);
    const i32 row = local.row;
    i32 column = 0;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"row")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (name[0] == u'c' && name[1] == 0)
            ReadCell(s, row, &column);
        else if (XlsxNameIs(name, u"extLst"))
            XmlSkipElement(s->r, u"extLst");
    }
}

// ---- the row scanner ------------------------------------------------------
//
// A row is scanned whole from the window into a batch of rows before any of
// it is stored, so that a row the scanner does not take goes back to the
// reader untouched.  What is stored then is exactly what the reader's path
// stores.  A large part's rows are scanned ahead on a thread of their own
// (inflating the part as they go) while the cells of the batches before are
// stored.

// Rows scanned and not yet stored: their records, their cells and the
// cells' texts (values and formulas as the reader gives them, the plain
// value texts as their bytes).
struct RowBatch {
    GrowArray<RowInfo> rows;
    GrowArray<i32> rowEnds; // after each row's last cell in cells
    GrowArray<PendingCell> cells;
    StrBuf values;
    StrBuf formulas;
    GrowArray<u8> bytes;
};

void ClearRowBatch(RowBatch* b, i32 release) {
    GrowArrayClearPlain(&b->rows, release);
    GrowArrayClearPlain(&b->rowEnds, release);
    GrowArrayClearPlain(&b->cells, release);
    StrBufClear(&b->values, release);
    StrBufClear(&b->formulas, release);
    GrowArrayClearPlain(&b->bytes, release);
}

// What the scan of the rows reads and keeps, on whichever thread it runs.
struct RowScanner {
    i32 formats; // the count of cell formats
    i32 decodeXEscapes;
    i32 rowCounter; // the row of a row element without a number
    StrBuf attrPool;
    GrowArray<i32> attrOffsets;
};

i32 ScanAttrs(RowScanner* s, const u8* d, const RawTag* t, ScannedAttrs* out) {
    StrBuf* pool = &s->attrPool;
    i32 need = 0;
    for (i32 i = 0; i < t->attrCount; ++i) need += t->attrs[i].nameLength + t->attrs[i].valueLength + 2;
    pool->count = 0;
    s->attrOffsets.count = 0;
    if (!GrowArrayReserve(pool, need) || !GrowArrayReserve(&s->attrOffsets, 2 * t->attrCount)) return 0;
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        s->attrOffsets.data[2 * i] = pool->count;
        // The local name, as the reader gives it; a name beyond ASCII goes
        // to the reader.
        i32 from = 0;
        for (i32 k = 0; k < a.nameLength; ++k)
            if (d[a.name + k] == ':') {
                from = k + 1;
                break;
            }
        for (i32 k = from; k < a.nameLength; ++k) {
            if (d[a.name + k] >= 0x80) return 0;
            pool->data[pool->count++] = d[a.name + k];
        }
        pool->data[pool->count++] = 0;
        s->attrOffsets.data[2 * i + 1] = pool->count;
        if (!AppendRawText(d, a.value, a.value + a.valueLength, s->decodeXEscapes, pool)) return 0;
        pool->data[pool->count++] = 0; // the room AppendRawText keeps
    }
    s->attrOffsets.count = 2 * t->attrCount;
    *out = ScannedAttrs{pool->data, s->attrOffsets.data, t->attrCount};
    return 1;
}

// The next '<' from p, or -1.
inline i32 NextTagAt(const u8* d, i32 n, i32 p) {
    for (i32 i = p; i < n && i < p + 16; ++i)
        if (d[i] == '<') return i;
    if (p + 16 >= n) return -1;
    const void* lt = memchr(d + p + 16, '<', size_t(n - p - 16));
    return lt == nullptr ? -1 : i32(static_cast<const u8*>(lt) - d);
}

// Bytes read as they stand: ASCII without an entity, an escape's '_' or a
// zero (the reader's text of them is the same units).
inline bool PlainBytes(const u8* d, i32 from, i32 to) {
    for (i32 i = from; i < to; ++i) {
        const u8 c = d[i];
        if (c >= 0x80 || c == '&' || c == '_' || c == 0) return false;
    }
    return true;
}

// The local name of a scanned attribute (after its first ':'), or -1 when
// ScanAttrs would not take the name or the value is not plain.
inline i32 PlainAttrLocal(const u8* d, const RawAttr& a) {
    if (!PlainBytes(d, a.value, a.value + a.valueLength)) return -1;
    const i32 end = a.name + a.nameLength;
    i32 local = a.name;
    for (i32 k = a.name; k < end; ++k)
        if (d[k] == ':') {
            local = k + 1;
            break;
        }
    for (i32 k = local; k < end; ++k)
        if (d[k] >= 0x80 || d[k] == 0) return -1;
    return local;
}

inline bool BytesAre(const u8* d, i32 at, i32 n, const char* what, i32 whatLength) {
    return n == whatLength && memcmp(d + at, what, size_t(n)) == 0;
}

// XmlParseInt of plain bytes.
i32 ParseIntBytes(const u8* d, i32 from, i32 to) {
    i32 i = from;
    while (i < to && (d[i] == ' ' || (d[i] >= 9 && d[i] <= 13))) ++i;
    i32 negative = 0;
    if (i < to && (d[i] == '+' || d[i] == '-')) negative = d[i++] == '-';
    i64 v = 0;
    while (i < to && d[i] >= '0' && d[i] <= '9') {
        v = v * 10 + (d[i++] - '0');
        if (v > i64(INT32_MAX) + 1) v = i64(INT32_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return i32(v);
}

// ReadCellAttrs straight from the bytes of a c tag whose attributes are all
// plain; 0 for any other (ScanAttrs and ReadCellAttrs then read them all
// again, as the reader would).
i32 ReadCellAttrBytes(const RowScanner* s, const u8* d, const RawTag* t, CellRead* c) {
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        const i32 local = PlainAttrLocal(d, a);
        if (local < 0) return 0;
        if (a.name + a.nameLength - local != 1) continue;
        const i32 v = a.value, n = a.valueLength;
        switch (d[local]) {
            case 'r': CellRefFromBytes(d, v, v + n, &c->row, &c->column); break;
            case 's': c->format = ValidFormat(s->formats, ParseIntBytes(d, v, v + n)); break;
            case 't':
                if (n == 1 && d[v] == 's')
                    c->type = CellShared;
                else if (n == 1 && d[v] == 'n')
                    c->type = CellNumber;
                else if (n == 1 && d[v] == 'b')
                    c->type = CellBool;
                else if (n == 1 && d[v] == 'e')
                    c->type = CellError;
                else if (BytesAre(d, v, n, "str", 3))
                    c->type = CellStr;
                else if (BytesAre(d, v, n, "inlineStr", 9))
                    c->type = CellInline;
                break;
            default: break;
        }
    }
    return 1;
}

// ReadRowAttrs from the bytes of a row tag whose attributes are plain and
// give at most its number; 0 for any other.
i32 ReadRowAttrBytes(const u8* d, const RawTag* t, RowInfo* info) {
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        const i32 local = PlainAttrLocal(d, a);
        if (local < 0) return 0;
        const i32 n = a.name + a.nameLength - local;
        if (n == 1 && d[local] == 'r')
            info->row = ParseIntBytes(d, a.value, a.value + a.valueLength) - 1;
        else if ((n == 1 && d[local] == 's') || BytesAre(d, local, n, "ht", 2) || BytesAre(d, local, n, "hidden", 6) ||
                 BytesAre(d, local, n, "customHeight", 12) || BytesAre(d, local, n, "customFormat", 12))
            return 0;
    }
    return 1;
}

// The text from p up to the next '<', which must start the end tag of name;
// *p is left after that tag.  The text is appended to out (none for an
// empty text); RawTagRead, RawOther or RawNeedMore.
i32 ScanElementText(const RowScanner* s, const u8* d, i32 n, i32* p, const char* name, StrBuf* out, i32* gotText) {
    const i32 at = NextTagAt(d, n, *p);
    if (at < 0) return RawNeedMore;
    const i32 nameLength = i32(strlen(name));
    i32 end = 0;
    if (at + 2 + nameLength < n && d[at + 1] == '/' && memcmp(d + at + 2, name, size_t(nameLength)) == 0 &&
        d[at + 2 + nameLength] == '>') {
        // The plain end tag, the common form, before the general one.
        end = at + 3 + nameLength;
    } else {
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        if (!t.close || !RawNameIs(d, t.local, t.localLength, name)) return RawOther;
        end = t.end;
    }
    if (at > *p) {
        if (!AppendRawText(d, *p, at, s->decodeXEscapes, out)) return RawOther;
        if (gotText != nullptr) *gotText = 1;
    }
    *p = end;
    return RawTagRead;
}

// The content of an is element: every text in it, the tags around them
// passed over.
i32 ScanInlineString(const RowScanner* s, const u8* d, i32 n, i32* p, StrBuf* out) {
    for (;;) {
        const i32 at = NextTagAt(d, n, *p);
        if (at < 0) return RawNeedMore;
        if (at > *p && !AppendRawText(d, *p, at, s->decodeXEscapes, out)) return RawOther;
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        *p = t.end;
        if (t.close && RawNameIs(d, t.local, t.localLength, "is")) return RawTagRead;
    }
}

// A plain value text kept as its bytes goes to the batch's texts, where a
// cell's further texts join it.
i32 TakePlainValue(RowBatch* b, PendingCell* pc) {
    if (!pc->valuePlain) return 1;
    pc->valuePlain = 0;
    return AppendRawText(b->bytes.data, pc->plainAt, pc->plainAt + pc->plainLength, 0, &b->values);
}

// The text of a v element, *p just after its start tag; *p is left after
// its end tag.  A cell's one plain text is kept as its bytes.
i32 ScanValueText(const RowScanner* s, RowBatch* b, const u8* d, i32 n, i32* p, PendingCell* pc) {
    const i32 at = NextTagAt(d, n, *p);
    if (at < 0) return RawNeedMore;
    i32 end = 0;
    if (at + 3 < n && d[at + 1] == '/' && d[at + 2] == 'v' && d[at + 3] == '>') {
        end = at + 4;
    } else {
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        if (!t.close || !RawNameIs(d, t.local, t.localLength, "v")) return RawOther;
        end = t.end;
    }
    if (at > *p) {
        if (!pc->valuePlain && b->values.count == pc->valueFrom && PlainBytes(d, *p, at)) {
            pc->valuePlain = 1;
            pc->plainAt = b->bytes.count;
            pc->plainLength = at - *p;
            if (!GrowArrayReserve(&b->bytes, b->bytes.count + pc->plainLength)) return RawOther;
            memcpy(b->bytes.data + b->bytes.count, d + *p, size_t(pc->plainLength));
            b->bytes.count += pc->plainLength;
        } else if (!TakePlainValue(b, pc) || !AppendRawText(d, *p, at, s->decodeXEscapes, &b->values)) {
            return RawOther;
        }
    }
    *p = end;
    return RawTagRead;
}

i32 ScanCell(RowScanner* s, RowBatch* b, const u8* d, i32 n, const RawTag* ct, i32 row, i32* column, i32* at) {
    // Made in its place in the batch, counted only when it is whole.
    if (!GrowArrayReserve(&b->cells, b->cells.count + 1)) return RawOther;
    // The fields read before they are set are set here, one by one: a
    // clear of the whole record costs a good part of the scan.  The value's
    // and the formula's places and lengths are set below, the plain text's
    // place when there is one, the number when it is read, the formula's
    // attributes when the cell has one.
    PendingCell& pc = b->cells.data[b->cells.count];
    pc.cell = CellRead{row, *column, 0, CellNumber, 0, 0, 0};
    pc.gotText = 0;
    pc.valuePlain = 0;
    pc.numberRead = 0;
    pc.number = 0;
    if (!ReadCellAttrBytes(s, d, ct, &pc.cell)) {
        ScannedAttrs a;
        if (!ScanAttrs(s, d, ct, &a)) return RawOther;
        ReadCellAttrs(s->formats, a, &pc.cell);
    }
    *column = pc.cell.column + 1;
    pc.valueFrom = b->values.count;
    pc.formulaFrom = b->formulas.count;
    i32 p = ct->end;
    if (ct->empty) pc.cell.complete = 1;
    while (!pc.cell.complete) {
        p = NextTagAt(d, n, p);
        if (p < 0) return RawNeedMore;
        // The common tags, "<v>" and "</c>", before the general form.
        if (p + 3 < n && d[p + 1] == 'v' && d[p + 2] == '>') {
            pc.cell.hasValue = 1;
            p += 3;
            i32 k = ScanValueText(s, b, d, n, &p, &pc);
            if (k != RawTagRead) return k;
            continue;
        }
        if (p + 3 < n && d[p + 1] == '/' && d[p + 2] == 'c' && d[p + 3] == '>') {
            pc.cell.complete = 1;
            p += 4;
            break;
        }
        if (p + 2 < n && d[p + 1] == 'f' && d[p + 2] == '>') {
            // "<f>": a formula without attributes.
            if (pc.cell.sawFormula) return RawOther;
            pc.cell.sawFormula = 1;
            pc.formula = FormulaAttrs{};
            p += 3;
            i32 k = ScanElementText(s, d, n, &p, "f", &b->formulas, &pc.gotText);
            if (k != RawTagRead) return k;
            continue;
        }
        RawTag t;
        i32 k = ReadRawTag(d, n, p, &t);
        if (k != RawTagRead) return k;
        const i32 local = t.local, length = t.localLength;
        if (t.close) {
            if (!RawNameIs(d, local, length, "c")) return RawOther;
            pc.cell.complete = 1;
            p = t.end;
            break;
        }
        p = t.end;
        if (RawNameIs(d, local, length, "v")) {
            pc.cell.hasValue = 1;
            if (!t.empty && (k = ScanValueText(s, b, d, n, &p, &pc)) != RawTagRead) return k;
        } else if (RawNameIs(d, local, length, "is")) {
            pc.cell.hasValue = 1;
            if (!TakePlainValue(b, &pc)) return RawOther;
            if (!t.empty && (k = ScanInlineString(s, d, n, &p, &b->values)) != RawTagRead) return k;
        } else if (RawNameIs(d, local, length, "f")) {
            if (pc.cell.sawFormula) return RawOther;
            pc.cell.sawFormula = 1;
            if (t.attrCount == 0) {
                pc.formula = FormulaAttrs{};
            } else {
                ScannedAttrs a;
                if (!ScanAttrs(s, d, &t, &a)) return RawOther;
                ReadFormulaAttrs(a, &pc.formula);
            }
            if (!t.empty && (k = ScanElementText(s, d, n, &p, "f", &b->formulas, &pc.gotText)) != RawTagRead) return k;
        } else {
            return RawOther;
        }
    }
    pc.valueLength = b->values.count - pc.valueFrom;
    pc.formulaLength = b->formulas.count - pc.formulaFrom;
    // A number is read here, on the scanning side.
    if (pc.valuePlain && pc.cell.type == CellNumber && pc.plainLength > 0) {
        pc.number = XmlParseNumberBytes(b->bytes.data + pc.plainAt, pc.plainLength);
        pc.numberRead = 1;
    }
    ++b->cells.count;
    *at = p;
    return RawTagRead;
}

void StorePendingCell(SheetRead* s, const RowBatch* b, const PendingCell* pc) {
    if (!pc->valuePlain) {
        StrBufClear(&s->valueText, 0);
        StrBufAppendN(&s->valueText, b->values.data + pc->valueFrom, pc->valueLength);
    }
    ResetTokens(&s->tokens);
    s->formulaAsText = 0;
    i32 hasFormula = 0;
    if (pc->cell.sawFormula && InGrid(pc->cell.row, pc->cell.column)) {
        StrBufClear(&s->formulaText, 0);
        StrBufAppendN(&s->formulaText, b->formulas.data + pc->formulaFrom, pc->formulaLength);
        ApplyCellFormula(s, pc->cell.row, pc->cell.column, &pc->formula, pc->gotText, &hasFormula);
    }
    if (pc->valuePlain) {
        const PlainValue plain{b->bytes.data + pc->plainAt, pc->plainLength, pc->numberRead, pc->number};
        StoreReadCell(s, &pc->cell, hasFormula, &plain);
    } else {
        StoreReadCell(s, &pc->cell, hasFormula);
    }
}

// Stores the batch's rows and cells in order and empties it.
void StoreRowBatch(SheetRead* s, RowBatch* b) {
    i32 cell = 0;
    for (i32 i = 0; i < b->rows.count && !s->stopped; ++i) {
        ++XlsxRowsScanned;
        StoreRowRecord(s, &b->rows.data[i]);
        for (; cell < b->rowEnds.data[i]; ++cell) StorePendingCell(s, b, &b->cells.data[cell]);
    }
    ClearRowBatch(b, 0);
}

// Scans the row element at d[*at] into the batch; *at is left after it.  A
// row not taken leaves the batch as it was.
i32 ScanRow(RowScanner* s, RowBatch* b, const u8* d, i32 n, i32* at) {
    const i32 cells = b->cells.count, values = b->values.count, formulas = b->formulas.count, bytes = b->bytes.count;
    RawTag t;
    i32 k = ReadRawTag(d, n, *at, &t);
    if (k != RawTagRead) return k;
    if (t.close || !RawNameIs(d, t.local, t.localLength, "row")) return RawOther;
    // Made in its place in the batch, as the cells are, and counted only
    // when the row is whole.
    if (!GrowArrayReserve(&b->rows, b->rows.count + 1) || !GrowArrayReserve(&b->rowEnds, b->rowEnds.count + 1))
        return RawOther;
    RowInfo& local = b->rows.data[b->rows.count];
    local = RowInfo{};
    local.row = s->rowCounter;
    if (!ReadRowAttrBytes(d, &t, &local)) {
        ScannedAttrs a;
        if (!ScanAttrs(s, d, &t, &a)) return RawOther;
        ReadRowAttrs(s->formats, a, &local);
    }
    i32 p = t.end, column = 0;
    k = RawTagRead;
    if (!t.empty) {
        for (;;) {
            p = NextTagAt(d, n, p);
            if (p < 0) {
                k = RawNeedMore;
                break;
            }
            if (p + 5 < n && d[p + 1] == '/' && memcmp(d + p + 2, "row>", 4) == 0) {
                // "</row>", the common form, before the general one.
                p += 6;
                k = RawTagRead;
                break;
            }
            k = ReadRawTag(d, n, p, &t);
            if (k != RawTagRead) break;
            if (t.close) {
                if (!RawNameIs(d, t.local, t.localLength, "row")) k = RawOther;
                p = t.end;
                break;
            }
            if (!RawNameIs(d, t.local, t.localLength, "c")) {
                k = RawOther;
                break;
            }
            k = ScanCell(s, b, d, n, &t, local.row, &column, &p);
            if (k != RawTagRead) break;
        }
    }
    if (k != RawTagRead) {
        b->cells.count = cells;
        b->values.count = values;
        b->formulas.count = formulas;
        b->bytes.count = bytes;
        return k;
    }
    s->rowCounter = local.row + 1;
    ++b->rows.count;
    b->rowEnds.data[b->rowEnds.count++] = b->cells.count;
    *at = p;
    return RawTagRead;
}

// A batch this full goes to be stored.
constexpr i32 kBatchCells = 1 << 14;

// Hands a full batch on; the batch to scan into next (null to stop).
using BatchHandover = RowBatch* (*)(void* context, RowBatch* full);

// Scans the rows from p, just after the sheetData start tag, while they
// come in the plain form, the window moving on; the offset of the first
// thing not scanned (the sheetData end tag, most often).
i32 ScanRowsFrom(RowScanner* s, SheetBytes* bytes, i32 p, RowBatch* b, BatchHandover handover, void* context) {
    for (;;) {
        const u8* d = bytes->data;
        const i32 n = bytes->length;
        const void* lt = p < n ? memchr(d + p, '<', size_t(n - p)) : nullptr;
        if (lt == nullptr) {
            p = n; // text between rows is passed over
            if (!SheetBytesMore(bytes, &p)) break;
            continue;
        }
        p = i32(static_cast<const u8*>(lt) - d);
        i32 k = p + 1 < n ? (d[p + 1] == '/' ? RawOther : ScanRow(s, b, d, n, &p)) : RawNeedMore;
        if (k == RawTagRead) {
            if (b->cells.count >= kBatchCells && (b = handover(context, b)) == nullptr) break;
            continue;
        }
        if (k == RawNeedMore && SheetBytesMore(bytes, &p)) continue;
        break;
    }
    if (b != nullptr && b->rows.count > 0) handover(context, b);
    return p;
}

RowBatch* StoreBatchNow(void* context, RowBatch* full) {
    SheetRead* s = static_cast<SheetRead*>(context);
    StoreRowBatch(s, full);
    // An open that ran out of memory, or of its cell budget, scans no
    // further.
    return ReadingRanOutOfMemory() || s->stopped ? nullptr : full;
}

// The batches the scanning thread fills ahead of the storing one.
constexpr i32 kAheadBatches = 4;

// A member this large has its rows scanned ahead on a thread.
constexpr i64 kScanAheadFrom = 1 << 20;

// Scans the rows and stores them; then the reader gets the rest of the part
// from the first thing not scanned.
void ScanRows(SheetRead* s) {
    SheetBytes* bytes = s->bytes;
    RowScanner scanner{};
    scanner.formats = s->book->cellFormats.count;
    scanner.decodeXEscapes = s->r->decodeXEscapes;
    scanner.rowCounter = s->rowCounter;
    i32 p = s->sheetDataAt;
    bool ahead = false;
    if (XlsxScanAhead && i64(bytes->zip.size) >= (XlsxScanAhead > 1 ? 0 : kScanAheadFrom)) {
        // Three threads then: one inflates, one scans, this one stores.
        SheetBytesReadAhead(bytes);
        RowBatch batches[kAheadBatches]{};
        ScanAhead<RowBatch> a;
        a.batches = batches;
        a.count = kAheadBatches;
        std::thread scan;
        try {
            scan = std::thread([&] {
                FinishScanAhead(&a, ScanRowsFrom(&scanner, bytes, p, &a.batches[0], HandAheadBatch<RowBatch>, &a));
            });
            ahead = true;
        } catch (...) {
            // No thread: the rows are scanned here.
        }
        if (ahead) {
            try {
                // An open that ran out of memory, or of its cell budget,
                // stores and scans no further.
                StoreScannedBatches(
                    &a, [&](RowBatch* next) { StoreRowBatch(s, next); },
                    [s] { return ReadingRanOutOfMemory() || s->stopped; });
            } catch (...) {
                StopScanAhead(&a);
                scan.join();
                ShowDeferredOutOfMemory();
                for (RowBatch& b : batches) ClearRowBatch(&b, 1);
                StrBufClear(&scanner.attrPool, 1);
                GrowArrayClearPlain(&scanner.attrOffsets, 1);
                throw;
            }
            scan.join();
            ShowDeferredOutOfMemory();
            p = a.stoppedAt;
        }
        for (RowBatch& b : batches) ClearRowBatch(&b, 1);
    }
    if (!ahead) {
        RowBatch b{};
        p = ScanRowsFrom(&scanner, bytes, p, &b, StoreBatchNow, s);
        ClearRowBatch(&b, 1);
    }
    StrBufClear(&scanner.attrPool, 1);
    GrowArrayClearPlain(&scanner.attrOffsets, 1);
    if (ReadingRanOutOfMemory() || s->stopped) {
        // Nothing more of the part is inflated: the open ends, or the part
        // is read no further.
        XmlReaderInit(s->r, bytes->data, 0, 0);
        return;
    }
    SheetBytesReadAll(bytes, &p);
    XmlReaderInit(s->r, bytes->data + p, bytes->length - p, 0);
}

// A file may hold only the first cell of an array formula (openpyxl writes
// no others): every cell of the area within the grid gets the formula, and
// the open's calculation gives each its element of the result.  Each cell
// given the formula is charged to the read's cell budget, and the fill ends
// where the budget does.  The new cells join the sorted store in one merge,
// so that an area beside other cells costs no insert apiece.
void FillArrayFormulaAreas(SheetRead* s) {
    SheetGrid* g = s->grid;
    GrowArray<Cell*> made{};
    i32 full = 0;
    for (i32 i = 0; i < g->arrayFormulas.count && !full; ++i) {
        const ArrayFormula* af = g->arrayFormulas.data[i];
        if (af->formula.tokenBytes == 0) continue;
        Area a = af->area;
        NormalizeArea(&a);
        if (a.firstRow < 0) a.firstRow = 0;
        if (a.firstColumn < 0) a.firstColumn = 0;
        if (a.lastRow >= SheetRows) a.lastRow = SheetRows - 1;
        if (a.lastColumn >= SheetColumns) a.lastColumn = SheetColumns - 1;
        for (i32 r = a.firstRow; r <= a.lastRow && !full; ++r) {
            for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) {
                i32 at = 0;
                Cell* held = FindCellIndex(&g->cells, r, c, &at) ? g->cells.data[at] : nullptr;
                if (held != nullptr && CellHasFormula(held)) continue;
                if (!XlsxTakeCells(s->cells, 1)) {
                    full = 1;
                    break;
                }
                Cell* cell = held;
                if (cell == nullptr) {
                    cell = NewCell();
                    if (cell == nullptr || !GrowArrayAppend(&made, cell)) {
                        FreeCell(&cell);
                        full = 1;
                        break;
                    }
                    cell->row = r;
                    cell->column = u16(c);
                }
                SetCellFormula(cell, &af->formula);
                cell->calcState = CalcNeeded;
            }
        }
    }
    if (made.count == 0) return;
    // Areas may come in any order and overlap: the first area's cell at a
    // place is kept.
    std::stable_sort(made.data, made.data + made.count, [](const Cell* x, const Cell* y) {
        return x->row != y->row ? x->row < y->row : x->column < y->column;
    });
    GrowArray<Cell*> merged{};
    if (!GrowArrayReserve(&merged, g->cells.count + made.count)) {
        GrowArrayClearRecords(&made, 1, FreeCell);
        return;
    }
    i32 k = 0;
    const Cell* last = nullptr;
    for (i32 j = 0; j < made.count; ++j) {
        Cell* cell = made.data[j];
        if (last != nullptr && CompareCells(last, cell) == 0) {
            FreeCell(&made.data[j]);
            continue;
        }
        while (k < g->cells.count && CompareCells(g->cells.data[k], cell) < 0)
            merged.data[merged.count++] = g->cells.data[k++];
        merged.data[merged.count++] = cell;
        last = cell;
    }
    while (k < g->cells.count) merged.data[merged.count++] = g->cells.data[k++];
    GrowArrayClearPlain(&made, 1);
    GrowArrayClearPlain(&g->cells, 1);
    g->cells.data = merged.data;
    g->cells.capacity = merged.capacity;
    g->cells.count = merged.count;
    ++CellStoreGeneration;
}

void ReadSheetData(SheetRead* s) {
    s->rowCounter = 0;
    // The reader stands at the end of the first window, just after this
    // start tag: the rows are scanned from the bytes that follow.
    if (s->bytes != nullptr && s->sheetDataAt >= 0 && s->r->text == s->bytes->data && s->r->length == s->sheetDataAt &&
        s->r->position == s->sheetDataAt) {
        ScanRows(s);
        s->sheetDataAt = -1;
    }
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetData")) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"row") == 0) ReadRow(s);
    }
    FillArrayFormulaAreas(s);
    // Every cell holds its own copy of an array formula's tokens; the
    // records keep only their areas.
    for (i32 i = 0; i < s->grid->arrayFormulas.count; ++i) InitTokenArray(&s->grid->arrayFormulas.data[i]->formula);
    GrowArrayClearRecords(&s->shared, 1, FreeSharedFormula);
    GrowArrayClearPlain(&s->sharedByGroup, 1);
}

void ReadMergeCells(SheetRead* s) {
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"mergeCells")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(s->r), u"mergeCell") != 0) continue;
        const char16_t* ref = Attr(s->r, u"ref");
        if (ref == nullptr) continue;
        Area a{};
        ParseAreaRefText(&a, ref);
        if (AreaInGrid(&a)) AreaArrayAppendCopy(&s->grid->mergedAreas, &a);
    }
}

void ReadSheetProtection(SheetRead* s) {
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        if (wcscmp(name, u"objects") == 0 || wcscmp(name, u"scenarios") == 0 || wcscmp(name, u"sheet") == 0)
            s->sheet->isProtected = 1;
        else if (wcscmp(name, u"password") == 0)
            s->sheet->protectionHash = u32(HexToInt(XmlAttrValue(s->r, i))) & 0xFFFF;
    }
}

void ReadDrawingId(SheetRead* s, char16_t** slot) {
    const char16_t* id = Attr(s->r, u"id");
    if (id != nullptr) XlsxSetText(slot, id);
}

void XlsxReadWorksheetBody(SheetRead* s, const char16_t* root) {
    static const char16_t* const children[] = {
        u"autoFilter",      u"cols",       u"conditionalFormatting", u"dataValidations",
        u"drawing",         u"extLst",     u"headerFooter",          u"hyperlinks",
        u"legacyDrawing",   u"mergeCells", u"pageMargins",           u"pageSetup",
        u"printOptions",    u"sheetData",  u"sheetFormatPr",         u"sheetPr",
        u"sheetProtection", u"sheetViews"};
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, root)) return;
        if (kind != XmlKindStartTag) continue;
        // The controls list of the 2009 extensions.
        if (XlsxNameIs(XmlNodeName(s->r), u"AlternateContent")) {
            XlsxReadSheetControls(s->r, &s->out->controlShapeIds, &s->out->controlRelIds);
            continue;
        }
        switch (XlsxFindChild(s->r, children, 18)) {
            case 0: XlsxReadAutoFilter(s->r, s->grid); break;
            case 1: ReadCols(s); break;
            case 2: XlsxReadConditionalFormatting(s->r, s->grid, s->externBooks, s->diffFormats); break;
            case 3: XlsxReadDataValidations(s->r, s->grid, s->externBooks); break;
            case 4: ReadDrawingId(s, &s->out->drawingId); break;
            case 5: XlsxReadWorksheetExtLst(s->r, s->grid, s->externBooks); break;
            case 6: XlsxReadHeaderFooter(s->r, s->sheet); break;
            case 7: XlsxReadHyperlinks(s->r, s->grid, s->rels); break;
            case 8: ReadDrawingId(s, &s->out->legacyDrawingId); break;
            case 9: ReadMergeCells(s); break;
            case 10: XlsxReadPageMargins(s->r, s->sheet); break;
            case 11: XlsxReadPageSetup(s->r, s->sheet); break;
            case 12: XlsxReadPrintOptions(s->r, s->sheet); break;
            case 13: ReadSheetData(s); break;
            case 14: ReadSheetFormatPr(s); break;
            case 15: ReadSheetPr(s); break;
            case 16: ReadSheetProtection(s); break;
            case 17: ReadSheetViews(s); break;
            default: break;
        }
    }
}

i32 ClampSplit(i32 n, i32 limit) { return n < 0 ? 0 : n > limit ? limit : n; }

} // namespace

i32 XlsxScanRows = 1;
i32 XlsxScanAhead = 1;
i64 XlsxRowsScanned = 0;

void XlsxApplySheetView(SheetGrid* g, const XlsxViewState* v) {
    g->activeCell = v->activeCell;
    g->selection = v->selection;
    SetFrozenPanes(g, v->paneState == 0);
    i32 xs = v->paneState == 0 ? ClampSplit(v->xSplit, SheetColumns - 1) : 0;
    i32 ys = v->paneState == 0 ? ClampSplit(v->ySplit, SheetRows - 1) : 0;
    // paneOrigins: [0] the top-left cell of the frozen area, [1] the first
    // cell of the scrolling area; the visible area starts at the scroll cell.
    g->paneOrigins[0].row = ys > 0 ? v->viewTopLeft.row : v->paneTopLeft.row;
    g->paneOrigins[1].row = g->paneOrigins[0].row + ys;
    g->visibleArea.firstRow = ys > 0 ? v->paneTopLeft.row : v->viewTopLeft.row;
    g->paneOrigins[0].column = xs > 0 ? v->viewTopLeft.column : v->paneTopLeft.column;
    g->paneOrigins[1].column = g->paneOrigins[0].column + xs;
    g->visibleArea.firstColumn = xs > 0 ? v->paneTopLeft.column : v->viewTopLeft.column;
}

// A row record joins the sorted row list; a repeated row replaces the
// earlier record.
void XlsxAddRowRecord(SheetGrid* g, RowInfo* info) {
    RowInfoArray* rows = &g->rows;
    const RowInfo* last = RowInfoArrayLast(rows);
    if (last == nullptr || last->row < info->row) {
        if (!RowInfoArrayAppend(rows, info)) FreeRowInfo(&info);
        return;
    }
    i32 lo = 0, hi = rows->count;
    while (lo < hi) {
        i32 mid = (lo + hi) / 2;
        if (rows->data[mid]->row < info->row)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < rows->count && rows->data[lo]->row == info->row) {
        FreeRowInfo(&rows->data[lo]);
        rows->data[lo] = info;
    } else if (!RowInfoArrayInsert(rows, lo, info)) {
        FreeRowInfo(&info);
    }
}

void FreeXlsxSheetLists(XlsxSheetLists* l) {
    FreeBlock(&l->drawingId);
    FreeBlock(&l->legacyDrawingId);
    IntArrayClear(&l->controlShapeIds, 1);
    StrArrayFree(&l->controlRelIds, 1);
}

i32 XlsxReadWorksheetPart(ZipArchive* a, XmlReader* r, u32 fileType, const char16_t* target,
                          const RelationshipArray* sheetRels, const StrArray* externBooks,
                          const RichStringArray* sharedStrings, const ThemeColourArray* theme,
                          const DiffFormatArray* diffFormats, XlsxSheetLists* out) {
    Workbook* book = BookAt(CurrentBook);
    Sheet* sheet = ActiveSheetOf(book);
    SheetGrid* grid = SheetGridOf(sheet);
    if (grid == nullptr) return 0;
    StrBuf name{};
    XlsxTargetPartName(target, &name);
    if (fileType == FileTypeXlsb) {
        i32 opened = ZipOpenPart(a, StrBufCStr(&name));
        StrBufClear(&name, 1);
        if (!opened) return 0;
        XlsbReadSheetRecords(a->data, a->size, externBooks, sharedStrings, theme, diffFormats, out, sheetRels);
        ZipClosePart(a);
        return 1;
    }
    // The part streams: the reader takes it up to the sheetData start tag,
    // the row scanner the rows, the reader the rest.
    SheetBytes bytes;
    i32 opened = SheetBytesOpen(&bytes, a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return 0;
    i32 cut = -1;
    if (XlsxScanRows) {
        cut = SheetBytesFindSheetData(&bytes);
    } else {
        i32 from = 0;
        SheetBytesReadAll(&bytes, &from);
    }
    if (bytes.damaged) {
        SheetBytesClose(&bytes);
        return 0;
    }
    // A part found damaged only at its end leaves the grid as it was.
    SheetGrid before{};
    CopySheetGrid(&before, grid);
    SheetRead s{};
    s.r = r;
    s.book = book;
    s.sheet = sheet;
    s.grid = grid;
    s.rels = sheetRels;
    s.externBooks = externBooks;
    s.sharedStrings = sharedStrings;
    s.theme = theme;
    s.diffFormats = diffFormats;
    s.out = out;
    s.formulas = new (std::nothrow) FormulaCache();
    s.bytes = &bytes;
    s.sheetDataAt = cut;
    s.cells = out != nullptr ? out->cells : nullptr;
    XmlReaderInit(r, bytes.data, cut >= 0 ? cut : bytes.length, 0);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        if (wcscmp(XmlNodeName(r), u"worksheet") == 0)
            XlsxReadWorksheetBody(&s, u"worksheet");
        else if (wcscmp(XmlNodeName(r), u"macrosheet") == 0)
            XlsxReadWorksheetBody(&s, u"macrosheet");
    }
    // The rest of a part whose rows were never reached is still checked
    // (a part cut by the cell budget is not: it is not read further).
    if (!bytes.atEnd && !s.stopped) {
        i32 from = bytes.length;
        SheetBytesReadAll(&bytes, &from);
    }
    const i32 damaged = bytes.damaged;
    XmlReaderInit(r, nullptr, 0, 0);
    SheetBytesClose(&bytes);
    GrowArrayClearRecords(&s.shared, 1, FreeSharedFormula);
    GrowArrayClearPlain(&s.sharedByGroup, 1);
    ClearSharedTextCache(&s.sharedTexts);
    delete s.formulas;
    PrecedentRefArrayClear(&s.precedents.list, 1);
    StrBufClear(&s.valueText, 1);
    StrBufClear(&s.formulaText, 1);
    InitTokenArray(&s.tokens);
    if (damaged) {
        ClearSheetGrid(grid);
        *grid = before;
        return 0;
    }
    ClearSheetGrid(&before);
    return 1;
}
