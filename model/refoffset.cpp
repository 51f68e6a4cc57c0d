// Reference offsetting of copied formulas.
#include "model/refoffset.h"

#include "foundation/memory.h"
#include "model/externref.h"
#include "model/externsheets.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Rewrites the references in a tokenized formula that is copied, cut, sorted or transposed, and
// translates its sheet and name indexes when it lands in another workbook. OffsetFormulaReferences
// walks the tokens once and edits them in place, taking new areas from MoveByMode and new indexes
// from MapExternSheet and the name translators. For repeated moves of one formula,
// CollectReferenceParts notes the references once, and OffsetReferenceParts or MoveReferenceParts
// applies a distance to those notes without another walk. The last part keeps a separate shared
// list, SaveExternBooks, whose entries are found or added by name or id.
static i32 IsWholeColumns(const Area* a) { return a->firstRow == 0 && a->lastRow == MaxRow; }
static i32 IsWholeRows(const Area* a) { return a->firstColumn == 0 && a->lastColumn == MaxColumn; }

// OffsetRelativeArea's body, in line where a copied formula's references
// are moved one by one.
static inline i32 MoveRelativeArea(Area* area, u32 relBits, i32 dRow, i32 dCol) {
    // A reference such as A:C spans rows 0 to MaxRow, so any row shift would push it off the grid;
    // its rows stay put even when flagged relative, and whole rows keep their columns likewise.
    // Both tests must come before the first move, which changes the fields they read.
    const i32 moveRows = !IsWholeColumns(area);
    const i32 moveCols = !IsWholeRows(area);
    auto move = [](i32* v, i32 d, i32 limit) {
        *v += d;
        // The sum is stored before it is tested, and the other corners still move after a failure,
        // so on 0 the area is no longer the original and must be discarded.
        return *v >= 0 && *v <= limit;
    };
    i32 ok = 1;
    if (moveRows && (relBits & RelFirstRow)) ok &= move(&area->firstRow, dRow, MaxRow);
    if (moveRows && (relBits & RelLastRow)) ok &= move(&area->lastRow, dRow, MaxRow);
    if (moveCols && (relBits & RelFirstColumn)) ok &= move(&area->firstColumn, dCol, MaxColumn);
    if (moveCols && (relBits & RelLastColumn)) ok &= move(&area->lastColumn, dCol, MaxColumn);
    return ok;
}

i32 OffsetRelativeArea(Area* area, u32 relBits, i32 dRow, i32 dCol) { return MoveRelativeArea(area, relBits, dRow, dCol); }

// Relative flags play no part in a cut: a reference follows its cells when it lies wholly inside
// the moved block. One that only overlaps it, say rows 3 to 8 against a region of rows 1 to 5, is
// left untouched with 0.
i32 MoveAreaIfInside(Area* area, i32 dRow, i32 dCol, const Area* region) {
    if (area->firstRow < region->firstRow || area->lastRow > region->lastRow ||
        area->firstColumn < region->firstColumn || area->lastColumn > region->lastColumn)
        return 0;
    area->firstRow += dRow;
    area->lastRow += dRow;
    area->firstColumn += dCol;
    area->lastColumn += dCol;
    return 1;
}

