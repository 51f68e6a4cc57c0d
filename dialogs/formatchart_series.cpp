// The Series page of the Format Chart sheet and the nested New Series /
// Edit Series sheet with its Data, Patterns and Labels pages.  The nested
// sheet edits a SeriesEditState; the working chart's series list changes
// only when that sheet ends with OK, and the workbook only when the outer
// sheet does.
//
// The Data page reads typed ranges into the forms the series evaluation
// and the file writers handle: absolute 3-D references on one sheet (a
// union closed by a parentheses token), one defined name, or an array
// constant of numbers or, for category labels, of texts.
#include <cstdio>
#include <string>

#include "charts/seriesdata.h"
#include "dialogs/chartpagekit.h"
#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "dialogs/formatchart.h"

#include "editing/clear.h"
#include "formula/compiler.h"
#include "foundation/area.h"
#include "foundation/memory.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/lexer_number.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/updown.h"
#include "platform/wcrt.h"

namespace {

// The base bits of tArray and the class bits of TokClassArray go into one id byte. StoreArray puts
// it in front of every one-element constant built here.
constexpr u8 kArrayToken = u8((tArray & TokBaseBits) | TokClassArray); // an array constant in array class
constexpr u8 kNaCode = 0x2A;
constexpr i32 kNameLimit = 255;

// Returns 1 when type is in the list and 0 otherwise, so the result can be stored as an i32 flag,
// as MarkerMode does.
i32 TypeIn(i32 type, std::initializer_list<i32> types) {
    for (i32 t : types)
        if (t == type) return 1;
    return 0;
}

// The context in which typed text is parsed and compiled: interface language, current book and its
// active sheet. Without a book the sheet falls back to 0; both callers check ActiveBook first,
// because a formula can't be resolved without one.
FormulaSite ActiveSite() {
    const Workbook* b = ActiveBook();
    return FormulaSite{CurrentLanguage, CurrentBook, b != nullptr ? b->activeSheet : 0, 0, 0, 1};
}

// A series field shows its formula with its "=", or nothing.
void SetRefField(HWND page, int id, const TokenArray* tokens) {
    // An empty formula has to give an empty field here. Putting "=" in front regardless would
    // leave a lone "=" that the leave functions would then try to parse.
    const std::u16string text = tokens->tokenBytes == 0 ? u"" : u"=" + std::u16string(DlgRefText(tokens));
    SetDlgItemTextW(page, id, text.c_str());
}

// ---------------------------------------------------------------------------
// Array constants

void AppendTextElement(ByteBuf* out, const char16_t* text) {
    // A null text is stored as an empty one. The length is written as a 16-bit word, so it is
    // clipped to 0xFFFF first; otherwise the count would wrap and disagree with the characters
    // that follow.
    i32 n = text != nullptr ? i32(wcslen(text)) : 0;
    if (n > 0xFFFF) n = 0xFFFF;
    ByteBufAppendByte(out, ArrayText);
    TokAppendU16(out, u32(n));
    for (i32 i = 0; i < n; ++i) TokAppendU16(out, text[i]);
}

void AppendNumberElement(ByteBuf* out, double v) {
    ByteBufAppendByte(out, ArrayNumber);
    TokAppendDouble(out, v);
}

void AppendErrorElement(ByteBuf* out, u8 code) {
    ByteBufAppendByte(out, ArrayError);
    ByteBufAppendByte(out, code);
    // Three zero bytes pad the error to five bytes (kind, code, padding), the size ElementBytes
    // assumes when it steps over an error.
    TokAppendZeros(out, 3);
}

// One array token over the extra block (dimension words and elements).
i32 StoreArray(TokenArray* target, const ByteBuf& extra) {
    // The id byte is followed by 14 zero bytes. Dimensions and elements are not in the token but
    // in the extra block, and 15 is also the length StoreCompiled expects of an array token.
    u8 token[15] = {kArrayToken};
    return SetTokenArrayBytes(target, token, 15, extra.data, extra.count);
}

// A one-by-one array of the element the caller appends.
template <typename F> i32 StoreSingle(TokenArray* target, F element) {
    ByteBuf extra{};
    // The two dimension words, one by one. They must precede the element, since readers of the
    // block multiply them to get the element count and start reading elements at byte 8.
    TokAppendU32(&extra, 1);
    TokAppendU32(&extra, 1);
    element(&extra);
    const i32 ok = StoreArray(target, extra);
    ByteBufClear(&extra, 1);
    return ok;
}

// Rewrites the elements of an array's extra block; convert appends the new
// form of one element (given its first byte's offset) and returns its
// size in the old block.
template <typename F> void RewriteElements(ByteBuf* block, F convert) {
    // A block shorter than its two dimension words has no elements to convert and is left as it
    // is.
    if (block->count < 8) return;
    // The product of two 32-bit dimensions can exceed 32 bits, so it is formed in 64. The loop
    // also stops at the end of the data, which bounds it when the dimensions claim more elements
    // than the block holds.
    const u64 count = u64(TokGetU32(block, 0)) * TokGetU32(block, 4);
    ByteBuf out{};
    // The new block is built separately because elements change size: a one-letter text takes 5
    // bytes but becomes a 9-byte number. The dimensions are copied unchanged, as every element is
    // replaced by exactly one.
    ByteBufAppendBytes(&out, block->data, 8);
    i32 at = 8;
    for (u64 k = 0; k < count && at < block->count; ++k) at += convert(&out, at);
    // The old block may be cleared only after the loop, because convert reads its elements from
    // it. out is not cleared afterwards, since its contents now belong to block.
    ByteBufClear(block, 1);
    *block = out;
}

// Size of the element at offset at, including its kind byte: 1 + 8 for a number, 1 + 2 + 2n for a
// text of n characters, 2 for a boolean. Errors and any other kind count as 5, so a walk over the
// block always moves forward. The sizes must match what the Append functions write.
i32 ElementBytes(const ByteBuf* b, i32 at) {
    switch (b->data[at]) {
        case ArrayNumber: return 9;
        case ArrayText: return 3 + 2 * i32(TokGetU16(b, at + 1));
        case ArrayBoolean: return 2;
        default: return 5;
    }
}

// Texts, booleans and errors other than #N/A become numbers.
void ArrayConstantToNumbers(ByteBuf* block) {
    RewriteElements(block, [block](ByteBuf* out, i32 at) {
        // Offsets refer to the old block, so the size returned is the old element's size, not the
        // size of what was appended. Numbers and #N/A reach the last branch and are copied byte
        // for byte.
        const u8 kind = block->data[at];
        const i32 size = ElementBytes(block, at);
        if (kind == ArrayBoolean)
            AppendNumberElement(out, block->data[at + 1] != 0 ? 1 : 0);
        else if (kind == ArrayText || (kind == ArrayError && block->data[at + 1] != kNaCode))
            AppendNumberElement(out, 0);
        else
            ByteBufAppendBytes(out, block->data + at, size);
        return size;
    });
}

// Numbers and booleans become their texts, errors the empty text.
void ArrayConstantToTexts(ByteBuf* block) {
    RewriteElements(block, [block](ByteBuf* out, i32 at) {
        const u8 kind = block->data[at];
        const i32 size = ElementBytes(block, at);
        // An interface language outside the table falls back to language 0. BooleanTexts holds two
        // texts per language, false before true, so TRUE in language 2 is entry 2 * 2 + 1 = 5.
        const i32 lang = CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
        if (kind == ArrayNumber)
            AppendTextElement(out, NumberToText(TokGetDouble(block, at + 1), 15));
        else if (kind == ArrayBoolean)
            AppendTextElement(out, BooleanTexts[lang * 2 + (block->data[at + 1] != 0 ? 1 : 0)]);
        else if (kind == ArrayError)
            AppendTextElement(out, u"");
        else
            ByteBufAppendBytes(out, block->data + at, size);
        return size;
    });
}

// Makes an array uniform in kind. With numericOnly everything becomes a number, #N/A excepted.
// Otherwise a mixture of texts and other elements becomes all texts, and an array without texts
// becomes numbers if it holds a boolean or an error other than #N/A. So {1,"a",TRUE} ends as three
// texts, {1,TRUE,#N/A} as 1, 1, #N/A, and {1,2} is not touched.
void NormalizeArray(ByteBuf* block, i32 numericOnly) {
    if (numericOnly) {
        ArrayConstantToNumbers(block);
        return;
    }
    i32 texts = 0, others = 0, convertible = 0;
    const u64 count = block->count >= 8 ? u64(TokGetU32(block, 0)) * TokGetU32(block, 4) : 0;
    i32 at = 8;
    for (u64 k = 0; k < count && at < block->count; ++k) {
        const u8 kind = block->data[at];
        if (kind == ArrayText)
            ++texts;
        else
            ++others;
        // #N/A is left out of this count because the number conversion would copy it unchanged. It
        // still counts among the others, so next to a text it leads to the text conversion and
        // ends as an empty text.
        if (kind == ArrayBoolean || (kind == ArrayError && block->data[at + 1] != kNaCode)) ++convertible;
        at += ElementBytes(block, at);
    }
    if (texts > 0 && others > 0)
        ArrayConstantToTexts(block);
    else if (texts == 0 && convertible > 0)
        ArrayConstantToNumbers(block);
}

// ---------------------------------------------------------------------------
// References

i32 FirstWorksheet() {
    // Returns -1 when there is no active book or none of its sheets is a worksheet; ReferencePath
    // then refuses the formula.
    const Workbook* b = ActiveBook();
    if (b == nullptr) return -1;
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (IsWorksheetIndex(CurrentBook, i)) return i;
    return -1;
}

// Cell and area references, 2-D and 3-D, unions and parentheses, on one
// sheet: made 3-D on that sheet (the first worksheet when none is named)
// and absolute.
i32 ReferencePath(const TokenArray* tokens, ByteBuf* out) {
    const ByteBuf* b = &tokens->bytes;
    // The first pass only checks and collects; nothing is appended to out until the whole formula
    // is accepted. sheet3d is the extern sheet index shared by all 3-D references, with -1 meaning
    // that none has been seen.
    i32 sheet3d = -1, hasUnion = 0, lastBase = 0;
    // TokenEnd gives the offset of a token's last byte, hence the + 1 to reach the next token.
    for (i32 off = 0; off < tokens->tokenBytes; off = TokenEnd(b, off) + 1) {
        const u8 base = TokenBaseId(b->data[off]);
        if (base == tRef3d || base == tArea3d) {
            const i32 ixti = i32(TokGetU16(b, off + 1));
            // A second 3-D reference with a different extern sheet index makes the formula span
            // sheets, which a series formula can't do, so it is refused. 2-D references mixed with
            // 3-D ones are accepted and take over the index found here.
            if (sheet3d >= 0 && ixti != sheet3d) return 0;
            sheet3d = ixti;
        } else if (base == tUnion) {
            hasUnion = 1;
        } else if (base != tRef && base != tArea && base != tParen) {
            return 0;
        }
        lastBase = base;
    }
    if (sheet3d < 0) {
        const i32 sheet = FirstWorksheet();
        if (sheet < 0) return 0;
        // Only formulas without any 3-D reference get here. The span names the first worksheet as
        // both its first and last sheet, so the 2-D references resolve to that one sheet.
        const SheetSpan span{CurrentBook, CurrentBook, sheet, sheet};
        if (!GetExternSheetForSpan(&span, &sheet3d)) return 0;
    }
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const i32 end = TokenEnd(b, off);
        const u8 id = b->data[off];
        const u8 base = TokenBaseId(id);
        // Start of the token in the output. Inserting sheet indexes makes the output longer than
        // the input, so the flag edits below must use this offset and not off.
        const i32 at = out->count;
        if (base == tRef || base == tArea) {
            // Bits 0x60 of the old id, the token class, are kept, and the low five bits come from
            // the matching 3-D token. The sheet index follows the id, then the old operand bytes,
            // so a 5- or 13-byte...
            ByteBufAppendByte(out, u8((id & 0x60) | ((base == tRef ? tRef3d : tArea3d) & 0x1F)));
            TokAppendU16(out, u32(sheet3d));
            ByteBufAppendBytes(out, b->data + off + 1, end - off);
        } else {
            ByteBufAppendBytes(out, b->data + off, end - off + 1);
        }
        const u8 newBase = TokenBaseId(out->data[at]);
        // The relative flags sit in the high byte of a column word. In a 3-D cell reference that
        // is byte 8: id 1, sheet 2, row 4, column 2, nine bytes in all. In a 3-D area two rows of
        // four bytes come first, which puts the high bytes of the two columns at 12 and 14.
        if (newBase == tRef3d) out->data[at + 8] &= u8(~(TokRelFlagRow | TokRelFlagColumn));
        if (newBase == tArea3d) {
            out->data[at + 12] &= u8(~(TokRelFlagRow | TokRelFlagColumn));
            out->data[at + 14] &= u8(~(TokRelFlagRow | TokRelFlagColumn));
        }
        off = end + 1;
    }
    // A union already closed by parentheses ends in tParen and is kept; another union gets the
    // token added, so both spellings are stored alike.
    if (hasUnion && lastBase != tParen) ByteBufAppendByte(out, tParen);
    return 1;
}

