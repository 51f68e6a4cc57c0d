// Delimited text import and export.
#include "formats/other/delimited.h"

#include "editing/entryrules.h"
#include "formats/omissions.h"
#include "formats/other/filetype.h"
#include "formats/registry.h"
#include "foundation/binfile.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "foundation/textfile.h"
#include "formula/compiler.h"
#include "model/lexer_number.h"
#include "formula/recalc.h"
#include "model/tokenscan.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/valuewords.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/safefile.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

constexpr i32 kProbeBytes = 1024;
constexpr u32 kHyperlinkColour = 12;

// A quote opens and closes a quoted field in either form; the writer
// doubles both and writes only the plain one around a field.
bool IsQuote(i32 c) { return c == 0x22 || c == 0x201D; }

const CellFormat* FormatOfCell(const Workbook* b, const Cell* cell) {
    return cell->format < u32(b->cellFormats.count) ? b->cellFormats.data[cell->format] : nullptr;
}

i32 DecodeAsUtf8(const u8* bytes, i32 n, i32* high) {
    *high = 0;
    for (i32 i = 0; i < n;) {
        const u8 b = bytes[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        *high = 1;
        // Four-byte sequences are characters outside the Basic Multilingual
        // Plane (one surrogate pair in the program), as valid as the others.
        const i32 follow = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (follow < 0) return 0;
        for (i32 k = 1; k <= follow; ++k) {
            if (i + k >= n) return 1; // cut off by the end of the probe
            if ((bytes[i + k] & 0xC0) != 0x80) return 0;
        }
        i += follow + 1;
    }
    return 1;
}

// ASCII letters that can begin a word the input classifier looks for at the
// start of a text: a month name or abbreviation (of the locale and English),
// a boolean or error word of the interface language, the currency symbol,
// the decimal separator.  A field that begins with any other letter is text
// whatever follows, which spares the classifier's word comparisons for
// most text fields of a large file.
struct LeadLetters {
    u32 language;
    u32 lower[4]; // bits of the lower-case ASCII letters
    i32 ready;
};
LeadLetters Leads = {};

void AddLead(const char16_t* word) {
    if (word == nullptr || word[0] == 0) return;
    const char16_t c = char16_t(towlower(word[0]));
    // A word whose first letter folds outside ASCII never matches a text
    // that begins with an ASCII letter.
    if (c < 128) Leads.lower[c >> 5] |= 1u << (c & 31);
}

void PrepareLeadLetters() {
    Leads = {};
    const i32 l = CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
    for (i32 m = 0; m < 12; ++m) {
        AddLead(MonthNames[m]);
        AddLead(MonthAbbrevs[m]);
    }
    for (const char16_t* w : EnglishMonthNames) AddLead(w);
    for (i32 k = 0; k < 2; ++k) AddLead(BooleanTexts[l * 2 + k]);
    for (i32 k = 0; k < 8; ++k) AddLead(ErrorTexts[l * 8 + k]);
    AddLead(CurrencySymbol);
    const char16_t separator[2] = {DecimalSeparator, 0};
    AddLead(separator);
    Leads.language = u32(CurrentLanguage);
    Leads.ready = 1;
}

// 1 when the classifier would call the text plain text without looking.
bool PlainTextLead(const char16_t* text) {
    const char16_t c = text[0];
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    if (!Leads.ready || Leads.language != u32(CurrentLanguage)) PrepareLeadLetters();
    const char16_t lower = char16_t(c | 0x20);
    return (Leads.lower[lower >> 5] & (1u << (lower & 31))) == 0;
}

// The cell formats the import gives its cells, remembered by what changes
// them from format 0, so that a column of dates interns its format once.
struct FieldFormatCache {
    i32 book;
    u32 numberFormat;
    u32 wrap;
    u32 font;
    i32 index;
};
FieldFormatCache LastFieldFormat = {-1, 0, 0, 0, 0};

i32 FieldFormatIndex(Workbook* b, u32 numberFormat, u32 wrap, u32 font) {
    if (numberFormat == 0 && !wrap && font == 0) return 0;
    FieldFormatCache& c = LastFieldFormat;
    if (c.book == CurrentBook && c.numberFormat == numberFormat && c.wrap == wrap && c.font == font &&
        c.index < b->cellFormats.count)
        return c.index;
    CellFormat f;
    InitCellFormat(&f);
    if (b->cellFormats.count > 0) CopyCellFormat(&f, b->cellFormats.data[0]);
    if (numberFormat != 0) f.numberFormat = numberFormat;
    if (wrap) f.flags |= CellFormatWrapText;
    if (font != 0) f.font = font;
    const i32 index = CellFormatArrayIntern(&b->cellFormats, &f);
    if (index < 0) return 0;
    c = {CurrentBook, numberFormat, wrap, font, index};
    return index;
}

// Font 0 with a single underline in the hyperlink colour.
u32 HyperlinkFont(Workbook* b) {
    if (b->fonts.count == 0) return 0;
    Font* f = NewFont();
    if (f == nullptr) return 0;
    CopyFont(f, b->fonts.data[0]);
    SetFontUnderline(f, 1);
    SetFontColour(f, kHyperlinkColour);
    const i32 index = FontArrayIntern(&b->fonts, f);
    FreeFont(&f);
    return index > 0 ? u32(index) : 0;
}

void ReportCannotWrite(i32* messageId) {
    if (messageId != nullptr) *messageId = FormatMessageCannotOpenOutput;
}

void ReportWriteFailed(i32* messageId) {
    if (messageId != nullptr) *messageId = FormatMessageWriteFailed;
}

// The output of the writer: UTF-16 text converted and written in blocks;
// a block that cannot be written whole marks the output failed.
struct TextOut {
    HANDLE handle;
    u32 utf8;
    u32 codePage;
    StrBuf pending;
    ByteBuf bytes;
    i32 failed;
    u64 written;    // bytes in the file so far
    u64 nextReport; // the progress is reported once the file reaches this
    i32 stopped;    // the user stopped the save
};

// The progress of a long write is reported after every this many bytes;
// a file that stays below it never reports.
constexpr u64 kProgressBytes = u64(1) << 22;

void FlushTextOut(TextOut* out) {
    const i32 n = out->pending.count;
    if (n > 0 && !out->failed) {
        ByteBufClear(&out->bytes, 0);
        if (out->utf8) {
            if (!ByteBufReserve(&out->bytes, n * 3))
                out->failed = 1;
            else
                out->bytes.count = i32(Utf16ToUtf8Into(out->pending.data, size_t(n), out->bytes.data));
        } else {
            // Room for what any page makes of the block, so that it is
            // converted once; a larger result is measured first.
            i32 room = n * 4 + 16;
            BOOL lost = FALSE;
            i32 size = ByteBufReserve(&out->bytes, room)
                           ? WideCharToMultiByte(out->codePage, 0, out->pending.data, n,
                                                 reinterpret_cast<char*>(out->bytes.data), room, nullptr, &lost)
                           : 0;
            if (size == 0) {
                size = WideCharToMultiByte(out->codePage, 0, out->pending.data, n, nullptr, 0, nullptr, nullptr);
                if (size > 0 && ByteBufReserve(&out->bytes, size))
                    WideCharToMultiByte(out->codePage, 0, out->pending.data, n,
                                        reinterpret_cast<char*>(out->bytes.data), size, nullptr, &lost);
                else
                    size = 0;
            }
            if (size > 0)
                out->bytes.count = size;
            else
                out->failed = 1;
            // What the question before the save did not foresee is said after it.
            if (lost) NoteSaveOmission(ContentNotKeptCodePageText);
        }
        if (!out->failed && out->bytes.count > 0 &&
            FileWrite(out->handle, out->bytes.data, u32(out->bytes.count)) != u32(out->bytes.count))
            out->failed = 1;
        out->written += u64(out->bytes.count);
    }
    StrBufClear(&out->pending, 0);
}

// Text goes into the pending block in place while it has room (it is
// reserved with room for a flush's worth and more), else through the
// buffer's growing append.
constexpr i32 kFlushUnits = 32768;
void PutText(TextOut* out, const char16_t* text, i32 n) {
    StrBuf* p = &out->pending;
    if (n > 0 && p->count + n <= p->capacity) {
        char16_t* to = p->data + p->count;
        for (i32 i = 0; i < n; ++i) to[i] = text[i];
        p->count += n;
    } else {
        StrBufAppendN(p, text, n);
    }
    if (p->count >= kFlushUnits) FlushTextOut(out);
}

void PutChar(TextOut* out, char16_t c) { PutText(out, &c, 1); }

// Whether a number format code is General, remembered for the last code
// asked about: the cells of a sheet share a few codes.
struct GeneralCodeCheck {
    const char16_t* code = nullptr;
    bool general = true;
    bool IsGeneral(const char16_t* c) {
        if (c == nullptr) return true;
        if (c != code) {
            code = c;
            general = _wcsicmp(c, u"General") == 0;
        }
        return general;
    }
};

// The sheet being written: its book and sheet index, the workbook and the
// sheet's grid.
struct WrittenSheet {
    i32 book;
    i32 sheet;
    const Workbook* b;
    const SheetGrid* g;
};

// The text of a written field: the cell's own text or a number's digits
// where they serve as they stand, else the text made in a buffer.
struct OutputField {
    const char16_t* text;
    i32 count;
};

// Counted in line: a field's text is short, and this runs for every cell.
inline OutputField WholeText(const char16_t* t) {
    i32 n = 0;
    if (t != nullptr)
        while (t[n] != 0) ++n;
    return {t, n};
}

// The text a cell is written with (count 0 for no text); buf holds it when
// it had to be made.  *f is the cell's format (may be null), read again
// when the cell is calculated here.
OutputField CellOutputText(const WrittenSheet& w, Cell* cell, const CellFormat** f, StrBuf* buf,
                           GeneralCodeCheck* check) {
    const i32 book = w.book, sheet = w.sheet;
    const Workbook* b = w.b;
    const SheetGrid* g = w.g;
    StrBufClear(buf, 0);
    if (GetShowFormulas(g)) {
        const char16_t* t = CellTextInLanguage(book, cell, CurrentLanguage);
        if (t != nullptr) StrBufAppend(buf, t);
        return {buf->data, buf->count};
    }
    if (cell->calcState < CalcDone && CellHasFormula(cell)) {
        RecalcCell(book, sheet, cell);
        *f = FormatOfCell(b, cell);
    }
    const char16_t* code = NumberFormatText(&b->numberFormats, *f != nullptr ? (*f)->numberFormat : 0);
    const bool general = check->IsGeneral(code);
    switch (cell->value.tag) {
        case ValNumber:
            return WholeText(general ? NumberToText(cell->value.number, 15)
                                     : FormatNumber(nullptr, cell->value.number, code, 0, nullptr));
        case ValString: {
            const char16_t* t = nullptr;
            if (!general) {
                i32 hasFill = 0, position = 0, colour = 0;
                char16_t fill = 0;
                t = FormatTextValue(cell->value.text, code, &hasFill, &fill, &position, &colour);
            }
            return WholeText(t != nullptr ? t : cell->value.text);
        }
        case ValBoolean:
        case ValError: StrBufAppendValue(buf, &cell->value); return {buf->data, buf->count};
        default: return {nullptr, 0};
    }
}

void PutField(TextOut* out, OutputField field, char16_t separator, i32 quotePrefix) {
    const char16_t* text = field.text;
    const i32 n = field.count;
    i32 quoted = quotePrefix;
    for (i32 i = 0; i < n && !quoted; ++i) {
        const char16_t c = text[i];
        quoted = IsQuote(c) || c == u'\r' || c == u'\n' || c == separator;
    }
    if (!quoted) return PutText(out, text, n);
    PutChar(out, u'"');
    i32 from = 0;
    for (i32 i = 0; i < n; ++i) {
        if (!IsQuote(text[i])) continue;
        PutText(out, text + from, i - from);
        PutText(out, u"\"\"", 2);
        from = i + 1;
    }
    PutText(out, text + from, n - from);
    PutChar(out, u'"');
}

// The rows of the sheet; 0 when the output failed.
i32 WriteSheetRows(TextOut* out, i32 book, i32 sheet, const Workbook* b, SheetGrid* g, u32 fileType) {
    CellPos extent{};
    CellArrayUsedExtent(&g->cells, &extent);
    const char16_t separator = fileType == FileTypeText ? u'\t' : ListSeparator;
    const CellArray& cells = g->cells;
    StrBuf text = {};
    GeneralCodeCheck check;
    // Tab-delimited text ends each row at its last cell; comma-separated
    // text gives every row as many fields as the widest row, as other
    // programs write and expect it.
    const bool shortRows = fileType == FileTypeText;
    GrowArrayReserve(&out->pending, kFlushUnits + 1024);
    i32 next = 0; // the first cell of the store not yet passed
    for (i32 row = 0; row <= extent.row && !out->failed; ++row) {
        while (next < cells.count && cells.data[next]->row < row) ++next;
        for (i32 col = 0; col <= i32(extent.column) && !out->failed; ++col) {
            const bool rowHasMore = next < cells.count && cells.data[next]->row == row;
            if (shortRows && !rowHasMore) break;
            while (next < cells.count && cells.data[next]->row == row && cells.data[next]->column < col) ++next;
            if (next < cells.count && cells.data[next]->row == row && cells.data[next]->column == col) {
                Cell* cell = cells.data[next++];
                const CellFormat* f = FormatOfCell(b, cell);
                const OutputField field = CellOutputText({book, sheet, b, g}, cell, &f, &text, &check);
                if (field.count > 0)
                    PutField(out, field, separator, f != nullptr && (f->flags & CellFormatQuotePrefix) != 0);
            }
            if (shortRows && (next >= cells.count || cells.data[next]->row > row)) break;
            if (col < i32(extent.column)) PutChar(out, separator);
        }
        PutText(out, u"\r\n", 2);
        // A long write shows how far it is and stops when the user asks;
        // the previous file then stays as it was.
        if (out->written >= out->nextReport) {
            out->nextReport = out->written + kProgressBytes;
            if (Host.SaveProgress(i32(i64(row + 1) * 1000 / (i64(extent.row) + 1)))) {
                out->stopped = 1;
                out->failed = 1;
            }
        }
    }
    StrBufClear(&text, 1);
    FlushTextOut(out);
    return !out->failed;
}

// The next character of the file: ASCII other than a line end straight
// from the read-ahead block, everything else through the decoder, which
// also folds the line ends.
inline i32 NextChar(TextFile* f) {
    if (f->pendingUnit < 0 && f->utf16 == 0 && f->bufPos < f->bufLen) {
        const u8 b = f->buf[f->bufPos];
        if (b < 0x80 && b != '\r' && b != '\n') {
            ++f->bufPos;
            return b;
        }
    }
    return TextFileReadChar(f);
}

// The field being read, built in a counted text block: a long text field
// becomes its cell's value as it stands, without a copy, so that a file
// that is one long field takes its text once.
struct FieldText {
    char16_t* text; // room for capacity units and the terminator; or null
    i32 count;
    i32 capacity;
    i32 failed; // memory ran out: the read ends, nothing is cut silently
};

// A text field at least this long is handed to its cell; a shorter one is
// copied and its block kept for the next field.
constexpr i32 kHandOverUnits = 4096;

const char16_t* FieldCStr(FieldText* f) {
    if (f->text == nullptr) return u"";
    f->text[f->count] = 0;
    return f->text;
}

void FreeFieldText(FieldText* f) {
    FreeValueText(&f->text);
    f->count = f->capacity = 0;
}

// A field never holds more units than the file has bytes left (a unit
// takes at least one byte in every encoding read), so its buffer grows at
// most to that bound.  A file that grew after its size was taken is read
// only up to that size: a field at the bound takes no more.
struct FieldBound {
    i32 limit;   // the most units the field may hold, with its terminator
    i32 reached; // the field met the bound
};
FieldBound Bound{};

void StartField(TextFile* file, i64 fileSize, const FieldText* field) {
    const i64 left = fileSize - TextFileTell(file);
    const i64 limit = i64(field->count) + (left > 0 ? left : 0) + 2;
    Bound.limit = limit > INT32_MAX ? INT32_MAX : i32(limit);
    Bound.reached = 0;
}

// A NUL in a field would end its text: it is kept as U+FFFD.
inline void AppendUnit(FieldText* f, i32 c) {
    if (c == 0) c = 0xFFFD;
    if (f->count < f->capacity) {
        f->text[f->count++] = char16_t(c);
        return;
    }
    if (f->count + 1 >= Bound.limit) {
        Bound.reached = 1;
        return;
    }
    i64 want = i64(f->capacity) + f->capacity / 2;
    if (want < 64) want = 64;
    if (want > Bound.limit - 1) want = Bound.limit - 1;
    char16_t* grown = ResizeValueText(f->text, u32(want));
    if (grown == nullptr) {
        f->failed = 1;
        Bound.reached = 1;
        return;
    }
    f->text = grown;
    f->capacity = i32(want);
    f->text[f->count++] = char16_t(c);
}

} // namespace