// Turns an area about the anchors: the column distance from the source anchor becomes the row
// distance from the target anchor, and the reverse. It returns 1 also when the area stays as it
// is, and 0 with area and flags untouched when the result would leave the grid.
i32 TransposeArea(Area* area, u32* relBits, const ReferenceMove& move) {
    const Area* region = move.region;
    const i32 dRow = move.dRow, dCol = move.dCol, anchorRow = move.anchorRow, anchorColumn = move.anchorColumn;
    const i32 meets = area->firstRow <= region->lastRow && area->lastRow >= region->firstRow &&
                      area->firstColumn <= region->lastColumn && area->lastColumn >= region->firstColumn;
    const u32 r = *relBits;
    const i32 firstBoth = (r & RelFirstRow) && (r & RelFirstColumn);
    const i32 lastBoth = (r & RelLastRow) && (r & RelLastColumn);
    // An area clear of the region is still turned when one of its corners is relative in both row
    // and column; otherwise it stays.
    if (!meets && !firstBoth && !lastBoth) return 1;
    const i32 srcRow = anchorRow - dRow, srcCol = anchorColumn - dCol;
    // With anchorRow 7, anchorColumn 4, dRow 5 and dCol 3 the source anchor is row 2, column 1. A
    // cell at row 4, column 2 then lands in row 2 - 1 + 7 = 8 and column 4 - 2 + 4 = 6.
    i32 r1 = area->firstColumn - srcCol + anchorRow, r2 = area->lastColumn - srcCol + anchorRow;
    i32 c1 = area->firstRow - srcRow + anchorColumn, c2 = area->lastRow - srcRow + anchorColumn;
    if (r1 > r2) {
        const i32 t = r1;
        r1 = r2;
        r2 = t;
    }
    if (c1 > c2) {
        const i32 t = c1;
        c1 = c2;
        c2 = t;
    }
    if (r1 < 0 || r2 > MaxRow || c1 < 0 || c2 > MaxColumn) return 0;
    *area = Area{r1, r2, c1, c2};
    // The flags change axis with the coordinates: a corner with only its row relative comes out
    // with only its column relative.
    u32 swapped = 0;
    if (r & RelFirstRow) swapped |= RelFirstColumn;
    if (r & RelFirstColumn) swapped |= RelFirstRow;
    if (r & RelLastRow) swapped |= RelLastColumn;
    if (r & RelLastColumn) swapped |= RelLastRow;
    *relBits = swapped;
    return 1;
}

// Gives the bookNumber of the extern book behind an extern-sheet index, or -1 when the workbook is
// missing or an index is out of range.
static i32 ExternBookKind(i32 book, i32 externSheet) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || externSheet < 0 || externSheet >= b->externSheets.count) return -1;
    const i32 eb = b->externSheets.data[externSheet]->book;
    if (eb < 0 || eb >= b->externBooks.count) return -1;
    return static_cast<i32>(b->externBooks.data[eb]->bookNumber);
}

i32 IsActiveSheetExternSheet(i32 book, i32 externSheet) { return ExternBookKind(book, externSheet) == 3; }

// An extern-sheet index has meaning only in the workbook whose table it points into. It is
// therefore resolved to a span through the source and turned back into an index for the target; -1
// means that one of the two steps failed.
i32 MapExternSheet(i32 sourceBook, i32 externSheet, i32 targetBook) {
    // Kind 3 is caught first and rebuilt by its number in the target, without being resolved to
    // sheets of the source.
    if (IsActiveSheetExternSheet(sourceBook, externSheet)) {
        const i32 eb = AddExternBookById(targetBook, 3);
        return eb < 0 ? -1 : AddExternSheet(targetBook, eb, -2, -2);
    }
    SheetSpan span = {sourceBook, 0, 0, 0};
    if (!ResolveExternSheet(externSheet, &span)) return -1;
    // Only now may the referring workbook change: the index above had to be resolved against the
    // source's table.
    span.referringBook = targetBook;
    i32 index = -1;
    return GetExternSheetForSpan(&span, &index) ? index : -1;
}

// There is no range check here, so the index must be one just obtained for the same workbook.
static i32 ExternBookOfSheet(i32 book, i32 externSheet) {
    const Workbook* b = BookAt(book);
    return b->externSheets.data[externSheet]->book;
}