// A compiled formula in one of the accepted forms, into target.
i32 StoreCompiled(const TokenArray* tokens, i32 numericOnly, TokenArray* target) {
    // The first token picks the accepted form, and the length checks then make sure that nothing
    // follows it. A tInt takes 3 bytes, so a formula that starts with an integer and goes on to an
    // operator is longer and is refused. The caller must pass at least one token, since its first
    // byte is read unchecked.
    const ByteBuf* b = &tokens->bytes;
    const u8 base = TokenBaseId(b->data[0]);
    ByteBuf out{}, extra{};
    i32 ok = 0;
    switch (base) {
        case tName:
            if (tokens->tokenBytes == 5) ok = SetTokenArrayBytes(target, b->data, 5, nullptr, 0);
            break;
        case tStr:
            // The token is an id, a 16-bit length and two bytes per character, so "ab" takes 3 + 2
            // * 2 = 7 bytes.
            if (tokens->tokenBytes == 3 + 2 * i32(TokGetU16(b, 1))) {
                std::u16string text;
                for (u32 i = 0; i < TokGetU16(b, 1); ++i) text += char16_t(TokGetU16(b, 3 + 2 * i32(i)));
                ok = StoreSingle(target, [&](ByteBuf* e) {
                    // In a numeric field a text counts as 0, the same value ArrayConstantToNumbers
                    // gives to a text inside an array.
                    if (numericOnly)
                        AppendNumberElement(e, 0);
                    else
                        AppendTextElement(e, text.c_str());
                });
            }
            break;
        case tInt:
            if (tokens->tokenBytes == 3) {
                const double v = TokGetU16(b, 1);
                ok = StoreSingle(target, [v](ByteBuf* e) { AppendNumberElement(e, v); });
            }
            break;
        case tNum:
            if (tokens->tokenBytes == 9) {
                const double v = TokGetDouble(b, 1);
                ok = StoreSingle(target, [v](ByteBuf* e) { AppendNumberElement(e, v); });
            }
            break;
        case tArray:
            if (tokens->tokenBytes == 15) {
                // The extra block follows the 15 token bytes in the same buffer. It is normalised
                // in a copy because the source is const and its elements may change size.
                ByteBufAppendBytes(&extra, b->data + 15, tokens->extraBytes);
                NormalizeArray(&extra, numericOnly);
                ok = SetTokenArrayBytes(target, b->data, 15, extra.data, extra.count);
            }
            break;
        case tRef:
        case tArea:
        case tRef3d:
        case tArea3d:
            if (ReferencePath(tokens, &out)) ok = SetTokenArrayBytes(target, out.data, out.count, nullptr, 0);
            break;
        default: break;
    }
    // Each case breaks to this point instead of returning, so that both buffers are released
    // whatever the outcome.
    ByteBufClear(&out, 1);
    ByteBufClear(&extra, 1);
    return ok;
}

