#include "grid/gridhost.h"

#include "grid/anchoring.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "model/host.h"

void SetGridViewHost(AppHost* h) {
    h->LayoutObjectRect = LayoutObjectRect;
    h->AnchorBesideCell = AnchorBesideCell;
    h->InvalidateSheetArea = InvalidateSheetArea;
    h->InvalidateDrawingObject = InvalidateDrawingObject;
    h->ColumnToX = ColumnToX;
    h->RowToY = RowToY;
    h->ColumnWidthPixels100 = ColumnWidthPixels100;
    h->RowHeightPixels100 = RowHeightPixels100;
    h->MeasureTahomaText = MeasureTahomaText;
    h->ScrollColumnPos = ScrollColumnPos;
    h->ScrollRowPos = ScrollRowPos;
}
