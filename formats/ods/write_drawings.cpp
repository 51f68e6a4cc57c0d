// Drawing objects of content.xml: their graphic, paragraph and text styles
// in the automatic styles, the office:forms block of each sheet's
// controls, and the objects themselves inside the cell they are anchored
// to.  Lengths are written in centimetres from EMU: offsets from the start
// of the anchor cell, extents from corner to corner.
#include "formats/ods/odsformat.h"
#include "formats/ods/odsgeometry.h"
#include "formats/ods/odswrite.h"

#include "drawing/shapeaccessors.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/reftext.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <algorithm>
#include <cstring>

namespace {

// Both limits are zero-based and inclusive: 1048576 rows and 16384 columns. Loops that walk
// towards an end cell stop at them, so an anchor beyond the sheet adds no sizes past the last row
// or column.
constexpr i32 kLastRow = 1048575;
constexpr i32 kLastColumn = 16383;

// Converts a column's width at 100% zoom from pixels to EMU, with 914400 EMU to the inch: 64
// pixels at 96 dots per inch are 64 * 914400 / 96 = 609600. The product is taken in 64 bits
// because about 2349 pixels would already overflow 32. A resolution of zero gives a width of 0
// instead of a division by zero.
i64 ColumnEmu(const OdsWrite* w, i32 sheet, i32 col) {
    const i32 px = Host.ColumnWidthPixels100(w->book, sheet, col);
    return ScreenDpiX > 0 ? i64(px) * 914400 / ScreenDpiX : 0;
}

i64 RowEmu(const SheetGrid* g, i32 row) { return TwipsToEmu(RowHeightStored(g, row)); }

// An object's rectangle in EMU, measured from two origins: x and y from the start of its top left
// cell, endX and endY from the start of its bottom right cell. The extent cx by cy spans the cells
// between.
struct Box {
    i64 x, y, cx, cy; // offsets in the first cell, extent
    i32 endRow, endCol;
    i64 endX, endY; // offsets in the last cell
};

// Turns the two anchor corners into a rectangle. The corners are copied first, so putting them in
// order does not touch the object. Column fractions are 1/1024 of the column's width and row
// fractions 1/256 of the row's height, so moving or resizing a cell moves the result.
Box BoxOf(const OdsWrite* w, const OdsObjectRef& ref) {
    const DrawingObject* o = ref.obj;
    const SheetGrid* g = SheetGridOf(w->wb->sheets.data[ref.sheet]);
    AnchorCorner a = o->anchor[0], b = o->anchor[1];
    // Columns and rows are put in order independently, since a stored pair may run from any corner
    // to the opposite one. Anchors at C5 and E2 become C2 and E5; swapping whole corners would
    // leave one direction reversed.
    if (b.column.index < a.column.index || (b.column.index == a.column.index && b.column.fraction < a.column.fraction))
        std::swap(a.column, b.column);
    if (b.row.index < a.row.index || (b.row.index == a.row.index && b.row.fraction < a.row.fraction))
        std::swap(a.row, b.row);
    Box box{};
    const i64 w0 = ColumnEmu(w, ref.sheet, a.column.index), h0 = RowEmu(g, a.row.index);
    // Half the divisor is added to round to the nearest EMU. A column of 609600 EMU with fraction
    // 256 gives (609600 * 256 + 512) / 1024 = 152400, a quarter of its width.
    box.x = (w0 * a.column.fraction + 512) / 1024;
    box.y = (h0 * a.row.fraction + 128) / 256;
    const i64 w1 = ColumnEmu(w, ref.sheet, b.column.index), h1 = RowEmu(g, b.row.index);
    box.endX = (w1 * b.column.fraction + 512) / 1024;
    box.endY = (h1 * b.row.fraction + 128) / 256;
    i64 across = 0, down = 0;
    // Sums the sizes from the first cell up to, but not including, the last; the two offsets then
    // correct both ends. Columns B to D of 609600 each, with x 152400 and endX 304800, give
    // 1219200 + 304800 - 152400 = 1371600 EMU, or 3.81 cm.
    for (i32 c = a.column.index; c < b.column.index && c <= kLastColumn; ++c) across += ColumnEmu(w, ref.sheet, c);
    for (i32 r = a.row.index; r < b.row.index && r <= kLastRow; ++r) down += RowEmu(g, r);
    box.cx = across + box.endX - box.x;
    box.cy = down + box.endY - box.y;
    // A starting fraction larger than its cell's unit can put the start beyond the end; the extent
    // is then zero, as a negative width or height must not reach the file.
    if (box.cx < 0) box.cx = 0;
    if (box.cy < 0) box.cy = 0;
    box.endRow = b.row.index;
    box.endCol = b.column.index;
    return box;
}

void WriteCm(ZipWriter* z, const char* name, i64 emu) {
    // A centimetre is 360000 EMU, so 1371600 is written as 3.81 with the unit.
    PartWriteAttrNumberUnit(z, name, double(emu) / 360000.0, "cm");
}

// The distance from the start of column (row) `from` to the start of `to`,
// negative when `to` comes first.
i64 ColumnsBetween(const OdsWrite* w, i32 sheet, i32 from, i32 to) {
    // At most one of the two loops runs, and neither when the ends are equal. From column 2 to
    // column 0 the second loop subtracts the widths of columns 0 and 1. The end is exclusive, so
    // passing one past the last column measures the whole sheet.
    i64 d = 0;
    for (i32 c = from; c < to && c <= kLastColumn; ++c) d += ColumnEmu(w, sheet, c);
    for (i32 c = to; c < from && c <= kLastColumn; ++c) d -= ColumnEmu(w, sheet, c);
    return d;
}

i64 RowsBetween(const SheetGrid* g, i32 from, i32 to) {
    i64 d = 0;
    for (i32 r = from; r < to && r <= kLastRow; ++r) d += RowEmu(g, r);
    for (i32 r = to; r < from && r <= kLastRow; ++r) d -= RowEmu(g, r);
    return d;
}

// Writes one attribute whose value is a prefix and a number, such as draw:id="id4". Neither name
// nor prefix is escaped, so both must be plain literals with no markup characters.
void WriteNumbered(ZipWriter* z, const char* name, const char* prefix, i32 n) {
    PartWriteAscii(z, " ");
    PartWriteAscii(z, name);
    PartWriteAscii(z, "=\"");
    PartWriteAscii(z, prefix);
    PartWriteInt(z, n);
    PartWriteAscii(z, "\"");
}

// Where the object shows, when not both on the screen and on paper.
void WriteDisplay(ZipWriter* z, const DrawingObject* o) {
    // The attribute is left out in the common case of an object both shown and printed. Shown but
    // not printed gives "screen", hidden but printed "printer", and neither "none".
    const i32 shown = !IsDrawingObjectHidden(o), printed = IsObjectPrintable(o);
    if (shown && printed) return;
    PartWriteAttr(z, "draw:display", shown ? "screen" : printed ? "printer" : "none");
}

// Two numberings meet here. The id and z-index come from the object's position in its sheet's
// drawing list, which is how WriteConnector refers to the shapes it joins. The style name uses the
// number given by OdsCollectObjects, which WriteObjectStyle used for the same style. Exchanging
// them would break one of the two links.
void WriteShapeAttrs(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    WriteCm(z, "svg:x", box.x);
    WriteCm(z, "svg:y", box.y);
    WriteCm(z, "svg:width", box.cx);
    WriteCm(z, "svg:height", box.cy);
    PartWriteAttrInt(z, "draw:z-index", ref.index + 1);
    WriteNumbered(z, "draw:id", "id", ref.index);
    WriteNumbered(z, "draw:style-name", "gr", ref.number);
    PartWriteAttrText(z, "draw:name", GetDrawingObjectName(ref.obj));
    WriteDisplay(z, ref.obj);
}

void WriteEndAnchor(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    // Only an object that sizes with its cells has an end cell.
    if (ref.obj->placement != PlaceMoveAndSize) return;
    ZipWriter* z = &w->zip;
    // The address is the sheet's name, a dot and the cell, such as Sheet1.D7. The offsets written
    // after it are measured from the start of that end cell, unlike svg:x and svg:y, which start
    // from the first cell.
    StrBuf address{};
    StrBufAppend(&address, w->wb->sheets.data[ref.sheet]->name);
    StrBufAppendChar(&address, u'.');
    StrBufAppend(&address, FormatA1CellRef(box.endRow, box.endCol, 0, 0));
    PartWriteAttrText(z, "table:end-cell-address", StrBufCStr(&address));
    StrBufClear(&address, 1);
    WriteCm(z, "table:end-x", box.endX);
    WriteCm(z, "table:end-y", box.endY);
}

void WriteMirror(ZipWriter* z, const DrawingObject* o) {
    if (o->shapeFlags & ShapeFlipH) PartWriteAttr(z, "draw:mirror-horizontal", "true");
    if (o->shapeFlags & ShapeFlipV) PartWriteAttr(z, "draw:mirror-vertical", "true");
}

// The text style of an object's piece of text: "T" n for the object's own
// font, "T" n "_" k for the font of its k-th run.
void WriteTextStyleName(ZipWriter* z, const char* name, i32 n, i32 k) {
    // The names made here tie WriteTextStyles, which defines the styles, to WriteObjectText, which
    // uses them. Object 5 gives T5 for its own font and T5_2 for its second run.
    PartWriteAscii(z, " ");
    PartWriteAscii(z, name);
    PartWriteAscii(z, "=\"T");
    PartWriteInt(z, n);
    if (k > 0) {
        PartWriteAscii(z, "_");
        PartWriteInt(z, k);
    }
    PartWriteAscii(z, "\"");
}

// 1 when the text of a shape has fonts to keep: its own or its runs'.
i32 HasTextFonts(const DrawingObject* o) {
    // Font index 0 counts as no font of its own. WriteObjectStyle and WriteCustomShape both ask
    // this question, so a shape's spans name text styles only when those styles have been written.
    return o->text != nullptr && o->text[0] != 0 && (o->fontIndex > 0 || o->textRuns != nullptr);
}

// 1 when a comment's text has runs: a comment in one font is written as
// plain paragraphs, its font being the one every comment is read with.
i32 CommentHasRuns(const DrawingObject* o) { return o->text != nullptr && o->text[0] != 0 && o->textRuns != nullptr; }

// The text styles of an object's own font and of its runs' fonts.
void WriteTextStyles(OdsWrite* w, const DrawingObject* o, i32 n) {
    ZipWriter* z = &w->zip;
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    // Pass 0 is the object's own font and pass k is run k - 1, so there is one style more than
    // there are runs. WriteObjectText counts its runs the same way.
    for (i32 k = 0; k <= runs.count; ++k) {
        const i32 font = k == 0 ? o->fontIndex : runs.data[k - 1]->font;
        PartWriteAscii(z, "<style:style");
        WriteTextStyleName(z, "style:name", n, k);
        PartWriteAttr(z, "style:family", "text");
        PartWriteAscii(z, ">");
        // An own font of index 0 still gets its style, but an empty one, because spans before the
        // first run name it. A run always writes its properties, even for font 0, since it may be
        // returning from another font.
        if (k > 0 || font > 0) OdsWriteTextProperties(w, font);
        PartWriteAscii(z, "</style:style>");
    }
    TextRunArrayClear(&runs, 1);
}

// An object's paragraphs: one per line, CR LF one break, each piece of one
// font a span of its text style; the paragraphs of text boxes have their
// paragraph style.
void WriteObjectText(ZipWriter* z, const DrawingObject* o, i32 n, i32 paragraphStyle) {
    const char16_t* text = o->text;
    if (text == nullptr || text[0] == 0) return;
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    i32 k = 0; // the runs that start at or before the piece
    const char16_t* p = text;
    // The loop ends with the text, so a break at the very end opens no further paragraph: "a" and
    // a line feed give one paragraph. Two breaks in a row give an empty paragraph between their
    // neighbours.
    while (*p != 0) {
        const char16_t* start = p;
        while (*p != 0 && *p != u'\r' && *p != u'\n') ++p;
        PartWriteAscii(z, "<text:p");
        if (paragraphStyle) WriteNumbered(z, "text:style-name", "P", n);
        PartWriteAscii(z, ">");
        const i32 end = i32(p - text);
        i32 at = i32(start - text);
        // The body runs at least once, so an empty line still gets a span and with it a font. The
        // run counter is not reset between lines: run positions count from the start of the whole
        // text, breaks included, and are expected in ascending order.
        do {
            while (k < runs.count && runs.data[k]->position <= at) ++k;
            // A piece ends at the next run or at the end of the line, whichever comes first. For
            // "Hello world" with a run at 6, the first span takes characters 0 to 5 in style T n
            // and the second takes 6 to 10 in T n _1.
            const i32 next = k < runs.count && runs.data[k]->position < end ? runs.data[k]->position : end;
            PartWriteAscii(z, "<text:span");
            WriteTextStyleName(z, "text:style-name", n, k);
            PartWriteAscii(z, ">");
            PartWriteEscapedTextN(z, text + at, next - at);
            PartWriteAscii(z, "</text:span>");
            at = next;
        } while (at < end);
        PartWriteAscii(z, "</text:p>");
        if (*p == u'\r' && p[1] == u'\n')
            p += 2;
        else if (*p != 0)
            ++p;
    }
    TextRunArrayClear(&runs, 1);
}

// Writes a shape as text followed by geometry. The caller has already looked up the geometry, so
// the object's kind matters here only for the text style and the type name. The text goes before
// the enhanced geometry, and the equations and handle are children of the geometry element.
void WriteCustomShape(OdsWrite* w, const OdsObjectRef& ref, const Box& box, const OdsPresetGeometry& g) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    PartWriteAscii(z, "<draw:custom-shape");
    WriteShapeAttrs(w, ref, box);
    WriteEndAnchor(w, ref, box);
    PartWriteAscii(z, ">");
    // A paragraph per line: a line break inside a paragraph is only a blank
    // to the readers of the format.
    if (HasTextFonts(o))
        WriteObjectText(z, o, ref.number, 0);
    else
        OdsWriteParagraphs(w, o->text);
    PartWriteAscii(z, "<draw:enhanced-geometry");
    // One stretch point serves both directions, for geometries that have one; the others write
    // neither attribute.
    if (g.stretchPoint != nullptr) {
        PartWriteAttr(z, "draw:path-stretchpoint-x", g.stretchPoint);
        PartWriteAttr(z, "draw:path-stretchpoint-y", g.stretchPoint);
    }
    // The rectangle, oval and arc shapes write the geometry of the plain
    // objects of those kinds: their type names keep them shapes.
    const i32 preset = o->objectType == ObjShape ? o->presetType : 0;
    // Plain rectangle, oval and arc objects have preset 0 here and so are written as
    // "non-primitive", while presets 1, 3 and 19 get a named type although their outlines are
    // alike. That name is what tells the two apart when the file is read back.
    if (preset == 1 || preset == 3) {
        PartWriteAttr(z, "draw:type", preset == 1 ? "rectangle" : "ellipse");
    } else if (preset == 19 || (preset != 0 && OdsPresetSharesGeometry(preset))) {
        char type[24];
        // The longest result is "mso-spt", 11 characters for a 32-bit number and the terminator,
        // 19 in all, so 24 are enough.
        snprintf(type, sizeof type, "mso-spt%d", o->presetType);
        PartWriteAttr(z, "draw:type", type);
    } else {
        PartWriteAttr(z, "draw:type", "non-primitive");
    }
    PartWriteAttr(z, "svg:viewBox", g.viewBox);
    PartWriteAttr(z, "draw:enhanced-path", g.path.c_str());
    if (g.textAreas != nullptr) PartWriteAttr(z, "draw:text-areas", g.textAreas);
    if (g.modifiers != nullptr) PartWriteAttr(z, "draw:modifiers", g.modifiers);
    WriteMirror(z, o);
    PartWriteAscii(z, ">");
    // Equations are named f0, f1 and so on by their place in the array, and the path and other
    // formulas refer to them by those names. Reordering or dropping one in the geometry changes
    // what every later reference means.
    for (i32 i = 0; i < g.equationCount; ++i) {
        PartWriteAscii(z, "<draw:equation");
        WriteNumbered(z, "draw:name", "f", i);
        PartWriteAttr(z, "draw:formula", g.equations[i]);
        PartWriteAscii(z, "/>");
    }
    // All the pairs become attributes of a single handle element, so handleCount counts
    // attributes, not handles.
    if (g.handleCount > 0) {
        PartWriteAscii(z, "<draw:handle");
        for (i32 i = 0; i < g.handleCount; ++i) PartWriteAttr(z, g.handle[i][0], g.handle[i][1]);
        PartWriteAscii(z, "/>");
    }
    PartWriteAscii(z, "</draw:enhanced-geometry></draw:custom-shape>");
}