void StoreStringFormula(const char16_t* text, TokenArray* target) {
    ByteBuf bytes{};
    // Names are clipped to 255 characters without a message. The largest token is therefore 3 + 2
    // * 255 = 513 bytes.
    i32 n = i32(wcslen(text));
    if (n > kNameLimit) n = kNameLimit;
    ByteBufAppendByte(&bytes, tStr);
    TokAppendU16(&bytes, u32(n));
    for (i32 i = 0; i < n; ++i) TokAppendU16(&bytes, text[i]);
    SetTokenArrayBytes(target, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
}

} // namespace

// Turns typed text into a series formula. Plain values become one-by-one arrays, and formulas are
// compiled and passed to StoreCompiled. Returns 1 on success; on failure target is left empty.
// With numericOnly, as for values and sizes, texts and errors other than #N/A become 0.
i32 ParseSeriesRange(const char16_t* text, i32 numericOnly, TokenArray* target) {
    InitTokenArray(target);
    if (ActiveBook() == nullptr) return 0;
    const FormulaSite site = ActiveSite();
    double number = 0;
    u32 boolean = 0, error = 0;
    const i32 kind = ParseCellInput(site, text, {.number = &number, .boolean = &boolean, .errorCode = &error});
    switch (kind) {
        // A blank field is accepted for categories, leaving an empty formula, but refused for
        // values and sizes.
        case CellInputNothing: return numericOnly ? 0 : 1;
        case CellInputNumber: return StoreSingle(target, [number](ByteBuf* e) { AppendNumberElement(e, number); });
        case CellInputBoolean:
            return StoreSingle(target, [boolean](ByteBuf* e) { AppendNumberElement(e, boolean ? 1 : 0); });
        case CellInputText:
            return StoreSingle(target, [&](ByteBuf* e) {
                if (numericOnly)
                    AppendNumberElement(e, 0);
                else
                    AppendTextElement(e, text);
            });
        case CellInputError:
            return StoreSingle(target, [error](ByteBuf* e) {
                if (error == ErrNA)
                    AppendErrorElement(e, kNaCode);
                else
                    AppendNumberElement(e, 0);
            });
        default: break;
    }
    TokenArray compiled{};
    CompileFormula(site, text, 'R', &compiled);
    // The tokenBytes test must come first, because StoreCompiled reads the first token byte.
    const i32 ok = compiled.tokenBytes > 0 && StoreCompiled(&compiled, numericOnly, target);
    InitTokenArray(&compiled);
    if (!ok) InitTokenArray(target);
    return ok;
}

