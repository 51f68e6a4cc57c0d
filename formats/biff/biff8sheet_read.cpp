// A worksheet or macro-sheet substream of a BIFF8 file, read into its
// sheet: the settings records, the cells with their formulas, and the
// sheet lists (conditional formats, validations, hyperlinks, AutoFilter).
#include <cmath>
#include <cstring>

#include "formats/biff/biff8features.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8read.h"
#include "foundation/memory.h"
#include "model/tokenscan.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A shared or array formula of the sheet as the file holds it, kept while
// the sheet is read: the cells that refer to it decode it at their own
// position.
struct KeptFormula {
    i32 row, col;
    TokenArray raw; // file bytes: tokenBytes token bytes, then the extra data
};

void FreeKeptFormula(KeptFormula** slot) {
    if (*slot == nullptr) return;
    InitTokenArray(&(*slot)->raw);
    FreeBlock(slot);
}

struct SheetRead {
    Biff8Read* r;
    Sheet* sheet;
    SheetGrid* grid;
    GrowArray<KeptFormula*> shared;
    GrowArray<KeptFormula*> arrays;
    TokenArray tokens;
    Cell* lastCell; // the last formula cell, for its STRING record
    Biff8DrawingRead drawing;
};

// The most recent formulas are searched first: cells refer to the shared
// formula that came just before them.
KeptFormula* FindKept(const GrowArray<KeptFormula*>* list, i32 row, i32 col) {
    for (i32 i = list->count - 1; i >= 0; --i)
        if (list->data[i]->row == row && list->data[i]->col == col) return list->data[i];
    return nullptr;
}

// Keeps the formula of the record that follows a FORMULA (ARRAY or
// SHRFMLA) when it is that record; header is its fixed part.
KeptFormula* KeepNextFormula(SheetRead* sr, u32 id, u32 header, i32 row, i32 col, Area* area) {
    BiffStream* s = &sr->r->s;
    if (BiffPeekNextId(s) != i32(id) || !BiffNextRecord(s)) return nullptr;
    BiffField f = BiffBody(s);
    area->firstRow = i32(BiffU16(&f));
    area->lastRow = i32(BiffU16(&f));
    area->firstColumn = i32(BiffU8(&f));
    area->lastColumn = i32(BiffU8(&f));
    BiffSkip(&f, header - 8);
    u32 cce = BiffU16(&f);
    if (f.bad || cce > BiffLeft(&f)) return nullptr;
    KeptFormula* k = nullptr;
    if (!AllocZeroed(&k, sizeof(KeptFormula))) return nullptr;
    k->row = row;
    k->col = col;
    k->raw.tokenBytes = i32(cce);
    k->raw.extraBytes = i32(BiffLeft(&f) - cce);
    ByteBufAppendBytes(&k->raw.bytes, f.p + f.at, i32(BiffLeft(&f)));
    GrowArray<KeptFormula*>* list = id == BiffArray ? &sr->arrays : &sr->shared;
    if (!GrowArrayAppend(list, k)) FreeKeptFormula(&k);
    return k;
}

// The fields every cell record starts with.
struct CellHead {
    u32 row;
    u32 col;
    u32 xf;
};

Cell* AddCell(SheetRead* sr, CellHead at, const CellValue* v, const TokenArray* tokens = nullptr,
              TextRunArray* runs = nullptr) {
    return CellArrayAppendNew(&sr->grid->cells, {i32(at.row), i32(at.col & 0xFF)}, Biff8CellFormatOfXf(sr->r, at.xf), v,
                              tokens != nullptr && tokens->tokenBytes > 0 ? tokens : nullptr, runs);
}