// Reads a little-endian 16-bit value byte by byte, so neither the alignment of the block nor the
// byte order of the machine matters. The result is widened to 32 bits, ready for shifting and
// combining.
u32 Le16(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }

// A freeform's own vertices as an enhanced path.
void WriteFreeform(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    // The view box reaches 21600 in both directions unless the shape gives its own right and
    // bottom edges. Vertices are written in these same units, without scaling.
    u32 right = 21600, bottom = 21600;
    GetShapeProp(o, PropGeoRight, &right);
    GetShapeProp(o, PropGeoBottom, &bottom);
    std::string path, viewBox = "0 0 " + std::to_string(right) + " " + std::to_string(bottom);
    const u8* vertices = GetShapePropBlock(o, PropVertices);
    const u8* segments = GetShapePropBlock(o, PropSegmentInfo);
    if (segments != nullptr) {
        // No more codes than the list holds: a damaged header may count
        // codes of no size.
        const u32 size = Le16(segments + 4);
        // Both blocks start with a header of 6 bytes: the element count at offset 0 and the
        // element size at offset 4. A segment block of 26 bytes holds (26 - 6) / 2 = 10 codes,
        // whatever its header says.
        const u32 count = std::min(Le16(segments), (ShapePropBlockBytes(segments) - 6) / 2);
        const u32 vertexCount = vertices != nullptr ? Le16(vertices) : 0;
        const u32 vertexSize = vertices != nullptr ? Le16(vertices + 4) : 0;
        // An element size of 0xFFF0 marks vertices packed as two 16-bit coordinates, 4 bytes each.
        // Otherwise the size is taken as it is, and only 4 and 8 are accepted below.
        const u32 step = vertexSize == 0xFFF0 ? 4 : vertexSize;
        // The state carried from code to code: next is the first vertex not yet used, start the
        // vertex of the latest move or -1 before any, and last the latest command letter. The
        // letter is remembered so that a run of lines or curves writes it once.
        u32 next = 0;
        i32 start = -1;
        char last = 0;
        // Vertices of 8 bytes hold two signed 32-bit coordinates, those of 4 bytes two signed
        // 16-bit ones. The casts restore the sign that Le16 drops: 0xFFFF in a packed vertex
        // becomes -1, not 65535.
        auto vertex = [&](u32 k, i64* x, i64* y) {
            const u8* v = vertices + 6 + k * step;
            if (step == 8) {
                *x = i32(Le16(v) | Le16(v + 2) << 16);
                *y = i32(Le16(v + 4) | Le16(v + 6) << 16);
            } else {
                *x = i16(Le16(v));
                *y = i16(Le16(v + 2));
            }
        };
        auto put = [&](u32 k) {
            i64 x = 0, y = 0;
            vertex(k, &x, &y);
            path += std::to_string(x) + " " + std::to_string(y) + " ";
        };
        const i32 validVertices = vertices != nullptr && (step == 4 || step == 8);
        // Codes are 2 bytes apart whichever of the three accepted element sizes the header gives.
        // With any other size no code is read and the path stays empty.
        for (u32 s = 0; s < count && (size == 2 || size == 0xFFF0 || size == 0); ++s) {
            const u32 code = Le16(segments + 6 + 2 * s);
            // The top three bits of a code are its kind and the low thirteen a count: 0x0004 is
            // four lines, 0x2003 is kind 1 with three curves. Moves, closes and ends are compared
            // as whole codes instead.
            const u32 kind = code >> 13, n = code & 0x1FFF;
            if (!validVertices) break;
            if (code == 0x4000) {
                // A move needs one vertex; when none is left the rest of the codes cannot be
                // placed, so reading stops and the path built so far is written.
                if (next >= vertexCount) break;
                path += "M ";
                start = i32(next);
                put(next++);
                last = 'M';
            } else if (kind == 0) {
                for (u32 k = 0; k < n && next < vertexCount; ++k) {
                    i64 x = 0, y = 0, sx = 0, sy = 0;
                    vertex(next, &x, &y);
                    if (start >= 0) vertex(u32(start), &sx, &sy);
                    // A line back to the vertex of the latest move becomes a close, and its vertex
                    // is used up without being written. A move to 0 0 and four lines through 100
                    // 0, 100 100 and 0 100 back to 0 0 give "M 0 0 L 100 0 100 100 0 100 Z".
                    if (start >= 0 && x == sx && y == sy) {
                        path += "Z ";
                        ++next;
                        last = 'Z';
                        continue;
                    }
                    if (last != 'L') path += "L ";
                    put(next++);
                    last = 'L';
                }
            } else if (kind == 1) {
                // Each curve takes three vertices, two control points and an end point. The test
                // on next + 2 drops a curve that lacks any of them rather than writing part of it.
                for (u32 k = 0; k < n && next + 2 < vertexCount; ++k) {
                    if (last != 'C') path += "C ";
                    put(next++);
                    put(next++);
                    put(next++);
                    last = 'C';
                }
            } else if (code == 0x6001) {
                path += "Z ";
                last = 'Z';
            } else if (code == 0x8000) {
                path += "N";
                last = 'N';
            }
        }
    }
    // The element is written even when no segments could be read; the shape then keeps its place,
    // size and style with an empty path.
    PartWriteAscii(z, "<draw:custom-shape");
    WriteShapeAttrs(w, ref, box);
    WriteEndAnchor(w, ref, box);
    PartWriteAscii(z, "><draw:enhanced-geometry");
    PartWriteAttr(z, "draw:type", "non-primitive");
    PartWriteAttr(z, "svg:viewBox", viewBox.c_str());
    PartWriteAttr(z, "draw:enhanced-path", path.c_str());
    WriteMirror(z, o);
    PartWriteAscii(z, "/></draw:custom-shape>");
}

