// The worksheet part: cells with their values, formats and formulas, the
// row records and column runs, the view (panes, selection, zoom, display
// options), merged areas, protection, and the relationship Ids of the
// drawings for the package reader.
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsxdrawing.h"

#include <new>
#include <string>
#include <unordered_map>

#include "formula/compiler.h"
#include "model/refoffset.h"
#include "formula/formulatext.h"
#include "model/tokenscan.h"
#include "foundation/memory.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A shared-formula master of the sheetData being read: its area and its
// tokens as compiled at the master cell, so that each cell of the group
// gets the same formula moved to its own position (as a copy moves it),
// without compiling it again.
struct SharedFormula {
    Area area;
    i32 row;
    i32 column;
    TokenArray tokens;
};

void FreeSharedFormula(SharedFormula** slot) {
    if (*slot == nullptr) return;
    InitTokenArray(&(*slot)->tokens);
    FreeBlock(slot);
}

// Formulas a producer wrote out one by one are mostly the same formula
// moved: each text is keyed by its form with every cell reference written
// relative to its cell (R1C1-like), and a text whose key was compiled
// before gets those tokens moved to its cell.  A text with a
// position-dependent part the key does not rewrite (a whole row or column
// such as A:A) is compiled on its own.
struct CompiledFormula {
    TokenArray tokens;
    i32 row;
    i32 column;
};
struct FormulaCache {
    std::unordered_map<std::u16string, CompiledFormula> byKey;
    std::u16string key; // reused
    ~FormulaCache() {
        for (auto& [k, f] : byKey) InitTokenArray(&f.tokens);
    }
};
constexpr size_t MostCachedFormulas = 4096;

i32 IsNameChar(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' ||
           c == u'\\' || c == u'?' || c >= 0x80;
}
i32 IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
i32 IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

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