void ReadFormulaCell(SheetRead* sr, BiffField* f) {
    u32 row = BiffU16(f), col = BiffU16(f) & 0xFF, xf = BiffU16(f);
    const u8* result = BiffTake(f, 8);
    u32 flags = BiffU8(f);
    BiffSkip(f, 5);
    u32 cce = BiffU16(f);
    if (f->bad || cce > BiffLeft(f)) return;
    const u8* bytes = f->p + f->at;
    i32 tokenBytes = i32(cce), extraBytes = i32(BiffLeft(f) - cce);
    i32 shared = 0, array = 0;
    if (cce == 5 && bytes[0] == tExp) {
        i32 anchorRow = i32(bytes[1] | (bytes[2] << 8)), anchorCol = i32(bytes[3]);
        KeptFormula* k = nullptr;
        Area area{};
        if (flags & 0x08) {
            shared = 1;
            k = FindKept(&sr->shared, anchorRow, anchorCol);
            if (k == nullptr) k = KeepNextFormula(sr, BiffShrFmla, 10, anchorRow, anchorCol, &area);
        } else {
            array = 1;
            k = FindKept(&sr->arrays, anchorRow, anchorCol);
            if (k == nullptr) {
                k = KeepNextFormula(sr, BiffArray, 14, anchorRow, anchorCol, &area);
                if (k != nullptr && !ArrayFormulaArrayFindAnchor(&sr->grid->arrayFormulas, anchorRow, anchorCol)) {
                    ArrayFormula* af = NewArrayFormula();
                    if (af != nullptr) {
                        af->area = Area{anchorRow, area.lastRow, anchorCol, area.lastColumn};
                        if (!ArrayFormulaArrayAppend(&sr->grid->arrayFormulas, af)) FreeArrayFormula(&af);
                    }
                }
            }
        }
        if (k != nullptr) {
            bytes = k->raw.bytes.data;
            tokenBytes = k->raw.tokenBytes;
            extraBytes = k->raw.extraBytes;
        }
    }
    BiffFormulaForm form{
        .resultClass = 'V', .shared = shared, .array = array, .baseRow = i32(row), .baseCol = i32(col)};
    if (BiffReadIsOld(sr->r))
        ReadBiff5Formula(&sr->tokens, {bytes, tokenBytes, extraBytes}, &sr->r->externs, form);
    else
        ReadBiff8Formula(&sr->tokens, {bytes, tokenBytes, extraBytes}, form);
    MakeSharedFormulaAbsolute(sr->tokens.bytes.data, sr->tokens.tokenBytes, i32(row), i32(col));
    // A formula that cannot be read keeps its cell's value; the open says
    // once that formulas were dropped.
    if (tokenBytes > 0 && sr->tokens.tokenBytes == 0) sr->r->book->contentNotKept |= ContentNotKeptFormulas;

    CellValue v{};
    BiffFormulaResultValue(result, &v);
    Cell* cell = AddCell(sr, {row, col, xf}, &v, &sr->tokens);
    ClearValue(&v);
    sr->lastCell = cell;
    if (cell == nullptr) return;
    if (flags & 0x01) SetCellVolatile(cell, 1);
    cell->calcState =
        (flags & 0x02) || (CellHasFormula(cell) && TokensCallHyperlink(CellTokens(cell))) ? CalcNeeded : CalcDone;
}