i32 DetectTextEncoding(TextFile* file) {
    TextFileSeek(file, 0);
    const i64 size = FileSize(file->handle);
    u8 bytes[kProbeBytes + 3];
    i32 start = 0;
    i32 n = i32(FileRead(file->handle, bytes, u32(size < kProbeBytes + 3 ? size : kProbeBytes + 3)));
    // A UTF-16 byte-order mark gives the order of the units that follow.
    file->utf16 = 0;
    if (n >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        file->utf16 = bytes[0] == 0xFF ? 1 : 2;
        TextFileSeek(file, 2);
        return TextEncodingUtf16;
    }
    const bool mark = n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    if (mark) start = 3;
    if (n - start > kProbeBytes) n = start + kProbeBytes;
    i32 high = 0;
    const i32 valid = DecodeAsUtf8(bytes + start, n - start, &high);
    TextFileSeek(file, start);
    if (mark) return valid ? TextEncodingUtf8 : TextEncodingInvalid;
    return valid && high ? TextEncodingUtf8 : TextEncodingAnsi;
}

namespace {

// ParseTextField: the cell takes a counted copy of the text, or, for a long
// plain text of a field being read, the field's block itself.
i32 StoreTextField(CellArray* cells, i32 row, i32 column, const char16_t* text, FieldText* field = nullptr) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    double number = 0;
    u32 boolean = 0, error = 0;
    i32 category = 0, decimals = 0, proposed = -1;
    const i32 kind = PlainTextLead(text)
                         ? CellInputText
                         : ParseCellInput({CurrentLanguage, CurrentBook, b->activeSheet, row, column, 1}, text,
                                          {.number = &number,
                                           .boolean = &boolean,
                                           .errorCode = &error,
                                           .formatKind = &category,
                                           .formatArg = &decimals,
                                           .formatOut = &proposed},
                                          1);
    CellValue value{};
    TokenArray tokens{};
    u32 numberFormat = 0, wrap = 0, font = 0;
    switch (kind) {
        case CellInputFormula:
            CompileFormula({CurrentLanguage, CurrentBook, b->activeSheet, row, column, 1}, text, 'V', &tokens);
            if (tokens.tokenBytes == 0) {
                // A formula the compiler refuses is kept as the text it was.
                InitTokenArray(&tokens);
                SetString(&value, text);
                break;
            }
            if (proposed > 0) numberFormat = u32(proposed);
            if (TokensCallHyperlink(&tokens)) font = HyperlinkFont(b);
            break;
        case CellInputNumber: {
            SetNumber(&value, number);
            const i32 id = BuildNumberFormat(&b->numberFormats, category, decimals, nullptr);
            if (id > 0) numberFormat = u32(id);
            break;
        }
        case CellInputBoolean:
            value.tag = ValBoolean;
            value.boolean = boolean;
            break;
        case CellInputError:
            value.tag = ValError;
            value.error = error;
            break;
        case CellInputText:
            wrap = wcschr(text, u'\n') != nullptr;
            if (field != nullptr && field->text == text && field->count >= kHandOverUnits) {
                // The block shrinks to its text (in place) and the value
                // takes it; the next field starts a block of its own.
                char16_t* own = ResizeValueText(field->text, u32(field->count));
                if (own != nullptr) {
                    field->text = nullptr;
                    field->count = field->capacity = 0;
                    SetStringCounted(&value, own);
                    break;
                }
            }
            SetString(&value, text);
            break;
        default: break;
    }
    const i32 format = FieldFormatIndex(b, numberFormat, wrap, font);
    Cell* cell =
        CellArrayAppendNew(cells, {row, column}, format, &value, tokens.tokenBytes ? &tokens : nullptr, nullptr);
    ClearValue(&value);
    InitTokenArray(&tokens);
    if (cell == nullptr) return 0;
    if (kind == CellInputNothing) cell->calcState = CalcDisplayed;
    // An address read as text becomes a link, as it does when typed.
    if (kind == CellInputText && GetAutoHyperlink()) AutoHyperlinkReadCell(CurrentBook, b->activeSheet, cell);
    return 1;
}

} // namespace