i32 ObjectIndexOfShape(const SheetGrid* g, u32 shapeId) {
    // Shape id 0 means no shape and is never looked up, so an end that is not attached gives -1.
    // The index found is the one WriteShapeAttrs puts in draw:id.
    for (i32 i = 0; shapeId != 0 && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->shapeId == shapeId) return i;
    return -1;
}

void WriteLineEnds(ZipWriter* z, const DrawingObject* o, const Box& box, i32 second) {
    // A line is stored as a rectangle and flips, and the flips say which corner it starts from.
    // Flipped horizontally only, it starts at the top right, x + cx and y, and ends at the bottom
    // left, x and y + cy.
    const i32 flipH = (o->shapeFlags & ShapeFlipH) != 0, flipV = (o->shapeFlags & ShapeFlipV) != 0;
    if (!second) {
        WriteCm(z, "svg:x1", box.x + (flipH ? box.cx : 0));
        WriteCm(z, "svg:y1", box.y + (flipV ? box.cy : 0));
    } else {
        WriteCm(z, "svg:x2", box.x + (flipH ? 0 : box.cx));
        WriteCm(z, "svg:y2", box.y + (flipV ? 0 : box.cy));
    }
}

i32 IsBentConnector(i32 p) { return p >= 33 && p <= 36; }
i32 IsCurvedConnector(i32 p) { return p >= 37 && p <= 40; }
i32 IsTextEffect(i32 p) { return (p >= 24 && p <= 31) || (p >= 136 && p <= 175); }
// The four ranges of these tests do not overlap, so WritePreset and OdsContentNotWritten can put
// them in any order without one hiding another.
i32 IsActionButton(i32 p) { return p >= 189 && p <= 200; }