void ReadCellRecord(SheetRead* sr) {
    BiffStream* s = &sr->r->s;
    BiffField f = BiffBody(s);
    CellValue v{};
    switch (s->id) {
        case BiffNumber: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f);
            double d = BiffDouble(&f);
            if (f.bad) return;
            SetNumber(&v, d);
            AddCell(sr, {row, col, xf}, &v);
            return;
        }
        case BiffRk: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f), rk = BiffU32(&f);
            if (f.bad) return;
            SetNumber(&v, DecodeRkNumber(rk));
            AddCell(sr, {row, col, xf}, &v);
            return;
        }
        case BiffMulRk: {
            u32 row = BiffU16(&f), col = BiffU16(&f);
            u32 n = s->length >= 6 ? (s->length - 6) / 6 : 0;
            for (u32 i = 0; i < n && col + i < 256; ++i) {
                u32 xf = BiffU16(&f), rk = BiffU32(&f);
                if (f.bad) return;
                SetNumber(&v, DecodeRkNumber(rk));
                AddCell(sr, {row, col + i, xf}, &v);
            }
            return;
        }
        case BiffMulBlank: {
            u32 row = BiffU16(&f), col = BiffU16(&f);
            u32 n = s->length >= 6 ? (s->length - 6) / 2 : 0;
            for (u32 i = 0; i < n && col + i < 256; ++i) {
                u32 xf = BiffU16(&f);
                if (f.bad) return;
                AddCell(sr, {row, col + i, xf}, &v);
            }
            return;
        }
        case BiffBlank: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f);
            if (!f.bad) AddCell(sr, {row, col, xf}, &v);
            return;
        }
        case BiffLabel:
        case BiffRString: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f);
            char16_t* text = BiffReadText16Count(sr->r, &f);
            if (text == nullptr) return;
            TextRunArray runs{};
            if (s->id == BiffRString) {
                // Runs at or past the end of the text are dropped.
                i32 length = i32(wcslen(text));
                u32 count = BiffU8(&f);
                for (u32 i = 0; i < count; ++i) {
                    u32 first = BiffU8(&f), font = BiffU8(&f);
                    if (f.bad) break;
                    if (i32(first) >= length) continue;
                    TextRun* run = NewTextRun();
                    if (run == nullptr) break;
                    run->position = i32(first);
                    i32 internal = BiffFontIndexToInternal(i32(font));
                    run->font = internal < sr->r->book->fonts.count ? internal : 0;
                    if (!TextRunArrayAppend(&runs, run)) FreeTextRun(&run);
                }
            }
            SetStringOwned(&v, text);
            AddCell(sr, {row, col, xf}, &v, nullptr, runs.count > 0 ? &runs : nullptr);
            TextRunArrayClear(&runs, 1);
            ClearValue(&v);
            return;
        }
        case BiffLabelSst: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f), index = BiffU32(&f);
            if (f.bad) return;
            // An index beyond the table gives the empty text, and the open
            // says once that texts were lost.
            RichString* rs = index < u32(sr->r->strings.count) ? sr->r->strings.data[index] : nullptr;
            if (rs == nullptr) sr->r->book->contentNotKept |= ContentNotKeptTexts;
            // The cells of one string share its text.
            const CellValue* shared =
                rs != nullptr ? SharedTextValue(&sr->r->stringValues, &sr->r->strings, i32(index)) : nullptr;
            if (shared != nullptr)
                CopyValue(&v, shared);
            else
                SetString(&v, rs != nullptr ? rs->text : nullptr);
            AddCell(sr, {row, col, xf}, &v, nullptr, rs != nullptr ? &rs->runs : nullptr);
            ClearValue(&v);
            return;
        }
        case BiffBoolErr: {
            u32 row = BiffU16(&f), col = BiffU16(&f), xf = BiffU16(&f), value = BiffU8(&f), isError = BiffU8(&f);
            if (f.bad) return;
            if (isError)
                SetError(&v, BiffCodeToErrorIndex(value));
            else
                SetBoolean(&v, value != 0);
            AddCell(sr, {row, col, xf}, &v);
            return;
        }
        case BiffFormula: ReadFormulaCell(sr, &f); return;
        case BiffString: {
            Cell* cell = sr->lastCell;
            sr->lastCell = nullptr;
            u32 count = BiffU16(&f);
            if (cell == nullptr || count == 0 || f.bad) return;
            char16_t* text =
                BiffReadIsOld(sr->r) ? BiffReadAnsi(&f, count, sr->r->bookIndex) : BiffReadString8(&f, count);
            if (text != nullptr) SetStringOwned(&cell->value, text);
            return;
        }
        case BiffRow: {
            u32 row = BiffU16(&f);
            BiffSkip(&f, 4);
            u32 height = BiffU16(&f) & 0x7FFF;
            BiffSkip(&f, 4);
            u32 flags = BiffU16(&f), xf = BiffU16(&f);
            if (f.bad) return;
            RowProps props{};
            props.height = i32(height);
            props.outlineLevel = flags & 7;
            props.collapsed = (flags & RowCollapsed) != 0;
            props.hidden = (flags & RowHidden) != 0;
            props.customHeight = (flags & RowCustomHeight) != 0;
            props.customFormat = (flags & RowCustomFormat) != 0;
            if (props.customFormat) props.format = u32(Biff8CellFormatOfXf(sr->r, xf & 0xFFF));
            RowInfoArraySet(&sr->grid->rows, i32(row), &props);
            return;
        }
        default: return;
    }
}