i32 ParseTextField(CellArray* cells, i32 row, i32 column, const char16_t* text) {
    return StoreTextField(cells, row, column, text);
}

i32 ReadDelimitedText(TextFile* file, char16_t separator) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    switch (DetectTextEncoding(file)) {
        case TextEncodingAnsi: file->utf8 = 0; break;
        case TextEncodingUtf8: file->utf8 = 1; break;
        case TextEncodingUtf16: file->utf8 = 0; break;
        default: return 0;
    }
    LastFieldFormat.book = -1;
    Leads.ready = 0; // the locale may have changed since the last read
    FieldText field = {};
    i32 row = 0, column = 0;
    i32 ok = 1;
    const i64 fileSize = FileSize(file->handle);
    i32 c = NextChar(file);
    // Each pass reads one field and the character that ends it.
    for (;;) {
        if (c < 0) break;
        if (c == u'\r' || c == separator) {
            // An empty field stores no cell.
        } else {
            field.count = 0;
            StartField(file, fileSize, &field);
            if (IsQuote(c)) {
                for (;;) {
                    c = NextChar(file);
                    if (c < 0) {
                        ok = 0; // the file ends inside quotes
                        break;
                    }
                    if (Bound.reached) break; // the file grew while read
                    if (c == u'\r') {
                        AppendUnit(&field, u'\n');
                        continue;
                    }
                    if (IsQuote(c)) {
                        c = NextChar(file);
                        if (IsQuote(c)) {
                            AppendUnit(&field, c);
                            continue;
                        }
                        break;
                    }
                    AppendUnit(&field, c);
                }
                if (!ok) break;
            }
            // Unquoted text, and whatever follows a closing quote.
            while (c >= 0 && c != u'\r' && c != separator && !Bound.reached) {
                AppendUnit(&field, c);
                c = NextChar(file);
            }
            if (field.failed) {
                ok = 0;
                break;
            }
            // A field past the last row or column does not fit the sheet:
            // the file is refused rather than cut.  An empty one holds
            // nothing to lose.
            if (row > MaxRow || column > MaxColumn) {
                if (field.count > 0) {
                    ok = 0;
                    break;
                }
            } else if (!StoreTextField(&g->cells, row, column, FieldCStr(&field), &field)) {
                ok = 0;
                break;
            }
            if (c < 0 || Bound.reached) break;
        }
        // The counters may stand one past the grid: the final line break
        // of a full sheet, or a separator after its last column, begins no
        // field that holds anything.
        if (c == u'\r') {
            if (row <= MaxRow) ++row;
            column = 0;
        } else if (column <= MaxColumn) {
            ++column;
        }
        c = NextChar(file);
    }
    FreeFieldText(&field);
    if (!ok) return 0;
    b->activeSheet = 0;
    b->dirty = 0;
    return 1;
}