void WriteConnector(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    const SheetGrid* g = SheetGridOf(w->wb->sheets.data[ref.sheet]);
    // The rule is found by the connector's own shape id and names the shapes at its two ends. A
    // connector without a rule is still written, from its end points alone.
    const ConnectorRule* rule = ConnectorRuleArrayFind(&g->connectorRules, o->shapeId);
    PartWriteAscii(z, "<draw:connector");
    PartWriteAttr(z, "draw:type",
                  IsCurvedConnector(o->presetType) ? "curve"
                  : IsBentConnector(o->presetType) ? "standard"
                                                   : "line");
    WriteLineEnds(z, o, box, 0);
    // Sites 1 and 3 change places, which turns a numbering round the four sides in one direction
    // into one in the other; sites 0, 2 and those above 3 stay as they are.
    auto glue = [](i32 site) { return site == 1 ? 3 : site == 3 ? 1 : site; };
    const i32 start = rule != nullptr ? ObjectIndexOfShape(g, rule->beginShape) : -1;
    if (start >= 0) {
        WriteNumbered(z, "draw:start-shape", "id", start);
        if (rule->beginSite >= 0) PartWriteAttrInt(z, "draw:start-glue-point", glue(rule->beginSite));
    }
    WriteLineEnds(z, o, box, 1);
    const i32 end = rule != nullptr ? ObjectIndexOfShape(g, rule->endShape) : -1;
    if (end >= 0) {
        WriteNumbered(z, "draw:end-shape", "id", end);
        if (rule->endSite >= 0) PartWriteAttrInt(z, "draw:end-glue-point", glue(rule->endSite));
    }
    // The connector is placed by its end points, not by a rectangle, so it writes the id, style
    // and name itself instead of through WriteShapeAttrs. The id must follow the same numbering,
    // so that every shape of the sheet is named in one way.
    PartWriteAttrInt(z, "draw:z-index", ref.index + 1);
    WriteNumbered(z, "draw:id", "id", ref.index);
    WriteNumbered(z, "draw:style-name", "gr", ref.number);
    PartWriteAttrText(z, "draw:name", GetDrawingObjectName(o));
    WriteDisplay(z, o);
    PartWriteAscii(z, "/>");
}

// Presets that have no OpenDocument form.
i32 PresetNotWritten(i32 p) {
    // OdsContentNotWritten reports shapes by this same list, so a preset added or removed here
    // changes both what is written and what the user is told is lost.
    return p == 14 || p == 17 || p == 18 || p == 75 || p == 100 || p == 129 || p == 201 || p == 202;
}

void WritePreset(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    const DrawingObject* o = ref.obj;
    // Preset 0 is a freeform with its own vertices. Connectors are taken out before the geometry
    // lookup because they become a different element, and a preset with no geometry found writes
    // nothing.
    const i32 p = o->presetType;
    if (p == 0) {
        WriteFreeform(w, ref, box);
        return;
    }
    // Connectors of every bend count are the format's straight, bent and
    // curved connectors.
    if (p == 32 || IsBentConnector(p) || IsCurvedConnector(p)) {
        WriteConnector(w, ref, box);
        return;
    }
    if (PresetNotWritten(p)) return;
    // Text effects and action buttons have no form of their own: they keep
    // their text, fill and line as rectangles (the Save flow says so first).
    OdsPresetGeometry g{};
    if (OdsPresetGeometryOf(ObjShape, IsTextEffect(p) || IsActionButton(p) ? 1 : p, &g))
        WriteCustomShape(w, ref, box, g);
}

i32 PictureWritten(const OdsWrite* w, i32 index) {
    // Keeps each picture in the list once, however many objects show it. The entries are
    // zero-based indexes into the workbook's pictures.
    for (i32 i = 0; i < w->pictures.count; ++i)
        if (w->pictures.data[i] == index) return 1;
    return 0;
}

// The file form of a picture kind: its extension and media type.
struct PictureForm {
    u32 kind;
    const char* ext;
    const char* type;
};
constexpr PictureForm kPictureForms[] = {
    {PicturePng, ".png", "image/png"},   {PictureJpeg, ".jpg", "image/jpeg"}, {PictureEmf, ".emf", "image/x-emf"},
    {PictureWmf, ".wmf", "image/x-wmf"}, {PictureDib, ".bmp", "image/bmp"},
};

// A picture of another kind kept as its file's bytes has a form when its
// bytes are a GIF file.
constexpr PictureForm kGifForm = {PictureOther, ".gif", "image/gif"};

const PictureForm* FormOf(const Picture* p) {
    for (const PictureForm& f : kPictureForms)
        if (f.kind == p->format) return &f;
    // A GIF header is 6 bytes, "GIF87a" or "GIF89a"; comparing the first four accepts both.
    if (p->format == PictureOther && p->bytes != nullptr && p->size >= 6 && memcmp(p->bytes, "GIF8", 4) == 0)
        return &kGifForm;
    return nullptr;
}

// The picture an object shows when it has a file form.
const Picture* PictureOf(const OdsWrite* w, const DrawingObject* o, i32* index) {
    // The object's picture number counts from 1, so 0 for no picture becomes -1 and gives null.
    // The index is handed back even when the result is null; callers must test the pointer, not
    // the index.
    const i32 at = GetPictureIndex(o) - 1;
    *index = at;
    if (at < 0 || at >= w->wb->pictures.count) return nullptr;
    const Picture* p = w->wb->pictures.data[at];
    if (p == nullptr || p->bytes == nullptr || p->size == 0 || FormOf(p) == nullptr) return nullptr;
    return p;
}

void AppendPictureName(std::string* out, const Picture* p, i32 index) {
    *out += "Pictures/picture";
    *out += std::to_string(index + 1);
    *out += FormOf(p)->ext;
}

