// The macro commands that make and change the drawing objects of the
// active sheet: CREATE.OBJECT, DUPLICATE, HIDE.OBJECT, ENABLE.OBJECT, the
// stacking order, FORMAT.MOVE, ASSIGN.TO.OBJECT, RENAME.OBJECT,
// OBJECT.PROPERTIES, FORMAT.TEXT and the polygon commands, with the parser
// of object identifiers.  Most act on the sheet's selected object; none
// records an undo step.
#include "functions/xlmobjects.h"

#include "formula/compiler.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmobjhost.h"
#include "model/drawinghelpers.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/coercion.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

XlmObjectTable XlmObjects;
void InstallXlmObjectTable(const XlmObjectTable& table) { XlmObjects = table; }
void ResetXlmObjectTable() { XlmObjects = XlmObjectTable{}; }

SheetGrid* XlmObjActiveGrid(i32* sheet) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return nullptr;
    const Sheet* s = SheetAt(CurrentBook, b->activeSheet);
    if (s == nullptr || !IsGridSheet(s)) return nullptr;
    *sheet = b->activeSheet;
    return SheetGridOf(s);
}

DrawingObject* XlmObjSelected(SheetGrid* grid) {
    if (grid == nullptr || grid->selectedObject < 0 || grid->selectedObject >= grid->drawingObjects.count)
        return nullptr;
    return grid->drawingObjects.data[grid->selectedObject];
}

void XlmObjMarkChanged() {
    Workbook* b = BookAt(CurrentBook);
    if (b != nullptr) b->dirty = 1;
}

namespace {

i32 LastWithId(const DrawingObjectArray* list, double id) {
    for (i32 i = list->count - 1; i >= 0; --i)
        if (double(list->data[i]->objectId) == id) return i;
    return -1;
}

i32 IsBlank(char16_t c) { return c == u' '; }
i32 IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits then only blanks: the number, else -1.
double TrailingNumber(const char16_t* p) {
    if (!IsDigit(*p)) return -1;
    double n = 0;
    while (IsDigit(*p)) n = n * 10 + (*p++ - u'0');
    while (IsBlank(*p)) ++p;
    return *p == 0 ? n : -1;
}

} // namespace

i32 ParseObjectIdentifier(const CellValue* value, const DrawingObjectArray* list) {
    if (value->tag == ValNumber) return LastWithId(list, value->number);
    if (value->tag != ValString) return -1;
    const char16_t* p = value->text;
    while (IsBlank(*p)) ++p;
    if (IsDigit(*p)) {
        const double n = TrailingNumber(p);
        return n < 0 ? -1 : LastWithId(list, n);
    }
    const i32 rest = i32(wcslen(p));
    for (i32 type = 0; type < 31; ++type) {
        const char16_t* name = XlmObjects.ObjectTypeName(type);
        const i32 n = name != nullptr ? i32(wcslen(name)) : 0;
        if (n == 0 || n >= rest || _wcsnicmp(p, name, size_t(n)) != 0 || !IsBlank(p[n])) continue;
        const char16_t* q = p + n;
        while (IsBlank(*q)) ++q;
        const double id = TrailingNumber(q);
        if (id < 0) continue;
        const i32 at = LastWithId(list, id);
        return at >= 0 && list->data[at]->objectType == type ? at : -1;
    }
    return -1;
}