// The least number of bytes the sheet's text takes: every separator and
// line end the used area gives (the comma-separated form pads each row to
// the widest), each text cell's characters and one byte for any other cell.
// Counted before anything is written, so that a file that cannot fit on the
// disk is refused while the previous one stands.
static u64 GridTextBytesAtLeast(const SheetGrid* g, u32 fileType) {
    if (g == nullptr || g->cells.count == 0) return 0;
    CellPos extent{};
    CellArrayUsedExtent(&g->cells, &extent);
    const CellArray& cells = g->cells;
    const u64 rows = u64(extent.row) + 1;
    u64 bytes = 2 * rows;
    if (fileType != FileTypeText) bytes += rows * u64(extent.column);
    for (i32 i = 0; i < cells.count; ++i) {
        const Cell* c = cells.data[i];
        // A tab-delimited row ends at its last cell.
        if (fileType == FileTypeText && (i + 1 == cells.count || cells.data[i + 1]->row != c->row))
            bytes += u64(c->column);
        if (c->value.tag == ValString && c->value.text != nullptr) {
            bytes += wcslen(c->value.text);
        } else if (c->value.tag != ValEmpty) {
            bytes += 1;
        }
    }
    return bytes;
}

// The grid the writer writes: the active sheet's, or none for a chart
// sheet.
static const SheetGrid* WrittenGrid(const Workbook* b, i32 book) {
    const Sheet* active = SheetAt(book, b->activeSheet);
    return active != nullptr && !IsNotGridSheet(active) ? SheetGridOf(active) : nullptr;
}