// A defined name of the source as an external name of the target:
// {extern sheet, 0-based name index}; 0 when it cannot be made.
static i32 SourceNameAsExtern(i32 sourceBook, i32 targetBook, i32 nameIndex, i32* outSheet, i32* outName) {
    const Workbook* src = BookAt(sourceBook);
    if (src == nullptr || nameIndex < 0 || nameIndex >= src->names.count) return 0;
    const DefinedName* dn = src->names.data[nameIndex];
    // A scope above 0 is the one-based sheet of a local name; other names belong to the whole
    // workbook and use the -2 pair below.
    if (dn->scope > 0) {
        const Sheet* scopeSheet = SheetAt(sourceBook, dn->scope - 1);
        if (scopeSheet == nullptr) return 0;
        // A local name of the target's own workbook comes back as its own.
        SheetSpan span = {targetBook, sourceBook, dn->scope - 1, dn->scope - 1};
        i32 xs = -1;
        if (!GetExternSheetForSpan(&span, &xs)) return 0;
        *outSheet = xs;
    } else {
        SheetSpan span = {targetBook, sourceBook, -2, -2};
        i32 xs = -1;
        if (!GetExternSheetForSpan(&span, &xs)) return 0;
        *outSheet = xs;
    }
    const i32 eb = ExternBookOfSheet(targetBook, *outSheet);
    // The sheet word is one-based so that 0 can mean no sheet: an entry with firstSheet 2 gives 3.
    // TranslateExternName undoes this when it reads sheetNames at word - 1.
    const i32 sheetWord = dn->scope > 0 ? BookAt(targetBook)->externSheets.data[*outSheet]->firstSheet + 1 : 0;
    *outName = FindOrAddExternName(targetBook, eb, sheetWord, dn->name);
    return *outName >= 0;
}

// The target's own defined name of that text and scope sheet name, -1 none.
static i32 FindOwnName(i32 book, const char16_t* text, const char16_t* scopeSheet) {
    const Workbook* b = BookAt(book);
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (n->name == nullptr || _wcsicmp(n->name, text) != 0) continue;
        // With a null scopeSheet only workbook-wide names match, so a local name of the same text
        // is passed over. A local name matches only while its scope sheet exists and bears the
        // given name, ignoring case.
        if (scopeSheet == nullptr ? n->scope == 0
                                  : n->scope > 0 && SheetAt(book, n->scope - 1) != nullptr &&
                                        _wcsicmp(SheetAt(book, n->scope - 1)->name, scopeSheet) == 0)
            return i;
    }
    return -1;
}

// Translates an external name of the source into the target; 0 leaves the
// token as it is.
static i32 TranslateExternName(i32 sourceBook, i32 targetBook, i32 externSheet, i32 nameIndex, i32* outSheet,
                               i32* outName) {
    const Workbook* src = BookAt(sourceBook);
    if (src == nullptr || externSheet < 0 || externSheet >= src->externSheets.count) return 0;
    const ExternSheet* xs = src->externSheets.data[externSheet];
    if (xs->book < 0 || xs->book >= src->externBooks.count) return 0;
    const ExternBook* eb = src->externBooks.data[xs->book];
    // The kind decides which table nameIndex points into: the extern book's names for 0, 2 and 3,
    // but the source workbook's defined names for 1. That is why the range check sits in the cases
    // and not before the switch.
    switch (eb->bookNumber) {
        case 0: {
            if (nameIndex < 0 || nameIndex >= eb->names.count) return 0;
            const ExternName* en = eb->names.data[nameIndex];
            SheetSpan span = {sourceBook, 0, 0, 0};
            if (!ResolveExternSheet(externSheet, &span)) return 0;
            // The formula has arrived in the very workbook it referred to, so the external name
            // becomes that workbook's own defined name, reached through an extern book of kind 1.
            if (span.book == targetBook) {
                const char16_t* scope = nullptr;
                // When the word is 0 or lies beyond the sheet list, scope stays null and the
                // search covers workbook-wide names.
                if (en->word > 0 && static_cast<i32>(en->word) - 1 < eb->sheetNames.count)
                    scope = eb->sheetNames.data[en->word - 1];
                const i32 own = FindOwnName(targetBook, en->name, scope);
                if (own < 0) return 0;
                const i32 self = AddExternBookById(targetBook, 1);
                *outSheet = self < 0 ? -1 : AddExternSheet(targetBook, self, -2, -2);
                *outName = own;
                return *outSheet >= 0;
            }
            span.referringBook = targetBook;
            if (!GetExternSheetForSpan(&span, outSheet)) return 0;
            *outName = FindOrAddExternName(targetBook, ExternBookOfSheet(targetBook, *outSheet),
                                           static_cast<i32>(en->word), en->name);
            return *outName >= 0;
        }
        case 1: return SourceNameAsExtern(sourceBook, targetBook, nameIndex, outSheet, outName);
        case 2:
        case 3: {
            if (nameIndex < 0 || nameIndex >= eb->names.count) return 0;
            // These kinds are carried over by number alone, and the name by its text with sheet
            // word 0, so nothing of the source's sheets is needed.
            const i32 own = AddExternBookById(targetBook, eb->bookNumber);
            if (own < 0) return 0;
            *outSheet = AddExternSheet(targetBook, own, -2, -2);
            *outName = FindOrAddExternName(targetBook, own, 0, eb->names.data[nameIndex]->name);
            return *outSheet >= 0 && *outName >= 0;
        }
        default: return 0;
    }
}