void WriteFrame(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    // A text box, a chart and a picture share the frame and differ in its child. The paragraph
    // style goes on the frame for charts and pictures, while a text box puts it on each of its
    // paragraphs. A picture without a file form leaves the frame with no image in it.
    PartWriteAscii(z, "<draw:frame");
    WriteShapeAttrs(w, ref, box);
    WriteEndAnchor(w, ref, box);
    if (o->objectType != ObjTextBox) WriteNumbered(z, "draw:text-style-name", "P", ref.number);
    PartWriteAscii(z, ">");
    if (o->objectType == ObjTextBox) {
        PartWriteAscii(z, "<draw:text-box>");
        WriteObjectText(z, o, ref.number, 1);
        PartWriteAscii(z, "</draw:text-box>");
    } else if (o->objectType == ObjChart) {
        PartWriteAscii(z, "<draw:object");
        StrBuf ranges{};
        if (o->chart != nullptr)
            for (i32 i = 0; i < o->chart->series.count; ++i) {
                const ChartSeries* s = o->chart->series.data[i];
                for (const TokenArray* t : {&s->valuesFormula, &s->categoriesFormula}) {
                    // The length before the separator is kept, so that a formula that gives no
                    // address takes its blank away with it. Otherwise a series without categories
                    // would leave stray blanks in the list of ranges.
                    const i32 before = ranges.count;
                    if (before > 0) StrBufAppendChar(&ranges, u' ');
                    if (!OdsAddressText(w, t, 1, &ranges)) StrBufTruncate(&ranges, before);
                }
            }
        PartWriteAttrText(z, "draw:notify-on-update-of-ranges", StrBufCStr(&ranges));
        StrBufClear(&ranges, 1);
        // The reference "./Object 1" must match the folder "Object 1/" listed by
        // OdsWriteObjectManifest; both come from the chart number given by OdsCollectObjects.
        WriteNumbered(z, "xlink:href", "./Object ", ref.chart);
        PartWriteAscii(z,
                       " xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"><text:p/></draw:object>");
    } else {
        i32 index = -1;
        const Picture* p = PictureOf(w, o, &index);
        if (p != nullptr) {
            std::string name;
            AppendPictureName(&name, p, index);
            PartWriteAscii(z, "<draw:image");
            PartWriteAttr(z, "xlink:href", name.c_str());
            PartWriteAscii(z, " xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"><text:p/>"
                              "</draw:image>");
        }
    }
    PartWriteAscii(z, "<svg:title/><svg:desc/></draw:frame>");
}

// The drawing half of a control: its place, size and style. What it does is in the element
// OdsWriteForms writes, joined to this one by the name "control" and the object's number, so both
// must use ref.number.
void WriteControl(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    PartWriteAscii(z, "<draw:control");
    WriteEndAnchor(w, ref, box);
    PartWriteAttrInt(z, "draw:z-index", ref.index + 1);
    PartWriteAttrText(z, "draw:name", GetDrawingObjectName(o));
    WriteDisplay(z, o);
    WriteNumbered(z, "draw:style-name", "gr", ref.number);
    if (o->objectType == ObjCheckBox) WriteNumbered(z, "draw:text-style-name", "P", ref.number);
    WriteCm(z, "svg:width", box.cx);
    WriteCm(z, "svg:height", box.cy);
    WriteCm(z, "svg:x", box.x);
    WriteCm(z, "svg:y", box.y);
    WriteNumbered(z, "draw:control", "control", ref.number);
    PartWriteAscii(z, "/>");
}

void WriteLine(OdsWrite* w, const OdsObjectRef& ref, const Box& box) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    PartWriteAscii(z, "<draw:line");
    WriteEndAnchor(w, ref, box);
    PartWriteAttrInt(z, "draw:z-index", ref.index + 1);
    PartWriteAttrText(z, "draw:name", GetDrawingObjectName(o));
    WriteDisplay(z, o);
    WriteNumbered(z, "draw:style-name", "gr", ref.number);
    WriteNumbered(z, "draw:text-style-name", "P", ref.number);
    WriteLineEnds(z, o, box, 0);
    WriteLineEnds(z, o, box, 1);
    PartWriteAscii(z, "><text:p/></draw:line>");
}

// Styles of an object's line and fill, their colours as they were read (the
// exact RGB value another program gave, or the palette entry of an index):
// an index of 64 or more is palette entry 0 for lines and 1 for fills.
void WriteStroke(OdsWrite* w, const DrawingObject* o, i32 withMarkers) {
    ZipWriter* z = &w->zip;
    if (!ShapeHasLine(o)) {
        PartWriteAttr(z, "draw:stroke", "none");
        return;
    }
    PartWriteAttr(z, "draw:stroke", "solid");
    // Line widths are in EMU, 12700 to the point: 9525 is written as 0.75pt.
    PartWriteAttrNumberUnit(z, "svg:stroke-width", GetShapeLineWidth(o) / 12700.0, "pt");
    OdsWriteRgbAttr(w, "svg:stroke-color", GetShapeLineRgb(o, w->wb, w->wb->palette[0]));
    if (withMarkers) {
        // Every arrow type other than 0 becomes the same marker, so its exact form is not kept.
        // Text boxes pass withMarkers as 0 and never have arrows.
        u32 v = 0;
        if (GetShapeProp(o, PropLineStartArrow, &v) && v != 0) PartWriteAttr(z, "draw:marker-start", "ah1");
        if (GetShapeProp(o, PropLineEndArrow, &v) && v != 0) PartWriteAttr(z, "draw:marker-end", "ah1");
    }
}

void WriteFill(OdsWrite* w, const DrawingObject* o) {
    ZipWriter* z = &w->zip;
    if (!ShapeHasFill(o)) {
        PartWriteAttr(z, "draw:fill", "none");
        return;
    }
    PartWriteAttr(z, "draw:fill", "solid");
    OdsWriteRgbAttr(w, "draw:fill-color", GetShapeFillRgb(o, w->wb, w->wb->palette[1]));
}

// Leaves the style element open for its properties, so every caller has to write the closing tag
// itself.
void StyleOpen(ZipWriter* z, const char* prefix, i32 n, const char* family) {
    PartWriteAscii(z, "<style:style");
    WriteNumbered(z, "style:name", prefix, n);
    PartWriteAttr(z, "style:family", family);
    PartWriteAscii(z, ">");
}

void WritePaddings(ZipWriter* z, const char* value) {
    for (const char* side : {"fo:padding-top", "fo:padding-bottom", "fo:padding-left", "fo:padding-right"})
        PartWriteAttr(z, side, value);
}

// 1 when the colour property of a comment is a colour of its own: an RGB
// value or a palette entry, not the system colour every comment has.
i32 CommentColourOwn(const DrawingObject* o, u32 propId) {
    u32 v = 0;
    // The top byte of a colour says how to read the rest: 0 is an RGB value, as in 0x0080FFFF, and
    // 8 an index in the low byte, which counts only while it is below PaletteSize. A property that
    // is not set is never a colour of its own.
    return GetShapeProp(o, propId, &v) && ((v >> 24) == 0 || ((v >> 24) == 8 && (v & 0xFF) < u32(PaletteSize)));
}

i32 CommentHasOwnColours(const DrawingObject* o) {
    return CommentColourOwn(o, PropFillColor) || CommentColourOwn(o, PropLineColor);
}

// The graphic style of a comment with colours of its own, "ac" and its
// object number: its fill and its outline's colour.
void WriteCommentStyle(OdsWrite* w, const DrawingObject* o, i32 n) {
    ZipWriter* z = &w->zip;
    // Only the colours the comment really has are written, so a comment with just a fill colour
    // says nothing of its outline. The style is named by the number OdsWriteCommentBox uses to
    // refer to it.
    StyleOpen(z, "ac", n, "graphic");
    PartWriteAscii(z, "<style:graphic-properties");
    if (CommentColourOwn(o, PropFillColor)) {
        PartWriteAttr(z, "draw:fill", ShapeHasFill(o) ? "solid" : "none");
        OdsWriteRgbAttr(w, "draw:fill-color", GetShapeFillRgb(o, w->wb, RGB(255, 255, 255)));
    }
    if (CommentColourOwn(o, PropLineColor))
        OdsWriteRgbAttr(w, "svg:stroke-color", GetShapeLineRgb(o, w->wb, RGB(0, 0, 0)));
    PartWriteAscii(z, "/></style:style>");
}