u64 DelimitedBytesAtLeast(i32 book, u32 fileType) {
    const Workbook* b = BookAt(book);
    return b != nullptr ? GridTextBytesAtLeast(WrittenGrid(b, book), fileType) : 0;
}

namespace {

// 1 when a text has a character the code page has no place for.
i32 LosesCharacters(const char16_t* text, u32 codePage) {
    if (text == nullptr) return 0;
    const char16_t* p = text;
    while (*p != 0 && *p < 0x80) ++p;
    if (*p == 0) return 0;
    BOOL lost = FALSE;
    WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, &lost);
    return lost != FALSE;
}

// 1 when a text the sheet's cells show would lose characters in the code
// page: their texts, the number formats of their numbers and the words of
// their booleans and errors.
i32 SheetTextsLoseCharacters(const Workbook* b, const SheetGrid* g, u32 codePage) {
    if (g == nullptr) return 0;
    // Each cell format's number format, tested once: 0 untested, 1 keeps, 2 loses.
    GrowArray<u8> formats{};
    i32 lost = 0, words = 0;
    for (i32 i = 0; i < g->cells.count && !lost; ++i) {
        const Cell* c = g->cells.data[i];
        switch (c->value.tag) {
            case ValString: lost = LosesCharacters(c->value.text, codePage); break;
            case ValBoolean:
            case ValError: words = 1; break;
            case ValNumber: {
                if (c->format >= u32(b->cellFormats.count)) break;
                while (formats.count < b->cellFormats.count) GrowArrayAppend(&formats, u8(0));
                if (formats.count <= i32(c->format)) break;
                u8* tested = &formats.data[c->format];
                if (*tested == 0) {
                    const char16_t* code =
                        NumberFormatText(&b->numberFormats, b->cellFormats.data[c->format]->numberFormat);
                    *tested = LosesCharacters(code, codePage) ? 2 : 1;
                }
                lost = *tested == 2;
                break;
            }
            default: break;
        }
    }
    GrowArrayClearPlain(&formats, 1);
    for (i32 k = 0; words && !lost && k < 8; ++k) lost = LosesCharacters(ErrorTexts[CurrentLanguage * 8 + k], codePage);
    for (i32 k = 0; words && !lost && k < 2; ++k) lost = LosesCharacters(BooleanTexts[CurrentLanguage * 2 + k], codePage);
    return lost;
}