void XlmObjCompileLink(const char16_t* text, i32 allowNames, TokenArray* out) {
    ByteBufClear(&out->bytes, 1);
    InitTokenArray(out);
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || text == nullptr || text[0] == 0) return;
    const i32 n = i32(wcslen(text));
    char16_t* formula = nullptr;
    if (!AllocBlock(&formula, u32(n + 2) * sizeof(char16_t))) return;
    formula[0] = u'=';
    for (i32 i = 0; i <= n; ++i) formula[i + 1] = text[i];
    TokenArray tokens{};
    CompileFormula({CurrentLanguage, CurrentBook, b->activeSheet, 0, 0, 1}, formula, 'R', &tokens);
    FreeBlock(&formula);
    i32 ok = tokens.tokenBytes > 0;
    if (ok) {
        const u8 first = u8(tokens.bytes.data[0] & TokBaseBits);
        const i32 lone = (first == (tName & TokBaseBits) && tokens.tokenBytes == 5) ||
                         (first == (tNameX & TokBaseBits) && tokens.tokenBytes == 7);
        SheetSpan span{};
        Area area{};
        ok = (allowNames && lone) ||
             (EvalTokensToReference({CurrentBook, b->activeSheet, 0, 0}, &tokens, &span, &area) &&
              IsGridSheet(SheetAt(span.book, span.firstSheet)));
    }
    if (ok) SwapTokenArrays(out, &tokens);
    ByteBufClear(&tokens.bytes, 1);
}

namespace {

// The top-left cell of a reference argument, the sheet not looked at.
i32 ReferenceCell(const CellValue* v, CellValue* result, i32* row, i32* column) {
    const Area* a = nullptr;
    if (v->tag == ValArea)
        a = v->area;
    else if (v->tag == ValRefList && v->refs->areas.count > 0)
        a = v->refs->areas.data[0];
    if (a == nullptr) {
        if (v->tag == ValError)
            CopyValue(result, v);
        else
            SetErrRef(result);
        return 0;
    }
    *row = a->firstRow;
    *column = a->firstColumn;
    return 1;
}

i32 ColumnFraction(i32 sheet, i32 column, double points) {
    if (points == 0) return 0;
    const i32 width = XlmObjects.ColumnWidthPixels(CurrentBook, sheet, column);
    if (width <= 0) return 0;
    return XlmTruncate(double(ScreenDpiX) * points * 1024 / (double(width) * 72));
}

i32 RowFraction(const SheetGrid* g, i32 row, double points) {
    if (points == 0) return 0;
    const i32 twips = RowHeightStored(g, row);
    return twips <= 0 ? 0 : XlmTruncate(points * 5120 / twips);
}

// A vertex block of the rows of a two-column array: {count, allocated,
// element size} then {x, y} per row, 16 bits each.
u8* NewVerticesFromArray(const CellValue* array, const EvalContext* ctx, const u8* before) {
    const u32 rows = array->array->rows;
    const u32 old = before != nullptr ? u32(before[0] | (before[1] << 8)) : 0;
    const u32 count = old + rows;
    if (count > 0xFFFF) return nullptr;
    u8* block = nullptr;
    if (!AllocZeroed(&block, 6 + count * 4)) return nullptr;
    if (old > 0) memcpy(block + 6, before + 6, old * 4);
    block[0] = block[2] = u8(count);
    block[1] = block[3] = u8(count >> 8);
    block[4] = 0xF0;
    block[5] = 0xFF;
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < 2; ++c) {
            CellValue v = {};
            CopyValue(&v, ArrayElement(array, r, c));
            CoerceValue(&v, ValNumber, ctx);
            const i32 x = v.tag == ValNumber ? XlmTruncate(v.number) : 0;
            ClearValue(&v);
            block[6 + (old + r) * 4 + c * 2] = u8(x);
            block[6 + (old + r) * 4 + c * 2 + 1] = u8(x >> 8);
        }
    return block;
}

i32 VertexCount(const u8* block) { return block != nullptr ? block[0] | (block[1] << 8) : 0; }

void Repaint(i32 index) { Host.InvalidateDrawingObject(index); }

} // namespace

