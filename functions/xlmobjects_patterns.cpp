// PATTERNS: the borders, lines, fills, markers and arrowheads of what is
// selected: the active chart's selected element, else the selected line or
// shape of the sheet, else the cell selection.  The arguments are read by
// position after the kind of target; an argument's error ends the command
// with what was set before kept.
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
#include "functions/xlmobjects.h"
#include "functions/xlmobjhost.h"
#include "model/chart.h"
#include "model/host.h"

namespace {

// The pattern pairs of the editing layer's format requests.
enum : i32 { kPairPattern = 27, kPairPatternFore = 28, kPairPatternBack = 29 };

// An XLM colour number 1 to 56 as its palette index 8 to 63; -1 outside.
i32 PaletteOf(i32 n) { return n >= 1 && n <= 56 ? n + 7 : -1; }

// Reads the arguments in order; a read stops the routine on an error.
struct PatternArgs {
    CellValue* args;
    i32 argc;
    const EvalContext* ctx;
    CellValue* result;
    // Position i (0-based) as a truncated number; 0 when an error ended the
    // command, else 1 with *given telling whether it was there.
    i32 Number(i32 i, i32* given, i32* n) {
        *given = XlmGiven(args, argc, i);
        // A missing argument is no failure: *n keeps what the caller put there, so callers look at
        // given before they use n.
        if (!*given) return 1;
        double x = 0;
        if (!XlmToNumber(&args[i], ctx, result, &x)) return 0;
        *n = XlmTruncate(x);
        return 1;
    }
    // Checks a logical argument without handing its value back: the converted flag is dropped and
    // just a failed conversion counts.
    i32 Bool(i32 i) {
        u32 b = 0;
        return !XlmGiven(args, argc, i) || XlmToBool(&args[i], ctx, result, &b);
    }
};

// Gathers the pattern and colours in one request and applies it after the last argument is read,
// so an argument's error leaves the cells untouched. The shape and chart routines store settings
// as they go along instead.
void PatternsForCells(PatternArgs& a) {
    XlmFormatRequest request{};
    const i32 pairs[3] = {kPairPattern, kPairPatternFore, kPairPatternBack};
    for (i32 i = 0; i < 3; ++i) {
        i32 given = 0, n = 0;
        if (!a.Number(i, &given, &n)) return;
        if (!given) continue;
        // The pattern is taken as it stands from 0 to 18, the colours go through the palette:
        // colour 3 becomes 10. A number out of range gives -1 and its pair is left out of the
        // request, without an error.
        const i32 value = i == 0 ? (n >= 0 && n <= 18 ? n : -1) : PaletteOf(n);
        if (value < 0) continue;
        request.set[pairs[i]] = 1;
        request.value[pairs[i]] = value;
    }
    if (!a.Bool(3)) return;
    XlmCommands.FormatSelection(&request);
    SetTrue(a.result);
}

// Position 1 of a line or a shape's border: 1 shown with automatic colour,
// 2 hidden.
void LineAuto(DrawingObject* obj, i32 n) {
    // The two values differ in bit 0x8 alone. Any other n changes nothing. The automatic colour is
    // 0x08000000 + 64, one past the last index PaletteOf can return, 63.
    if (n == 1) {
        SetShapeProp(obj, PropLineBooleans, 0x80008);
        SetShapeProp(obj, PropLineColor, 0x08000040);
    } else if (n == 2) {
        SetShapeProp(obj, PropLineBooleans, 0x80000);
    }
}

// A 0 takes the property off the object rather than storing a zero.
void SetArrows(DrawingObject* obj, u32 start, u32 end) {
    if (start == 0)
        RemoveShapeProp(obj, PropLineStartArrow);
    else
        SetShapeProp(obj, PropLineStartArrow, start);
    if (end == 0)
        RemoveShapeProp(obj, PropLineEndArrow);
    else
        SetShapeProp(obj, PropLineEndArrow, end);
}

// Positions 1, 3, 4 and 5 have no effect beyond ending the command when they can't be read as
// numbers. The order matters: position 0 may write the automatic colour, which a colour in
// position 2 then replaces.
void PatternsForLine(PatternArgs& a, DrawingObject* obj) {
    for (i32 i = 0; i < 7; ++i) {
        i32 given = 0, n = 0;
        if (!a.Number(i, &given, &n)) return;
        if (!given) continue;
        if (i == 0) LineAuto(obj, n);
        if (i == 2 && PaletteOf(n) >= 0) SetShapeProp(obj, PropLineColor, 0x08000000 + u32(PaletteOf(n)));
        if (i == 6) {
            // Rows are picked by n, columns are start and end: n = 2 gives no start and end 5, n =
            // 4 gives 5 at both ends, n = 1 removes both. Row 0 is filler, because n starts at 1.
            static constexpr u32 heads[6][2] = {{0, 0}, {0, 0}, {0, 5}, {0, 1}, {5, 5}, {1, 1}};
            if (n >= 1 && n <= 5) SetArrows(obj, heads[n][0], heads[n][1]);
        }
    }
    SetTrue(a.result);
}

void PatternsForShape(PatternArgs& a, DrawingObject* obj) {
    for (i32 i = 0; i < 11; ++i) {
        // Positions 4, 9 and 10 are logicals; they are checked and otherwise unused.
        if (i == 4 || i >= 9) {
            if (!a.Bool(i)) return;
            continue;
        }
        i32 given = 0, n = 0;
        if (!a.Number(i, &given, &n)) return;
        if (!given) continue;
        if (i == 0) LineAuto(obj, n);
        if (i == 2 && PaletteOf(n) >= 0) SetShapeProp(obj, PropLineColor, 0x08000000 + u32(PaletteOf(n)));
        // n = 1 and n = 2 write the same value but for bit 0x10. Position 7 comes later, so its
        // colour replaces the automatic one; after n = 2 it stores the colour and leaves that bit
        // clear.
        if (i == 5 && n == 1) {
            SetShapeProp(obj, PropFillBooleans, 0x110010);
            SetShapeProp(obj, PropFillColor, 0x08000041);
        }
        if (i == 5 && n == 2) SetShapeProp(obj, PropFillBooleans, 0x110000);
        if (i == 7 && PaletteOf(n) >= 0) SetShapeProp(obj, PropFillColor, 0x08000000 + u32(PaletteOf(n)));
    }
    SetTrue(a.result);
}

// Positions first .. first + 3 as automatic, style, colour and weight of a
// chart line; 0 when an error ended the command.
i32 ReadChartLine(PatternArgs& a, i32 first, ChartLineFormat* line, i32 keepWeight) {
    for (i32 i = 0; i < 4; ++i) {
        i32 given = 0, n = 0;
        if (!a.Number(first + i, &given, &n)) return 0;
        // With no line the four arguments are still converted, so a bad one ends the command for
        // such elements too.
        if (!given || line == nullptr) continue;
        switch (i) {
            case 0:
                // Both choices reset the colour, and the weight unless keepWeight is set. Later
                // positions refine this: automatic followed by style 6 leaves style 6 in the
                // automatic colour.
                if (n == 1 || n == 2) {
                    line->style = n == 1 ? 0 : ChartLineNone;
                    line->colour = ChartAutoColour;
                    if (!keepWeight) line->weight = ChartLineHairline;
                }
                break;
            case 1:
                // Styles 1 to 5 are stored one lower, as 0 to 4, while 6 to 8 keep their number,
                // so a 5 is never stored here.
                if (n >= 1 && n <= 5) line->style = n - 1;
                if (n >= 6 && n <= 8) line->style = n;
                break;
            case 2:
                if (PaletteOf(n) >= 0) line->colour = PaletteOf(n);
                break;
            default:
                if (n >= 1 && n <= 4) line->weight = n - 2;
                break;
        }
    }
    return 1;
}

// The chart area, the plot area or a series drawn as an area; a text
// element takes the arguments and changes nothing.
void PatternsForChartArea(PatternArgs& a, Chart* chart) {
    ChartLineFormat* line = nullptr;
    i32* fill = nullptr;
    i32 automatic = ChartAutoFill;
    ChartLineFormat seriesLine{};
    ChartSeries* series = nullptr;
    switch (chart->selectionKind) {
        case 0: line = &chart->outerLine, fill = &chart->outerFill; break;
        case 1: line = &chart->innerLine, fill = &chart->innerFill; break;
        case 14:
            // A series keeps its line in separate fields, with an unsigned pattern, so a local
            // copy is edited. PatternsForChart has already checked that selectionIndex lies in 1
            // to series.count.
            series = chart->series.data[chart->selectionIndex - 1];
            seriesLine = {i32(series->linePattern), series->lineColour, series->lineWeight};
            line = &seriesLine;
            fill = &series->fillColour;
            automatic = ChartAutoColour;
            break;
        default: break;
    }
    const i32 ok = ReadChartLine(a, 0, line, 0);
    // Copied back before ok is looked at, so that parts read ahead of a bad argument are kept, as
    // they are for elements whose line is edited in place.
    if (series != nullptr) {
        series->linePattern = u32(seriesLine.style);
        series->lineColour = seriesLine.colour;
        series->lineWeight = seriesLine.weight;
    }
    if (!ok) return;
    i32 given = 0, n = 0;
    if (!a.Number(5, &given, &n)) return;
    if (given && fill != nullptr && (n == 1 || n == 2)) *fill = n == 1 ? automatic : ChartNoColour;
    if (!a.Number(7, &given, &n)) return;
    // A colour overrules position 5: with 2 there and colour 3 here the fill ends as 10, not as
    // ChartNoColour.
    if (given && fill != nullptr && PaletteOf(n) >= 0) *fill = PaletteOf(n);
    SetTrue(a.result);
}

void PatternsForChartAxis(PatternArgs& a, Chart* chart) {
    const i32 index = chart->selectionIndex;
    ChartAxis* axis = index == 1 ? &chart->axes[ChartAxisY] : index == 2 ? &chart->axes[ChartAxisX] : nullptr;
    if (!ReadChartLine(a, 0, axis != nullptr ? &axis->axisLine : nullptr, 0)) return;
    i32* ticks[3] = {axis != nullptr ? &axis->majorTick : nullptr, axis != nullptr ? &axis->minorTick : nullptr,
                     axis != nullptr ? &axis->labelPosition : nullptr};
    for (i32 i = 0; i < 3; ++i) {
        i32 given = 0, n = 0;
        if (!a.Number(4 + i, &given, &n)) return;
        if (given && ticks[i] != nullptr && n >= 1 && n <= 4) *ticks[i] = n - 1;
    }
    SetTrue(a.result);
}

void PatternsForChartGridline(PatternArgs& a, Chart* chart) {
    // Stays null for kinds 9 and 10 and for an index outside 1 to 4; good arguments then change
    // nothing and the result is still TRUE.
    ChartLineFormat* line = nullptr;
    if (chart->selectionKind == 8) {
        ChartAxis& value = chart->axes[ChartAxisY];
        ChartAxis& category = chart->axes[ChartAxisX];
        ChartLineFormat* lines[4] = {&value.majorGridline, &value.minorGridline, &category.majorGridline,
                                     &category.minorGridline};
        if (chart->selectionIndex >= 1 && chart->selectionIndex <= 4) line = lines[chart->selectionIndex - 1];
    }
    if (!ReadChartLine(a, 0, line, 0) || !a.Bool(4) || !a.Bool(5)) return;
    SetTrue(a.result);
}

void PatternsForChartLineSeries(PatternArgs& a, Chart* chart) {
    ChartSeries* s = chart->series.data[chart->selectionIndex - 1];
    ChartLineFormat line{i32(s->linePattern), s->lineColour, s->lineWeight};
    // The last argument keeps the series' weight when position 0 resets style and colour; position
    // 3 can still change it.
    const i32 ok = ReadChartLine(a, 0, &line, 1);
    s->linePattern = u32(line.style);
    s->lineColour = line.colour;
    s->lineWeight = line.weight;
    if (!ok) return;
    for (i32 i = 4; i < 8; ++i) {
        i32 given = 0, n = 0;
        if (!a.Number(i, &given, &n)) return;
        if (!given) continue;
        // Here 1 stores marker type -1 and 2 stores 0, both with automatic colours. Positions 5 to
        // 7 follow, so an explicit marker or colour wins.
        if (i == 4 && (n == 1 || n == 2)) {
            s->markerType = n == 1 ? -1 : 0;
            s->markerForeground = s->markerBackground = ChartAutoColour;
        }
        if (i == 5 && n >= 1 && n <= 9) s->markerType = n;
        if (i == 6 && PaletteOf(n) >= 0) s->markerForeground = PaletteOf(n);
        if (i == 7 && PaletteOf(n) >= 0) s->markerBackground = PaletteOf(n);
    }
    if (!a.Bool(8) || !a.Bool(9)) return;
    SetTrue(a.result);
}

void PatternsForChart(PatternArgs& a, Chart* chart) {
    switch (chart->selectionKind) {
        case 0:
        case 1:
        case 6: PatternsForChartArea(a, chart); break;
        case 3: PatternsForChartAxis(a, chart); break;
        case 8:
        case 9:
        case 10: PatternsForChartGridline(a, chart); break;
        case 14: {
            // Both series routines index the series with selectionIndex - 1 unchecked, so the
            // range has to be settled here.
            if (chart->selectionIndex < 1 || chart->selectionIndex > chart->series.count) return SetFalse(a.result);
            const i32 t = chart->type;
            if (t == ChartLine || t == ChartScatter || t == ChartRadar)
                PatternsForChartLineSeries(a, chart);
            else
                PatternsForChartArea(a, chart);
            break;
        }
        default: return SetFalse(a.result);
    }
    // TRUE means the routine read its arguments to the end; an argument's error leaves another
    // value in result.
    if (a.result->tag == ValBoolean && a.result->boolean) {
        XlmObjMarkChanged();
        XlmObjects.RepaintActiveChart();
    }
}

} // namespace

void FnPATTERNS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PatternArgs a{args, argc, ctx, result};
    if (Chart* chart = XlmObjects.ActiveChart()) return PatternsForChart(a, chart);
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (DrawingObject* obj = XlmObjSelected(g)) {
        switch (obj->objectType) {
            case ObjLine: PatternsForLine(a, obj); break;
            case ObjRectangle:
            case ObjOval:
            case ObjArc:
            case ObjTextBox:
            case ObjPicture: PatternsForShape(a, obj); break;
            default: return SetFalse(result);
        }
        if (result->tag == ValBoolean && result->boolean) {
            XlmObjMarkChanged();
            Host.InvalidateDrawingObject(g->selectedObject);
        }
        return;
    }
    PatternsForCells(a);
}
