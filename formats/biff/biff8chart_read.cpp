// The chart substream of BIFF5/7 and BIFF8 workbooks read back into a
// Chart.  The reader walks blocks (BEGIN ... END) by the record that opened
// them and skips whatever it does not take by its length; the record ids
// and the shared tests come from biff8chart_records.h.
#include "formats/biff/biff8chart.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "formats/biff/biff8chart_records.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8read.h"
#include "formats/biff/biff8write.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/evaluator_context.h"
#include "model/formulaengine.h"
#include "model/coercion.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

using namespace biff8chart;

namespace {

// What one TEXT block has gathered so far. The block says what the text is for in its OBJECTLINK
// record, which may come after the text and font, so everything waits here until END and ApplyText
// hands it on. The block owns text and runs; ResetText frees whatever was not taken.
struct TextBlock {
    char16_t* text;
    i32 font;
    TextRunArray runs;
    // With series and point this is the OBJECTLINK triple: which kind of title or label the text
    // is and, for labels, the series and point it belongs to.
    u32 target;
    u32 series;
    u32 point;
    // The low four bits become the series' label position.
    u32 flags2;
    i32 hasFont;
};

// Border and fill of a FRAME block, held until END because the enclosing block decides whether
// they go to the legend, the inner or the outer area.
struct FrameBlock {
    ChartLineFormat line;
    i32 fill;
};

// The parts of a DATAFORMAT block. Each part has a has-flag so that ApplyDataFormat writes just
// what the file gave and leaves the series' other settings alone.
struct DataFormatBlock {
    ChartLineFormat line;
    i32 hasLine;
    i32 fill;
    i32 hasFill;
    i32 markerType, markerFore, markerBack, markerSize;
    i32 hasMarker;
    u32 label;
    i32 hasLabel;
    u32 point; // kWholeSeries, or the point it formats
};

// One open block: the record that opened it and what it fills.
struct Block {
    u32 id;
    i32 index; // series, axis or AXISLINEFORMAT kind
};

// The state of one pass over the substream. Records fill the text, frame and format members while
// their block is open, and END applies them to chart. There is one of each rather than a stack, so
// BEGIN resets the member its block uses.
struct ChartReader {
    Biff8Read* r;
    Chart* chart;
    Sheet* sheet;
    std::vector<Block> blocks;
    // The last record seen other than BEGIN and END, with its index. A BEGIN carries no id of its
    // own, so it takes its block's identity from these two.
    u32 lastOpener;
    i32 lastIndex;
    TextBlock text;
    FrameBlock frame;
    DataFormatBlock format;
    i32 axis;         // the axis of the open AXIS block
    i32 axisLineKind; // the last AXISLINEFORMAT
    i32 literalSlot;  // SIINDEX: -1 none
    u32 textFlags2;   // of the last TEXT record, for its block
    u32 formatPoint;  // of the last DATAFORMAT record, for its block
    i32 old;          // BIFF5/7: colours by RGB, 8-bit texts, no sections
    u32 literalSplit; // BIFF5/7: the first row of the values' literal cells
    // Literal cells per series and slot.
    std::vector<std::vector<std::vector<CellValue>>> literals;
};

// The innermost open block, or 0 outside all blocks. While END is being handled its own block is
// already popped, so this then names the enclosing one.
u32 Top(const ChartReader& cr) { return cr.blocks.empty() ? 0 : cr.blocks.back().id; }
i32 Inside(const ChartReader& cr, u32 id) {
    for (const Block& b : cr.blocks)
        if (b.id == id) return 1;
    return 0;
}

// The series of the innermost open SERIES block. Null when no such block is open, or when the
// series could not be created and its block carries index -1; callers must test for it.
ChartSeries* CurrentSeries(ChartReader& cr) {
    for (size_t i = cr.blocks.size(); i-- > 0;)
        if (cr.blocks[i].id == CrSeries) {
            const i32 at = cr.blocks[i].index;
            return at >= 0 && at < cr.chart->series.count ? cr.chart->series.data[at] : nullptr;
        }
    return nullptr;
}

// The first palette index from 8 to 63 of the workbook whose colour is rgb
// exactly, else 0.
i32 FindPaletteColorIndex(const Workbook* b, u32 rgb) {
    for (i32 i = 8; i < 64 && i < PaletteSize; ++i)
        if ((PaletteRgb(b, i) & 0x00FFFFFF) == (rgb & 0x00FFFFFF)) return i;
    return 0;
}

// Reads a LINEFORMAT body. BIFF8 ends it with a palette index; the older layout has none, so
// nothing more may be read there, or a complete record would count as too short. Flag bit 0
// overrides either colour with the automatic one. The caller checks f->bad before using the
// result.
ChartLineFormat ReadLine(const ChartReader& cr, BiffField* f) {
    const u32 rgb = BiffU32(f);
    ChartLineFormat l{};
    l.style = i32(BiffU16(f));
    l.weight = BiffI16(f);
    const u32 flags = BiffU16(f);
    const u32 index = cr.old ? u32(FindPaletteColorIndex(cr.r->book, rgb)) : BiffU16(f);
    l.colour = (flags & 1) ? ChartAutoColour : i32(index);
    return l;
}

// A fill; an automatic one (the older versions know it by its flag alone)
// gives automatic.
i32 ReadFill(const ChartReader& cr, BiffField* f, i32 automatic) {
    const u32 rgb = BiffU32(f);
    // The background colour is passed over; the model keeps one colour per fill.
    BiffU32(f);
    const u32 pattern = BiffU16(f);
    const u32 flags = BiffU16(f);
    if (cr.old) {
        // Pattern 0 means no fill and is tested before the automatic flag, so a record with both
        // gives no colour.
        if (pattern == 0) return ChartNoColour;
        return (flags & 1) ? automatic : FindPaletteColorIndex(cr.r->book, rgb);
    }
    const u32 fore = BiffU16(f);
    return pattern == 0 ? ChartNoColour : i32(fore);
}

void ResetText(ChartReader& cr) {
    FreeBlock(&cr.text.text);
    TextRunArrayClear(&cr.text.runs, 1);
    cr.text = TextBlock{};
}

// Moves a finished text block into a title. The text pointer changes owner and is cleared in the
// block, so the ResetText that follows cannot free the title's string. A block without text or
// font leaves the title's own in place, but the packed runs are replaced in either case.
void TakeTitle(char16_t** text, i32* font, u8** runs, TextBlock* t) {
    if (t->text != nullptr) {
        FreeBlock(text);
        *text = t->text;
        t->text = nullptr;
    }
    if (t->hasFont) *font = t->font;
    // The first and the last run only frame the text.
    TextRunArray inner{};
    // With four runs, 0 to 3, runs 1 and 2 are kept; with two or fewer none are.
    for (i32 i = 1; i + 1 < t->runs.count; ++i)
        TextRunArrayAppendRun(&inner, t->runs.data[i]->position, t->runs.data[i]->font);
    FreeBlock(runs);
    *runs = PackTextRuns(&inner);
    TextRunArrayClear(&inner, 1);
}

// Sends a closed TEXT block to its owner, chosen first by the enclosing block and then by the link
// target. It runs after the block was popped, so Top is the parent. A text that fits no case is
// dropped, and the ResetText after it frees it.
void ApplyText(ChartReader& cr) {
    TextBlock& t = cr.text;
    Chart* ch = cr.chart;
    // Of a legend's text just the font is kept, and its link target is not looked at.
    if (Inside(cr, CrLegend)) {
        if (t.hasFont) ch->legendFont = t.font;
        return;
    }
    if (Top(cr) == CrAxisParent) {
        if (t.target == LinkValueAxisTitle)
            TakeTitle(&ch->axes[ChartAxisY].titleText, &ch->axes[ChartAxisY].titleFont, &ch->axes[ChartAxisY].titleRuns,
                      &t);
        if (t.target == LinkCategoryAxisTitle)
            TakeTitle(&ch->axes[ChartAxisX].titleText, &ch->axes[ChartAxisX].titleFont, &ch->axes[ChartAxisX].titleRuns,
                      &t);
        return;
    }
    if (Top(cr) != CrChart) return;
    if (t.target == LinkChartTitle) {
        TakeTitle(&ch->titleText, &ch->titleFont, &ch->titleRuns, &t);
    } else if (t.target == LinkSeriesLabels && t.series < u32(ch->series.count)) {
        ChartSeries* s = ch->series.data[t.series];
        if (t.hasFont) s->labelFont = u32(t.font);
        // The position is taken from a label text that covers all points, so that the text of a
        // single point cannot move the labels of the whole series. The older versions' records
        // give no position here.
        if (t.point == kLinkAllPoints && !cr.old) s->labelPosition = t.flags2 & 0xF;
    }
}

// Splits the ATTACHEDLABEL bits. For example 0x11 shows the value (bit 0) and the category (bit
// 4), and 0x02 shows the percentage alone. All four settings are overwritten.
void ApplyLabel(ChartSeries* s, u32 label) {
    s->labelShowsValue = label & 1;
    s->labelShowsPercentage = (label >> 1) & 1;
    s->labelShowsCategory = (label >> 4) & 1;
    s->labelShowsBubbleSize = (label >> 5) & 1;
}

i32 HasLabel(const ChartSeries* s) {
    return s->labelShowsValue || s->labelShowsPercentage || s->labelShowsCategory || s->labelShowsBubbleSize;
}

// Applies a closed DATAFORMAT block either to every series, to one point or to one whole series,
// depending on the blocks around it and the point number in its record.
void ApplyDataFormat(ChartReader& cr) {
    DataFormatBlock& d = cr.format;
    // Inside a chart group the format is a default for the group: its label goes to the series
    // read so far that show no label of their own. Its line, fill and markers are not taken.
    if (Inside(cr, CrChartFormat)) {
        if (d.hasLabel)
            for (i32 i = 0; i < cr.chart->series.count; ++i)
                if (!HasLabel(cr.chart->series.data[i])) ApplyLabel(cr.chart->series.data[i], d.label);
        return;
    }
    ChartSeries* s = CurrentSeries(cr);
    if (s == nullptr) return;
    // A point's own format: of it the model keeps the fill (a pie's slice).
    if (d.point != kWholeSeries) {
        if (d.hasFill && d.point < u32(MaxPointFills)) SetSeriesPointFill(s, i32(d.point), d.fill);
        return;
    }
    if (d.hasLine) {
        s->linePattern = u32(d.line.style);
        s->lineColour = d.line.colour;
        s->lineWeight = d.line.weight;
    }
    if (d.hasFill) s->fillColour = d.fill;
    if (d.hasMarker) {
        s->markerType = d.markerType;
        s->markerForeground = d.markerFore;
        s->markerBackground = d.markerBack;
        // A negative size stands for a record that gave none, as in the older versions, and keeps
        // the series' present size.
        if (d.markerSize >= 0) s->markerSize = d.markerSize;
    }
    if (d.hasLabel) ApplyLabel(s, d.label);
}

// Called after the FRAME block was popped, so Top tells whose frame it was. A frame in some other
// block is dropped.
void ApplyFrame(ChartReader& cr) {
    Chart* ch = cr.chart;
    if (Top(cr) == CrLegend) {
        ch->legendLine = cr.frame.line;
        ch->legendFill = cr.frame.fill;
    } else if (Top(cr) == CrAxisParent) {
        ch->innerLine = cr.frame.line;
        ch->innerFill = cr.frame.fill;
    } else if (Top(cr) == CrChart) {
        ch->outerLine = cr.frame.line;
        ch->outerFill = cr.frame.fill;
    }
}

// A formula that is one error constant: what another writer gives as the
// reference of a series name it could not write, which names no cell.
i32 IsLoneError(const TokenArray* t) { return t->tokenBytes == 2 && TokenBaseId(t->bytes.data[0]) == tErr; }

// Reads one AI record, a series' link to its name (id 0), values (1), categories (2) or sizes (3,
// BIFF8 alone). Type 2 carries a formula. Type 1 says the data are literal cells, which come later
// in the stream, so here it just sets a flag that FinishLiterals acts on.
void ReadAi(ChartReader& cr, BiffField* f) {
    ChartSeries* s = CurrentSeries(cr);
    const u32 id = BiffU8(f), type = BiffU8(f);
    BiffU16(f);
    BiffU16(f);
    const u32 cce = BiffU16(f);
    if (f->bad || s == nullptr || id > (cr.old ? 2u : 3u)) return;
    TokenArray* slots[4] = {&s->nameFormula, &s->valuesFormula, &s->categoriesFormula, &s->sizesFormula};
    if (type == 1) {
        static constexpr u32 kFlags[4] = {0, kLiteralValues, kLiteralCategories, kLiteralSizes};
        s->literalData |= kFlags[id];
        return;
    }
    if (type != 2 || cce == 0) return;
    const u8* p = BiffTake(f, cce);
    if (p == nullptr) return;
    // Bytes after the tokens are the formula's extra data. They are counted after the tokens were
    // taken, so the two lengths do not overlap.
    const u32 extra = BiffLeft(f);
    // A name that is an error constant is no name (the series then has its
    // text, or none), and one read from its text is not given up for it.
    TokenArray text{};
    // The name may already hold a text from SERIESTEXT, stored as a string token. It is saved
    // before the slot is cleared, to be put back if the new formula is a lone error.
    if (id == 0 && s->nameFormula.tokenBytes > 0 && s->nameFormula.bytes.data[0] == tStr)
        CopyTokenArray(&text, &s->nameFormula);
    InitTokenArray(slots[id]);
    if (cr.old)
        ReadBiff5Formula(slots[id], {p, i32(cce), i32(extra)}, &cr.r->externs, {});
    else
        ReadBiff8Formula(slots[id], {p, i32(cce), i32(extra)}, {});
    if (id == 0 && IsLoneError(&s->nameFormula)) {
        InitTokenArray(&s->nameFormula);
        if (text.tokenBytes > 0) CopyTokenArray(&s->nameFormula, &text);
    }
    InitTokenArray(&text);
}

// A string constant formula of the text.
void StringFormula(const char16_t* text, TokenArray* target) {
    i32 n = Length(text);
    // The text is cut to 255 characters.
    if (n > 255) n = 255;
    ByteBuf bytes{};
    // The token is the id, a 16-bit length and 16-bit characters: "Qty" takes 1 + 2 + 6 = 9 bytes.
    ByteBufAppendByte(&bytes, tStr);
    ByteBufAppendU16(&bytes, u32(n));
    for (i32 i = 0; i < n; ++i) ByteBufAppendU16(&bytes, text[i]);
    InitTokenArray(target);
    SetTokenArrayBytes(target, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
}

// Returns a new string that the caller must free or keep, or null when the record is too short.
// The first word is skipped in both layouts; the older one holds 8-bit text in the workbook's code
// page, BIFF8 a length byte and a string.
char16_t* ReadSeriesTextRecord(const ChartReader& cr, BiffField* f) {
    BiffU16(f);
    if (cr.old) return BiffReadAnsi8Count(f, cr.r->bookIndex);
    const u32 n = BiffU8(f);
    return f->bad ? nullptr : BiffReadString8(f, n);
}

// The record's presence is what makes the legend visible, since ReadChartStream starts with it
// hidden. Placements 0 to 4 are stored as they are, 7 means undocked, and other values fall back
// to the right side.
void ReadLegendRecord(ChartReader& cr, BiffField* f) {
    const u32 x = BiffU32(f), y = BiffU32(f);
    BiffU32(f);
    BiffU32(f);
    const u32 placement = BiffU8(f);
    if (f->bad) return;
    Chart* ch = cr.chart;
    ch->legendShown = 1;
    if (placement != 7) {
        ch->legendPlacement = placement <= 4 ? i32(placement) : LegendRight;
        return;
    }
    // An undocked legend goes where its position puts it.
    if (y >= 3001)
        ch->legendPlacement = LegendBottom;
    else if (y <= 1000)
        ch->legendPlacement = x < 3000 ? LegendTop : LegendCorner;
    else
        ch->legendPlacement = x < 2000 ? LegendLeft : LegendRight;
}

// Handles the records directly inside an AXIS block. Axes 0 and 1 are kept; any other number, and
// the -1 that stands for no open axis, is ignored before it can index the axes array.
void ReadAxisRecord(ChartReader& cr, u32 id, BiffField* f) {
    if (cr.axis < 0 || cr.axis > 1) return;
    ChartAxis* a = &cr.chart->axes[cr.axis];
    switch (id) {
        // Says which line the next LINEFORMAT describes: 0 the axis itself, 1 the major and 2 the
        // minor gridlines. It is -1 when the block opens, so a LINEFORMAT without this record
        // changes nothing.
        case CrAxisLineFormat: cr.axisLineKind = i32(BiffU16(f)); break;
        case CrLineFormat: {
            const ChartLineFormat l = ReadLine(cr, f);
            if (f->bad) break;
            if (cr.axisLineKind == 0) a->axisLine = l;
            if (cr.axisLineKind == 1) a->majorGridline = l;
            if (cr.axisLineKind == 2) a->minorGridline = l;
            break;
        }
        case CrTick: {
            const u32 major = BiffU8(f), minor = BiffU8(f), position = BiffU8(f), background = BiffU8(f);
            const u32 rgb = BiffU32(f);
            BiffSkip(f, 16);
            const u32 flags = BiffU16(f);
            // BIFF8 stores a colour index after the flags. The older layout ends at the flags, so
            // its colour comes from the automatic bit or from the RGB value read earlier.
            const u32 colour = !cr.old       ? BiffU16(f)
                               : (flags & 1) ? u32(ChartAutoColour)
                                             : u32(FindPaletteColorIndex(cr.r->book, rgb));
            if (f->bad) break;
            a->majorTick = i32(major), a->minorTick = i32(minor), a->labelPosition = i32(position);
            a->labelBackground = i32(background), a->labelColour = i32(colour);
            break;
        }
        case CrValueRange: {
            const double mn = BiffDouble(f), mx = BiffDouble(f), major = BiffDouble(f), minor = BiffDouble(f),
                         cross = BiffDouble(f);
            const u32 flags = BiffU16(f);
            if (f->bad) break;
            a->minimum = mn, a->maximum = mx, a->majorUnit = major, a->minorUnit = minor, a->crossValue = cross;
            a->flags = flags & kValueRangeAxisFlags;
            break;
        }
        case CrCatSerRange: {
            BiffU16(f);
            const u32 labels = BiffU16(f), ticks = BiffU16(f);
            if (f->bad) break;
            a->labelInterval = i32(labels), a->tickInterval = i32(ticks);
            break;
        }
        case CrFontX: {
            const u32 font = BiffU16(f);
            if (!f->bad) a->labelFont = BiffFontIndexToInternal(i32(font));
            break;
        }
        default: break;
    }
}

// Takes the chart type and its options from the group's type record. The model has a single type,
// so with several chart groups the last one read decides.
void ReadGroupRecord(ChartReader& cr, u32 id, BiffField* f) {
    Chart* ch = cr.chart;
    switch (id) {
        case CrBar: {
            BiffU16(f);
            BiffU16(f);
            const u32 flags = BiffU16(f);
            if (f->bad) break;
            // Bit 0 lays the bars horizontally and the stacking bits sit above it, hence the
            // shift: flags 3 means a horizontal bar with stacking value 1. LINE and AREA have no
            // such bit and pass their flags unshifted.
            ch->type = (flags & 1) ? ChartBar : ChartColumn;
            ch->grouping = GroupingFromStacking(flags >> 1, ch->type);
            break;
        }
        case CrLine:
        case CrArea: {
            const u32 flags = BiffU16(f);
            ch->type = id == CrLine ? ChartLine : ChartArea;
            ch->grouping = GroupingFromStacking(f->bad ? 0 : flags, ch->type);
            break;
        }
        case CrPie: {
            BiffU16(f);
            const u32 hole = BiffU16(f);
            // The size of the hole is used just to tell a doughnut from a pie.
            if (!f->bad) ch->type = hole != 0 ? ChartDoughnut : ChartPie;
            break;
        }
        case CrScatter: {
            const u32 ratio = BiffU16(f), kind = BiffU16(f), flags = BiffU16(f);
            if (f->bad) break;
            ch->type = (flags & 1) ? ChartBubble : ChartScatter;
            // The scale, what the size represents and the negative bubbles have a meaning for
            // bubbles alone; a plain scatter leaves the chart's settings untouched.
            if (flags & 1) {
                ch->bubbleScale = i32(ratio);
                ch->bubbleSizeRepresents = i32(kind);
                ch->bubbleShowNegative = (flags >> 1) & 1;
            }
            break;
        }
        case CrRadar:
        case CrRadarArea: ch->type = ChartRadar; break;
        case CrSurface: ch->type = ChartSurface; break;
        default: break;
    }
}

// Stores one literal cell: the column is the series and the row the point. The slot comes from the
// last SIINDEX record in BIFF8 and from the row itself in the older versions.
void ReadLiteralCell(ChartReader& cr, u32 id, BiffField* f) {
    u32 row = BiffU16(f);
    const u32 col = BiffU16(f);
    BiffU16(f);
    if (cr.old) {
        // Categories first, then the values from the row DIMENSIONS gave.
        cr.literalSlot = row < cr.literalSplit ? SeriesCategories : SeriesValues;
        // With 8 rows in DIMENSIONS the split is 4, so row 5 becomes element 1 of the values.
        if (row >= cr.literalSplit) row -= cr.literalSplit;
    }
    // A cell before any known SIINDEX, or for a series that does not exist, is dropped here; the
    // indexing below relies on this test.
    if (f->bad || cr.literalSlot < 0 || col >= u32(cr.chart->series.count)) return;
    CellValue v{};
    switch (id) {
        case BiffCellNumber: SetNumber(&v, BiffDouble(f)); break;
        case BiffCellLabel: {
            char16_t* text = cr.old ? BiffReadAnsi16Count(f, cr.r->bookIndex) : BiffReadString16Count(f);
            if (text == nullptr) return;
            SetStringOwned(&v, text);
            break;
        }
        case BiffCellBoolErr: {
            const u32 value = BiffU8(f), error = BiffU8(f);
            // The second byte says whether the first is an error code or a boolean.
            if (error)
                SetError(&v, BiffCodeToErrorIndex(value));
            else
                SetBoolean(&v, value);
            break;
        }
        default: return;
    }
    if (f->bad) {
        ClearValue(&v);
        return;
    }
    auto& cells = cr.literals[col][size_t(cr.literalSlot)];
    // Cells come in row order; a gap is an empty element.
    if (row > 65535) return;
    while (cells.size() < row) cells.emplace_back(CellValue{});
    // After the padding the size equals the row unless that row was filled before. With elements 0
    // and 1 present, row 4 first adds empty elements 2 and 3. A repeated row keeps its first value
    // and the new one is cleared, since nothing else would free its string.
    if (cells.size() == row)
        cells.push_back(v);
    else
        ClearValue(&v);
}

// The literal cells of a slot as a one-column array constant.
void BuildLiteral(const std::vector<CellValue>& cells, TokenArray* target) {
    // The array token is its id and 14 zero bytes; the contents go to the extra data.
    u8 token[15] = {u8((tArray & TokBaseBits) | TokClassArray)};
    ByteBuf extra{};
    auto put32 = [&](u32 v) {
        for (i32 i = 0; i < 4; ++i) ByteBufAppendByte(&extra, u8(v >> (8 * i)));
    };
    // Rows, then columns, then the elements, each led by a type byte. Two numbers take 8 + 2 × 9 =
    // 26 bytes.
    put32(u32(cells.size()));
    put32(1);
    for (const CellValue& v : cells) {
        switch (v.tag) {
            case ValNumber: {
                u8 bytes[8];
                memcpy(bytes, &v.number, 8);
                ByteBufAppendByte(&extra, 0);
                for (u8 b : bytes) ByteBufAppendByte(&extra, b);
                break;
            }
            case ValString: {
                const i32 n = Length(v.text);
                ByteBufAppendByte(&extra, 1);
                ByteBufAppendU16(&extra, u32(n));
                for (i32 k = 0; k < n; ++k) ByteBufAppendU16(&extra, v.text[k]);
                break;
            }
            case ValBoolean:
                ByteBufAppendByte(&extra, 2);
                ByteBufAppendByte(&extra, v.boolean ? 1 : 0);
                break;
            default:
                // An error, or a cell the file left out.
                ByteBufAppendByte(&extra, 4);
                // A missing cell is written as #N/A, so the points after it keep their positions.
                ByteBufAppendByte(&extra, u8(ErrorIndexToBiffCode(v.tag == ValError ? v.error : ErrNA)));
                for (i32 k = 0; k < 3; ++k) ByteBufAppendByte(&extra, 0);
                break;
        }
    }
    InitTokenArray(target);
    SetTokenArrayBytes(target, token, i32(sizeof token), extra.data, extra.count);
    ByteBufClear(&extra, 1);
}

// Turns the collected cells into formulas once the whole stream is read, because the flags come
// with the series and the cells later. Cells replace a formula just where AI marked that slot
// literal and at least one cell came. The cells of every slot are cleared either way, as the
// vectors do not free the strings they hold.
void FinishLiterals(ChartReader& cr) {
    for (i32 i = 0; i < cr.chart->series.count && size_t(i) < cr.literals.size(); ++i) {
        ChartSeries* s = cr.chart->series.data[i];
        const struct {
            i32 slot;
            u32 flag;
            TokenArray* target;
        } slots[] = {{SeriesCategories, kLiteralCategories, &s->categoriesFormula},
                     {SeriesValues, kLiteralValues, &s->valuesFormula},
                     {SeriesSizes, kLiteralSizes, &s->sizesFormula}};
        for (const auto& slot : slots) {
            auto& cells = cr.literals[size_t(i)][size_t(slot.slot)];
            if ((s->literalData & slot.flag) && !cells.empty()) BuildLiteral(cells, slot.target);
            for (CellValue& v : cells) ClearValue(&v);
        }
    }
}

// A record inside or outside the blocks.
void ReadRecord(ChartReader& cr) {
    BiffStream* st = &cr.r->s;
    const u32 id = st->id;
    BiffField f = BiffBody(st);
    Chart* ch = cr.chart;
    switch (id) {
        case CrBegin:
            // The block takes the id and index of the record before it. The opener is then reset
            // to 0, so a BEGIN that directly follows another opens a nameless block instead of
            // repeating the first.
            cr.blocks.push_back(Block{cr.lastOpener, cr.lastIndex});
            // ResetText clears flags2 as well, so the flags from the TEXT record must be set after
            // it.
            if (cr.lastOpener == CrText) ResetText(cr), cr.text.flags2 = cr.textFlags2;
            // A frame block without a LINEFORMAT or AREAFORMAT record ends up with no border and
            // an automatic fill.
            if (cr.lastOpener == CrFrame) cr.frame = FrameBlock{{ChartLineNone, ChartAutoColour, -1}, ChartAutoFill};
            if (cr.lastOpener == CrDataFormat) cr.format = DataFormatBlock{}, cr.format.point = cr.formatPoint;
            if (cr.lastOpener == CrAxis) cr.axis = cr.lastIndex, cr.axisLineKind = -1;
            cr.lastOpener = 0;
            return;
        case CrEnd: {
            // An END without a BEGIN is ignored.
            if (cr.blocks.empty()) return;
            const Block b = cr.blocks.back();
            // The block is popped before anything is applied, because the Apply functions use Top
            // to find the parent.
            cr.blocks.pop_back();
            // Neither a data table's own END nor one nested inside it may apply anything;
            // otherwise the table's text or frame would be taken for the chart's.
            if (Inside(cr, CrDat) || b.id == CrDat) return;
            if (b.id == CrText) ApplyText(cr), ResetText(cr);
            if (b.id == CrFrame) ApplyFrame(cr);
            if (b.id == CrDataFormat) ApplyDataFormat(cr);
            if (b.id == CrAxis) cr.axis = -1;
            return;
        }
        default: break;
    }
    // Records that may open a block name it for the BEGIN that follows.
    cr.lastOpener = id;
    cr.lastIndex = -1;
    // Bytes 28 and 29, low byte first, are looked at without moving the field reader. The shorter
    // records of the older versions give 0.
    if (id == CrText) cr.textFlags2 = f.n >= 30 ? u32(f.p[28]) | (u32(f.p[29]) << 8) : 0;
    // The first word is the point number. A record too short to hold it formats the whole series.
    if (id == CrDataFormat) cr.formatPoint = f.n >= 2 ? u32(f.p[0]) | (u32(f.p[1]) << 8) : kWholeSeries;
    const u32 top = Top(cr);
    // A data table's block holds nothing the chart keeps.
    if (Inside(cr, CrDat)) return;
    // From here on the innermost block decides what a record means: the same LINEFORMAT is a
    // border in a FRAME, a series line in a DATAFORMAT and a gridline or axis line in an AXIS.
    // Each branch returns, so a record is never taken twice.
    if (top == CrText) {
        switch (id) {
            case CrFontX: {
                const u32 font = BiffU16(&f);
                if (!f.bad) cr.text.font = BiffFontIndexToInternal(i32(font)), cr.text.hasFont = 1;
                break;
            }
            case CrAlRuns: {
                const u32 n = BiffU16(&f);
                // A count larger than the record stops at the first run that is cut short; the
                // runs before it stay.
                for (u32 i = 0; i < n && !f.bad; ++i) {
                    const u32 position = BiffU16(&f), font = BiffU16(&f);
                    if (!f.bad) TextRunArrayAppendRun(&cr.text.runs, i32(position), BiffFontIndexToInternal(i32(font)));
                }
                break;
            }
            case CrSeriesText: {
                char16_t* text = ReadSeriesTextRecord(cr, &f);
                // The block owns the new text. A record that could not be read leaves an earlier
                // text in place.
                if (text != nullptr) FreeBlock(&cr.text.text), cr.text.text = text;
                break;
            }
            case CrObjectLink: {
                const u32 target = BiffU16(&f), series = BiffU16(&f), point = BiffU16(&f);
                if (!f.bad) cr.text.target = target, cr.text.series = series, cr.text.point = point;
                break;
            }
            default: break;
        }
        return;
    }
    if (top == CrFrame) {
        if (id == CrLineFormat) {
            const ChartLineFormat l = ReadLine(cr, &f);
            // Values are read into locals and stored after the bad test, here and in the other
            // records, so a short record cannot leave a half-read setting.
            if (!f.bad) cr.frame.line = l;
        } else if (id == CrAreaFormat) {
            const i32 fill = ReadFill(cr, &f, ChartAutoFill);
            if (!f.bad) cr.frame.fill = fill;
        }
        return;
    }
    if (top == CrDataFormat) {
        DataFormatBlock& d = cr.format;
        switch (id) {
            case CrLineFormat: {
                const ChartLineFormat l = ReadLine(cr, &f);
                if (!f.bad) d.line = l, d.hasLine = 1;
                break;
            }
            case CrAreaFormat: {
                const i32 fill = ReadFill(cr, &f, ChartAutoColour);
                if (!f.bad) d.fill = fill, d.hasFill = 1;
                break;
            }
            case CrMarkerFormat: {
                const u32 foreRgb = BiffU32(&f), backRgb = BiffU32(&f);
                const u32 type = BiffU16(&f), flags = BiffU16(&f);
                // The older versions give colours by RGB and no size.
                u32 fore = 0, back = 0, size = 0;
                if (cr.old) {
                    fore = u32(FindPaletteColorIndex(cr.r->book, foreRgb));
                    back = u32(FindPaletteColorIndex(cr.r->book, backRgb));
                } else {
                    fore = BiffU16(&f), back = BiffU16(&f), size = BiffU32(&f);
                }
                if (f.bad) break;
                // Flag bit 0 puts -1 for the type, 0x20 for the foreground and 0x10 for the
                // background. Flags 0x21 with type 2 thus give type -1, foreground -1 and the
                // background as read.
                d.markerType = (flags & 1) ? -1 : i32(type);
                d.markerFore = (flags & 0x20) ? -1 : i32(fore);
                d.markerBack = (flags & 0x10) ? -1 : i32(back);
                d.markerSize = cr.old ? -1 : i32(size);
                d.hasMarker = 1;
                break;
            }
            case CrAttachedLabel: {
                const u32 label = BiffU16(&f);
                if (!f.bad) d.label = label, d.hasLabel = 1;
                break;
            }
            default: break;
        }
        return;
    }
    if (top == CrAxis) {
        ReadAxisRecord(cr, id, &f);
        return;
    }
    if (top == CrSeries) {
        ChartSeries* s = CurrentSeries(cr);
        switch (id) {
            case CrAi: ReadAi(cr, &f); break;
            case CrSeriesText: {
                char16_t* text = ReadSeriesTextRecord(cr, &f);
                // A name formula from an AI record takes precedence over this text, which usually
                // repeats the name's cached value. The text is copied into the formula, so it is
                // freed below in every case.
                if (text != nullptr && s != nullptr && s->nameFormula.tokenBytes == 0)
                    StringFormula(text, &s->nameFormula);
                FreeBlock(&text);
                break;
            }
            case CrSerParent: {
                const u32 parent = BiffU16(&f);
                if (!f.bad && s != nullptr) s->parentSeries = i32(parent);
                break;
            }
            case CrSerAuxTrend:
                // The fields add up to 1 + 1 + 8 + 1 + 1 + 8 + 8 = 28 bytes. Testing the length
                // first means they can be stored straight away without a bad test after each.
                if (s != nullptr && f.n >= 28) {
                    s->trendlineType = BiffU8(&f);
                    s->trendlineOrder = BiffU8(&f);
                    s->trendlineIntercept = BiffDouble(&f);
                    s->showEquation = BiffU8(&f);
                    s->showRSquared = BiffU8(&f);
                    s->forecastForward = BiffDouble(&f);
                    s->forecastBackward = BiffDouble(&f);
                }
                break;
            default: break;
        }
        return;
    }
    if (top == CrChartFormat) {
        if (id == CrLegend) ReadLegendRecord(cr, &f);
        ReadGroupRecord(cr, id, &f);
        return;
    }
    if (top == CrAxisParent) {
        if (id == CrAxis) {
            const u32 which = BiffU16(&f);
            // The axis number travels through lastIndex: the BEGIN that follows copies it into
            // cr.axis, which ReadAxisRecord checks.
            cr.lastIndex = f.bad ? -1 : i32(which);
        } else if (id == CrChartFormat) {
            BiffSkip(&f, 16);
            const u32 flags = BiffU16(&f);
            if (!f.bad) ch->varyColors = (flags & kChartFormatVaried) ? 1 : 0;
        }
        return;
    }
    if (top == CrChart) {
        if (id == CrSeries) {
            ChartSeries* s = NewChartSeries();
            if (s == nullptr) return;
            BiffU16(&f);
            BiffU16(&f);
            s->words[0] = BiffU16(&f);
            s->words[1] = BiffU16(&f);
            // BIFF8 adds two words for the bubble sizes, which the older record does not have.
            if (!cr.old) {
                BiffU16(&f);
                s->words[2] = BiffU16(&f);
            }
            s->labelFont = u32(InternFontVariant(cr.r->bookIndex, 0, 200));
            // Once appended the series belongs to the chart; until then a failure must free it
            // here. After a failure lastIndex is still -1, so the records in its block find no
            // series.
            if (!ChartSeriesArrayAppend(&ch->series, s)) {
                FreeChartSeries(&s);
                return;
            }
            // The index goes to the series' block for CurrentSeries. The literals grow in the same
            // step, which keeps their size equal to the series count that ReadLiteralCell tests
            // against.
            cr.lastIndex = ch->series.count - 1;
            cr.literals.resize(size_t(ch->series.count));
            cr.literals.back().resize(3);
        }
        return;
    }
    // Records inside a block that no branch above handles, such as those directly in a LEGEND, end
    // here.
    if (!cr.blocks.empty()) return;
    // Records of the substream itself.
    switch (id) {
        case BiffSheetExt:
            if (cr.sheet != nullptr) {
                BiffSkip(&f, 16);
                // The low seven bits are the palette index, and just 8 to 63 are accepted: 0x0A
                // gives colour 10, while 0x7F is 127 and leaves the tab colour alone.
                const u32 colour = BiffU8(&f) & 0x7F;
                if (!f.bad && colour >= 8 && colour <= 63) cr.sheet->tabColour = colour;
            }
            break;
        case BiffProtect:
            if (cr.sheet != nullptr) {
                const u32 v = BiffU16(&f);
                if (!f.bad) SetSheetProtected(cr.sheet, v == 1);
            }
            break;
        case BiffPassword:
            if (cr.sheet != nullptr) {
                const u32 v = BiffU16(&f);
                if (!f.bad) cr.sheet->protectionHash = v;
            }
            break;
        case BiffExternSheet:
            // These fill r->externs, which Biff5ReadChartStream has emptied for the chart; its
            // formulas are resolved against that list in ReadAi.
            if (cr.old) Biff5ReadExternSheet(cr.r);
            break;
        case BiffExternName:
            if (cr.old) Biff5ReadExternName(cr.r);
            break;
        case 0x0000:
            // The older versions' DIMENSIONS: the values' cells follow the
            // categories' half of the rows.
            if (cr.old) {
                BiffU16(&f);
                const u32 rows = BiffU16(&f);
                // 10 rows give a split of 5: rows 0 to 4 are categories and rows 5 to 9 values.
                if (!f.bad) cr.literalSplit = rows / 2;
            }
            break;
        case BiffCodeName:
            if (cr.sheet != nullptr && !cr.old) {
                char16_t* name = BiffReadString16Count(&f);
                if (name != nullptr) FreeBlock(&cr.sheet->codeName), cr.sheet->codeName = name;
            }
            break;
        case CrSiIndex: {
            const u32 v = BiffU16(&f);
            // The file's numbering is mapped to the model's slots. An unknown number gives -1, and
            // the cells after it are skipped until the next SIINDEX.
            cr.literalSlot = f.bad ? -1 : v == 1 ? SeriesValues : v == 2 ? SeriesCategories : v == 3 ? SeriesSizes : -1;
            break;
        }
        case BiffCellNumber:
        case BiffCellLabel:
        case BiffCellBoolErr: ReadLiteralCell(cr, id, &f); break;
        default: break;
    }
}

} // namespace

namespace {

// The common loop for both formats. It sets the defaults that the records then override, feeds
// each record to ReadRecord and settles the chart at the end. The caller gets 0 for a stream
// without EOF, but the chart then still holds what was read.
i32 ReadChartStream(Biff8Read* r, Chart* chart, Sheet* chartSheet) {
    ChartReader cr{};
    cr.old = BiffReadIsOld(r);
    cr.r = r;
    cr.chart = chart;
    cr.sheet = chartSheet;
    cr.axis = -1;
    cr.literalSlot = -1;
    // A file without a chart-level frame has a chart area without border
    // and fill.
    chart->outerLine.style = ChartLineNone;
    chart->outerFill = ChartNoColour;
    chart->legendShown = 0;
    i32 ended = 0;
    while (BiffNextRecord(&r->s)) {
        if (r->s.id == BiffEof) {
            ended = 1;
            break;
        }
        // A nested substream is passed over whole.
        if (r->s.id == BiffBof) {
            // A nested substream has an EOF of its own, which would otherwise end the chart early.
            // If it cannot be skipped, ended stays 0 and the caller sees a failure.
            if (!BiffSkipSubstream(&r->s)) break;
            continue;
        }
        ReadRecord(cr);
    }
    // These steps also run for a stream that broke off, since they free the cell strings and any
    // text block left open. SettleReadChart comes last, when the literal formulas are in place.
    FinishLiterals(cr);
    ResetText(cr);
    SettleReadChart(chart);
    return ended;
}

} // namespace

i32 Biff8ReadChartStream(Biff8Read* r, Chart* chart, Sheet* chartSheet) {
    // An older stream must take the other entry, which gives the chart an EXTERNSHEET list of its
    // own.
    if (BiffReadIsOld(r)) return Biff5ReadChartStream(r, chart, chartSheet);
    return ReadChartStream(r, chart, chartSheet);
}

i32 Biff5ReadChartStream(Biff8Read* r, Chart* chart, Sheet* chartSheet) {
    // The chart's EXTERNSHEET records are its own: those of the sheet it
    // lies in are kept aside and given back.
    SupBookArray outer = r->externs;
    // The outer list is held by plain copy, so the reader's must be emptied before reading;
    // otherwise the chart's entries would be added to the sheet's, and the clear below would free
    // them all. The list is given back whether or not the read succeeded.
    r->externs = SupBookArray{};
    const i32 ok = ReadChartStream(r, chart, chartSheet);
    SupBookArrayClear(&r->externs, 1);
    r->externs = outer;
    return ok;
}