void FnCREATE_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double typeNumber = 0;
    if (!XlmToNumber(&args[0], ctx, result, &typeNumber)) return;
    const i32 type = XlmTruncate(typeNumber);
    if (type < 1 || type > 20 || type == ObjArc || type == ObjChart || type == ObjEditBox || type == ObjDialogFrame)
        return SetFalse(result);
    if (type == ObjPicture && !XlmObjects.ClipboardHasBitmap()) return SetFalse(result);
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    AnchorCorner anchor[2] = {};
    for (i32 corner = 0; corner < 2; ++corner) {
        const i32 at = corner * 3 + 1;
        i32 row = 0, column = 0;
        if (at >= argc || !ReferenceCell(&args[at], result, &row, &column)) {
            if (at >= argc) SetErrRef(result);
            return;
        }
        double x = 0, y = 0;
        if (XlmGiven(args, argc, at + 1) && !XlmToNumber(&args[at + 1], ctx, result, &x)) return;
        if (XlmGiven(args, argc, at + 2) && !XlmToNumber(&args[at + 2], ctx, result, &y)) return;
        anchor[corner].column = {column, g != nullptr ? ColumnFraction(sheet, column, x) : 0};
        i32 rowFraction = 0;
        if (g != nullptr && corner == 0) rowFraction = RowFraction(g, row, y);
        if (g != nullptr && corner == 1 && y != 0 && RowHeightStored(g, row) > 0)
            rowFraction = MulDivRound(256, PointsToTwips(y), RowHeightStored(g, row));
        anchor[corner].row = {row, rowFraction};
    }
    const i32 carriesText = type == ObjTextBox || type == ObjButton || type == ObjCheckBox || type == ObjOptionButton ||
                            type == ObjLabel || type == ObjGroupBox;
    const char16_t* text = nullptr;
    u8* vertices = nullptr;
    if (carriesText && XlmGiven(args, argc, 7)) {
        if (!XlmToText(&args[7], ctx, result)) return;
        text = args[7].text;
    } else if (type == 9 || type == 10) {
        if (!XlmGiven(args, argc, 7) || args[7].tag != ValArray || args[7].array->columns != 2 ||
            args[7].array->rows < 2)
            return SetFalse(result);
        vertices = NewVerticesFromArray(&args[7], ctx, nullptr);
        if (vertices == nullptr) return SetFalse(result);
    }
    if (g == nullptr) {
        FreeBlock(&vertices);
        return SetFalse(result);
    }
    DrawingObject* obj = XlmObjects.CreateObject(CurrentBook, sheet, type == 10 ? ObjPolygon : type, anchor, text);
    if (obj == nullptr) {
        FreeBlock(&vertices);
        return SetFalse(result);
    }
    if (vertices != nullptr) {
        XlmObjects.SetFreeformExtent(obj, vertices);
        SetShapePropBlock(obj, PropVertices, vertices);
        if (type == 10) SetShapeProp(obj, PropShapePath, 0);
    }
    if (obj->objectType == ObjPicture) {
        const i32 picture = XlmObjects.StoreClipboardPicture(CurrentBook);
        if (picture > 0) SetPictureIndex(obj, picture);
    }
    XlmObjMarkChanged();
    if (g->selectedObject >= 0) Repaint(g->selectedObject);
    SetString(result, XlmObjects.ObjectName(obj));
}

namespace {

// The object an identifier argument names, else the selected one; -1 with
// the macro error for none, a comment or an AutoFilter arrow.
i32 NamedOrSelected(CellValue* args, i32 argc, SheetGrid* g, CellValue* result) {
    const i32 index = XlmGiven(args, argc, 0) ? ParseObjectIdentifier(&args[0], &g->drawingObjects)
                                              : (XlmObjSelected(g) != nullptr ? g->selectedObject : -1);
    XlmObjectFacts facts{};
    if (index >= 0) XlmObjects.DescribeObject(g->drawingObjects.data[index], &facts);
    if (index < 0 || facts.commentOrFilterArrow) {
        SetFlowSignal130(result);
        return -1;
    }
    return index;
}

} // namespace