void ReadPageRecord(SheetRead* sr) {
    BiffStream* s = &sr->r->s;
    BiffField f = BiffBody(s);
    SheetPageSetup* ps = &sr->sheet->pageSetup;
    switch (s->id) {
        case BiffPrintHeaders: ps->printHeadings = BiffU8(&f) != 0; break;
        case BiffPrintGridlines: ps->printGridlines = BiffU8(&f) != 0; break;
        case BiffHCenter: ps->centreHorizontally = BiffU8(&f) != 0; break;
        case BiffVCenter: ps->centreVertically = BiffU8(&f) != 0; break;
        case BiffGuts:
            ps->rowGutter = BiffU16(&f);
            ps->columnGutter = BiffU16(&f);
            ps->rowOutlineLevels = BiffU16(&f);
            ps->columnOutlineLevels = BiffU16(&f);
            break;
        case BiffWsBool: {
            u32 v = BiffU16(&f);
            if (!f.bad) ps->fitToPages = (v & WsBoolFitToPage) != 0;
            break;
        }
        case BiffHeader:
        case BiffFooter: {
            if (s->length == 0) break;
            char16_t* text =
                BiffReadIsOld(sr->r) ? BiffReadAnsi8Count(&f, sr->r->bookIndex) : BiffReadString16Count(&f);
            if (text == nullptr) break;
            char16_t** slot = s->id == BiffHeader ? &ps->header : &ps->footer;
            FreeBlock(slot);
            *slot = text;
            break;
        }
        case BiffLeftMargin:
        case BiffRightMargin:
        case BiffTopMargin:
        case BiffBottomMargin: {
            double d = BiffDouble(&f);
            if (f.bad || !std::isfinite(d)) break;
            double* m[] = {&ps->leftMargin, &ps->rightMargin, &ps->topMargin, &ps->bottomMargin};
            *m[s->id - BiffLeftMargin] = d;
            break;
        }
        case BiffSetup: {
            u32 paper = BiffU16(&f), scale = BiffU16(&f), firstPage = BiffU16(&f), fitW = BiffU16(&f),
                fitH = BiffU16(&f), flags = BiffU16(&f), hres = BiffU16(&f), vres = BiffU16(&f);
            double header = BiffDouble(&f), footer = BiffDouble(&f);
            u32 copies = BiffU16(&f);
            if (f.bad) break;
            if (!(flags & SetupNoPrinterData)) {
                ps->paper = paper;
                ps->landscape = (flags & SetupNoOrientation) || (flags & SetupPortrait) ? 0 : 1;
                ps->scale = scale;
                ps->horizontalResolution = hres;
                ps->verticalResolution = vres;
                ps->copies = copies;
            }
            ps->fitWidth = fitW;
            ps->fitHeight = fitH;
            ps->useFirstPageNumber = (flags & SetupFirstPageNumber) != 0;
            ps->firstPageNumber = firstPage;
            ps->pageOrder = (flags & SetupLeftToRight) ? 0 : 1;
            ps->blackAndWhite = (flags & SetupBlackAndWhite) != 0;
            ps->draft = (flags & SetupDraft) != 0;
            ps->comments = !(flags & SetupNotes) ? 0 : (flags & SetupNotesAtEnd) ? 1 : 2;
            ps->cellErrors = (flags >> 10) & 3;
            if (std::isfinite(header)) ps->headerMargin = header;
            if (std::isfinite(footer)) ps->footerMargin = footer;
            break;
        }
        default: break;
    }
}

void ReadViewRecord(SheetRead* sr) {
    BiffStream* s = &sr->r->s;
    BiffField f = BiffBody(s);
    SheetGrid* g = sr->grid;
    switch (s->id) {
        case BiffWindow2: {
            u32 flags = BiffU8(&f);
            BiffU8(&f);
            u32 top = BiffU16(&f), left = BiffU16(&f) & 0xFF;
            if (!f.bad) BiffApplyWindow2(g, flags, top, left);
            break;
        }
        case BiffPane: BiffReadPane(g, &f); break;
        case BiffScl: BiffReadScl(sr->sheet, &f); break;
        case BiffSelection: {
            BiffU8(&f);
            u32 row = BiffU16(&f), col = BiffU16(&f) & 0xFF, active = BiffU16(&f), count = BiffU16(&f);
            if (f.bad) break;
            g->activeCell = CellPos{i32(row), i32(col)};
            for (u32 i = 0; i < count; ++i) {
                u32 r1 = BiffU16(&f), r2 = BiffU16(&f), c1 = BiffU8(&f), c2 = BiffU8(&f);
                if (f.bad) break;
                if (i == active && r1 <= r2 && c1 <= c2) g->selection = Area{i32(r1), i32(r2), i32(c1), i32(c2)};
            }
            break;
        }
        case BiffMergedCells: {
            u32 count = BiffU16(&f);
            for (u32 i = 0; i < count; ++i) {
                u32 r1 = BiffU16(&f), r2 = BiffU16(&f), c1 = BiffU16(&f) & 0xFF, c2 = BiffU16(&f) & 0xFF;
                if (f.bad) break;
                if (r1 > r2 || c1 > c2) continue;
                Area a{i32(r1), i32(r2), i32(c1), i32(c2)};
                AreaArrayAppendCopy(&g->mergedAreas, &a);
            }
            break;
        }
        default: break;
    }
}

