// The macro-sheet workbook of xlm_fixture.h with an object table whose
// drawing-layer entries are the real ones and whose grid entries are small
// stand-ins: columns 64 pixels wide, rows as their stored height at 96
// dots per inch, new objects added and selected, and a log of the repaints,
// linked-cell writes and connector updates the commands ask for.
#pragma once

#include <string>

#include "drawing/freeform.h"
#include "drawing/shapeaccessors.h"
#include "editing/clear.h"
#include "functions/xlmhost.h"
#include "functions/xlmobjects.h"
#include "functions/xlmobjhost.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "tests/macro/xlm_fixture.h"

struct XlmObjectLog {
    std::string calls;
    Chart* chart = nullptr; // the active chart
    i32 bitmap = 0;         // the clipboard holds a bitmap
};
inline XlmObjectLog ObjLog;

constexpr i32 kColumnPixels = 64;

inline i32 RowPixels(i32 book, i32 sheet, i32 row) {
    return RowHeightStored(SheetGridOf(SheetAt(book, sheet)), row) * 96 / 1440;
}

inline i32 TestColumnToX(i32, i32, i32 column, i32 fraction) {
    return column * kColumnPixels + fraction * kColumnPixels / 1024;
}

inline i32 TestRowToY(i32 book, i32 sheet, i32 row, i32 fraction) {
    i32 y = 0;
    for (i32 r = 0; r < row; ++r) y += RowPixels(book, sheet, r);
    return y + fraction * RowPixels(book, sheet, row) / 256;
}