// What the text has no place for besides characters outside its code page
// (which the writer notes as it converts them).
ContentKinds ContentLeftOut(i32 book) {
    // The text holds the active sheet's cells: its objects and the macro
    // project have no place in it (the other sheets are the Save flow's
    // own question).
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    const Sheet* active = SheetAt(book, b->activeSheet);
    const SheetGrid* g = WrittenGrid(b, book);
    ContentKinds bits = WorkbookMacrosLeftOut(b) | SheetObjectsLeftOut(g, 0);
    i32 formulas = b->names.count > 0 || SheetListsLeftOut(g, 0) != 0 || SheetPageLeftOut(active, 0) != 0;
    for (i32 i = 0; g != nullptr && !formulas && i < g->cells.count; ++i) formulas = CellHasFormula(g->cells.data[i]);
    if (formulas) bits |= ContentNotKeptValuesOnly;
    return bits;
}

} // namespace

ContentKinds DelimitedContentNotHeld(i32 book, u32 fileType) {
    ContentKinds bits = ContentLeftOut(book);
    // Text in the ANSI code page has no place for the characters outside it.
    const Workbook* b = BookAt(book);
    const SheetGrid* g = b != nullptr ? WrittenGrid(b, book) : nullptr;
    if (fileType != FileTypeCsvUtf8 && SheetTextsLoseCharacters(b, g, GetACP())) bits |= ContentNotKeptCodePageText;
    return bits;
}