i32 ParseSeriesRangeText(HWND page, i32 numericOnly, int control, TokenArray* target) {
    InitTokenArray(target);
    HWND c = GetDlgItem(page, control);
    const i32 n = c != nullptr ? GetWindowTextLengthW(c) : 0;
    // The string holds n characters plus its own terminator, which is the n + 1 that
    // GetWindowTextW may write. The reported length can be larger than the text copied; passing
    // c_str() on makes the text end at its first null.
    std::u16string text(size_t(n), u'\0');
    if (n > 0) GetWindowTextW(c, text.data(), n + 1);
    return ParseSeriesRange(text.c_str(), numericOnly, target);
}

// Accepts a blank name, literal text, or a formula that is either one 3-D cell reference or one
// string constant. Unlike the ranges, a 2-D reference is refused and not moved to a sheet, and
// areas are refused as well. target is empty after a failure.
i32 ParseSeriesName(const char16_t* text, TokenArray* target) {
    InitTokenArray(target);
    if (text == nullptr || text[0] == 0) return 1;
    if (text[0] != u'=') {
        StoreStringFormula(text, target);
        return 1;
    }
    if (ActiveBook() == nullptr) return 0;
    const FormulaSite site = ActiveSite();
    if (ParseCellInput(site, text) != CellInputFormula) return 0;
    CompileFormula(site, text, 'R', target);
    const ByteBuf* b = &target->bytes;
    // Nine bytes is the length of a single 3-D cell token, so this also rules out anything after
    // it. Byte 8 is the high byte of the column word, where the relative flags are; clearing them
    // makes the reference absolute.
    if (target->tokenBytes == 9 && target->extraBytes == 0 && TokenBaseId(b->data[0]) == tRef3d) {
        target->bytes.data[8] &= u8(~(TokRelFlagRow | TokRelFlagColumn));
        return 1;
    }
    if (target->tokenBytes > 0 && TokenBaseId(b->data[0]) == tStr && target->extraBytes == 0 &&
        target->tokenBytes == 3 + 2 * i32(TokGetU16(b, 1)))
        return 1;
    InitTokenArray(target);
    return 0;
}

// Releases the series and the font that the state owns, then resets it. The chart pointer is just
// dropped, because the chart belongs to the outer sheet's state.
void ClearSeriesEditState(SeriesEditState* state) {
    if (state == nullptr) return;
    ClearChartSeries(&state->workingSeries);
    ClearFont(&state->workingLabelFont);
    *state = SeriesEditState{};
}