void AppendNumber(std::u16string* key, i32 x) {
    char16_t buf[12];
    i32 n = 0;
    u32 v = x < 0 ? u32(-(i64(x))) : u32(x);
    do {
        buf[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (x < 0) key->push_back(u'-');
    while (n > 0) key->push_back(buf[--n]);
}

// The key of a formula text at (row, col); 0 when it has a part that
// depends on the position and is not a cell reference.
i32 RelativeFormulaKey(const char16_t* t, i32 row, i32 col, std::u16string* key) {
    key->clear();
    i32 lastWasReference = 0; // the text before ends with a cell reference
    for (i32 i = 0; t[i];) {
        char16_t ch = t[i];
        if (ch == u'"' || ch == u'\'') {
            // A text constant or a quoted sheet name, doubled quotes inside.
            key->push_back(ch);
            ++i;
            for (;;) {
                if (!t[i]) return 0;
                key->push_back(t[i]);
                if (t[i] == ch) {
                    if (t[i + 1] != ch) break;
                    key->push_back(t[++i]);
                }
                ++i;
            }
            ++i;
            lastWasReference = 0;
            continue;
        }
        if (ch == u'[') {
            while (t[i] && t[i] != u']') key->push_back(t[i++]);
            if (!t[i]) return 0;
            key->push_back(t[i++]);
            lastWasReference = 0;
            continue;
        }
        const i32 startsName = i == 0 || !IsNameChar(t[i - 1]);
        if (startsName && (ch == u'$' || IsLetter(ch))) {
            i32 colAbs, c, rowAbs, r;
            i32 n = MatchCellReference(t, i, &colAbs, &c, &rowAbs, &r);
            if (n > 0) {
                key->push_back(u'\x01');
                key->push_back(colAbs ? u'C' : u'c');
                AppendNumber(key, colAbs ? c : c - col);
                key->push_back(rowAbs ? u'R' : u'r');
                AppendNumber(key, rowAbs ? r : r - row);
                key->push_back(u'\x01');
                i += n;
                lastWasReference = 1;
                continue;
            }
        }
        if (ch == u'$') return 0; // a whole row or column ($A:$A, $1:$1)
        if (IsNameChar(ch)) {
            while (IsNameChar(t[i])) key->push_back(t[i++]);
            lastWasReference = 0;
            continue;
        }
        if (ch == u':') {
            // A range operator only between two cell references: A:A, 1:1
            // and a name or a function around it are compiled on their own.
            i32 colAbs, c, rowAbs, r;
            if (!lastWasReference || MatchCellReference(t, i + 1, &colAbs, &c, &rowAbs, &r) == 0) return 0;
        }
        key->push_back(ch);
        lastWasReference = 0;
        ++i;
    }
    return 1;
}

// Compiles the text of a cell's formula into s->tokens, or moves the
// tokens of the same formula compiled for another cell; 0 when the text
// could not be compiled (s->tokens then hold it as text).
i32 CompileCellFormula(FormulaCache* cache, const char16_t* text, i32 row, i32 col, TokenArray* tokens,
                       const StrArray* externBooks) {
    i32 keyed = 0;
    if (cache != nullptr) {
        try {
            keyed = RelativeFormulaKey(text, row, col, &cache->key);
            if (keyed) {
                auto found = cache->byKey.find(cache->key);
                if (found != cache->byKey.end()) {
                    CopyTokenArray(tokens, &found->second.tokens);
                    if (tokens->tokenBytes != 0) {
                        OffsetFormulaReferences(OffsetCopy, tokens, CurrentBook, CurrentBook, row - found->second.row,
                                                col - found->second.column, nullptr, 0, 0);
                        return 1;
                    }
                }
            }
        } catch (const std::bad_alloc&) {
            keyed = 0;
        }
    }
    i32 compiled = XlsxCompileFormula(text, tokens, 1, 0, 0, 0, externBooks);
    if (compiled && keyed && tokens->tokenBytes != 0) {
        try {
            if (cache->byKey.size() >= MostCachedFormulas) {
                for (auto& [k, f] : cache->byKey) InitTokenArray(&f.tokens);
                cache->byKey.clear();
            }
            CompiledFormula f{{}, row, col};
            CopyTokenArray(&f.tokens, tokens);
            if (!cache->byKey.emplace(cache->key, f).second) InitTokenArray(&f.tokens);
        } catch (const std::bad_alloc&) {
        }
    }
    return compiled;
}

using SharedFormulaArray = GrowArray<SharedFormula*>;

// The state of one worksheet part read.
struct SheetRead {
    XmlReader* r;
    Workbook* book;
    Sheet* sheet;
    SheetGrid* grid;
    const RelationshipArray* rels;
    const StrArray* externBooks;
    const RichStringArray* sharedStrings;
    const ThemeColourArray* theme;
    const DiffFormatArray* diffFormats;
    XlsxSheetLists* out;
    SharedFormulaArray shared;
    FormulaCache* formulas; // null when it could not be made
    i32 rowCounter;
    StrBuf valueText; // reused by every cell
    StrBuf formulaText;
    TokenArray tokens;
    i32 formulaAsText; // the cell's formula could not be compiled
};

const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

i32 ValidFormat(const SheetRead* s, i32 index) { return index >= 0 && index < s->book->cellFormats.count ? index : 0; }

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

// The formula of a cell: its own text, an array formula that covers it,
// or the shared formula of its group moved to it.
void ReadCellFormula(SheetRead* s, i32 row, i32 col, i32* hasFormula) {
    i32 type = 0; // 0 normal, 1 array, 2 shared, 3 data table
    const char16_t* ref = nullptr;
    Area refArea{};
    i32 hasRef = 0;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (wcscmp(name, u"t") == 0) {
            if (wcscmp(v, u"array") == 0)
                type = 1;
            else if (wcscmp(v, u"shared") == 0)
                type = 2;
            else if (wcscmp(v, u"dataTable") == 0)
                type = 3;
        } else if (wcscmp(name, u"ref") == 0) {
            ref = v;
            ParseAreaRefText(&refArea, ref);
            hasRef = AreaInGrid(&refArea);
        }
    }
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
    if (gotText && s->formulaText.count > 0) {
        s->formulaAsText =
            !CompileCellFormula(s->formulas, StrBufCStr(&s->formulaText), row, col, &s->tokens, s->externBooks);
        *hasFormula = s->tokens.tokenBytes != 0;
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
                sf->row = row;
                sf->column = col;
                CopyTokenArray(&sf->tokens, &s->tokens);
                if (s->formulaAsText || sf->tokens.tokenBytes == 0 || !GrowArrayAppend(&s->shared, sf))
                    FreeSharedFormula(&sf);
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
    for (i32 i = 0; i < s->shared.count; ++i) {
        const SharedFormula* sf = s->shared.data[i];
        if (row < sf->area.firstRow || row > sf->area.lastRow || col < sf->area.firstColumn ||
            col > sf->area.lastColumn)
            continue;
        CopyTokenArray(&s->tokens, &sf->tokens);
        if (s->tokens.tokenBytes != 0)
            OffsetFormulaReferences(OffsetCopy, &s->tokens, CurrentBook, CurrentBook, row - sf->row, col - sf->column,
                                    nullptr, 0, 0);
        *hasFormula = s->tokens.tokenBytes != 0;
        return;
    }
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

i32 ParseIndex(const char16_t* t, i32 n) {
    if (n == 0 || n > 10) return -1;
    i64 v = 0;
    for (i32 i = 0; i < n; ++i) {
        if (t[i] < u'0' || t[i] > u'9') return -1;
        v = v * 10 + (t[i] - u'0');
    }
    return v > 0x7FFFFFFF ? -1 : i32(v);
}

void ReadCell(SheetRead* s, i32 rowOfElement, i32* columnCounter) {
    static const char16_t* const types[] = {u"b", u"e", u"inlineStr", u"n", u"s", u"str"};
    i32 row = rowOfElement, col = *columnCounter, format = 0, type = CellNumber;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
        if (name[0] == u'r' && name[1] == 0) {
            i32 n = TextLength(v);
            row = RowFromCellRef(v, 0, n);
            col = ColumnFromCellRef(v, 0, n);
        } else if (name[0] == u's' && name[1] == 0) {
            format = ValidFormat(s, XmlParseInt(v));
        } else if (name[0] == u't' && name[1] == 0) {
            // The common kinds first, without a table search.
            i32 k = v[0] == u's' && v[1] == 0   ? CellShared
                    : v[0] == u'n' && v[1] == 0 ? CellNumber
                                                : FindSortedName(types, 6, v);
            if (k >= 0) type = k;
        }
    }
    *columnCounter = col + 1;
    StrBufClear(&s->valueText, 0);
    i32 hasValue = 0, hasFormula = 0, complete = 0, sawFormula = 0;
    ResetTokens(&s->tokens);
    s->formulaAsText = 0;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (kind == XmlKindEnd) break;
        if (kind == XmlKindEndTag && XlsxNameIs(XmlNodeName(s->r), u"c")) {
            complete = 1;
            break;
        }
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(s->r);
        if (XlsxNameIs(name, u"v")) {
            hasValue = 1;
            XlsxReadElementText(s->r, u"v", &s->valueText);
        } else if (XlsxNameIs(name, u"is")) {
            hasValue = 1;
            ReadInlineString(s);
        } else if (XlsxNameIs(name, u"f")) {
            sawFormula = 1;
            if (row >= 0 && row < SheetRows && col >= 0 && col < SheetColumns)
                ReadCellFormula(s, row, col, &hasFormula);
            else
                XmlSkipElement(s->r, u"f");
        } else if (XlsxNameIs(name, u"extLst")) {
            XmlSkipElement(s->r, u"extLst");
        }
    }
    // A reference outside the grid names no cell.
    if (row < 0 || row >= SheetRows || col < 0 || col >= SheetColumns) return;
    if (!hasFormula && !sawFormula) {
        // A cell of an array formula's range other than its first carries
        // no formula element of its own.
        const ArrayFormula* af = ArrayFormulaArrayFindCell(&s->grid->arrayFormulas, row, col);
        if (af != nullptr && af->formula.tokenBytes != 0) {
            CopyTokenArray(&s->tokens, &af->formula);
            hasFormula = 1;
        }
    }
    CellValue value{};
    value.tag = ValEmpty;
    TextRunArray* runs = nullptr;
    const char16_t* text = StrBufCStr(&s->valueText);
    if (complete && hasValue) {
        switch (type) {
            case CellBool: SetBoolean(&value, s->valueText.count == 1 && text[0] == u'1'); break;
            case CellError: {
                i32 e = MatchEnglishErrorText(text);
                if (e >= 0) SetError(&value, u32(e));
                break;
            }
            case CellInline:
            case CellStr:
                // The value is only borrowed: the cell takes its own copy.
                value.tag = ValString;
                value.text = const_cast<char16_t*>(text != nullptr ? text : u"");
                break;
            case CellShared: {
                i32 k = ParseIndex(text, s->valueText.count);
                if (k >= 0 && k < s->sharedStrings->count) {
                    RichString* rs = s->sharedStrings->data[k];
                    value.tag = ValString;
                    value.text = const_cast<char16_t*>(rs->text != nullptr ? rs->text : u"");
                    runs = &rs->runs;
                } else {
                    s->book->contentNotKept |= ContentNotKeptTexts;
                }
                break;
            }
            default:
                if (s->valueText.count > 0) SetNumber(&value, XmlParseNumber(text));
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
    Cell* cell = CellArrayAppendNew(&s->grid->cells, row, col, format, &value, hasFormula ? &s->tokens : nullptr, runs);
    if (value.tag != ValString) ClearValue(&value);
    if (cell != nullptr) cell->calcState = state;
}

void ReadRow(SheetRead* s) {
    // Most rows carry no record: it is read on the stack and made only when
    // it differs from the default.
    RowInfo local{};
    RowInfo* info = &local;
    info->row = s->rowCounter;
    for (i32 i = 0; i < XmlAttrCount(s->r); ++i) {
        const char16_t* name = XmlAttrName(s->r, i);
        const char16_t* v = XmlAttrValue(s->r, i);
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
            info->props.format = u32(ValidFormat(s, XmlParseInt(v)));
    }
    i32 row = info->row;
    if (row >= 0 && row < SheetRows &&
        (info->props.hidden != s->grid->rowsHiddenByDefault || info->props.height != 0 ||
         info->props.customFormat != 0)) {
        RowInfo* kept = NewRowInfo();
        if (kept != nullptr) {
            CopyRowInfo(kept, &local);
            XlsxAddRowRecord(s->grid, kept);
        }
    }
    s->rowCounter = row + 1;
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

void ReadSheetData(SheetRead* s) {
    s->rowCounter = 0;
    for (;;) {
        i32 kind = XmlNextToken(s->r);
        if (XlsxIsEndOf(s->r, kind, u"sheetData")) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(s->r), u"row") == 0) ReadRow(s);
    }
    // A file may hold only the first cell of an array formula (openpyxl
    // writes no others): every cell of the area gets the formula, and the
    // open's calculation gives each its element of the result.  A damaged
    // file's areas cost at most kArrayFillBudget new cells a sheet.
    constexpr i64 kArrayFillBudget = 100000;
    i64 budget = kArrayFillBudget;
    for (i32 i = 0; i < s->grid->arrayFormulas.count && budget > 0; ++i) {
        const ArrayFormula* af = s->grid->arrayFormulas.data[i];
        if (af->formula.tokenBytes == 0) continue;
        Area a = af->area;
        NormalizeArea(&a);
        for (i32 r = a.firstRow; r <= a.lastRow && budget > 0; ++r) {
            for (i32 c = a.firstColumn; c <= a.lastColumn && budget > 0; ++c) {
                const Cell* held = FindCell(s->grid, r, c);
                if (held != nullptr && CellHasFormula(held)) continue;
                Cell* cell = GetOrInsertCell(s->grid, r, c);
                if (cell == nullptr) break;
                SetCellFormula(cell, &af->formula);
                cell->calcState = CalcNeeded;
                --budget;
            }
        }
    }
    // Every cell holds its own copy of an array formula's tokens; the
    // records keep only their areas.
    for (i32 i = 0; i < s->grid->arrayFormulas.count; ++i) InitTokenArray(&s->grid->arrayFormulas.data[i]->formula);
    GrowArrayClearRecords(&s->shared, 1, FreeSharedFormula);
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
    i32 opened = ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return 0;
    if (fileType == FileTypeXlsb) {
        XlsbReadSheetRecords(a->data, a->size, externBooks, sharedStrings, theme, diffFormats, out, sheetRels);
    } else {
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
        XmlReaderInit(r, a->data, i32(a->size), 0);
        for (;;) {
            i32 kind = XmlNextToken(r);
            if (kind == XmlKindEnd) break;
            if (kind != XmlKindStartTag) continue;
            if (wcscmp(XmlNodeName(r), u"worksheet") == 0)
                XlsxReadWorksheetBody(&s, u"worksheet");
            else if (wcscmp(XmlNodeName(r), u"macrosheet") == 0)
                XlsxReadWorksheetBody(&s, u"macrosheet");
        }
        GrowArrayClearRecords(&s.shared, 1, FreeSharedFormula);
        delete s.formulas;
        StrBufClear(&s.valueText, 1);
        StrBufClear(&s.formulaText, 1);
        InitTokenArray(&s.tokens);
    }
    ZipClosePart(a);
    return 1;
}
