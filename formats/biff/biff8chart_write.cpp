// The chart substream of BIFF5/7 and BIFF8 workbooks written from a Chart.
// The writer gives the records the chart does not hold their fixed values;
// the record ids and the shared tests come from biff8chart_records.h.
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
#include "model/seriesfill.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

using namespace biff8chart;

namespace {

// Shared state for the Put functions. WriteChartStream builds it once and hands it down by const
// reference; w points at the writer inside s, and book may be null, so palette and font lookups go
// through helpers that accept that. Nothing is buffered: each call appends to the stream at once,
// so the order of calls is the order of the records. WriteChartStream evaluates the series first,
// then writes page setup, the chart block and last the literal cells. Where the two generations
// differ, the functions branch on old, mostly by leaving out trailing fields.
struct ChartWriter {
    Biff8Write* s;
    BiffWriter* w;
    const Workbook* book;
    const Chart* chart;
    i32 old;   // BIFF5/7: 8-bit texts, colours as RGB only, no bubble sizes
    i32 sheet; // the sheet the chart's formulas are encoded for
};

// BEGIN and END bracket the records that belong to the record just before them. They must balance
// on every path, or all that follows hangs from the wrong parent.
void Begin(BiffWriter* w) { WriteEmptyRecord(w, CrBegin); }
void End(BiffWriter* w) { WriteEmptyRecord(w, CrEnd); }

// The colour goes out as RGB in both generations and again as a palette index in the newer one. An
// automatic colour has no RGB of its own and is written as 0, so the flag or the index has to tell
// it from black.
void PutLineFormat(const ChartWriter& c, const ChartLineFormat& l) {
    BiffBeginRecord(c.w, CrLineFormat);
    BiffPutU32(c.w, Automatic(l.colour) ? 0 : PaletteRgb(c.book, l.colour));
    BiffPutU16(c.w, u32(l.style));
    // The mask keeps the low 16 bits, so a weight of -1 is stored as 0xFFFF.
    BiffPutU16(c.w, u32(l.weight) & 0xFFFF);
    if (c.old) {
        // Without a colour index the automatic flag is all that keeps an
        // automatic line automatic.
        BiffPutU16(c.w, Automatic(l.colour) ? 1 : 0);
        BiffEndRecord(c.w);
        return;
    }
    // Bit 0 is set only when the whole line is at its defaults. An automatic colour with style 2,
    // say, gives 8, so the style is not lost to the automatic setting, while style 0 with weight
    // -1 gives 9.
    BiffPutU16(c.w, !Automatic(l.colour) ? 0 : l.style == 0 && l.weight == -1 ? 9 : 8);
    BiffPutU16(c.w, u32(l.colour) & 0xFFFF);
    BiffEndRecord(c.w);
}

// The fill of a frame. Here the automatic value is ChartAutoFill, whereas PutSeriesAreaFormat
// takes anything outside the plain colours, apart from no fill, as automatic; the two are not
// interchangeable. No fill and automatic fill share the same RGB and index, and only the pattern
// and the automatic flag tell them apart.
void PutAreaFormat(const ChartWriter& c, i32 fill) {
    const i32 none = fill == ChartNoColour, automatic = fill == ChartAutoFill;
    BiffBeginRecord(c.w, CrAreaFormat);
    BiffPutU32(c.w, none || automatic ? 0x00FFFFFF : PaletteRgb(c.book, fill));
    BiffPutU32(c.w, 0);
    BiffPutU16(c.w, none ? 0 : 1);
    BiffPutU16(c.w, automatic ? 1 : 0);
    if (!c.old) {
        BiffPutU16(c.w, none || automatic ? 78 : u32(fill));
        BiffPutU16(c.w, 77);
    }
    BiffEndRecord(c.w);
}

// A series' or a point's fill: no fill is no pattern.
void PutSeriesAreaFormat(const ChartWriter& c, i32 fill) {
    // Three cases come out of two tests: a plain palette index, no fill, and everything else,
    // which counts as automatic. No fill therefore ends with pattern 0 and flag 0, automatic with
    // 1 and 1, a plain colour with 1 and 0.
    const i32 plain = fill >= 0 && fill < ChartAutoColour, none = fill == ChartNoColour;
    BiffBeginRecord(c.w, CrAreaFormat);
    BiffPutU32(c.w, plain ? PaletteRgb(c.book, fill) : 0);
    BiffPutU32(c.w, 0);
    BiffPutU16(c.w, none ? 0 : 1);
    // Only an automatic fill carries the flag, or a reader takes the
    // automatic colour for the one given.
    BiffPutU16(c.w, plain || none ? 0 : 1);
    if (c.old) {
        BiffEndRecord(c.w);
        return;
    }
    BiffPutU16(c.w, plain ? u32(fill) : 77);
    BiffPutU16(c.w, 77);
    BiffEndRecord(c.w);
}

// The line format must come before the area format, and both sit inside the FRAME's own block, so
// a call leaves the nesting as it found it.
void PutFrame(const ChartWriter& c, u32 kind, const ChartLineFormat& line, i32 fill) {
    WriteRecord2U16(c.w, CrFrame, 0, kind);
    Begin(c.w);
    PutLineFormat(c, line);
    PutAreaFormat(c, fill);
    End(c.w);
}

// The meaning of a, b, x and y depends on the mode, so they are passed through unchanged in file
// order; the second mode is 2 for every caller.
void PutPos(BiffWriter* w, u32 mode, u32 a, u32 b, u32 x, u32 y) {
    BiffBeginRecord(w, CrPos);
    BiffPutU16(w, mode);
    BiffPutU16(w, 2);
    BiffPutU32(w, a);
    BiffPutU32(w, b);
    BiffPutU32(w, x);
    BiffPutU32(w, y);
    BiffEndRecord(w);
}

// Model font numbers are not the file's numbers. They go through BiffFontIndexFromInternal here
// and in PutAlRuns alike, so that a text and its runs name fonts by the same numbering.
void PutFontX(BiffWriter* w, i32 font) { WriteRecordU16(w, CrFontX, u32(BiffFontIndexFromInternal(font))); }

// A link without a formula: type 1 and a formula length of 0. With id 0 it may be followed by a
// SERIESTEXT that holds the characters, as PutTitle and PutSeries do.
void PutAiLiteral(BiffWriter* w, u32 id) {
    BiffBeginRecord(w, CrAi);
    BiffPutU8(w, id);
    BiffPutU8(w, 1);
    BiffPutU16(w, 0);
    BiffPutU16(w, 0);
    BiffPutU16(w, 0);
    BiffEndRecord(w);
}

// A null text is written as an empty one, so the record is always complete. The length field is
// one byte, which is why the newer layout cuts a text of 300 characters to its first 255.
void PutSeriesText(const ChartWriter& c, const char16_t* text) {
    BiffWriter* w = c.w;
    BiffBeginRecord(w, CrSeriesText);
    BiffPutU16(w, 0);
    if (c.old) {
        BiffPutAnsi(w, c.s->book, text != nullptr ? text : u"", 1, 255);
    } else {
        i32 n = Length(text);
        if (n > 255) n = 255;
        BiffPutU8(w, u32(n));
        BiffPutString8(w, text != nullptr ? text : u"", n);
    }
    BiffEndRecord(w);
}

// What differs between one TEXT record and another. The fields flags2 and rotation reach the file
// only in the newer layout, so whatever the older one must know has to be in flags as well.
struct TextForm {
    i32 x, y, dx, dy;
    u32 flags;
    u32 flags2;
    u32 rotation;
};

// Returns null for a missing workbook or a font number out of range; PutText then writes an
// automatic colour instead of reading past the table.
const Font* FontAt(const Workbook* b, i32 font) {
    return b != nullptr && font >= 0 && font < b->fonts.count ? b->fonts.data[font] : nullptr;
}

void PutText(const ChartWriter& c, const TextForm& f, i32 font) {
    const Font* fo = FontAt(c.book, font);
    // A font colour at or beyond the palette size is no palette entry and is treated as automatic.
    // The same test picks the RGB, the flag and the index below, so the three agree.
    const i32 automatic = fo == nullptr || fo->colour >= u32(PaletteSize);
    BiffBeginRecord(c.w, CrText);
    BiffPutU8(c.w, 2);
    BiffPutU8(c.w, 2);
    BiffPutU16(c.w, 1);
    BiffPutU32(c.w, automatic ? 0 : PaletteRgb(c.book, i32(fo->colour)));
    BiffPutU32(c.w, u32(f.x));
    BiffPutU32(c.w, u32(f.y));
    BiffPutU32(c.w, u32(f.dx));
    BiffPutU32(c.w, u32(f.dy));
    BiffPutU16(c.w, f.flags + (automatic ? u32(CrTextAutoColour) : 0));
    if (!c.old) {
        BiffPutU16(c.w, automatic ? 77 : fo->colour);
        BiffPutU16(c.w, f.flags2);
        BiffPutU16(c.w, f.rotation);
    }
    BiffEndRecord(c.w);
}

// Writes nothing for a text without runs, whose single font is already given by FONTX. Otherwise
// each run is a start position and a font, framed by two extra entries. For a ten-character text
// with one run at position 6 the list is (0, base font), (6, run font), (10, 0), so the count is
// 3.
void PutAlRuns(const ChartWriter& c, const char16_t* text, i32 font, const u8* packed) {
    TextRunArray runs{};
    UnpackTextRuns(packed, &runs);
    if (runs.count > 0) {
        std::vector<std::pair<u32, u32>> list;
        // The first run need not start at 0. Without this entry the characters before it would
        // have no font in the list.
        if (runs.data[0]->position != 0) list.emplace_back(0, u32(BiffFontIndexFromInternal(font)));
        for (i32 i = 0; i < runs.count; ++i)
            list.emplace_back(u32(runs.data[i]->position), u32(BiffFontIndexFromInternal(runs.data[i]->font)));
        list.emplace_back(u32(Length(text)), 0);
        if (list.size() > 2000) list.resize(2000);
        BiffBeginRecord(c.w, CrAlRuns);
        BiffPutU16(c.w, u32(list.size()));
        for (const auto& [position, f] : list) {
            BiffPutU16(c.w, position);
            BiffPutU16(c.w, f);
        }
        BiffEndRecord(c.w);
    }
    // The unpacked runs belong to this function and are released whether or not a record was
    // written.
    TextRunArrayClear(&runs, 1);
}

// Titles pass 0 for series and point. Data labels pass the series' position in the chart and
// kLinkAllPoints, so that position must match the order in which the SERIES blocks were written.
void PutObjectLink(BiffWriter* w, u32 target, u32 series, u32 point) {
    BiffBeginRecord(w, CrObjectLink);
    BiffPutU16(w, target);
    BiffPutU16(w, series);
    BiffPutU16(w, point);
    BiffEndRecord(w);
}

// The text of a title: its characters, font and packed font runs.
struct TitleText {
    const char16_t* text;
    i32 font;
    const u8* runs;
};

// A title: the chart's, the value (Y) axis's or the category (X) axis's.
void PutTitle(const ChartWriter& c, const TextForm& f, u32 target, TitleText title, u32 x2, u32 y2) {
    const char16_t* text = title.text;
    i32 font = title.font;
    const u8* runs = title.runs;
    // The TEXT record opens the title and the rest is its block. The literal link comes directly
    // before the characters it stands for, and the object link closes the block by saying which
    // title this is.
    PutText(c, f, font);
    Begin(c.w);
    PutPos(c.w, 2, 0, 0, x2, y2);
    PutFontX(c.w, font);
    PutAlRuns(c, text, font, runs);
    PutAiLiteral(c.w, 0);
    PutSeriesText(c, text);
    PutObjectLink(c.w, target, 0, 0);
    End(c.w);
}

// An AI record with a formula, or literal (type 1) when the formula is
// empty or an array constant.
void PutAiFormula(const ChartWriter& c, u32 id, const TokenArray* tokens, u32 emptyType) {
    // The caller chooses the type for an empty formula. PutSeries gives 1 for missing values but 0
    // for the missing categories or sizes of an ordinary series.
    if (tokens->tokenBytes == 0) {
        BiffBeginRecord(c.w, CrAi);
        BiffPutU8(c.w, id);
        BiffPutU8(c.w, emptyType);
        BiffPutU16(c.w, 0);
        BiffPutU16(c.w, 0);
        BiffPutU16(c.w, 0);
        BiffEndRecord(c.w);
        return;
    }
    RawFormula raw{};
    const Workbook* b = c.book;
    // The older encoder works against the extern list of the chart. PutOldExterns has already run
    // the same formulas through it and written the list, because an entry first added here would
    // come too late for the file. The newer encoder takes the active sheet, or 0 without a
    // workbook.
    if (c.old)
        EncodeBiff5FormulaOrNa(&raw, tokens, c.s->book, c.sheet, {}, &c.s->externs);
    else
        Biff8WriteFormula(&raw, tokens, c.s->book, b != nullptr ? b->activeSheet : 0, {});
    // A formula that is nothing but one array constant encodes to eight bytes starting with an
    // array token. It is written as a literal link of length 0, and its values reach the file as
    // literal cells from the evaluated data.
    const i32 constant = raw.bytes.count == 8 && raw.bytes.data != nullptr &&
                         raw.bytes.data[0] == u8((tArray & TokBaseBits) | TokClassArray);
    BiffBeginRecord(c.w, CrAi);
    BiffPutU8(c.w, id);
    BiffPutU8(c.w, constant ? 1 : 2);
    BiffPutU16(c.w, 0);
    BiffPutU16(c.w, 0);
    if (constant) {
        BiffPutU16(c.w, 0);
    } else {
        BiffPutU16(c.w, u32(raw.tokenBytes));
        BiffPutBytes(c.w, raw.bytes.data, raw.bytes.count);
    }
    BiffEndRecord(c.w);
    InitTokenArray(&raw);
}

// Anything but an array counts as 0. Callers compare a point number with this count before they
// touch v->array, so a cleared slot or a single value is never indexed.
u32 ArrayCount(const CellValue* v) { return v->tag == ValArray ? u32(v->array->elements.count) : 0; }

// 1 when every element is a number or an error, else 3 (text).
u32 DataType(const CellValue* v) {
    // A value that is no array, and likewise an empty array, gives 1. One text among numbers is
    // enough for 3: the elements 1, 2, "x" give 3, and so does a boolean.
    if (v->tag != ValArray) return 1;
    for (i32 i = 0; i < v->array->elements.count; ++i) {
        const u32 t = v->array->elements.data[i]->tag;
        if (t != ValNumber && t != ValError) return 3;
    }
    return 1;
}

// The series' name as a text: a string constant's text, or the evaluated
// reference.
char16_t* SeriesNameText(const ChartWriter& c, const ChartSeries* s) {
    // The result is a block the caller has to release with FreeBlock, and it is null only when
    // there is no name formula. If evaluation fails or the result is not a string, the name is an
    // empty text.
    if (s->nameFormula.tokenBytes == 0) return nullptr;
    const Workbook* b = c.book;
    const EvalContext ctx = {c.s->book, b != nullptr ? b->activeSheet : 0, 0, 0, 0};
    CellValue v = {};
    if (Engine.EvaluateFormula(&s->nameFormula, &v, &ctx)) CoerceValue(&v, ValString, &ctx);
    char16_t* text = nullptr;
    // The text is taken over before ClearValue, which ends the life of the string v holds.
    SetWideString(&text, v.tag == ValString && v.text != nullptr ? v.text : u"");
    ClearValue(&v);
    return text;
}

// A DATAFORMAT record of a series (point kWholeSeries) or of one of its
// points, and the BEGIN of its block.
void PutDataFormatStart(const ChartWriter& c, u32 point, i32 series, i32 iss) {
    // Leaves the block open. The caller adds the formats and must close it with End.
    BiffBeginRecord(c.w, CrDataFormat);
    BiffPutU16(c.w, point);
    BiffPutU16(c.w, u32(series));
    BiffPutU16(c.w, u32(iss));
    BiffPutU16(c.w, 0);
    BiffEndRecord(c.w);
    Begin(c.w);
}

// The line, fill and marker formats of a series' data format, with the
// fill of the series or of one of its points.
void PutFormats(const ChartWriter& c, const ChartSeries* s, i32 index, i32 fill) {
    // A point's data format repeats the series' line and marker and differs only in the fill, so a
    // point record is complete in itself. The index is that of the series, not the point, and
    // picks the default marker.
    if (!c.old) WriteRecordU16(c.w, CrBarShape, 0);
    PutLineFormat(c, ChartLineFormat{i32(s->linePattern), s->lineColour, s->lineWeight});
    PutSeriesAreaFormat(c, fill);
    WriteRecordU16(c.w, CrPieFormat, 0);
    const i32 fore = s->markerForeground, back = s->markerBackground;
    BiffBeginRecord(c.w, CrMarkerFormat);
    BiffPutU32(c.w, fore == -1 || Automatic(fore) ? 0 : PaletteRgb(c.book, fore));
    BiffPutU32(c.w, back == -1 || Automatic(back) ? 0 : PaletteRgb(c.book, back));
    // A marker type of -1 means automatic: the style is then derived from the series index and bit
    // 0 of the flags below marks it as such.
    BiffPutU16(c.w, u32(s->markerType == -1 ? GetDefaultMarkerStyle(index) : s->markerType));
    // Each of the three bits is added at most once, so addition works as an or. With type,
    // foreground and background all -1 the flags are 1 + 0x10 + 0x20 = 0x31. A colour of
    // ChartAutoColour sets neither colour bit, though its RGB is 0 as well.
    BiffPutU16(c.w, (s->markerType == -1 ? 1 : 0) + (back == -1 ? 0x10 : 0) + (fore == -1 ? 0x20 : 0));
    if (!c.old) {
        BiffPutU16(c.w, fore == -1 ? 77 : u32(fore));
        BiffPutU16(c.w, back == -1 ? 77 : u32(back));
        BiffPutU32(c.w, u32(s->markerSize));
    }
    BiffEndRecord(c.w);
}

// Writes one SERIES and its whole block: the links for name, values, categories and sizes, the
// formats, then what the series belongs to. The counts in the head come from the same evaluated
// data as the literal cells written at the end of the stream, so d must be the entry of this very
// series.
void PutSeries(const ChartWriter& c, i32 index, const ChartSeries* s, const SeriesData& d) {
    // A parent other than 0 makes the series a trendline. It has links without formulas, and its
    // closing records differ from those of an ordinary series.
    const i32 trend = s->parentSeries != 0;
    BiffBeginRecord(c.w, CrSeries);
    BiffPutU16(c.w, DataType(&d.slots[SeriesCategories]));
    BiffPutU16(c.w, DataType(&d.slots[SeriesValues]));
    BiffPutU16(c.w, ArrayCount(&d.slots[SeriesCategories]));
    BiffPutU16(c.w, ArrayCount(&d.slots[SeriesValues]));
    BiffPutU16(c.w, 1);
    BiffPutU16(c.w, c.old ? 0 : ArrayCount(&d.slots[SeriesSizes]));
    BiffEndRecord(c.w);
    Begin(c.w);
    // The length is tested first, because an empty formula has no first token to look at.
    // PutOldExterns makes the same string test, and the two must stay in step.
    const i32 nameIsText = s->nameFormula.tokenBytes == 0 || s->nameFormula.bytes.data[0] == tStr;
    if (nameIsText) {
        PutAiLiteral(c.w, 0);
    } else {
        PutAiFormula(c, 0, &s->nameFormula, 1);
    }
    // For a reference the evaluated name is written beside the formula. A series without a name
    // formula gets no SERIESTEXT at all.
    if (s->nameFormula.tokenBytes != 0) {
        char16_t* name = SeriesNameText(c, s);
        PutSeriesText(c, name);
        FreeBlock(&name);
    }
    const TokenArray empty{};
    PutAiFormula(c, 1, trend ? &empty : &s->valuesFormula, 1);
    PutAiFormula(c, 2, trend ? &empty : &s->categoriesFormula, trend ? 1 : 0);
    if (!c.old) PutAiFormula(c, 3, trend ? &empty : &s->sizesFormula, trend ? 1 : 0);
    // The data format: iss counts the earlier series with the same parent.
    i32 iss = 0;
    // With two ordinary series, a trendline of the first and a third ordinary series, the numbers
    // are 0, 1, 0 and 2: the trendline does not use up a number of the ordinary ones.
    for (i32 i = 0; i < index; ++i)
        if (c.chart->series.data[i]->parentSeries == s->parentSeries) ++iss;
    PutDataFormatStart(c, kWholeSeries, index, iss);
    PutFormats(c, s, index, s->fillColour);
    // This record holds one code, so the first match wins and a shown value hides the others. The
    // full combination goes into the flags of the label's TEXT record later in WriteChartStream.
    u32 label = 0;
    if (s->labelShowsValue)
        label = 1;
    else if (s->labelShowsCategory && s->labelShowsPercentage)
        label = 0x16;
    else if (s->labelShowsCategory)
        label = 0x10;
    else if (s->labelShowsPercentage)
        label = 0x02;
    else if (s->labelShowsBubbleSize)
        label = 0x20;
    if (label != 0) WriteRecordU16(c.w, CrAttachedLabel, label);
    End(c.w);
    // The points of a fill of their own (a pie's slices), each a data
    // format of its point after the series' own; a point of the automatic
    // fill keeps the colour its place gives it.
    for (i32 i = 0; i < s->pointFills.count; ++i) {
        const i32 fill = s->pointFills.data[i];
        // The loop index is the point number, so skipped points must not shift the rest. With a
        // series fill of 5 and point fills 5, automatic and 9, only point 2 gets a record.
        if (fill == ChartAutoColour || fill == s->fillColour) continue;
        PutDataFormatStart(c, u32(i), index, iss);
        PutFormats(c, s, index, fill);
        End(c.w);
    }
    // A trendline is tied to its parent series and carries its settings; any other series is tied
    // to chart group 0, the one group this writer produces.
    if (trend) {
        WriteRecordU16(c.w, CrSerParent, u32(s->parentSeries));
        BiffBeginRecord(c.w, CrSerAuxTrend);
        BiffPutU8(c.w, s->trendlineType);
        BiffPutU8(c.w, s->trendlineOrder);
        BiffPutDouble(c.w, s->trendlineIntercept);
        BiffPutU8(c.w, s->showEquation);
        BiffPutU8(c.w, s->showRSquared);
        BiffPutDouble(c.w, s->forecastForward);
        BiffPutDouble(c.w, s->forecastBackward);
        BiffEndRecord(c.w);
    } else {
        WriteRecordU16(c.w, CrSerToCrt, 0);
    }
    End(c.w);
}

// The label colour is written as RGB and, in the newer layout, as an index too. The two option
// values differ in bit 0, which is set for an automatic colour.
void PutTick(const ChartWriter& c, const ChartAxis& a) {
    BiffBeginRecord(c.w, CrTick);
    BiffPutU8(c.w, u32(a.majorTick));
    BiffPutU8(c.w, u32(a.minorTick));
    BiffPutU8(c.w, u32(a.labelPosition));
    BiffPutU8(c.w, u32(a.labelBackground));
    BiffPutU32(c.w, Automatic(a.labelColour) ? 0 : PaletteRgb(c.book, a.labelColour));
    BiffPutZeros(c.w, 16);
    BiffPutU16(c.w, Automatic(a.labelColour) ? 0x23 : 0x22);
    if (!c.old) {
        BiffPutU16(c.w, u32(a.labelColour) & 0xFFFF);
        BiffPutU16(c.w, 0);
    }
    BiffEndRecord(c.w);
}

void PutValueRange(const ChartWriter& c, i32 which, const ChartAxis& a) {
    // Minimum, maximum and major unit only with series, and never on the
    // value axis of a pie or doughnut.
    const i32 scaled = c.chart->series.count > 0 && !(which == ChartAxisY && IsRoundType(c.chart->type));
    BiffBeginRecord(c.w, CrValueRange);
    // A limit that is not fixed is written as 0, which is also a valid limit. The automatic bits
    // kept from a.flags below tell the two apart.
    BiffPutDouble(c.w, scaled && ChartAxisHasFixedMin(&a) ? a.minimum : 0);
    BiffPutDouble(c.w, scaled && ChartAxisHasFixedMax(&a) ? a.maximum : 0);
    BiffPutDouble(c.w, scaled && ChartAxisHasFixedMajor(&a) ? a.majorUnit : 0);
    BiffPutDouble(c.w, ChartAxisHasFixedMinor(&a) ? a.minorUnit : 0);
    BiffPutDouble(c.w, ChartAxisHasFixedCross(&a) ? a.crossValue : 0);
    // Model flags above the low byte are dropped before the writer's bit goes in: 0x1F becomes
    // 0x11F.
    BiffPutU16(c.w, (a.flags & kValueRangeAxisFlags) | kValueRangeWriterBit);
    BiffEndRecord(c.w);
}

// Each AXISLINEFORMAT says which line follows (0 axis, 1 major grid, 2 minor grid) and applies to
// the LINEFORMAT right after it. The axis line is left out at its defaults, a gridline when its
// style is none, so for gridlines the presence of the record is what shows them.
void PutAxisLines(const ChartWriter& c, const ChartAxis& a) {
    const ChartLineFormat& l = a.axisLine;
    if (!Automatic(l.colour) || l.style != 0 || l.weight != -1) {
        WriteRecordU16(c.w, CrAxisLineFormat, 0);
        PutLineFormat(c, l);
    }
    if (a.majorGridline.style != ChartLineNone) {
        WriteRecordU16(c.w, CrAxisLineFormat, 1);
        PutLineFormat(c, a.majorGridline);
    }
    if (a.minorGridline.style != ChartLineNone) {
        WriteRecordU16(c.w, CrAxisLineFormat, 2);
        PutLineFormat(c, a.minorGridline);
    }
}

void PutAxis(const ChartWriter& c, i32 which) {
    const ChartAxis& a = c.chart->axes[which];
    BiffBeginRecord(c.w, CrAxis);
    BiffPutU16(c.w, u32(which));
    BiffPutZeros(c.w, 16);
    BiffEndRecord(c.w);
    Begin(c.w);
    // Only the X axis of a chart with categories gets a category range. The X axis of a scatter or
    // bubble chart measures numbers and takes a value range like every Y axis.
    if (which == ChartAxisX && !IsXyType(c.chart->type)) {
        BiffBeginRecord(c.w, CrCatSerRange);
        BiffPutU16(c.w, 1);
        BiffPutU16(c.w, u32(a.labelInterval));
        BiffPutU16(c.w, u32(a.tickInterval));
        BiffPutU16(c.w, 1);
        BiffEndRecord(c.w);
        if (!c.old) {
            BiffBeginRecord(c.w, CrAxcExt);
            for (u32 v : {0u, 0u, 1u, 0u, 1u, 0u, 0u, 0u, 0xEFu}) BiffPutU16(c.w, v);
            BiffEndRecord(c.w);
        }
    } else {
        PutValueRange(c, which, a);
    }
    PutTick(c, a);
    PutFontX(c.w, a.labelFont);
    PutAxisLines(c, a);
    End(c.w);
}

// Picks the record that gives the chart its type. Some types share a record and differ only in its
// fields, so those fields must be kept distinct for a reader to get the type back.
void PutGroupRecord(const ChartWriter& c) {
    const Chart* ch = c.chart;
    BiffWriter* w = c.w;
    switch (ch->type) {
        case ChartColumn:
        case ChartBar:
            BiffBeginRecord(w, CrBar);
            BiffPutU16(w, 0);
            BiffPutU16(w, 50);
            // Bit 0 is the bar direction, so the stacking bits move up by one. A stacked column
            // gives 1 << 1 = 2, a percent-stacked bar 1 | 3 << 1 = 7; LINE and AREA take the same
            // bits unshifted.
            BiffPutU16(w, (ch->type == ChartBar ? 1 : 0) | StackingFlags(ch->grouping) << 1);
            BiffEndRecord(w);
            break;
        case ChartLine: WriteRecordU16(w, CrLine, StackingFlags(ch->grouping)); break;
        case ChartPie:
        case ChartDoughnut:
            BiffBeginRecord(w, CrPie);
            BiffPutU16(w, 0);
            // The hole size alone separates a doughnut from a pie here.
            BiffPutU16(w, ch->type == ChartDoughnut ? 50 : 0);
            BiffPutU16(w, 0);
            BiffEndRecord(w);
            break;
        case ChartScatter:
        case ChartBubble:
            BiffBeginRecord(w, CrScatter);
            if (ch->type == ChartScatter) {
                BiffPutU16(w, 100);
                BiffPutU16(w, 1);
                BiffPutU16(w, 0);
            } else {
                BiffPutU16(w, u32(ch->bubbleScale));
                BiffPutU16(w, u32(ch->bubbleSizeRepresents));
                // Bit 0 marks the SCATTER record as a bubble chart, and 2 is added when negative
                // bubbles are shown, which makes 3.
                BiffPutU16(w, 1 + (ch->bubbleShowNegative ? 2 : 0));
            }
            BiffEndRecord(w);
            break;
        case ChartArea: WriteRecordU16(w, CrArea, StackingFlags(ch->grouping)); break;
        case ChartRadar:
            // The option is 1 when the first series has a categories formula; the count is tested
            // first because a chart may have no series.
            WriteRecordU16(w, CrRadar,
                           ch->series.count > 0 && ch->series.data[0]->categoriesFormula.tokenBytes != 0 ? 1 : 0);
            break;
        // Any type without a case of its own is written as a surface.
        default: WriteRecordU16(w, CrSurface, 0); break;
    }
}

// Two blocks are nested here: the outer one belongs to LEGEND, the inner one to its TEXT. The
// optional frame must come after the inner block is closed, or it would belong to the text.
void PutLegend(const ChartWriter& c) {
    const Chart* ch = c.chart;
    BiffBeginRecord(c.w, CrLegend);
    BiffPutU32(c.w, 0xE3E);
    BiffPutU32(c.w, 0x7FD);
    BiffPutU32(c.w, 0x14C);
    BiffPutU32(c.w, 0x8F);
    BiffPutU8(c.w, u32(ch->legendPlacement));
    BiffPutU8(c.w, 1);
    BiffPutU16(c.w, 0x1F);
    BiffEndRecord(c.w);
    Begin(c.w);
    PutPos(c.w, 5, 0xE3E, 0x7FD, 0, 0);
    PutText(c, TextForm{-22, -348, 0, 0, CrTextAutoMode | CrTextGenerated | CrTextAutoText, 0, 0}, ch->legendFont);
    Begin(c.w);
    PutPos(c.w, 2, 0, 0, 0, 0);
    PutFontX(c.w, ch->legendFont);
    PutAiLiteral(c.w, 0);
    End(c.w);
    if (!Automatic(ch->legendLine.colour) || ch->legendFill != ChartAutoFill)
        PutFrame(c, 2, ch->legendLine, ch->legendFill);
    End(c.w);
}

// DEFAULTTEXT only announces the TEXT after it, so the two must stay together. The newer layout
// has two of them in the chart's block, the older one a single one inside the chart group.
void PutDefaultText(const ChartWriter& c, u32 which) {
    WriteRecordU16(c.w, CrDefaultText, which);
    PutText(c,
            TextForm{-22, c.old ? -36 : -348, 0, 0,
                     CrTextAutoMode | CrTextGenerated | CrTextAutoText | CrTextAutoColour, 0x1020, 0},
            0);
    Begin(c.w);
    PutPos(c.w, 2, 0, 0, 0, 0);
    PutFontX(c.w, 0);
    PutAiLiteral(c.w, 0);
    End(c.w);
}

// The row is the point, shifted by the section's base in the older layout, and the column is the
// series' position in the chart. Every case leaves its record open for the shared BiffEndRecord
// after the switch, including the early break for errors other than #N/A.
void PutLiteralCell(const ChartWriter& c, i32 row, i32 col, const CellValue* v) {
    BiffWriter* w = c.w;
    switch (v->tag) {
        case ValNumber:
            BiffBeginRecord(w, BiffCellNumber);
            BiffPutU16(w, u32(row));
            BiffPutU16(w, u32(col));
            BiffPutU16(w, 0);
            BiffPutDouble(w, v->number);
            break;
        case ValString:
            BiffBeginRecord(w, BiffCellLabel);
            BiffPutU16(w, u32(row));
            BiffPutU16(w, u32(col));
            BiffPutU16(w, 0);
            if (c.old) {
                BiffPutAnsi(w, c.s->book, v->text, 2, 255);
            } else {
                i32 n = Length(v->text);
                if (n > 255) n = 255;
                BiffPutU16(w, u32(n));
                BiffPutString8(w, v->text, n);
            }
            break;
        case ValBoolean:
            BiffBeginRecord(w, BiffCellBoolErr);
            BiffPutU16(w, u32(row));
            BiffPutU16(w, u32(col));
            BiffPutU16(w, 0);
            BiffPutU8(w, v->boolean ? 1 : 0);
            BiffPutU8(w, 0);
            break;
        case ValError:
            // #N/A stays an error; any other error is written as 0.
            if (v->error != ErrNA) {
                BiffBeginRecord(w, BiffCellNumber);
                BiffPutU16(w, u32(row));
                BiffPutU16(w, u32(col));
                BiffPutU16(w, 0);
                BiffPutDouble(w, 0);
                break;
            }
            BiffBeginRecord(w, BiffCellBoolErr);
            BiffPutU16(w, u32(row));
            BiffPutU16(w, u32(col));
            BiffPutU16(w, 0);
            BiffPutU8(w, ErrorIndexToBiffCode(v->error));
            // BOOLERR serves both kinds: this last byte is 1 for an error code and 0 for a
            // boolean.
            BiffPutU8(w, 1);
            break;
        // An element of any other kind becomes a blank cell, so its place in the grid is still
        // recorded.
        default:
            BiffBeginRecord(w, BiffCellBlank);
            BiffPutU16(w, u32(row));
            BiffPutU16(w, u32(col));
            BiffPutU16(w, 0);
            break;
    }
    BiffEndRecord(w);
}

// Cells go out row by row across the series. Rows stop below 0xFFFF because the row field has 16
// bits.
void PutLiteralSection(const ChartWriter& c, u32 index, i32 slot, const std::vector<SeriesData>& data) {
    WriteRecordU16(c.w, CrSiIndex, index);
    u32 longest = 0;
    for (const SeriesData& d : data) longest = std::max(longest, ArrayCount(&d.slots[slot]));
    for (u32 j = 0; j < longest && j < 0xFFFF; ++j)
        for (size_t i = 0; i < data.size(); ++i) {
            // Trendlines have no cells, but the column stays the series' own position: with a
            // trendline at position 1, series 0 and 2 fill columns 0 and 2.
            if (c.chart->series.data[i]->parentSeries != 0) continue;
            const CellValue* v = &data[i].slots[slot];
            if (ArrayCount(v) > j) PutLiteralCell(c, i32(j), i32(i), v->array->elements.data[j]);
        }
}

// The largest point count of the categories and values of the ordinary
// series.
u32 LongestPoints(const ChartWriter& c, const std::vector<SeriesData>& data) {
    u32 longest = 0;
    for (size_t i = 0; i < data.size(); ++i)
        if (c.chart->series.data[i]->parentSeries == 0)
            for (i32 slot : {SeriesCategories, SeriesValues})
                longest = std::max(longest, ArrayCount(&data[i].slots[slot]));
    // The cap keeps the doubled row count of PutOldLiterals within 16 bits: 2 * 0x7FFF = 0xFFFE.
    return std::min(longest, 0x7FFFu);
}

// The older versions have no section records: the categories take rows 0
// to n - 1 and the values rows n to 2n - 1.
void PutOldLiterals(const ChartWriter& c, const std::vector<SeriesData>& data) {
    const u32 n = LongestPoints(c, data);
    BiffBeginRecord(c.w, 0x0000);
    BiffPutU16(c.w, 0);
    // With n = 4 there are 8 rows: point 1 has its category in row 1 and its value in row 5. Since
    // n is the larger of both counts, a shorter list leaves rows empty instead of moving the
    // values up.
    BiffPutU16(c.w, 2 * n);
    BiffPutU16(c.w, 0);
    BiffPutU16(c.w, u32(c.chart->series.count));
    BiffPutU16(c.w, 0);
    BiffEndRecord(c.w);
    for (i32 slot : {SeriesCategories, SeriesValues}) {
        const u32 base = slot == SeriesCategories ? 0 : n;
        for (u32 j = 0; j < n; ++j)
            for (size_t i = 0; i < data.size(); ++i) {
                if (c.chart->series.data[i]->parentSeries != 0) continue;
                const CellValue* v = &data[i].slots[slot];
                if (ArrayCount(v) > j) PutLiteralCell(c, i32(base + j), i32(i), v->array->elements.data[j]);
            }
    }
}

// The EXTERNSHEET entries of the chart's own formulas: every formula that
// will be written is encoded once so that the list holds what they need.
void PutOldExterns(const ChartWriter& c) {
    // The encoded bytes are thrown away; what counts is that encoding adds to c.s->externs. This
    // has to run before the first PutSeries of the older layout.
    for (i32 i = 0; i < c.chart->series.count; ++i) {
        const ChartSeries* s = c.chart->series.data[i];
        if (s->parentSeries != 0) continue;
        for (const TokenArray* t : {&s->nameFormula, &s->valuesFormula, &s->categoriesFormula}) {
            // Skips just what PutSeries writes without a formula: empty ones and names that start
            // with a string. Sizes are not in the list, since the older layout has no link for
            // them.
            if (t->tokenBytes == 0 || (t == &s->nameFormula && t->bytes.data[0] == tStr)) continue;
            RawFormula raw{};
            EncodeBiff5FormulaOrNa(&raw, t, c.s->book, c.sheet, {}, &c.s->externs);
            InitTokenArray(&raw);
        }
    }
    Biff5WriteExternSheets(c.s);
}

// The chart substream of both generations; the older one (BiffWriteIsOld)
// leaves out what it cannot hold and encodes its formulas against its own
// EXTERNSHEET list.
void WriteChartStream(Biff8Write* s, i32 sheet, const Chart* chart, const Sheet* chartSheet) {
    BiffWriter* w = &s->w;
    const Workbook* book = BookAt(s->book);
    const ChartWriter c{s, w, book, chart, BiffWriteIsOld(s), sheet};
    // One entry per series at the same position, trendlines included, because the literal writers
    // look up the parent by that position. The entries own evaluated values and are cleared on
    // both ways out of the function.
    std::vector<SeriesData> data(size_t(chart->series.count));
    for (i32 i = 0; i < chart->series.count; ++i) {
        FillSeriesData(s->book, chart->series.data[i], &data[size_t(i)]);
        // The program's own 1, 2, 3 categories are not data of the file.
        if (chart->series.data[i]->categoriesFormula.tokenBytes == 0)
            ClearValue(&data[size_t(i)].slots[SeriesCategories]);
    }

    WriteEmptyRecord(w, BiffHeader);
    WriteEmptyRecord(w, BiffFooter);
    WriteRecordU16(w, BiffHCenter, 0);
    WriteRecordU16(w, BiffVCenter, 0);
    BiffBeginRecord(w, BiffSetup);
    for (u32 v : {0u, 255u, 1u, 1u, 1u, 6u, 0xBA22u, 0x0062u}) BiffPutU16(w, v);
    BiffPutDouble(w, 1.0);
    BiffPutDouble(w, 1.0);
    BiffPutU16(w, 0x6BEE);
    BiffEndRecord(w);
    WriteRecordU16(w, BiffPrintSize, 3);
    // The protection records are written only for a chart sheet that is given and protected, and
    // the password only when its hash is not 0.
    if (chartSheet != nullptr && IsSheetProtected(chartSheet)) {
        WriteRecordU16(w, BiffProtect, 1);
        WriteRecordU16(w, BiffScenProtect, 1);
        WriteRecordU16(w, BiffObjProtect, 1);
        if (chartSheet->protectionHash != 0) WriteRecordU16(w, BiffPassword, chartSheet->protectionHash);
    }
    if (c.old) PutOldExterns(c);
    WriteRecordU16(w, CrUnits, 0);
    BiffBeginRecord(w, CrChart);
    BiffPutU32(w, 0);
    BiffPutU32(w, 0);
    BiffPutU32(w, 0x02F1C000);
    BiffPutU32(w, 0x01BB4000);
    BiffEndRecord(w);
    Begin(w);
    WriteRecord2U16(w, BiffScl, 1, 1);
    if (!c.old) {
        BiffBeginRecord(w, CrPlotGrowth);
        BiffPutU32(w, 0x00010000);
        BiffPutU32(w, 0x00010000);
        BiffEndRecord(w);
    }
    const ChartLineFormat& outer = chart->outerLine;
    // The outer frame is left out only when line and fill are both at these values; a single
    // difference, such as a weight of 0, brings the whole frame.
    if (!(Automatic(outer.colour) && outer.style == ChartLineNone && outer.weight == -1 &&
          chart->outerFill == ChartAutoFill))
        PutFrame(c, 2, outer, chart->outerFill);
    // All series are written, in model order and with trendlines among them. Positions used
    // elsewhere, in the data formats, label links and literal columns, rely on this.
    for (i32 i = 0; i < chart->series.count; ++i) PutSeries(c, i, chart->series.data[i], data[size_t(i)]);
    BiffBeginRecord(w, CrShtProps);
    BiffPutU16(w, 0x000E);
    BiffPutU16(w, 0);
    BiffEndRecord(w);
    if (!c.old) {
        PutDefaultText(c, 2);
        PutDefaultText(c, 3);
    }
    WriteRecordU16(w, CrAxesUsed, 1);
    BiffBeginRecord(w, CrAxisParent);
    BiffPutU16(w, 0);
    BiffPutU32(w, 0xA3);
    BiffPutU32(w, 500);
    BiffPutU32(w, 0xD6F);
    BiffPutU32(w, 0xCA0);
    BiffEndRecord(w);
    Begin(w);
    PutPos(w, 2, 44, 429, 3559, 172);
    // A pie or doughnut has no axes, so the axis block goes straight on to the titles and the plot
    // area.
    if (!IsRoundType(chart->type)) {
        PutAxis(c, ChartAxisX);
        PutAxis(c, ChartAxisY);
    }
    const ChartAxis& x = chart->axes[ChartAxisX];
    const ChartAxis& y = chart->axes[ChartAxisY];
    if (x.titleText != nullptr)
        PutTitle(c, TextForm{0x708, 0xEB6, 0x119, 0xA1, CrTextAutoMode, 0, 0}, LinkCategoryAxisTitle,
                 {x.titleText, x.titleFont, x.titleRuns}, 0x41, 0x15);
    // The quarter turn is given twice: as a flag, which is all the older layout keeps, and as 90
    // in the rotation field of the newer one.
    if (y.titleText != nullptr)
        PutTitle(c, TextForm{0x2D, 0x654, 0x62, 0x1C5, CrTextAutoMode | CrTextRotated90, 0, 90}, LinkValueAxisTitle,
                 {y.titleText, y.titleFont, y.titleRuns}, 0x15, 0x40);
    WriteEmptyRecord(w, CrPlotArea);
    PutFrame(c, 3, chart->innerLine, chart->innerFill);
    BiffBeginRecord(w, CrChartFormat);
    BiffPutZeros(w, 16);
    // Round charts always carry the varied bit, whatever the model says, so that their slices
    // differ in colour.
    BiffPutU16(w, chart->varyColors || IsRoundType(chart->type) ? kChartFormatVaried : 0);
    BiffPutU16(w, 0);
    BiffEndRecord(w);
    Begin(w);
    PutGroupRecord(c);
    BiffBeginRecord(w, CrChartFormatLink);
    BiffPutZeros(w, 10);
    BiffEndRecord(w);
    if (chart->legendShown) PutLegend(c);
    if (c.old) PutDefaultText(c, 2);
    End(w);
    End(w); // AXISPARENT
    // The axis block is closed by now, so this title belongs to the chart itself.
    if (chart->titleText != nullptr)
        PutTitle(c, TextForm{0x732, 0x50, 0x142, 0xC4, CrTextAutoMode, 0x1030, 0}, LinkChartTitle,
                 {chart->titleText, chart->titleFont, chart->titleRuns}, 0x3C, 0x16);
    // One TEXT for each series that shows any label, linked to all its points at once.
    for (i32 i = 0; i < chart->series.count; ++i) {
        const ChartSeries* se = chart->series.data[i];
        if (!se->labelShowsValue && !se->labelShowsCategory && !se->labelShowsPercentage && !se->labelShowsBubbleSize)
            continue;
        u32 flags = CrTextAutoMode | CrTextAutoText;
        if (se->labelShowsValue) flags += CrTextShowValue;
        // Category with percentage has a bit of its own, used in place of the two single ones:
        // 0x80 + 0x10 + 0x800 = 0x890. A shown value is added independently, so value with
        // category gives 0x4094.
        if (se->labelShowsCategory && se->labelShowsPercentage)
            flags += CrTextShowLabelAndPercent;
        else if (se->labelShowsCategory)
            flags += CrTextShowLabel;
        else if (se->labelShowsPercentage)
            flags += CrTextShowPercent;
        if (se->labelShowsBubbleSize) flags += CrTextShowBubbleSize;
        PutText(c, TextForm{-33, -34, 0, 0, flags, se->labelPosition, 0}, i32(se->labelFont));
        Begin(w);
        PutPos(w, 2, 0, 0, 0, 0);
        PutFontX(w, i32(se->labelFont));
        PutAiLiteral(w, 0);
        PutObjectLink(w, LinkSeriesLabels, u32(i), kLinkAllPoints);
        End(w);
    }
    End(w); // CHART
    // The older layout ends here with its own cell grid; the section records below are for the
    // newer one only.
    if (c.old) {
        PutOldLiterals(c, data);
        for (SeriesData& d : data) ClearSeriesData(&d);
        return;
    }
    u32 longest = 0;
    for (const SeriesData& d : data)
        for (i32 slot = 0; slot < 3; ++slot) longest = std::max(longest, ArrayCount(&d.slots[slot]));
    BiffBeginRecord(w, BiffCellDimensions);
    BiffPutU32(w, 0);
    // The row bound is one past the last row and covers the longest of the three slots over all
    // series.
    BiffPutU32(w, longest);
    BiffPutU16(w, 0);
    BiffPutU16(w, u32(chart->series.count));
    BiffPutU16(w, 0);
    BiffEndRecord(w);
    // The section number says what the cells are, not their order: 2 for categories comes before 1
    // for values, and 3 for sizes follows only in a bubble chart.
    PutLiteralSection(c, 2, SeriesCategories, data);
    PutLiteralSection(c, 1, SeriesValues, data);
    if (chart->type == ChartBubble) PutLiteralSection(c, 3, SeriesSizes, data);
    for (SeriesData& d : data) ClearSeriesData(&d);
}

} // namespace

// The sheet passed on is the active one, or 0 without a workbook. Only the older encoder reads it
// from the context.
void Biff8WriteChart(Biff8Write* s, const Chart* chart, const Sheet* chartSheet) {
    const Workbook* book = BookAt(s->book);
    WriteChartStream(s, book != nullptr ? book->activeSheet : 0, chart, chartSheet);
}

void Biff5WriteChart(Biff8Write* s, i32 sheet, const Chart* chart, const Sheet* chartSheet) {
    // The chart's EXTERNSHEET list is its own: the list of the sheet it
    // lies in is kept aside and given back.
    SupBookArray outer = s->externs;
    s->externs = SupBookArray{};
    WriteChartStream(s, sheet, chart, chartSheet);
    // The chart's own entries are released before the outer list returns. The other way round,
    // this call would clear the list of the surrounding sheet.
    SupBookArrayClear(&s->externs, 1);
    s->externs = outer;
}