// The row's flag sits in the column word beside the column's own. A single cell passes the same
// word twice, so both its corners get equal flags and move together.
static u32 RelBitsOfColumnWords(u32 c1, u32 c2) {
    return ((c1 & TokRowRelative) ? RelFirstRow : 0u) | ((c1 & TokColumnRelative) ? RelFirstColumn : 0u) |
           ((c2 & TokRowRelative) ? RelLastRow : 0u) | ((c2 & TokColumnRelative) ? RelLastColumn : 0u);
}

// Packs one corner back into the form read above. The column is not masked, so it must already lie
// on the grid; a negative value would set the flag bits too.
static u32 ColumnWord(i32 col, i32 rowRel, i32 colRel) {
    return static_cast<u32>(col) | (rowRel ? TokRowRelative : 0u) | (colRel ? TokColumnRelative : 0u);
}

// Moves one area by the mode; 1 with the new area and bits, 0 on failure,
// -1 when the reference stays as it is.
static i32 MoveByMode(const ReferenceMove& move, Area* a, u32* bits) {
    const Area* region = move.region;
    switch (move.mode) {
        // A cut never yields 0: a reference that is not wholly inside the block goes on naming the
        // same cells.
        case OffsetCut: return (region != nullptr && MoveAreaIfInside(a, move.dRow, move.dCol, region)) ? 1 : -1;
        case OffsetTranspose: return region != nullptr ? TransposeArea(a, bits, move) : -1;
        default: return OffsetRelativeArea(a, *bits, move.dRow, move.dCol);
    }
}

