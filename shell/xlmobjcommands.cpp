// The program's side of the macro commands on drawing objects, controls,
// comments, pictures and charts: each entry is the operation the menu
// commands and the drawing tools already use.
#include "shell/xlmobjcommands.h"

#include "dialogs/formatchart.h"
#include "drawing/freeform.h"
#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "drawing/shapeaccessors.h"
#include "editing/clear.h"
#include "editing/objectmoves.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "grid/anchoring.h"
#include "grid/drawtools.h"
#include "grid/entryruns.h"
#include "grid/formcontrols.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/objselect.h"
#include "macro/objmodel/objmodel.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "platform/window.h"
#include "shell/picturecmds.h"

namespace {

void DescribeObject(const DrawingObject* obj, XlmObjectFacts* f) {
    f->canHaveText = ObjectCanHaveText(obj);
    f->commentOrFilterArrow = IsCommentOrFilterArrow(obj);
    f->canMoveAndSize = CanMoveAndSizeWithCells(obj);
    f->lineOrConnector = IsLineOrConnector(obj);
    f->hasLine = ShapeHasLine(obj);
    f->lineColour = GetShapeLineColor(obj);
    f->lineWidth = GetShapeLineWidth(obj);
    f->lineDash = GetShapeLineDash(obj);
    f->hasFill = ShapeHasFill(obj);
    f->fillColour = GetShapeFillColor(obj);
    f->printable = IsObjectPrintable(obj);
    f->enabled = IsObjectEnabled(obj);
}

i32 FreeformPoints(const DrawingObject* obj, i32 w, i32 h, XlmPoint* out, i32 capacity) {
    PointArray points{};
    BuildFreeformPath(obj, w, h, &points);
    const i32 n = points.count;
    for (i32 i = 0; i < n && i < capacity; ++i) out[i] = {points.data[i].x, points.data[i].y};
    PointArrayClear(&points, 1);
    return n;
}

char16_t* CellDisplayText(i32 book, i32 sheet, i32 row, i32 column) {
    Cell* cell = FindCell(SheetGridOf(SheetAt(book, sheet)), row, column);
    return cell != nullptr ? Host.CellDisplayTextCopy(book, sheet, cell) : nullptr;
}

i32 ClipboardHasBitmap() { return IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP); }

// The clipboard's bitmap as a picture of the workbook's store; its index
// from 1, 0 when there is none.
i32 StoreClipboardPicture(i32 book) {
    if (book != CurrentBook || !OpenClipboard(MainWindow)) return 0;
    Picture* picture = nullptr;
    if (const void* dib = GetClipboardData(CF_DIB))
        picture = PictureFromMemoryDib(dib);
    else if (const void* bitmap = GetClipboardData(CF_BITMAP))
        picture = PictureFromBitmap(static_cast<HBITMAP>(const_cast<void*>(bitmap)));
    CloseClipboard();
    return picture != nullptr ? AddWorkbookPicture(picture) + 1 : 0;
}

// The selected chart object of the active sheet, or null on a chart sheet.
const DrawingObject* ActiveChartObject(i32* index) {
    const Workbook* b = BookAt(CurrentBook);
    const Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    const SheetGrid* g = s != nullptr && IsGridSheet(s) ? SheetGridOf(s) : nullptr;
    if (g == nullptr || g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return nullptr;
    *index = g->selectedObject;
    return g->drawingObjects.data[g->selectedObject];
}

void RepaintActiveChart() {
    i32 index = -1;
    if (ActiveChartObject(&index) != nullptr)
        InvalidateDrawingObject(index);
    else
        Host.InvalidateGridRect();
}

i32 CopyActiveChartPicture() {
    const Chart* chart = ActiveChart();
    i32 index = -1;
    const DrawingObject* obj = ActiveChartObject(&index);
    return chart != nullptr &&
           CopyChartPictureToClipboard(chart, obj != nullptr && obj->chart == chart ? obj : nullptr);
}

} // namespace

XlmObjectTable ProgramXlmObjects() {
    XlmObjectTable t;
    t.DescribeObject = DescribeObject;
    t.ObjectName = GetDrawingObjectName;
    t.ObjectTypeName = [](i32 type) { return ObjectTypeName(CurrentLanguage, type); };
    t.SetObjectEnabled = SetObjectEnabled;
    t.SetObjectPrintable = SetObjectPrintable;
    t.SetFreeformExtent = SetFreeformExtent;
    t.FreeformPoints = FreeformPoints;
    t.ShiftTextRuns = ShiftTextRuns;
    t.EvalObjectLink = EvalObjectLinkRef;
    t.MeasureObjectText = MeasureObjectText;
    t.CreateObject = [](i32 book, i32 sheet, i32 type, const AnchorCorner anchor[2], const char16_t* text) {
        return CreateDrawingObject(
            {.book = book, .sheet = sheet, .type = type, .anchor = {anchor[0], anchor[1]}, .text = text, .select = 1});
    };
    t.SelectObject = [](i32 index) {
        if (index < 0)
            DeselectObject();
        else
            SelectSheetObject(index);
    };
    t.WriteControlToLinkedCell = WriteControlToLinkedCell;
    t.ColumnWidthPixels = ColumnWidthPixels;
    t.ColumnWidthEmu = ColumnWidthEmu;
    t.CellDisplayText = CellDisplayText;
    t.UpdateConnectors = [](i32 book, i32 sheet, i32 index) { UpdateConnectorsOfObject(book, sheet, index, 0); };
    t.PushCommentUndo = [](i32 code, i32 book, i32 sheet, const Area* area) {
        return PushRangeUndo(code, book, sheet, area, SnapComments);
    };
    t.ClearCommentsWithUndo = ClearCommentsWithUndo;
    t.InsertPictureFile = InsertPictureFromFile;
    t.InsertPictureWithDialog = ShowInsertPictureDialog;
    t.ClipboardHasBitmap = ClipboardHasBitmap;
    t.StoreClipboardPicture = StoreClipboardPicture;
    t.ActiveChart = ActiveChart;
    t.RepaintActiveChart = RepaintActiveChart;
    t.CopyActiveChartPicture = CopyActiveChartPicture;
    return t;
}
