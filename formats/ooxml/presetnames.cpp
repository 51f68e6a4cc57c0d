// The DrawingML preset geometry names of the shape types, both ways: the
// drawing reader takes a name to its shape type, the drawing writer a shape
// type to its name.
#include "formats/ooxml/xlsxchart.h"

#include "platform/wcrt.h"

namespace {

// One row of the table that serves both directions. The rows must stay sorted by name in code-unit
// order, because the lookup by name halves the table; so "star16" stands before "star4", as '1'
// sorts before '4'.
struct NamedPreset {
    const char16_t* name;
    // Not unique: the four bent connectors share 34 and the four curved ones 38, so going from
    // name to number and back can change the name.
    i32 preset;
};

// DrawingML preset geometries and their shape types; a name not listed is
// drawn as a rectangle.
// clang-format off
constexpr NamedPreset kPresets[] = {
    {u"accentBorderCallout1", 50},
    {u"accentBorderCallout2", 51},
    {u"accentBorderCallout3", 52},
    {u"accentCallout1", 44},
    {u"accentCallout2", 45},
    {u"accentCallout3", 46},
    {u"arc", 19},
    {u"bentArrow", 91},
    {u"bentConnector2", 34},
    {u"bentConnector3", 34},
    {u"bentConnector4", 34},
    {u"bentConnector5", 34},
    {u"bentUpArrow", 90},
    {u"bevel", 84},
    {u"blockArc", 95},
    {u"borderCallout1", 47},
    {u"borderCallout2", 48},
    {u"borderCallout3", 49},
    {u"bracePair", 186},
    {u"bracketPair", 185},
    {u"callout1", 41},
    {u"callout2", 42},
    {u"callout3", 43},
    {u"can", 22},
    {u"chevron", 55},
    {u"circularArrow", 99},
    {u"cloudCallout", 106},
    {u"cube", 16},
    {u"curvedConnector2", 38},
    {u"curvedConnector3", 38},
    {u"curvedConnector4", 38},
    {u"curvedConnector5", 38},
    {u"curvedDownArrow", 105},
    {u"curvedLeftArrow", 103},
    {u"curvedRightArrow", 102},
    {u"curvedUpArrow", 104},
    {u"diamond", 4},
    {u"donut", 23},
    {u"doubleWave", 188},
    {u"downArrow", 67},
    {u"downArrowCallout", 80},
    {u"ellipse", 3},
    {u"ellipseRibbon", 107},
    {u"ellipseRibbon2", 108},
    {u"flowChartAlternateProcess", 176},
    {u"flowChartCollate", 125},
    {u"flowChartConnector", 120},
    {u"flowChartDecision", 110},
    {u"flowChartDelay", 135},
    {u"flowChartDisplay", 134},
    {u"flowChartDocument", 114},
    {u"flowChartExtract", 127},
    {u"flowChartInputOutput", 111},
    {u"flowChartInternalStorage", 113},
    {u"flowChartMagneticDisk", 132},
    {u"flowChartMagneticDrum", 133},
    {u"flowChartMagneticTape", 131},
    {u"flowChartManualInput", 118},
    {u"flowChartManualOperation", 119},
    {u"flowChartMerge", 128},
    {u"flowChartMultidocument", 115},
    {u"flowChartOffpageConnector", 177},
    {u"flowChartOnlineStorage", 130},
    {u"flowChartOr", 124},
    {u"flowChartPredefinedProcess", 112},
    {u"flowChartPreparation", 117},
    {u"flowChartProcess", 109},
    {u"flowChartPunchedCard", 121},
    {u"flowChartPunchedTape", 122},
    {u"flowChartSort", 126},
    {u"flowChartSummingJunction", 123},
    {u"flowChartTerminator", 116},
    {u"foldedCorner", 65},
    {u"heart", 74},
    {u"hexagon", 9},
    {u"homePlate", 15},
    {u"horizontalScroll", 98},
    {u"irregularSeal1", 71},
    {u"irregularSeal2", 72},
    {u"leftArrow", 66},
    {u"leftArrowCallout", 77},
    {u"leftBrace", 87},
    {u"leftBracket", 85},
    {u"leftRightArrow", 69},
    {u"leftRightArrowCallout", 81},
    {u"leftRightUpArrow", 182},
    {u"leftUpArrow", 89},
    {u"lightningBolt", 73},
    {u"line", 20},
    {u"moon", 184},
    {u"noSmoking", 57},
    {u"notchedRightArrow", 94},
    {u"octagon", 10},
    {u"parallelogram", 7},
    {u"pentagon", 56},
    {u"plaque", 21},
    {u"plus", 11},
    {u"quadArrow", 76},
    {u"quadArrowCallout", 83},
    {u"ribbon", 53},
    {u"ribbon2", 54},
    {u"rightArrow", 13},
    {u"rightArrowCallout", 78},
    {u"rightBrace", 88},
    {u"rightBracket", 86},
    {u"roundRect", 2},
    {u"rtTriangle", 6},
    {u"smileyFace", 96},
    {u"star16", 59},
    {u"star24", 92},
    {u"star32", 60},
    {u"star4", 187},
    {u"star5", 12},
    {u"star8", 58},
    {u"straightConnector1", 32},
    {u"stripedRightArrow", 93},
    {u"sun", 183},
    {u"trapezoid", 8},
    {u"triangle", 5},
    {u"upArrow", 68},
    {u"upArrowCallout", 79},
    {u"upDownArrow", 70},
    {u"upDownArrowCallout", 82},
    {u"uturnArrow", 101},
    {u"verticalScroll", 97},
    {u"wave", 64},
    {u"wedgeEllipseCallout", 63},
    {u"wedgeRectCallout", 61},
    {u"wedgeRoundRectCallout", 62},
};
// clang-format on

} // namespace

// Binary search by exact, case-sensitive name. The result is -1 for a null name and for one that
// is not listed, and that includes "rect", which has no row; the caller has to turn -1 into its
// rectangle.
i32 XlsxPresetOfName(const char16_t* name) {
    if (name == nullptr) return -1;
    i32 lo = 0, hi = i32(sizeof kPresets / sizeof kPresets[0]) - 1;
    while (lo <= hi) {
        // Both bounds stay within the table's few rows, so the sum cannot overflow.
        const i32 mid = (lo + hi) / 2;
        const i32 c = wcscmp(name, kPresets[mid].name);
        if (c == 0) return kPresets[mid].preset;
        // A negative comparison means that the name sorts before the middle row, so only the lower
        // half can still hold it.
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

// The way back, which never gives null. The table is ordered by name and not by number, so this is
// a linear scan that takes the first row with the number. "bentConnector5" reads as 34 and is
// written as "bentConnector3".
const char16_t* XlsxPresetName(i32 preset) {
    switch (preset) {
        case 0:
        case 1: return u"rect";
        // Settled before the scan, which would otherwise stop at the first row with 34 and answer
        // "bentConnector2"; 38 likewise would give "curvedConnector2".
        case 34: return u"bentConnector3";
        case 38: return u"curvedConnector3";
        default: break;
    }
    // For the numbers that reach this loop, the order of the rows decides only if two rows share a
    // number; a new shared number needs its own case above.
    for (const auto& p : kPresets)
        if (p.preset == preset) return p.name;
    // A number without a row becomes a rectangle, so the writer has a valid geometry name whatever
    // it passes.
    return u"rect";
}