// Each reference is decoded into a local area first, so a failed move never leaves half-shifted
// numbers in the token.
void OffsetFormulaReferences(TokenArray* tokens, const ReferenceMove& move) {
    const i32 mode = move.mode, sourceBook = move.sourceBook, targetBook = move.targetBook;
    ByteBuf* buf = &tokens->bytes;
    const i32 otherBook = sourceBook != targetBook;
    // The limit is read afresh on each round because the tName case can lengthen the tokens.
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const u8 id = buf->data[off];
        const u8 base = TokenBaseId(id);
        const u8 classBits = static_cast<u8>(id & TokClassBits);
        switch (base) {
            case tRef:
            case tRefN:
            case tArea:
            case tAreaN:
            case tRef3d:
            case tArea3d: {
                const i32 is3d = base == tRef3d || base == tArea3d;
                // A sort leaves references that carry an extern sheet alone.
                if (is3d && mode == OffsetSort) break;
                const i32 isArea = base == tArea || base == tAreaN || base == tArea3d;
                // Skips the id byte and, in the 3d forms, the extern-sheet index. From p an area
                // holds two u32 rows and then two u16 column words, a cell one of each. A tArea3d
                // at offset 10 thus has its rows at 13 and 17 and its column words at 21 and 23.
                const i32 p = off + 1 + (is3d ? 2 : 0);
                Area a;
                u32 c1w, c2w;
                if (isArea) {
                    a.firstRow = TokGetRow(buf, p);
                    a.lastRow = TokGetRow(buf, p + 4);
                    c1w = TokGetU16(buf, p + 8);
                    c2w = TokGetU16(buf, p + 10);
                } else {
                    a.firstRow = a.lastRow = TokGetRow(buf, p);
                    c1w = c2w = TokGetU16(buf, p + 4);
                }
                a.firstColumn = static_cast<i32>(c1w & TokColumnField);
                a.lastColumn = static_cast<i32>(c2w & TokColumnField);
                u32 bits = RelBitsOfColumnWords(c1w, c2w);
                const i32 moved = MoveByMode(move, &a, &bits);
                if (moved < 0) break;
                if (moved == 0) {
                    // No error form is chosen for these two, so they keep their old fields when
                    // the move fails.
                    if (base == tRefN || base == tAreaN) break;
                    // The error form keeps its fields, so that the token stays
                    // as long as before.
                    const u8 errBase = base == tRef     ? tRefErr
                                       : base == tArea  ? tAreaErr
                                       : base == tRef3d ? tRefErr3d
                                                        : tAreaErr3d;
                    // Only the base bits are replaced; the class bits of the old token are kept.
                    TokPutByte(buf, off, static_cast<u32>((errBase & TokBaseBits) | classBits));
                    // The error form still carries an extern-sheet index, and the source's number
                    // would point into the wrong table here.
                    if (is3d && otherBook) {
                        const i32 mapped =
                            MapExternSheet(sourceBook, static_cast<i32>(TokGetU16(buf, off + 1)), targetBook);
                        TokPutU16(buf, off + 1, mapped >= 0 ? static_cast<u32>(mapped) : 0u);
                    }
                    break;
                }
                if (isArea) {
                    TokPutU32(buf, p, static_cast<u32>(a.firstRow));
                    TokPutU32(buf, p + 4, static_cast<u32>(a.lastRow));
                    TokPutU16(buf, p + 8,
                              ColumnWord(a.firstColumn, (bits & RelFirstRow) != 0, (bits & RelFirstColumn) != 0));
                    TokPutU16(buf, p + 10,
                              ColumnWord(a.lastColumn, (bits & RelLastRow) != 0, (bits & RelLastColumn) != 0));
                } else {
                    TokPutU32(buf, p, static_cast<u32>(a.firstRow));
                    TokPutU16(buf, p + 4,
                              ColumnWord(a.firstColumn, (bits & RelFirstRow) != 0, (bits & RelFirstColumn) != 0));
                }
                if (is3d && otherBook) {
                    const i32 mapped =
                        MapExternSheet(sourceBook, static_cast<i32>(TokGetU16(buf, off + 1)), targetBook);
                    // When the sheet cannot be mapped, the token turns into the error form of the
                    // same length, although the area itself moved well.
                    if (mapped >= 0)
                        TokPutU16(buf, off + 1, static_cast<u32>(mapped));
                    else
                        TokPutByte(
                            buf, off,
                            static_cast<u32>(((base == tRef3d ? tRefErr3d : tAreaErr3d) & TokBaseBits) | classBits));
                }
                break;
            }
            case tName: {
                if (!otherBook) break;
                i32 xs = -1, name = -1;
                // Tokens hold name indexes one-based while the helpers count from 0, hence - 1 on
                // reading and + 1 on writing back.
                if (!SourceNameAsExtern(sourceBook, targetBook, static_cast<i32>(TokGetU32(buf, off + 1)) - 1, &xs,
                                        &name))
                    break;
                // tName {index u32} becomes tNameX {extern sheet u16, index u32}.
                if (!TokInsertByte(buf, off + 1, 0) || !TokInsertByte(buf, off + 1, 0)) return;
                // The token grew from 5 to 7 bytes. Without this the walk would end two bytes
                // early and could miss the last token.
                tokens->tokenBytes += 2;
                TokPutByte(buf, off, static_cast<u32>((tNameX & TokBaseBits) | classBits));
                TokPutU16(buf, off + 1, static_cast<u32>(xs));
                TokPutU32(buf, off + 3, static_cast<u32>(name + 1));
                break;
            }
            case tNameX: {
                if (!otherBook) break;
                i32 xs = -1, name = -1;
                if (!TranslateExternName(sourceBook, targetBook, static_cast<i32>(TokGetU16(buf, off + 1)),
                                         static_cast<i32>(TokGetU32(buf, off + 3)) - 1, &xs, &name))
                    break;
                TokPutU16(buf, off + 1, static_cast<u32>(xs));
                TokPutU32(buf, off + 3, static_cast<u32>(name + 1));
                break;
            }
            default: break;
        }
        // The id is read as it now stands, so a tName that became a tNameX is stepped over by its
        // new length.
        off = TokenEnd(buf, off) + 1;
    }
}