void ReadColumnInfo(SheetRead* sr) {
    BiffField f = BiffBody(&sr->r->s);
    u32 first = BiffU16(&f) & 0xFF, last = BiffU16(&f), width = BiffU16(&f), xf = BiffU16(&f), flags = BiffU16(&f);
    if (f.bad) return;
    if (last >= 255) last = 16383;
    if (first > last) return;
    const ColumnRun* prev = ColumnRunArrayLast(&sr->grid->columnRuns);
    if (prev != nullptr && i32(first) <= prev->last) first = u32(prev->last + 1);
    if (first > last) return;
    if (!(flags & ColumnCustomWidth) &&
        ((flags & ColumnHidden) || (flags & ColumnBestFit) || (width != 0 && width != 2048)))
        flags |= ColumnCustomWidth;
    ColumnProps props{};
    props.width = i32(width);
    props.format = Biff8CellFormatOfXf(sr->r, xf);
    props.flags = flags;
    ColumnRunArrayAddRun(&sr->grid->columnRuns, i32(first), i32(last), &props);
}

void ReadSheetRecord(SheetRead* sr) {
    BiffStream* s = &sr->r->s;
    BiffField f = BiffBody(s);
    Sheet* sheet = sr->sheet;
    SheetGrid* g = sr->grid;
    if (sr->drawing.sheet >= 0 && (BiffReadIsOld(sr->r) ? Biff5ReadObjectRecord(sr->r, &sr->drawing)
                                                        : Biff8ReadDrawingRecord(sr->r, &sr->drawing)))
        return;
    switch (s->id) {
        case BiffNumber:
        case BiffRk:
        case BiffMulRk:
        case BiffMulBlank:
        case BiffBlank:
        case BiffLabel:
        case BiffRString:
        case BiffLabelSst:
        case BiffBoolErr:
        case BiffFormula:
        case BiffString:
        case BiffRow: ReadCellRecord(sr); break;
        case BiffPrintHeaders:
        case BiffPrintGridlines:
        case BiffHCenter:
        case BiffVCenter:
        case BiffGuts:
        case BiffWsBool:
        case BiffHeader:
        case BiffFooter:
        case BiffLeftMargin:
        case BiffRightMargin:
        case BiffTopMargin:
        case BiffBottomMargin:
        case BiffSetup: ReadPageRecord(sr); break;
        case BiffWindow2:
        case BiffPane:
        case BiffScl:
        case BiffSelection:
        case BiffMergedCells: ReadViewRecord(sr); break;
        case BiffColInfo: ReadColumnInfo(sr); break;
        case BiffPls:
            if (BiffReadIsOld(sr->r))
                Biff5ReadPrinterSettings(&sr->r->s, sheet, sr->r->bookIndex);
            else
                Biff8ReadPrinterSettings(&sr->r->s, sheet);
            break;
        case BiffExternSheet:
            if (BiffReadIsOld(sr->r)) Biff5ReadExternSheet(sr->r);
            break;
        case BiffExternName:
            if (BiffReadIsOld(sr->r)) Biff5ReadExternName(sr->r);
            break;
        case BiffCalcMode: {
            i32 v = BiffI16(&f);
            if (!f.bad) sr->r->book->calculationManual = v == 0;
            break;
        }
        case BiffDefaultRowHeight: {
            u32 flags = BiffU16(&f), height = BiffU16(&f);
            if (f.bad) break;
            g->defaultRowCustomHeight = flags & 1;
            g->rowsHiddenByDefault = (flags >> 1) & 1;
            g->defaultRowHeight = i32(height);
            break;
        }
        case BiffProtect: {
            u32 v = BiffU8(&f);
            if (!f.bad) SetSheetProtected(sheet, v == 1);
            break;
        }
        case BiffObjProtect:
        case BiffScenProtect: {
            u32 v = BiffU16(&f);
            if (!f.bad)
                SetSheetProtectionAllows(sheet, sr->r->s.id == BiffObjProtect ? ProtectObjects : ProtectScenarios, v == 0);
            break;
        }
        case BiffFeatHdr: {
            // The header of the protection feature: past a size word of
            // all ones, one word with a bit per option, set where the sheet
            // allows it.
            BiffSkip(&f, 12);
            u32 type = BiffU16(&f);
            BiffSkip(&f, 1);
            u32 size = BiffU32(&f);
            u32 allowed = BiffU32(&f);
            if (!f.bad && type == BiffFeatureProtection && size != 0) SetSheetProtectionAllowedBits(sheet, allowed);
            break;
        }
        case BiffPassword: {
            u32 v = BiffU16(&f);
            if (!f.bad) sheet->protectionHash = v;
            break;
        }
        case BiffStandardWidth: {
            u32 v = BiffU16(&f);
            if (f.bad) break;
            g->ownDefaultColumnWidth = i32(v);
            ClearUseBookColumnWidth(g);
            break;
        }
        case BiffCodeName: {
            char16_t* name = BiffReadString16Count(&f);
            if (name == nullptr) break;
            FreeBlock(&sheet->codeName);
            sheet->codeName = name;
            break;
        }
        case BiffSheetExt: {
            BiffSkip(&f, 16);
            u32 colour = BiffU8(&f) & 0x7F;
            if (!f.bad && colour >= 8 && colour <= 63) sheet->tabColour = colour;
            break;
        }
        default: Biff8ReadSheetList(sr->r, sheet); break;
    }
}

} // namespace