i32 WriteDelimitedText(i32 book, const char16_t* fileName, u32 fileType, i32* messageId) {
    if (messageId != nullptr) *messageId = FormatMessageNone;
    const Workbook* b = BookAt(book);
    if (b == nullptr || fileName == nullptr) return 0;
    // A read-only file is not replaced: renaming over it would succeed
    // where writing it would not.
    const DWORD attributes = GetFileAttributesW(fileName);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        ReportCannotWrite(messageId);
        return 0;
    }
    NoteSaveOmission(ContentLeftOut(book));
    u64 freeBytes = 0;
    if (GetDiskFreeSpaceExW(fileName, &freeBytes, nullptr, nullptr) &&
        GridTextBytesAtLeast(WrittenGrid(b, book), fileType) > freeBytes) {
        if (messageId != nullptr) *messageId = FormatMessageDiskFull;
        return 0;
    }
    // The new text replaces the previous file only when it is complete.
    SafeSave save;
    HANDLE h = SafeSaveBegin(&save, fileName) ? FileCreate(save.pending.c_str()) : INVALID_HANDLE_VALUE;
    if (h == INVALID_HANDLE_VALUE) {
        ReportCannotWrite(messageId);
        return 0;
    }
    TextOut out = {h, fileType == FileTypeCsvUtf8 ? 1u : 0u, GetACP(), {}, {}, 0, 0, kProgressBytes, 0};
    const i32 sheet = b->activeSheet;
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr && !IsNotGridSheet(s) ? SheetGridOf(s) : nullptr;
    i32 ok = 1;
    // Texts are put without a check each: memory that ran out on the way
    // left some out, and such a file does not replace the previous one.
    const i32 reports = OutOfMemoryReports();
    if (g != nullptr && g->cells.count > 0) ok = WriteSheetRows(&out, book, sheet, b, g, fileType);
    if (OutOfMemoryReports() != reports) ok = 0;
    StrBufClear(&out.pending, 1);
    ByteBufClear(&out.bytes, 1);
    FileClose(h);
    if (ok) ok = SafeSaveCommit(&save);
    // A save the user stopped needs no message: it was the user's wish.
    if (!ok && !out.stopped) ReportWriteFailed(messageId);
    return ok;
}