// Notes each plain or 3d reference with the offset of its id byte. tRefN and tAreaN are not noted
// but clear onlyParts, which tells the caller that the list does not cover the whole formula. The
// result is 0 only when the list cannot grow.
i32 CollectReferenceParts(const TokenArray* tokens, ReferencePartArray* out, i32* onlyParts) {
    out->count = 0;
    *onlyParts = 1;
    const ByteBuf* b = &tokens->bytes;
    for (i32 pos = 0; pos < tokens->tokenBytes;) {
        const u8 base = TokenBaseId(b->data[pos]);
        i32 p = pos + 1;
        ReferencePart part{-1, 0, {}, pos, 0, 0, 0};
        switch (base) {
            case tRefN:
            case tAreaN: *onlyParts = 0; break;
            case tRef3d:
            case tArea3d:
                // Without this externSheet stays -1, the mark of a reference with no sheet given.
                // Once p is past the index, the 3d forms have the same layout as the plain ones,
                // hence the fall through.
                part.externSheet = i32(TokGetU16(b, pos + 1));
                part.is3d = 1;
                p += 2;
                [[fallthrough]];
            case tRef:
            case tArea: {
                part.isArea = base == tArea || base == tArea3d;
                const u32 c1 = TokGetU16(b, p + (part.isArea ? 8 : 4));
                const u32 c2 = part.isArea ? TokGetU16(b, p + 10) : c1;
                part.area.firstRow = TokGetRow(b, p);
                part.area.lastRow = part.isArea ? TokGetRow(b, p + 4) : part.area.firstRow;
                part.area.firstColumn = i32(c1 & TokColumnField);
                part.area.lastColumn = i32(c2 & TokColumnField);
                part.relBits = RelBitsOfColumnWords(c1, c2);
                if (!ReferencePartArrayAppend(out, part)) return 0;
                break;
            }
            default: break;
        }
        const i32 last = TokenEnd(b, pos);
        // An end before the start would keep the walk in place or send it back for ever, so it
        // stops with the parts found so far.
        if (last < pos) break;
        pos = last + 1;
    }
    return 1;
}

// The moved precedent of one part appended unless the list holds it; 0 when
// the move leaves the grid or memory ran out.
static inline i32 AddMovedPart(const ReferencePart* part, i32 dRow, i32 dCol, Area* moved, PrecedentRefArray* out) {
    *moved = part->area;
    if (!MoveRelativeArea(moved, part->relBits, dRow, dCol)) return 0;
    // The listed copy gets its corners sorted, while moved keeps them in token order for the
    // caller. Rows 5 and 6 with only the last one relative, moved by -3, stay 5 and 3 in moved but
    // are listed as 3 to 5.
    PrecedentRef ref{part->externSheet, *moved};
    Area* a = &ref.area;
    if (a->firstRow > a->lastRow) {
        const i32 t = a->firstRow;
        a->firstRow = a->lastRow;
        a->lastRow = t;
    }
    if (a->firstColumn > a->lastColumn) {
        const i32 t = a->firstColumn;
        a->firstColumn = a->lastColumn;
        a->lastColumn = t;
    }
    // The extern sheet is part of the comparison, so equal areas with -1 and with a given sheet
    // are two entries.
    for (i32 i = 0; i < out->count; ++i) {
        const PrecedentRef* p = &out->data[i];
        if (p->externSheet == ref.externSheet && p->area.firstRow == a->firstRow && p->area.lastRow == a->lastRow &&
            p->area.firstColumn == a->firstColumn && p->area.lastColumn == a->lastColumn)
            return 1;
    }
    return PrecedentRefArrayAppend(out, ref) != 0;
}

// The list is refilled from empty on each call. On 0 it holds only the parts before the failing
// one.
i32 OffsetReferenceParts(const ReferencePartArray* parts, i32 dRow, i32 dCol, PrecedentRefArray* out) {
    out->count = 0;
    Area moved;
    for (i32 i = 0; i < parts->count; ++i)
        if (!AddMovedPart(&parts->data[i], dRow, dCol, &moved, out)) return 0;
    return 1;
}