void WriteObjectStyle(OdsWrite* w, const OdsObjectRef& ref, i32* commentStyle) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    // This one number names all the object's styles: "gr" for the graphic, "P" for the paragraph,
    // "T" for text and "ac" for a comment. The content refers to them by the same number, so the
    // kinds handled here and in the writing functions must stay in step.
    const i32 n = ref.number;
    switch (o->objectType) {
        case ObjComment:
            // The text styles of a comment's runs are named by its object
            // number, as no other object has it.
            if (CommentHasRuns(o)) WriteTextStyles(w, o, n);
            // A comment's own styles come before the test of commentStyle. That flag is shared by
            // all objects so that the common style "a0" is written once; returning on it earlier
            // would lose the own styles of every comment after the first.
            if (CommentHasOwnColours(o)) WriteCommentStyle(w, o, n);
            if (*commentStyle) return;
            *commentStyle = 1;
            PartWriteAscii(z, "<style:style style:name=\"a0\" style:family=\"graphic\"><style:graphic-properties "
                              "draw:stroke=\"solid\" svg:stroke-color=\"#000000\" draw:auto-grow-width=\"false\" "
                              "draw:auto-grow-height=\"false\"/></style:style>");
            return;
        case ObjChart:
            StyleOpen(z, "gr", n, "graphic");
            PartWriteAscii(z, "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" "
                              "draw:textarea-horizontal-align=\"justify\" draw:textarea-vertical-align=\"middle\"");
            WritePaddings(z, "0.056cm");
            PartWriteAscii(z, " draw:ole-draw-aspect=\"1\"/></style:style>");
            StyleOpen(z, "P", n, "paragraph");
            PartWriteAscii(z, "<style:paragraph-properties fo:text-align=\"center\"/></style:style>");
            return;
        case ObjPicture:
            StyleOpen(z, "gr", n, "graphic");
            PartWriteAscii(z, "<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" "
                              "draw:fill-color=\"#ffffff\" draw:textarea-horizontal-align=\"justify\" "
                              "draw:textarea-vertical-align=\"top\" draw:auto-grow-height=\"false\" "
                              "fo:padding-top=\"0.13cm\" fo:padding-bottom=\"0.13cm\" fo:padding-left=\"0.25cm\" "
                              "fo:padding-right=\"0.25cm\" fo:wrap-option=\"wrap\" draw:color-mode=\"standard\" "
                              "draw:luminance=\"0%\" draw:contrast=\"0%\" draw:gamma=\"100%\" draw:red=\"0%\" "
                              "draw:green=\"0%\" draw:blue=\"0%\" fo:clip=\"rect(0cm, 0cm, 0cm, 0cm)\" "
                              "draw:image-opacity=\"100%\" style:mirror=\"none\"/></style:style>");
            StyleOpen(z, "P", n, "paragraph");
            PartWriteAscii(z, "<style:paragraph-properties fo:text-align=\"center\" style:writing-mode=\"lr-tb\"/>"
                              "</style:style>");
            return;
        case ObjTextBox:
            StyleOpen(z, "gr", n, "graphic");
            PartWriteAscii(z, "<style:graphic-properties fo:wrap-option=\"wrap\"");
            WritePaddings(z, "0.056cm");
            PartWriteAscii(z, " draw:textarea-vertical-align=\"top\" draw:textarea-horizontal-align=\"left\"");
            WriteFill(w, o);
            if (ShapeHasFill(o)) PartWriteAttr(z, "draw:opacity", "100%");
            WriteStroke(w, o, 0);
            if (ShapeHasLine(o)) PartWriteAscii(z, " svg:stroke-opacity=\"100%\" draw:stroke-linejoin=\"miter\"");
            PartWriteAscii(z, " draw:auto-grow-width=\"false\" draw:auto-grow-height=\"false\"/></style:style>");
            StyleOpen(z, "P", n, "paragraph");
            PartWriteAscii(z, "<style:paragraph-properties fo:text-align=\"left\" style:writing-mode=\"lr-tb\"/>");
            if (o->fontIndex > 0) OdsWriteTextProperties(w, o->fontIndex);
            PartWriteAscii(z, "</style:style>");
            // Written without asking HasTextFonts, because WriteObjectText puts every piece of a
            // text box in a span that names one of these styles.
            WriteTextStyles(w, o, n);
            return;
        default: {
            StyleOpen(z, "gr", n, "graphic");
            PartWriteAscii(z, "<style:graphic-properties");
            WriteStroke(w, o, 1);
            if (ShapeHasLine(o))
                PartWriteAscii(z, " draw:stroke-opacity=\"100%\" draw:stroke-linejoin=\"miter\" "
                                  "svg:stroke-linecap=\"square\"");
            WriteFill(w, o);
            PartWriteAttr(z, "draw:textarea-horizontal-align", "justify");
            static const char* const kV[] = {"top", "middle", "bottom", "justify"};
            // The alignment value is an index into the table; a value outside 0 to 3 leaves the
            // attribute out rather than reading past it.
            if (o->textAlignV >= 0 && o->textAlignV <= 3)
                PartWriteAttr(z, "draw:textarea-vertical-align", kV[o->textAlignV]);
            PartWriteAttr(z, "draw:auto-grow-height", "false");
            WritePaddings(z, "0.056cm");
            PartWriteAscii(z, " fo:wrap-option=\"wrap\"/></style:style>");
            StyleOpen(z, "P", n, "paragraph");
            PartWriteAscii(z, "<style:paragraph-properties style:writing-mode=\"lr-tb\"/></style:style>");
            if (HasTextFonts(o)) WriteTextStyles(w, o, n);
            return;
        }
    }
}

i32 IsWrittenType(const DrawingObject* o) {
    // Decides both what OdsCollectObjects takes up and what OdsContentNotWritten reports as a lost
    // control. A type not listed below counts as written, so a new kind that cannot be saved has
    // to be added to the list.
    if (o->validationList || o->placement == PlaceCellButton) return 0;
    switch (o->objectType) {
        case ObjButton:
        case ObjPolygon:
        case 10:
        case ObjOptionButton:
        case ObjEditBox:
        case ObjLabel:
        case ObjDialogFrame:
        case ObjListBox:
        case ObjGroupBox:
        case ObjDropDown: return 0;
        default: return 1;
    }
}

} // namespace