namespace {

// ---------------------------------------------------------------------------
// Series page

enum : int {
    kSeriesList = 772,
    kNewButton = 773,
    kEditButton = 774,
    kDeleteButton = 775,
    kXLabel = 776,
    kXRange = 777,
    kYLabel = 778,
    kYRange = 779,
    kSizeLabel = 780,
    kSizeRange = 781,
};

// Set in WM_INITDIALOG and read by the page's helpers through PageChart, which does not test it
// for null. It points to the outer sheet's state, so edits made here go to the working chart.
ChartEditState* SeriesPageState = nullptr;

Chart* PageChart() { return &SeriesPageState->chart; }

i32 UsesXValues(i32 type) { return type == ChartScatter || type == ChartBubble; }

void ShowSeriesRanges(HWND page, i32 index) {
    const Chart* c = PageChart();
    // The fields are cleared before the index is checked, so passing -1 is the way to blank them.
    SetDlgItemTextW(page, kXRange, u"");
    SetDlgItemTextW(page, kYRange, u"");
    SetDlgItemTextW(page, kSizeRange, u"");
    if (index < 0 || index >= c->series.count) return;
    const ChartSeries* s = c->series.data[index];
    SetRefField(page, kXRange, &s->categoriesFormula);
    SetRefField(page, kYRange, &s->valuesFormula);
    if (c->type == ChartBubble) SetRefField(page, kSizeRange, &s->sizesFormula);
}

void SetRangeLabels(HWND page) {
    const i32 type = PageChart()->type;
    SetDlgItemTextW(page, kXLabel, ChartText(UsesXValues(type) ? kChXValues : kChXLabels));
    SetDlgItemTextW(page, kYLabel, ChartText(kChYValues));
    SetDlgItemTextW(page, kSizeLabel, type == ChartBubble ? ChartText(kChSizes) : u"");
}

void RefreshSeriesPageList(HWND page, i32 select) {
    const Chart* c = PageChart();
    SendDlgItemMessageW(page, kSeriesList, LB_RESETCONTENT, 0, 0);
    ShowSeriesRanges(page, -1);
    for (i32 k = 0; k < c->series.count; ++k) {
        // Series with a parent are not listed, so list positions and series indexes can differ: if
        // series 1 has a parent, series 2 is the second item. That is why each item carries its
        // index as item data and SelectedSeries returns that data.
        if (c->series.data[k]->parentSeries != 0) continue;
        char16_t* name = GetChartSeriesName(CurrentBook, c, k);
        const LRESULT item = SendDlgItemMessageW(page, kSeriesList, LB_ADDSTRING, 0,
                                                 reinterpret_cast<LPARAM>(name != nullptr ? name : u""));
        FreeBlock(&name);
        if (item < 0) continue;
        SendDlgItemMessageW(page, kSeriesList, LB_SETITEMDATA, WPARAM(item), LPARAM(k));
        if (k == select) {
            SendDlgItemMessageW(page, kSeriesList, LB_SETCURSEL, WPARAM(item), 0);
            // LB_SETCURSEL sends no LBN_SELCHANGE, so the range fields have to be filled here. If
            // select is not among the listed series, nothing is selected and the fields stay
            // blank.
            ShowSeriesRanges(page, k);
        }
    }
    EnableDlgItem(page, kEditButton, c->series.count > 0);
    EnableDlgItem(page, kDeleteButton, c->series.count > 0);
}

i32 SelectedSeries(HWND page) {
    const LRESULT item = SendDlgItemMessageW(page, kSeriesList, LB_GETCURSEL, 0, 0);
    if (item < 0) return -1;
    return i32(SendDlgItemMessageW(page, kSeriesList, LB_GETITEMDATA, WPARAM(item), 0));
}

void InitWorkingSeries(ChartSeries* s) {
    *s = ChartSeries{};
    s->lineColour = ChartAutoColour;
    s->fillColour = ChartAutoColour;
    s->markerType = -1;
    s->markerForeground = ChartAutoColour;
    s->markerBackground = ChartAutoColour;
    s->markerSize = 100;
}

// Edits series index in the nested sheet, or creates one when index equals the series count. The
// sheet works on a copy in st, and the chart's list is changed after OK. Each way out past the
// sheet must clear st, which owns the copied series and font.
void EditChartSeries(HWND page, i32 index) {
    Chart* c = PageChart();
    const i32 count = c->series.count;
    if (index < 0 || index > count) return;
    SeriesEditState st{};
    if (index < count) {
        CopyChartSeries(&st.workingSeries, c->series.data[index]);
    } else {
        InitWorkingSeries(&st.workingSeries);
        // The localised "Series%d" with the number of the new series.
        const std::u16string format = ChartText(kChSeriesFormat);
        const size_t at = format.find(u"%d");
        char digits[16];
        snprintf(digits, sizeof digits, "%d", count + 1);
        // Without "%d" in the format, find returns npos, substr then takes the whole format and no
        // number is inserted. The digits are plain ASCII, so each widens directly to one UTF-16
        // unit.
        std::u16string name = format.substr(0, at);
        for (const char* d = digits; *d != 0; ++d) name += char16_t(*d);
        if (at != std::u16string::npos) name += format.substr(at + 2);
        StoreStringFormula(name.c_str(), &st.workingSeries.nameFormula);
        // A new series starts with the categories of the first one. Radar charts are included here
        // but not in the sharing after OK, so there the copy is just a starting value.
        if (count > 0 && c->series.data[0]->categoriesFormula.tokenBytes > 0 &&
            TypeIn(c->type, {ChartColumn, ChartBar, ChartLine, ChartArea, ChartRadar}))
            CopyTokenArray(&st.workingSeries.categoriesFormula, &c->series.data[0]->categoriesFormula);
        st.workingSeries.labelFont = u32(InternFontVariant(CurrentBook, 0, 200));
        st.isNew = 1;
    }
    const Workbook* b = ActiveBook();
    // The font is copied out of the book so that the Labels page can edit it freely. An index
    // beyond the font table falls back to font 0.
    if (b != nullptr && b->fonts.count > 0)
        CopyFont(&st.workingLabelFont,
                 b->fonts.data[st.workingSeries.labelFont < u32(b->fonts.count) ? st.workingSeries.labelFont : 0]);
    st.chart = c;
    if (ShowSeriesSheet(page, &st) != 1) {
        ClearSeriesEditState(&st);
        return;
    }
    // The edited font gets its table index after OK; until then it exists only in st, and
    // labelFont still holds the old index.
    st.workingSeries.labelFont = u32(InternFont(CurrentBook, &st.workingLabelFont));
    // Deleting first and inserting at the same index keeps the position of an edited series. A new
    // series has index equal to the count, so nothing is deleted and it is appended.
    if (index < count) ChartSeriesArrayDelete(&c->series, index);
    ChartSeries* s = NewChartSeries();
    if (s != nullptr) {
        CopyChartSeries(s, &st.workingSeries);
        if (!ChartSeriesArrayInsert(&c->series, index, s)) FreeChartSeries(&s);
    }
    // Column, bar, line and area series share the categories last entered.
    if (s != nullptr && count > 0 && TypeIn(c->type, {ChartColumn, ChartBar, ChartLine, ChartArea}))
        for (i32 j = 0; j < count && j < c->series.count; ++j) {
            if (j == index) continue;
            ChartSeries* other = c->series.data[j];
            InitTokenArray(&other->categoriesFormula);
            if (s->categoriesFormula.tokenBytes > 0) CopyTokenArray(&other->categoriesFormula, &s->categoriesFormula);
        }
    RefreshSeriesPageList(page, index);
    ClearSeriesEditState(&st);
}

void DeleteSelectedSeries(HWND page) {
    const i32 index = SelectedSeries(page);
    if (index < 0) return;
    Chart* c = PageChart();
    DeleteChartSeries(&c->series, index);
    c->selectionKind = 0;
    // Keeps the same position selected, or the one before it after the last series is removed:
    // deleting 2 of 0 to 2 selects 1. Deleting the sole series passes -1, which selects nothing.
    RefreshSeriesPageList(page, index < c->series.count ? index : index - 1);
}

// ---------------------------------------------------------------------------
// Data

enum : int {
    kNameLabel = 842,
    kNameEdit = 843,
    kDataXLabel = 844,
    kDataXEdit = 845,
    kDataYLabel = 846,
    kDataYEdit = 847,
    kDataSizeLabel = 848,
    kDataSizeEdit = 849,
};

// Each nested page keeps its own pointer, set in its WM_INITDIALOG, but all three receive the same
// SeriesEditState, so each page sees what the others stored.
SeriesEditState* DataState = nullptr;

void InitDataPage(HWND page) {
    const ChartSeries* s = &DataState->workingSeries;
    const i32 type = DataState->chart->type;
    SetDlgItemTextW(page, kNameLabel, ChartText(kChName));
    SetDlgItemTextW(page, kDataXLabel, ChartText(UsesXValues(type) ? kChXValues : kChXLabels));
    SetDlgItemTextW(page, kDataYLabel, ChartText(kChYValues));
    SetDlgItemTextW(page, kDataSizeLabel, ChartText(kChSizes));
    if (s->nameFormula.tokenBytes > 0) {
        // A cell reference is shown as a formula with "=", anything else as plain text.
        // ParseSeriesName tells the two apart by the same sign when the page is left.
        if (TokenBaseId(s->nameFormula.bytes.data[0]) == tRef3d) {
            SetRefField(page, kNameEdit, &s->nameFormula);
        } else {
            char16_t* name = GetSeriesName(CurrentBook, s, -1);
            SetDlgItemTextW(page, kNameEdit, name != nullptr ? name : u"");
            FreeBlock(&name);
        }
    }
    SetRefField(page, kDataXEdit, &s->categoriesFormula);
    SetRefField(page, kDataYEdit, &s->valuesFormula);
    SetRefField(page, kDataSizeEdit, &s->sizesFormula);
    EnableDlgItem(page, kDataSizeLabel, type == ChartBubble);
    EnableDlgItem(page, kDataSizeEdit, type == ChartBubble);
}

// Parses the fields straight into the working series and stops at the first that fails. A failed
// formula is left empty, but the page stays open with the typed text, so the next attempt parses
// it again. Cancelling the sheet discards the whole copy.
LONG_PTR LeaveDataPage(HWND page) {
    ChartSeries* s = &DataState->workingSeries;
    const auto fail = [page](int message) {
        ShowDialogMessage(page, ChartText(message));
        return kKeepPage;
    };
    if (!ParseSeriesRangeText(page, 0, kDataXEdit, &s->categoriesFormula)) return fail(kChXRangeMessage);
    if (!ParseSeriesRangeText(page, 1, kDataYEdit, &s->valuesFormula)) return fail(kChYRangeMessage);
    // Sizes are parsed for bubble charts alone; for other types the field is disabled and the
    // stored sizes stay as they were.
    if (DataState->chart->type == ChartBubble && !ParseSeriesRangeText(page, 1, kDataSizeEdit, &s->sizesFormula))
        return fail(kChZRangeMessage);
    char16_t* name = GetDlgItemTextAlloc(page, kNameEdit);
    const i32 ok = ParseSeriesName(name, &s->nameFormula);
    FreeBlock(&name);
    return ok ? 0 : fail(kChNameMessage);
}

// ---------------------------------------------------------------------------
// Patterns

enum : int {
    kLineLabel = 852,
    kLineStyle = 853,
    kLineColour = 854,
    kLineWeight = 855,
    kMarkerLabel = 856,
    kMarkerStyle = 857,
    kForeColour = 858,
    kBackColour = 859,
    // Named differently from kSizeLabel of the Series page because these unscoped enums put their
    // names into the same namespace.
    kSizeLabelId = 860,
    kMarkerSizeEdit = 861,
    kMarkerSizeSpin = 862,
    kPointsLabel = 863,
};

constexpr i32 kMarkerSizeMin = 2;
constexpr i32 kMarkerSizeMax = 72;
constexpr i32 kTwipsPerPoint = 20;

SeriesEditState* PatternsState = nullptr;

// Nonzero for the types whose Patterns page shows markers. Elsewhere the marker controls are
// hidden and the foreground colour control edits the fill colour instead.
i32 MarkerMode(const SeriesEditState* st) { return TypeIn(st->chart->type, {ChartLine, ChartScatter, ChartRadar}); }

void InitPatternsPage(HWND page) {
    const ChartSeries* s = &PatternsState->workingSeries;
    const i32 markers = MarkerMode(PatternsState);
    SetDlgItemTextW(page, kLineLabel, ChartText(kChLineLabel));
    SetDlgItemTextW(page, kMarkerLabel, ChartText(markers ? kChMarker : kChAreaLabel));
    SetDlgItemTextW(page, kSizeLabelId, ChartText(kChSize));
    SetDlgItemTextW(page, kPointsLabel, markers ? u"pt" : u"");
    SetPickerValue(page, kLineStyle, i32(s->linePattern));
    ShowLineColour(page, kLineColour, s->lineColour);
    FillWeightList(page, kLineWeight, s->lineWeight);
    SetPickerValue(page, kMarkerStyle, s->markerType);
    ShowFillColour(page, kForeColour, markers ? s->markerForeground : s->fillColour, ChartAutoColour);
    ShowFillColour(page, kBackColour, s->markerBackground, ChartAutoColour);
    // Marker sizes are stored in twips and shown in whole points, rounded: 100 * 0.05 + 0.5 = 5.5
    // shows 5, and 110 gives 6. The two-character limit fits the maximum of 72.
    SetDlgItemTextW(page, kMarkerSizeEdit, NumberToText(i32(s->markerSize * 0.05 + 0.5), 15));
    SendDlgItemMessageW(page, kMarkerSizeEdit, EM_LIMITTEXT, 2, 0);
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word,
    // hence maximum before minimum.
    SendDlgItemMessageW(page, kMarkerSizeSpin, UDM_SETRANGE, 0, MAKELONG(kMarkerSizeMax, kMarkerSizeMin));
    for (int id : {int(kMarkerStyle), int(kBackColour), int(kSizeLabelId), int(kMarkerSizeEdit), int(kMarkerSizeSpin)})
        ShowDlgItem(page, id, markers);
}

// The one or two digits of the size field; 0 when it holds anything else.
i32 ReadMarkerSize(HWND page) {
    // Room for two digits and the terminator. An empty or non-numeric field gives 0, which is
    // below kMarkerSizeMin, so LeavePatternsPage needs no separate test for bad input.
    char16_t text[3] = {};
    GetDlgItemTextW(page, kMarkerSizeEdit, text, 3);
    if (!IsDigitChar(text[0])) return 0;
    if (text[1] == 0) return DigitCharValue(text[0]);
    if (!IsDigitChar(text[1])) return 0;
    return DigitCharValue(text[0]) * 10 + DigitCharValue(text[1]);
}

LONG_PTR LeavePatternsPage(HWND page) {
    ChartSeries* s = &PatternsState->workingSeries;
    const i32 style = PickerValue(page, kLineStyle);
    // A negative value means the picker has no choice; the line pattern is then kept.
    if (style >= 0) s->linePattern = u32(style);
    s->lineColour = ReadLineColour(page, kLineColour);
    s->lineWeight = ReadWeightList(page, kLineWeight);
    // Fill and marker settings go back to their defaults first, so those the chart type doesn't
    // use don't keep old values. The size is 5 * 20 = 100 twips, as in InitWorkingSeries.
    s->fillColour = ChartAutoColour;
    s->markerType = 0;
    s->markerForeground = ChartAutoColour;
    s->markerBackground = ChartAutoColour;
    s->markerSize = 5 * kTwipsPerPoint;
    if (!MarkerMode(PatternsState)) {
        s->fillColour = ReadFillColour(page, kForeColour, ChartAutoColour);
        return 0;
    }
    s->markerType = PickerValue(page, kMarkerStyle);
    s->markerForeground = ReadFillColour(page, kForeColour, ChartAutoColour);
    s->markerBackground = ReadFillColour(page, kBackColour, ChartAutoColour);
    const i32 points = ReadMarkerSize(page);
    if (points < kMarkerSizeMin || points > kMarkerSizeMax) {
        ShowDialogMessage(page, ChartText(kChMarkerSizeMessage));
        return kKeepPage;
    }
    s->markerSize = points * kTwipsPerPoint;
    return 0;
}

// ---------------------------------------------------------------------------
// Labels

enum : int {
    kShowLabel = 872,
    kShowList = 873,
    kPositionLabel = 874,
    kPositionList = 875,
    kLabelFontButton = 876,
};

SeriesEditState* LabelsState = nullptr;

void AddItem(HWND page, int id, int text, i32 data) {
    // The data value, not the list position, is what SelectedData returns later. Choices can
    // therefore be left out for some types without shifting their meaning.
    const LRESULT item = SendDlgItemMessageW(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ChartText(text)));
    if (item >= 0) SendDlgItemMessageW(page, id, CB_SETITEMDATA, WPARAM(item), LPARAM(data));
}

