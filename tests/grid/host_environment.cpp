// The grid view's answers in the host table, for every test of this
// program: the model and the drawing layer lay objects out, measure the
// comment font and find the sheet's pixels through them, as in the
// running program.
#include <gtest/gtest.h>

#include "grid/anchoring.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "model/host.h"

namespace {

struct GridHostEnvironment : ::testing::Environment {
    void SetUp() override {
        AppHost h;
        h.LayoutObjectRect = LayoutObjectRect;
        h.AnchorBesideCell = AnchorBesideCell;
        h.InvalidateSheetArea = InvalidateSheetArea;
        h.ColumnToX = ColumnToX;
        h.RowToY = RowToY;
        h.ColumnWidthPixels100 = ColumnWidthPixels100;
        h.RowHeightPixels100 = RowHeightPixels100;
        h.MeasureTahomaText = MeasureTahomaText;
        h.ScrollColumnPos = ScrollColumnPos;
        h.ScrollRowPos = ScrollRowPos;
        h.InvalidateDrawingObject = InvalidateDrawingObject;
        InstallAppHost(h);
    }
    void TearDown() override { ResetAppHost(); }
};

::testing::Environment* const kGridHost = ::testing::AddGlobalTestEnvironment(new GridHostEnvironment);

} // namespace