struct XlmObjectBook : XlmBook {
    void SetUp() override {
        XlmBook::SetUp();
        ObjLog = XlmObjectLog{};
        AppHost h = Host;
        h.ColumnToX = TestColumnToX;
        h.RowToY = TestRowToY;
        h.LayoutObjectRect = [](i32 book, i32 sheet, DrawingObject* o) {
            o->rect = {TestColumnToX(book, sheet, o->anchor[0].column.index, o->anchor[0].column.fraction),
                       TestRowToY(book, sheet, o->anchor[0].row.index, o->anchor[0].row.fraction),
                       TestColumnToX(book, sheet, o->anchor[1].column.index, o->anchor[1].column.fraction),
                       TestRowToY(book, sheet, o->anchor[1].row.index, o->anchor[1].row.fraction)};
        };
        h.ScrollColumnPos = [](i32, i32, GridPos* p, i32 pixels) {
            const i32 x = p->index * kColumnPixels + p->fraction * kColumnPixels / 1024 + pixels;
            *p = {x / kColumnPixels, (x % kColumnPixels) * 1024 / kColumnPixels};
        };
        h.ScrollRowPos = [](i32 book, i32 sheet, GridPos* p, i32 pixels) {
            i32 y = TestRowToY(book, sheet, p->index, p->fraction) + pixels, row = 0;
            while (y >= RowPixels(book, sheet, row)) y -= RowPixels(book, sheet, row++);
            *p = {row, y * 256 / RowPixels(book, sheet, row)};
        };
        h.InvalidateDrawingObject = [](i32 index) { ObjLog.calls += "paint" + std::to_string(index) + ";"; };
        h.InvalidateArea = [](const Area*, i32) {};
        h.AnchorBesideCell = [](i32, i32, DrawingObject*, i32, i32) {};
        InstallAppHost(h);
        XlmObjectTable t;
        t.DescribeObject = [](const DrawingObject* o, XlmObjectFacts* f) {
            f->canHaveText = ObjectCanHaveText(o);
            f->commentOrFilterArrow = IsCommentOrFilterArrow(o);
            f->canMoveAndSize = CanMoveAndSizeWithCells(o);
            f->lineOrConnector = IsLineOrConnector(o);
            f->hasLine = ShapeHasLine(o);
            f->lineColour = GetShapeLineColor(o);
            f->lineWidth = GetShapeLineWidth(o);
            f->lineDash = GetShapeLineDash(o);
            f->hasFill = ShapeHasFill(o);
            f->fillColour = GetShapeFillColor(o);
            f->printable = IsObjectPrintable(o);
            f->enabled = IsObjectEnabled(o);
        };
        t.ObjectName = GetDrawingObjectName;
        t.ObjectTypeName = [](i32 type) { return ObjectTypeName(0, type); };
        t.SetObjectEnabled = SetObjectEnabled;
        t.SetObjectPrintable = SetObjectPrintable;
        t.SetFreeformExtent = SetFreeformExtent;
        t.EvalObjectLink = EvalObjectLinkRef;
        t.FreeformPoints = [](const DrawingObject* o, i32 w, i32 h, XlmPoint* out, i32 capacity) {
            PointArray points{};
            BuildFreeformPath(o, w, h, &points);
            const i32 n = points.count;
            for (i32 i = 0; i < n && i < capacity; ++i) out[i] = {points.data[i].x, points.data[i].y};
            PointArrayClear(&points, 1);
            return n;
        };
        t.CellDisplayText = [](i32 book, i32 sheet, i32 row, i32 column) -> char16_t* {
            const Cell* c = FindCell(SheetGridOf(SheetAt(book, sheet)), row, column);
            if (c == nullptr) return nullptr;
            StrBuf b{};
            StrBufAppendValue(&b, &c->value);
            char16_t* text = nullptr;
            SetWideString(&text, StrBufCStr(&b));
            StrBufClear(&b, 1);
            return text;
        };
        t.CreateObject = [](i32 book, i32 sheet, i32 type, const AnchorCorner anchor[2], const char16_t* text) {
            DrawingObject* o = NewDrawingObject();
            o->objectType = type;
            o->anchor[0] = anchor[0];
            o->anchor[1] = anchor[1];
            if (text != nullptr) SetWideString(&o->text, text);
            const i32 at = AddDrawingObject(book, sheet, o, 1);
            if (at < 0) return static_cast<DrawingObject*>(nullptr);
            SheetGridOf(SheetAt(book, sheet))->selectedObject = at;
            return SheetGridOf(SheetAt(book, sheet))->drawingObjects.data[at];
        };
        t.SelectObject = [](i32 index) {
            ObjLog.calls += "select" + std::to_string(index) + ";";
            SheetGridOf(SheetAt(0, OpenWorkbooks.data[0]->activeSheet))->selectedObject = index;
        };
        t.WriteControlToLinkedCell = [](i32, i32, i32 index) { ObjLog.calls += "link" + std::to_string(index) + ";"; };
        t.ColumnWidthPixels = [](i32, i32, i32) { return kColumnPixels; };
        t.ColumnWidthEmu = [](i32, i32, i32) { return kColumnPixels * 9525; };
        t.UpdateConnectors = [](i32, i32, i32 index) { ObjLog.calls += "route" + std::to_string(index) + ";"; };
        t.PushCommentUndo = [](i32 code, i32 book, i32 sheet, const Area* area) {
            return PushRangeUndo(code, book, sheet, area, SnapComments);
        };
        t.ClearCommentsWithUndo = [](i32 book, i32 sheet, const Area* a) {
            ClearComments(book, sheet, a);
            return 1;
        };
        t.ClipboardHasBitmap = [] { return ObjLog.bitmap; };
        t.StoreClipboardPicture = [](i32) { return 3; };
        t.InsertPictureFile = [](i32, i32, const char16_t* path) {
            ObjLog.calls += "picture" + std::string(path, path + std::char_traits<char16_t>::length(path)) + ";";
            return path[0] == u'\\' ? 1 : 0;
        };
        t.ActiveChart = [] { return ObjLog.chart; };
        t.RepaintActiveChart = [] { ObjLog.calls += "chart;"; };
        t.CopyActiveChartPicture = [] {
            ObjLog.calls += "copychart;";
            return 1;
        };
        InstallXlmObjectTable(t);
    }
    void TearDown() override {
        FreeChart(&ObjLog.chart);
        ResetXlmObjectTable();
        XlmBook::TearDown();
    }
    // An object of the type on the worksheet covering the pixel rectangle;
    // its index.
    static i32 AddObject(i32 type, RECT rect = {0, 0, 100, 50}) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->objectFlags = ObjectPrintable;
        const i32 at = AddDrawingObject(0, kWork, o, 0);
        Grid(kWork)->drawingObjects.data[at]->rect = rect;
        return at;
    }
    static DrawingObject* Obj(i32 index) { return Grid(kWork)->drawingObjects.data[index]; }
    static void Select(i32 index) { Grid(kWork)->selectedObject = index; }
    // Runs the formulas of column A from A1, the first one turning the
    // macro-error prompt off; the values the cells took, separated by "|".
    static std::u16string Steps(std::initializer_list<const char16_t*> formulas) {
        Put(kMacro, "A1", u"=ERROR(FALSE)");
        i32 row = 2;
        for (const char16_t* f : formulas) Put(kMacro, ("A" + std::to_string(row++)).c_str(), f);
        Put(kMacro, ("A" + std::to_string(row)).c_str(), u"=HALT()");
        Run();
        std::u16string out;
        for (i32 r = 2; r < row; ++r) {
            if (r > 2) out += u"|";
            out += At(kMacro, ("A" + std::to_string(r)).c_str());
        }
        return out;
    }
};