// Adjusts the working series as well as the controls: flags and positions that the chart type
// doesn't offer are reset before the lists are filled, so that each list can show the stored
// state.
void InitLabelsPage(HWND page) {
    ChartSeries* s = &LabelsState->workingSeries;
    const i32 type = LabelsState->chart->type;
    SetDlgItemTextW(page, kShowLabel, ChartText(kChShow));
    SetDlgItemTextW(page, kPositionLabel, ChartText(kChPosition));
    SetDlgItemTextW(page, kLabelFontButton, ChartText(kChFont));
    // Flags the type cannot show.
    if (TypeIn(type, {0, 1, 2, 4, 5, 7})) s->labelShowsPercentage = s->labelShowsBubbleSize = 0;
    if (TypeIn(type, {3, 6})) s->labelShowsBubbleSize = 0;
    if (type == ChartBubble) s->labelShowsPercentage = 0;
    if (type == ChartSurface)
        s->labelShowsValue = s->labelShowsCategory = s->labelShowsPercentage = s->labelShowsBubbleSize = 0;
    AddItem(page, kShowList, kChNone, 0);
    if (type != ChartSurface) {
        AddItem(page, kShowList, kChValue, 1);
        AddItem(page, kShowList, kChLabel, 2);
    }
    if (TypeIn(type, {3, 6})) {
        AddItem(page, kShowList, kChPercent, 3);
        AddItem(page, kShowList, kChLabelAndPercent, 4);
    }
    if (type == ChartBubble) AddItem(page, kShowList, kChBubbleSize, 5);
    // This is a list position, not item data, so it depends on the order of the AddItem calls
    // above. Position 3 is the percentage (data 3) for types 3 and 6 but the bubble size (data 5)
    // for bubble charts; the flags reset earlier keep the two from mixing.
    i32 shown = 0;
    if (s->labelShowsValue)
        shown = 1;
    else if (s->labelShowsCategory && s->labelShowsPercentage)
        shown = 4;
    else if (s->labelShowsCategory)
        shown = 2;
    else if (s->labelShowsPercentage || s->labelShowsBubbleSize)
        shown = 3;
    SendDlgItemMessageW(page, kShowList, CB_SETCURSEL, WPARAM(shown), 0);
    // Positions the type does not offer.
    const u32 p = s->labelPosition;
    // The values kept must match the positions added below for the same type. With type 0, for
    // example, a stored 5 is not on offer and becomes 0, the default.
    i32 keep = 0;
    if (TypeIn(type, {0, 1})) keep = p >= 1 && p <= 4;
    if (TypeIn(type, {2, 4, 9})) keep = p == 3 || (p >= 5 && p <= 8);
    if (type == ChartPie) keep = (p >= 1 && p <= 3) || p == 9;
    if (!keep) s->labelPosition = 0;
    AddItem(page, kPositionList, kChDefault, 0);
    if (TypeIn(type, {0, 1})) {
        AddItem(page, kPositionList, kChOutside, 1);
        AddItem(page, kPositionList, kChInside, 2);
        AddItem(page, kPositionList, kChCenter, 3);
        AddItem(page, kPositionList, kChAxisBase, 4);
    } else if (type == ChartPie) {
        AddItem(page, kPositionList, kChOutside, 1);
        AddItem(page, kPositionList, kChInside, 2);
        AddItem(page, kPositionList, kChCenter, 3);
        AddItem(page, kPositionList, kChAuto, 9);
    } else if (TypeIn(type, {2, 4, 9})) {
        AddItem(page, kPositionList, kChAbove, 5);
        AddItem(page, kPositionList, kChBelow, 6);
        AddItem(page, kPositionList, kChLeft, 7);
        AddItem(page, kPositionList, kChRight, 8);
        AddItem(page, kPositionList, kChCenter, 3);
    }
    const LRESULT n = SendDlgItemMessageW(page, kPositionList, CB_GETCOUNT, 0, 0);
    // Searched by item data because positions and values differ: for types 2, 4 and 9 the centre
    // position has value 3 but is the last item.
    for (LRESULT i = 0; i < n; ++i)
        if (SendDlgItemMessageW(page, kPositionList, CB_GETITEMDATA, WPARAM(i), 0) == LRESULT(s->labelPosition))
            SendDlgItemMessageW(page, kPositionList, CB_SETCURSEL, WPARAM(i), 0);
}