// Fills the lists of objects and pictures and the chart count that the other functions read, so it
// has to run before any of them. Object and chart numbers run through the whole workbook from 1,
// which keeps style, control and chart folder names unique across sheets.
void OdsCollectObjects(OdsWrite* w) {
    const Workbook* book = w->wb;
    i32 number = 0, charts = 0;
    for (i32 s = 0; s < book->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        if (g == nullptr) continue;
        const i32 first = w->objects.count;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            if (!IsWrittenType(o)) continue;
            OdsObjectRef ref{s, i, 0, 0, 0, 0, o};
            // A comment belongs to the cell it notes, wherever its box lies; any other object
            // belongs to its top left cell. The smaller index of the two corners is taken for row
            // and column separately, to agree with BoxOf.
            const i32 comment = o->objectType == ObjComment;
            ref.row = comment ? o->noteRow : std::min(o->anchor[0].row.index, o->anchor[1].row.index);
            ref.col = comment ? o->noteColumn : std::min(o->anchor[0].column.index, o->anchor[1].column.index);
            // An object whose cell is off the sheet is dropped before numbering, so it leaves no
            // gap in the numbers.
            if (ref.row < 0 || ref.row > kLastRow || ref.col < 0 || ref.col > kLastColumn) continue;
            GrowArrayAppend(&w->objects, ref);
        }
        // Only this sheet's part of the list is sorted, so the sheets stay one after another. The
        // order is by row, column and object id, and objects equal in all three keep the order of
        // the drawing list.
        std::stable_sort(w->objects.data + first, w->objects.data + w->objects.count,
                         [](const OdsObjectRef& a, const OdsObjectRef& b) {
                             if (a.row != b.row) return a.row < b.row;
                             if (a.col != b.col) return a.col < b.col;
                             return a.obj->objectId < b.obj->objectId;
                         });
        for (i32 i = first; i < w->objects.count; ++i) {
            OdsObjectRef& ref = w->objects.data[i];
            ref.number = ++number;
            // A chart object without chart data keeps chart number 0; OdsWriteObject then writes
            // no frame for it and OdsWriteObjectParts no folder.
            if (ref.obj->objectType == ObjChart && ref.obj->chart != nullptr) ref.chart = ++charts;
            i32 index = -1;
            const Picture* p = ref.obj->objectType == ObjPicture ? PictureOf(w, ref.obj, &index) : nullptr;
            if (p == nullptr || PictureWritten(w, index)) continue;
            // Only a picture whose file form can be made is written.
            u8* bytes = nullptr;
            u32 size = 0;
            const char *ext = nullptr, *type = nullptr;
            // The bytes are made here only to learn whether they can be made, and are freed at
            // once; OdsWriteObjectParts makes them again when it writes the part.
            if (MediaBytesOfPicture(p, &bytes, &size, &ext, &type)) GrowArrayAppend(&w->pictures, index);
            FreeBlock(&bytes);
        }
    }
    w->chartCount = charts;
}

void OdsWriteCommentText(OdsWrite* w, const OdsObjectRef& ref) {
    if (CommentHasRuns(ref.obj))
        WriteObjectText(&w->zip, ref.obj, ref.number, 0);
    else
        OdsWriteParagraphs(w, ref.obj->text);
}

void OdsWriteObjectStyles(OdsWrite* w) {
    // Lives through the whole loop so that the common comment style is written at the first
    // comment only.
    i32 commentStyle = 0;
    for (i32 i = 0; i < w->objects.count; ++i) WriteObjectStyle(w, w->objects.data[i], &commentStyle);
}

void OdsWriteForms(OdsWrite* w, i32 sheet) {
    ZipWriter* z = &w->zip;
    // The enclosing elements are opened at the sheet's first control, so a sheet without check
    // boxes, spinners or scroll bars writes no forms block at all.
    i32 open = 0;
    StrBuf address{};
    for (i32 i = 0; i < w->objects.count; ++i) {
        const OdsObjectRef& ref = w->objects.data[i];
        if (ref.sheet != sheet) continue;
        const DrawingObject* o = ref.obj;
        const i32 type = o->objectType;
        if (type != ObjCheckBox && type != ObjSpinner && type != ObjScrollBar) continue;
        if (!open) {
            open = 1;
            PartWriteAscii(z, "<office:forms form:automatic-focus=\"false\" form:apply-design-mode=\"false\">"
                              "<form:form form:name=\"Standard\" form:apply-filter=\"true\" "
                              "form:control-implementation=\"ooo:com.sun.star.form.component.Form\" "
                              "office:target-frame=\"\" xlink:href=\"\" xlink:type=\"simple\">");
        }
        // The buffer is shared by all controls and emptied for each one, so that a control without
        // a linked cell does not take over the one before it.
        StrBufClear(&address, 0);
        const i32 linked = OdsAddressText(w, &o->formulas[1], 0, &address);
        if (type == ObjCheckBox) {
            PartWriteAscii(z, "<form:checkbox");
            PartWriteAttrText(z, "form:name", GetDrawingObjectName(o));
            PartWriteAttr(z, "form:control-implementation", "ooo:com.sun.star.form.component.CheckBox");
            WriteNumbered(z, "xml:id", "control", ref.number);
            WriteNumbered(z, "form:id", "control", ref.number);
            PartWriteAttrText(z, "form:label", o->text != nullptr ? o->text : u"");
            if (linked) PartWriteAttrText(z, "form:linked-cell", StrBufCStr(&address));
            // Only the value 1 is written as checked; for any other value the state is left out.
            if (o->value == 1) PartWriteAttr(z, "form:current-state", "checked");
            PartWriteAscii(z, " form:image-position=\"center\"><form:properties><form:property "
                              "form:property-name=\"DefaultControl\" office:value-type=\"string\" "
                              "office:string-value=\"com.sun.star.form.control.CheckBox\"/><form:property "
                              "form:property-name=\"SecondaryRefValue\" office:value-type=\"string\" "
                              "office:string-value=\"\"/></form:properties></form:checkbox>");
            continue;
        }
        const i32 scroll = type == ObjScrollBar;
        PartWriteAscii(z, "<form:value-range");
        PartWriteAttrText(z, "form:name", GetDrawingObjectName(o));
        PartWriteAttr(z, "form:control-implementation",
                      scroll ? "ooo:com.sun.star.form.component.ScrollBar"
                             : "ooo:com.sun.star.form.component.SpinButton");
        WriteNumbered(z, "xml:id", "control", ref.number);
        WriteNumbered(z, "form:id", "control", ref.number);
        PartWriteAttr(z, "form:orientation", o->horizontal ? "horizontal" : "vertical");
        if (scroll) PartWriteAttrInt(z, "form:page-step-size", o->pageChange);
        PartWriteAttrInt(z, "form:value", o->value);
        if (linked) PartWriteAttrText(z, "form:linked-cell", StrBufCStr(&address));
        PartWriteAttr(z, "form:delay-for-repeat", "PT0.50S");
        PartWriteAttrInt(z, "form:min-value", o->minValue);
        PartWriteAttrInt(z, "form:max-value", o->maxValue);
        PartWriteAscii(z, "><form:properties>");
        if (scroll)
            PartWriteAscii(z, "<form:property form:property-name=\"DefaultControl\" office:value-type=\"string\" "
                              "office:string-value=\"com.sun.star.awt.UnoControlScrollBar\"/>");
        PartWriteAscii(z, "<form:property form:property-name=\"TabIndex\" office:value-type=\"float\" "
                          "office:value=\"0\"/>");
        if (scroll)
            PartWriteAscii(z, "<form:property form:property-name=\"VisibleSize\" office:value-type=\"float\" "
                              "office:value=\"1\"/>");
        PartWriteAscii(z, "</form:properties></form:value-range>");
    }
    StrBufClear(&address, 1);
    if (open) PartWriteAscii(z, "</form:form></office:forms>");
}

void OdsWriteObject(OdsWrite* w, const OdsObjectRef& ref) {
    const DrawingObject* o = ref.obj;
    Box box = BoxOf(w, ref);
    // An object placed on the page is measured from the sheet's corner, not from its cell, so the
    // widths and heights before its first cell are added. For column 2 with columns of 609600 EMU,
    // x grows by 1219200. The end offsets stay relative to the end cell.
    if (OdsObjectOnPage(o)) {
        const SheetGrid* g = SheetGridOf(w->wb->sheets.data[ref.sheet]);
        for (i32 c = 0; c < ref.col; ++c) box.x += ColumnEmu(w, ref.sheet, c);
        for (i32 r = 0; r < ref.row; ++r) box.y += RowEmu(g, r);
    }
    switch (o->objectType) {
        case ObjLine: WriteLine(w, ref, box); return;
        case ObjRectangle:
        case ObjOval:
        case ObjArc: {
            OdsPresetGeometry g{};
            if (OdsPresetGeometryOf(o->objectType, 0, &g)) WriteCustomShape(w, ref, box, g);
            return;
        }
        case ObjChart:
            if (o->chart != nullptr) WriteFrame(w, ref, box);
            return;
        case ObjTextBox:
        case ObjPicture: WriteFrame(w, ref, box); return;
        case ObjCheckBox:
        case ObjSpinner:
        case ObjScrollBar: WriteControl(w, ref, box); return;
        // A comment is not a drawing element of its own: OdsWriteCommentBox writes its attributes
        // and OdsWriteCommentText its text.
        case ObjComment: return;
        default:
            if (IsWrittenType(o)) WritePreset(w, ref, box);
            return;
    }
}