void FnENABLE_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    const i32 index = NamedOrSelected(args, argc, g, result);
    if (index < 0) return;
    if (XlmGiven(args, argc, 1)) {
        u32 enable = 0;
        if (!XlmToBool(&args[1], ctx, result, &enable)) return;
        XlmObjects.SetObjectEnabled(g->drawingObjects.data[index], enable != 0);
        XlmObjMarkChanged();
    }
    SetTrue(result);
}

void FnHIDE_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    const i32 index = NamedOrSelected(args, argc, g, result);
    if (index < 0) return;
    u32 hide = 1;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &hide)) return;
    Repaint(index);
    SetDrawingObjectVisible(g->drawingObjects.data[index], hide == 0);
    Repaint(index);
    if (!XlmGiven(args, argc, 0)) XlmObjects.SelectObject(-1);
    SetTrue(result);
}

namespace {

// Moves the selected object to the end (front) or the start (back) of the
// sheet's list, which is the painting order.
void Restack(SheetGrid* g, i32 front) {
    const i32 from = g->selectedObject;
    DrawingObject* obj = GrowArrayRemoveAt(&g->drawingObjects, from);
    const i32 to = front ? g->drawingObjects.count : 0;
    GrowArrayInsert(&g->drawingObjects, to, obj);
    g->selectedObject = to;
    Repaint(to);
}

} // namespace

void FnBRING_TO_FRONT(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (XlmObjSelected(g) == nullptr) return SetFalse(result);
    Restack(g, 1);
    SetTrue(result);
}

void FnSEND_TO_BACK(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    if (XlmObjSelected(g) == nullptr) return SetFlowSignal130(result);
    Restack(g, 0);
    SetTrue(result);
}

void FnDUPLICATE(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    const DrawingObject* source = XlmObjSelected(g);
    if (source == nullptr) return SetFlowSignal130(result);
    DrawingObject* copy = NewDrawingObject();
    if (copy == nullptr) return SetFalse(result);
    CopyDrawingObject(copy, source);
    copy->objectId = 0;
    copy->shapeId = 0;
    const RECT rect = copy->rect;
    const i32 at = AddDrawingObject(CurrentBook, sheet, copy, 0);
    if (at < 0) return SetFalse(result);
    g->drawingObjects.data[at]->rect = rect;
    XlmObjects.SelectObject(at);
    g->selectedObject = at;
    Repaint(at);
    XlmObjMarkChanged();
    SetTrue(result);
}

void FnFORMAT_MOVE_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr) return SetFlowSignal130(result);
    double x = 0, y = 0;
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &x)) return;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &y)) return;
    i32 row = 0, column = 0;
    if (XlmGiven(args, argc, 2) && !ReferenceCell(&args[2], result, &row, &column)) return;
    const i32 index = g->selectedObject;
    const i32 width = obj->rect.right - obj->rect.left, height = obj->rect.bottom - obj->rect.top;
    Repaint(index);
    obj->anchor[0].column = {column, ColumnFraction(sheet, column, x)};
    obj->anchor[0].row = {row, RowFraction(g, row, y)};
    obj->anchor[1] = obj->anchor[0];
    Host.ScrollColumnPos(CurrentBook, sheet, &obj->anchor[1].column, width - 1);
    Host.ScrollRowPos(CurrentBook, sheet, &obj->anchor[1].row, height - 1);
    Host.LayoutObjectRect(CurrentBook, sheet, obj);
    Repaint(index);
    XlmObjMarkChanged();
    XlmObjects.UpdateConnectors(CurrentBook, sheet, index);
    SetTrue(result);
}