i32 SelectedData(HWND page, int id) {
    const LRESULT item = SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    // Without a selection this returns 0, which stands for "none" in the first list and "default"
    // in the second.
    return item < 0 ? 0 : i32(SendDlgItemMessageW(page, id, CB_GETITEMDATA, WPARAM(item), 0));
}

LONG_PTR LeaveLabelsPage(HWND page) {
    ChartSeries* s = &LabelsState->workingSeries;
    // Turns the choice back into flags. Value 4 sets both category and percentage, and 0 clears
    // all four.
    const i32 k = SelectedData(page, kShowList);
    s->labelShowsValue = k == 1;
    s->labelShowsCategory = k == 2 || k == 4;
    s->labelShowsPercentage = k == 3 || k == 4;
    s->labelShowsBubbleSize = k == 5;
    s->labelPosition = u32(SelectedData(page, kPositionList));
    return 0;
}

// The nested pages answer PSN_SETACTIVE with 0 and PSN_KILLACTIVE with
// their leave function.
INT_PTR NestedNotify(HWND page, UINT message, LPARAM lParam, LONG_PTR (*leave)(HWND)) {
    const NMHDR* nm = ChartNotification(message, lParam);
    if (nm == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) return SetPageResult(page, 0);
    // PSN_KILLACTIVE arrives both when another tab is chosen and when OK is pressed, so the leave
    // function may run several times and has to accept repeated calls. A result of kKeepPage keeps
    // the page active.
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, leave(page));
    return FALSE;
}

} // namespace