void OdsWriteObjectParts(OdsWrite* w) {
    for (i32 i = 0; i < w->pictures.count; ++i) {
        const i32 index = w->pictures.data[i];
        const Picture* p = w->wb->pictures.data[index];
        std::string name;
        AppendPictureName(&name, p, index);
        StrBuf wide{};
        // The name consists of a fixed ASCII prefix, digits and an ASCII extension, so widening it
        // character by character is enough.
        for (char c : name) StrBufAppendChar(&wide, char16_t(c));
        u8* bytes = nullptr;
        u32 size = 0;
        const char *ext = nullptr, *type = nullptr;
        MediaBytesOfPicture(p, &bytes, &size, &ext, &type);
        // Pictures that are compressed already are stored as they stand.
        ZipBeginPart(&w->zip, StrBufCStr(&wide), p->format == PicturePng || p->format == PictureJpeg ? 0 : 8);
        if (bytes != nullptr) PartWriteBytes(&w->zip, bytes, i32(size));
        ZipEndPart(&w->zip);
        FreeBlock(&bytes);
        StrBufClear(&wide, 1);
    }
    // Chart numbers were given in the order of this list, so the chart objects come out as 1, 2, 3
    // and so on; 0 marks an object without one.
    for (i32 i = 0; i < w->objects.count; ++i)
        if (w->objects.data[i].chart > 0) OdsWriteChartObject(w, w->objects.data[i].chart, w->objects.data[i].obj);
}

void OdsWriteObjectManifest(OdsWrite* w) {
    // Lists what OdsWriteObjectParts puts in the package. Picture names come from the same
    // function in both places, and the media type is that of the picture's own form, so every
    // picture in the list must have one.
    ZipWriter* z = &w->zip;
    for (i32 i = 0; i < w->pictures.count; ++i) {
        const i32 index = w->pictures.data[i];
        const Picture* p = w->wb->pictures.data[index];
        std::string name;
        AppendPictureName(&name, p, index);
        PartWriteAscii(z, "<manifest:file-entry");
        PartWriteAttr(z, "manifest:full-path", name.c_str());
        PartWriteAttr(z, "manifest:media-type", FormOf(p)->type);
        PartWriteAscii(z, "/>");
    }
    for (i32 n = 1; n <= w->chartCount; ++n) {
        // A chart takes three entries: its folder, whose media type marks it as a chart document,
        // and the content and styles parts within it.
        const std::string folder = "Object " + std::to_string(n) + "/";
        PartWriteAscii(z, "<manifest:file-entry");
        PartWriteAttr(z, "manifest:full-path", folder.c_str());
        PartWriteAttr(z, "manifest:media-type", "application/vnd.oasis.opendocument.chart");
        PartWriteAscii(z, "/>");
        for (const char* part : {"content.xml", "styles.xml"}) {
            PartWriteAscii(z, "<manifest:file-entry");
            PartWriteAttr(z, "manifest:full-path", (folder + part).c_str());
            PartWriteAttr(z, "manifest:media-type", "text/xml");
            PartWriteAscii(z, "/>");
        }
    }
}

// Gathers as flags what a save in this format would leave out or change. It needs only the
// workbook, so it can be asked without an OdsWrite, and a null workbook gives 0.
u32 OdsContentNotWritten(const Workbook* book) {
    u32 lost = 0;
    for (i32 s = 0; book != nullptr && s < book->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            // Drop-down arrows of lists and filters are the program's own.
            if (o->validationList || o->placement == PlaceCellButton) continue;
            switch (o->objectType) {
                case ObjLine:
                case ObjRectangle:
                case ObjOval:
                case ObjArc:
                case ObjChart:
                case ObjTextBox:
                case ObjPicture:
                case ObjCheckBox:
                case ObjSpinner:
                case ObjScrollBar:
                case ObjComment: continue;
                case ObjPolygon:
                case 10: lost |= OdsLostShapes; continue;
                default: break;
            }
            // Polygons and type 10 were dealt with above as shapes, so the types refused here are
            // the controls the format is not given.
            if (!IsWrittenType(o)) {
                lost |= OdsLostControls;
                continue;
            }
            // A shape sets at most one of the three flags, as their preset ranges do not overlap.
            // Text effects and action buttons are still written by WritePreset, but as rectangles,
            // which is why they are reported: preset 136 sets OdsLostTextEffects.
            const i32 p = o->presetType;
            if (PresetNotWritten(p)) lost |= OdsLostShapes;
            if (IsTextEffect(p)) lost |= OdsLostTextEffects;
            if (IsActionButton(p)) lost |= OdsLostActionButtons;
        }
    }
    return lost;
}

void OdsWriteCommentBox(OdsWrite* w, const OdsObjectRef& ref) {
    ZipWriter* z = &w->zip;
    const DrawingObject* o = ref.obj;
    const SheetGrid* g = SheetGridOf(w->wb->sheets.data[ref.sheet]);
    const Box box = BoxOf(w, ref);
    // The smaller indexes are the cell from which BoxOf measures x and y, whichever corner is
    // stored first; taking one corner as it stands could add the offset to the wrong cell.
    const i32 firstCol = std::min(o->anchor[0].column.index, o->anchor[1].column.index);
    const i32 firstRow = std::min(o->anchor[0].row.index, o->anchor[1].row.index);
    // The box is placed from the sheet's top left corner, as others place
    // it; its pointer, from the box, meets the comment's cell at the cell's
    // top right corner.  A box of no size of its own (a file's comment that
    // gave none) is left to the reader's own place and size.
    if (box.cx > 0 && box.cy > 0) {
        const i64 x = ColumnsBetween(w, ref.sheet, 0, firstCol) + box.x;
        const i64 y = RowsBetween(g, 0, firstRow) + box.y;
        WriteCm(z, "svg:x", x);
        WriteCm(z, "svg:y", y);
        WriteCm(z, "svg:width", box.cx);
        WriteCm(z, "svg:height", box.cy);
        // The right edge of the comment's cell is the start of the next column, hence ref.col + 1.
        // For a comment in B2, a box at the start of column D and columns of 609600 EMU, x is
        // 1828800 and the edge 1219200; the pointer lies at -609600, to the left of the box.
        WriteCm(z, "draw:caption-point-x", ColumnsBetween(w, ref.sheet, 0, ref.col + 1) - x);
        WriteCm(z, "draw:caption-point-y", RowsBetween(g, 0, ref.row) - y);
    }
    if (!IsDrawingObjectHidden(o)) PartWriteAttr(z, "office:display", "true");
    // Shown or not, a comment that is not printed shows only on the screen.
    if (!IsObjectPrintable(o)) PartWriteAttr(z, "draw:display", "screen");
    // The condition is the one under which WriteObjectStyle wrote this style; a reference without
    // it would name a style that does not exist.
    if (CommentHasOwnColours(o)) WriteNumbered(z, "draw:style-name", "ac", ref.number);
}