i32 Biff8ReadSheet(Biff8Read* r, Sheet* sheet) {
    SheetRead sr{};
    sr.r = r;
    sr.sheet = sheet;
    sr.grid = SheetGridOf(sheet);
    InitBiff8DrawingRead(&sr.drawing, -1);
    if (IsWorksheet(sheet))
        for (i32 i = 0; i < r->book->sheets.count; ++i)
            if (r->book->sheets.data[i] == sheet) InitBiff8DrawingRead(&sr.drawing, i);
    i32 ok = 0;
    while (BiffNextRecord(&r->s)) {
        if (r->s.id == BiffEof) {
            ok = 1;
            break;
        }
        // An embedded chart's substream lies inside the sheet's; its
        // records are passed over.
        if (r->s.id == BiffBof) {
            if (sr.drawing.chartObject >= 0) {
                if (!Biff8ReadObjectChart(r, &sr.drawing)) break;
                continue;
            }
            r->book->contentNotKept |= ContentNotKeptCharts;
            if (!BiffSkipSubstream(&r->s)) break;
            continue;
        }
        // A sheet without a grid (a module sheet) is passed over.
        if (sr.grid != nullptr) ReadSheetRecord(&sr);
        if (r->s.id != BiffFormula && r->s.id != BiffString) sr.lastCell = nullptr;
    }
    // Some producers write the protection records, allowing nothing, on
    // sheets that are not protected; the allowances mean nothing there, and
    // taken, they would lock every cell once the sheet is protected here.
    if (IsSheetUnprotected(sheet)) SetSheetProtectionAllowedBits(sheet, SheetProtectionDefaultAllows);
    if (sr.drawing.sheet >= 0) Biff8FinishDrawings(r, &sr.drawing);
    // Every cell holds its own copy of an array formula's tokens; the
    // records keep only their areas.
    if (sr.grid != nullptr)
        for (i32 i = 0; i < sr.grid->arrayFormulas.count; ++i) InitTokenArray(&sr.grid->arrayFormulas.data[i]->formula);
    GrowArrayClearRecords(&sr.shared, 1, FreeKeptFormula);
    GrowArrayClearRecords(&sr.arrays, 1, FreeKeptFormula);
    InitTokenArray(&sr.tokens);
    return ok;
}