void FnASSIGN_TO_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr) return SetFlowSignal130(result);
    TokenArray* macro = &obj->formulas[0];
    if (!XlmGiven(args, argc, 0) || (args[0].tag == ValString && args[0].text[0] == 0)) {
        ByteBufClear(&macro->bytes, 1);
        InitTokenArray(macro);
        XlmObjMarkChanged();
        return SetTrue(result);
    }
    if (args[0].tag == ValString) return SetFalse(result);
    if (args[0].tag != ValArea && args[0].tag != ValRefList) return;
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
    if (!IsMacroSheetAt(span.book, span.firstSheet)) return SetFalse(result);
    SheetSpan own{ctx->workbook, span.book, span.firstSheet, span.lastSheet};
    i32 externSheet = 0;
    if (!GetExternSheetForSpan(&own, &externSheet)) return SetErrRef(result);
    u8 token[9] = {tRef3d};
    token[1] = u8(externSheet);
    token[2] = u8(externSheet >> 8);
    for (i32 i = 0; i < 4; ++i) token[3 + i] = u8(u32(area.firstRow) >> (8 * i));
    token[7] = u8(area.firstColumn);
    token[8] = u8(area.firstColumn >> 8);
    TokenArray tokens{};
    if (!SetTokenArrayBytes(&tokens, token, 9, nullptr, 0)) return SetFalse(result);
    ByteBufClear(&macro->bytes, 1);
    InitTokenArray(macro);
    SwapTokenArrays(macro, &tokens);
    XlmObjMarkChanged();
    SetTrue(result);
}

void FnRENAME_OBJECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFlowSignal130(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr || !IsWorksheet(SheetAt(CurrentBook, sheet))) return SetFlowSignal130(result);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr) return SetFlowSignal130(result);
    FreeBlock(&obj->name);
    if (args[0].text[0] != 0 && !SetWideString(&obj->name, args[0].text)) return SetFalse(result);
    XlmObjMarkChanged();
    SetTrue(result);
}

void FnOBJECT_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SetFalse(result);
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return;
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr) return SetFlowSignal130(result);
    XlmObjectFacts facts{};
    XlmObjects.DescribeObject(obj, &facts);
    if (facts.commentOrFilterArrow) return;
    i32 changed = 0;
    if (XlmGiven(args, argc, 0)) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        const i32 placement = XlmTruncate(x);
        if (placement < 1 || placement > 3 || (placement == 1 && !facts.canMoveAndSize)) return;
        obj->placement = placement == 1 ? PlaceMoveAndSize : placement;
        changed = 1;
    }
    if (XlmGiven(args, argc, 1)) {
        u32 print = 0;
        if (!XlmToBool(&args[1], ctx, result, &print)) return;
        XlmObjects.SetObjectPrintable(obj, print != 0);
        changed = 1;
    }
    if (changed) XlmObjMarkChanged();
    SetTrue(result);
}

void FnFORMAT_TEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr ||
        (obj->objectType != ObjTextBox && obj->objectType != ObjButton && obj->objectType != ObjShape))
        return SetFalse(result);
    static constexpr i32 horizontal[5] = {-1, 1, 2, 3, 5};
    static constexpr i32 vertical[5] = {-1, 0, 1, 2, 3};
    double x = 0;
    for (i32 i = 0; i < 3; ++i) {
        if (!XlmGiven(args, argc, i)) continue;
        if (!XlmToNumber(&args[i], ctx, result, &x)) return;
        const i32 n = XlmTruncate(x);
        if (i < 2 && n >= 1 && n <= 4)
            (i == 0 ? obj->textAlignH : obj->textAlignV) = (i == 0 ? horizontal : vertical)[n];
    }
    for (i32 i = 3; i < 7; ++i) {
        u32 b = 0;
        if (XlmGiven(args, argc, i) && !XlmToBool(&args[i], ctx, result, &b)) return;
    }
    Repaint(g->selectedObject);
    XlmObjMarkChanged();
    SetTrue(result);
}