// Little-endian words written into token bytes that hold them.
static inline void PutU16(u8* p, u32 v) { p[0] = u8(v), p[1] = u8(v >> 8); }
// Writing byte by byte lets the field start at any offset, aligned or not: 0x00010203 is stored as
// 03 02 01 00.
static inline void PutU32(u8* p, u32 v) { p[0] = u8(v), p[1] = u8(v >> 8), p[2] = u8(v >> 16), p[3] = u8(v >> 24); }

// The parts' offsets are used unchecked, so moved must hold the same token sequence they were
// collected from. Positions come from the parts and not from the bytes, so one buffer can serve
// destination after destination without the shifts adding up. A move off the grid writes no error
// form: it returns 0 with the earlier references already rewritten.
i32 MoveReferenceParts(const ReferencePartArray* parts, i32 dRow, i32 dCol, TokenArray* moved, PrecedentRefArray* out) {
    out->count = 0;
    u8* bytes = moved->bytes.data;
    for (i32 i = 0; i < parts->count; ++i) {
        const ReferencePart* part = &parts->data[i];
        Area a;
        if (!AddMovedPart(part, dRow, dCol, &a, out)) return 0;
        const u32 bits = part->relBits;
        const i32 p = part->offset + 1 + (part->is3d ? 2 : 0);
        const u32 c1 = ColumnWord(a.firstColumn, (bits & RelFirstRow) != 0, (bits & RelFirstColumn) != 0);
        PutU32(bytes + p, static_cast<u32>(a.firstRow));
        if (part->isArea) {
            PutU32(bytes + p + 4, static_cast<u32>(a.lastRow));
            PutU16(bytes + p + 8, c1);
            PutU16(bytes + p + 10, ColumnWord(a.lastColumn, (bits & RelLastRow) != 0, (bits & RelLastColumn) != 0));
        } else {
            PutU16(bytes + p + 4, c1);
        }
    }
    return 1;
}

// The functions below hand out positions in this list, so removing or reordering entries would
// make indexes already given out point to others.
SaveExternBookArray SaveExternBooks = {};

SaveExternBook* NewSaveExternBook() {
    SaveExternBook* b = nullptr;
    // The zeroed block starts with a null name and id 0, and a name left null is what marks an
    // entry kept by id.
    AllocZeroed(&b, sizeof(SaveExternBook));
    return b;
}

void FreeSaveExternBook(SaveExternBook** slot) {
    if (*slot == nullptr) return;
    // The name is reached through the block, so it has to go first.
    FreeBlock(&(*slot)->name);
    FreeBlock(slot);
}

static i32 AppendSaveExternBook(const char16_t* name, u32 id) {
    SaveExternBook* b = NewSaveExternBook();
    if (b == nullptr) return -1;
    b->id = id;
    // The entry belongs to this function until the append succeeds and to the list afterwards; if
    // either step fails it is freed here, so no half-made entry is listed.
    if ((name != nullptr && !SetWideString(&b->name, name)) || !SaveExternBookArrayAppend(&SaveExternBooks, b)) {
        FreeSaveExternBook(&b);
        return -1;
    }
    return SaveExternBooks.count - 1;
}

i32 FindOrAddSaveExternBook(const char16_t* name) {
    for (i32 i = 0; i < SaveExternBooks.count; ++i) {
        const SaveExternBook* b = SaveExternBooks.data[i];
        // Named entries have id 0 and compare without case. A null name matches none of them, so
        // it gets a new entry on each call.
        if (b->id == 0 && b->name != nullptr && name != nullptr && _wcsicmp(b->name, name) == 0) return i;
    }
    return AppendSaveExternBook(name != nullptr ? name : u"", 0);
}

i32 FindOrAddSaveExternBookById(u32 id) {
    // The null test keeps a search for id 0 from returning a named entry, since those carry id 0
    // as well.
    for (i32 i = 0; i < SaveExternBooks.count; ++i)
        if (SaveExternBooks.data[i]->id == id && SaveExternBooks.data[i]->name == nullptr) return i;
    return AppendSaveExternBook(nullptr, id);
}