INT_PTR FormatChartSeriesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // Must come before the calls below, which reach the chart through this pointer.
            SeriesPageState = ChartPageParam<ChartEditState>(lParam);
            static constexpr int kLabels[][2] = {
                {kNewButton, kChNew}, {kEditButton, kChEdit}, {kDeleteButton, kChDelete}};
            SetChartTexts(page, kLabels, 3);
            SetRangeLabels(page);
            RefreshSeriesPageList(page, 0);
            return TRUE;
        }
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam), code = HIWORD(wParam);
            if (id == kSeriesList && code == LBN_SELCHANGE) ShowSeriesRanges(page, SelectedSeries(page));
            // An index equal to the series count tells EditChartSeries to create a new series.
            if (code == BN_CLICKED && id == kNewButton) EditChartSeries(page, PageChart()->series.count);
            if (code == BN_CLICKED && id == kEditButton && SelectedSeries(page) >= 0)
                EditChartSeries(page, SelectedSeries(page));
            if (code == BN_CLICKED && id == kDeleteButton) DeleteSelectedSeries(page);
            return TRUE;
        }
        default: break;
    }
    const NMHDR* nm = ChartNotification(message, lParam);
    // Notifications that arrive before WM_INITDIALOG has set the state are ignored.
    if (nm == nullptr || SeriesPageState == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) {
        FormatSheetStartPage = kChartPageSeries;
        // The captions depend on the chart type, so they are set again on each activation to match
        // the type the working chart has by then.
        SetRangeLabels(page);
        return SetPageResult(page, 0);
    }
    // Leaving needs no check or store, because New, Edit and Delete have already changed the
    // working chart.
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, 0);
    return FALSE;
}

INT_PTR SeriesDataPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        DataState = ChartPageParam<SeriesEditState>(lParam);
        InitDataPage(page);
        return TRUE;
    }
    return NestedNotify(page, message, lParam, LeaveDataPage);
}

INT_PTR SeriesPatternsPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        PatternsState = ChartPageParam<SeriesEditState>(lParam);
        InitPatternsPage(page);
        return TRUE;
    }
    return NestedNotify(page, message, lParam, LeavePatternsPage);
}

INT_PTR SeriesLabelsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        LabelsState = ChartPageParam<SeriesEditState>(lParam);
        InitLabelsPage(page);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        if (LOWORD(wParam) == kLabelFontButton && HIWORD(wParam) == BN_CLICKED)
            EditFontWithSheet(page, ChartText(kChLabels), &LabelsState->workingLabelFont);
        return TRUE;
    }
    return NestedNotify(page, message, lParam, LeaveLabelsPage);
}

// Runs the three pages over one state and returns the sheet's result, where EditChartSeries takes
// 1 as OK. state must stay valid while the sheet is open, since each page keeps a pointer to it.
INT_PTR ShowSeriesSheet(HWND owner, SeriesEditState* state) {
    // Has to run before the pages are set up, as they refer to their dialog templates by number.
    RegisterChartDialogTemplates();
    struct PageRow {
        int templateId;
        int title;
        DLGPROC proc;
    };
    static constexpr PageRow kRows[3] = {{840, kChData, SeriesDataPageProc},
                                         {850, kChPatterns, SeriesPatternsPageProc},
                                         {870, kChLabels, SeriesLabelsPageProc}};
    PROPSHEETPAGEW pages[3];
    for (int i = 0; i < 3; ++i)
        InitPropertyPage(&pages[i], kRows[i].templateId, ChartText(kRows[i].title), kRows[i].proc,
                         reinterpret_cast<LPARAM>(state));
    return ShowPropertySheet(ChartText(state->isNew ? kChNewSeries : kChEditSeries), pages, 3, 0, owner);
}