void FnEXTEND_POLYGON(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetFalse(result);
    if (args[0].tag == ValArea || args[0].tag == ValRefList) DerefToValueOrArray(&args[0], ctx);
    if (args[0].tag == ValError) return CopyValue(result, &args[0]);
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    DrawingObject* obj = XlmObjSelected(g);
    if (args[0].tag != ValArray || args[0].array->columns != 2 || obj == nullptr || obj->objectType != ObjPolygon ||
        !IsWorksheet(SheetAt(CurrentBook, sheet)))
        return SetFalse(result);
    u8* block = NewVerticesFromArray(&args[0], ctx, GetShapePropBlock(obj, PropVertices));
    if (block == nullptr) return SetFalse(result);
    XlmObjects.SetFreeformExtent(obj, block);
    if (!SetShapePropBlock(obj, PropVertices, block)) return SetFalse(result);
    Repaint(g->selectedObject);
    XlmObjMarkChanged();
    SetTrue(result);
}

void FnFORMAT_SHAPE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double vertexNumber = 0;
    u32 insert = 0;
    if (argc < 2) return SetFalse(result);
    if (!XlmToNumber(&args[0], ctx, result, &vertexNumber) || !XlmToBool(&args[1], ctx, result, &insert)) return;
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr || obj->objectType != ObjPolygon || !IsWorksheet(SheetAt(CurrentBook, sheet)))
        return SetFalse(result);
    const u8* old = GetShapePropBlock(obj, PropVertices);
    const i32 count = VertexCount(old), k = XlmTruncate(vertexNumber);
    if (k < 1 || k > count) return SetFalse(result);
    u32 geoRight = 21600, geoBottom = 21600;
    GetShapeProp(obj, PropGeoRight, &geoRight);
    GetShapeProp(obj, PropGeoBottom, &geoBottom);
    const RECT& r = obj->rect;
    i32 px = r.left, py = r.top;
    const i32 hasReference = XlmGiven(args, argc, 2);
    if (hasReference) {
        i32 row = 0, column = 0;
        if (!ReferenceCell(&args[2], result, &row, &column)) return;
        px = Host.ColumnToX(CurrentBook, sheet, column, 0);
        py = Host.RowToY(CurrentBook, sheet, row, 0);
    }
    double dx = 0, dy = 0;
    const i32 hasX = XlmGiven(args, argc, 3), hasY = XlmGiven(args, argc, 4);
    if (hasX && !XlmToNumber(&args[3], ctx, result, &dx)) return;
    if (hasY && !XlmToNumber(&args[4], ctx, result, &dy)) return;
    px += PointsToPixelsX(dx);
    py += PointsToPixelsY(dy);
    const i32 w = r.right - r.left, h = r.bottom - r.top;
    const i32 x = w != 0 ? MulDivRound(px - r.left, i32(geoRight), w) : 0;
    const i32 y = h != 0 ? MulDivRound(py - r.top, i32(geoBottom), h) : 0;
    const i32 remove = !insert && !hasReference && !hasX && !hasY;
    if (remove && count < 3) return SetFalse(result);
    const i32 newCount = insert ? count + 1 : remove ? count - 1 : count;
    u8* block = nullptr;
    if (!AllocZeroed(&block, u32(6 + (newCount > 0 ? newCount : 0) * 4))) return SetFalse(result);
    memcpy(block, old, 6);
    block[0] = block[2] = u8(newCount);
    block[1] = block[3] = u8(newCount >> 8);
    const u8* from = old + 6;
    u8* to = block + 6;
    for (i32 i = 1; i <= count; ++i) {
        if (i == k && insert) {
            to[0] = u8(x), to[1] = u8(x >> 8), to[2] = u8(y), to[3] = u8(y >> 8);
            to += 4;
        }
        if (i == k && remove) {
            from += 4;
            continue;
        }
        memcpy(to, from, 4);
        if (i == k && !insert) to[0] = u8(x), to[1] = u8(x >> 8), to[2] = u8(y), to[3] = u8(y >> 8);
        to += 4;
        from += 4;
    }
    if (!SetShapePropBlock(obj, PropVertices, block)) return SetFalse(result);
    Repaint(g->selectedObject);
    XlmObjMarkChanged();
    SetTrue(result);
}
