// The file statements of the macro language.
//
// A file opened by Open is one MacroFile of the running context: the text
// stream of the file (its handle, the ANSI code page, the read-ahead of
// sequential reading) with the open mode, the file number, the Len clause,
// the Width # and the output column.  Sequential statements go through the
// text stream; Get and Put read and write little-endian bytes at the
// stream's logical position, after dropping its read-ahead, so both kinds
// may be mixed on one file.
//
// Record layout of Get and Put: Boolean and Integer 2 bytes, Long and Error
// 4, Single 4, Double and Date 8, Currency and LongLong 8, Byte 1; a String
// its characters in the code page, after a 2-byte length in a Random file
// (a fixed-length string has none); a Variant a 2-byte tag first (0 Empty,
// 1 Null, 2 Integer, 3 Long, 4 Single, 5 Double, 6 Currency, 7 Date,
// 8 String, 16 Error, 17 Boolean, 32 LongLong), and a Variant's String
// always carries its length, so that Get reads back what Put wrote in
// Binary files too.  An array is written and read element by element.
#include "macro/runtime/filestmt.h"

#include "macro/language/errors.h"

#include "foundation/binfile.h"
#include "foundation/locale.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/ops_internal.h"
#include "model/cellvalue.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

using namespace macro_ops;

namespace {

constexpr i32 DefaultRecordLength = 128;
constexpr i32 PrintZoneWidth = 14;
constexpr i32 MaxRecordString = 65535;

// ---- Operands ------------------------------------------------------------------

i32 HandleToInt(MacroContext* c, MacroToken h, i32* value) {
    double x;
    if (!MacroValueToDouble(c, h, &x)) return 0;
    *value = TruncToI32(x);
    return 1;
}

i32 PopInt(MacroContext* c, i32* value) {
    MacroToken h;
    return PopHandle(c, &h) && HandleToInt(c, h, value);
}

// The open file of a number operand; 0 with error 52 when none is open.
MacroFile* FileOfHandle(MacroContext* c, MacroToken h) {
    i32 number;
    if (!HandleToInt(c, h, &number)) return nullptr;
    MacroFile* f = MacroFileArrayFindNumber(&c->openFiles, number);
    if (f == nullptr) Raise(c, ErrBadFileNumber);
    return f;
}

MacroFile* PopFile(MacroContext* c) {
    MacroToken h;
    return PopHandle(c, &h) ? FileOfHandle(c, h) : nullptr;
}

// The n words on top of the stack (the first deepest) and the word below
// them; 0 with error 450 when the stack is shorter.
i32 TakeWords(MacroContext* c, i32 n, i32* first) {
    if (n < 0 || c->stack.count < n + 1) {
        Raise(c, ErrWrongArgumentCount);
        return 0;
    }
    *first = c->stack.count - n;
    return 1;
}

// ---- Raw bytes --------------------------------------------------------------------

// The file handle at the stream's logical position, read-ahead dropped.
HANDLE RawHandle(MacroFile* f) {
    TextFileSeek(&f->file, TextFileTell(&f->file));
    return f->file.handle;
}

void WriteBytes(MacroFile* f, const void* data, u32 n) { FileWrite(RawHandle(f), data, n); }

void WriteU16(MacroFile* f, u32 v) {
    u8 b[2] = {u8(v), u8(v >> 8)};
    WriteBytes(f, b, 2);
}

void WriteU32(MacroFile* f, u32 v) {
    u8 b[4];
    BufPutU32(b, 0, v);
    WriteBytes(f, b, 4);
}

void WriteU64(MacroFile* f, u64 v) {
    u8 b[8];
    BufPutU64(b, 0, v);
    WriteBytes(f, b, 8);
}

// Reads n bytes; what lies past the end of the file reads as zero.
void ReadBytes(MacroFile* f, void* out, u32 n) {
    memset(out, 0, n);
    FileRead(RawHandle(f), out, n);
}

u32 ReadU16(MacroFile* f) {
    u8 b[2];
    ReadBytes(f, b, 2);
    return BufGetU16(b, 0);
}

u32 ReadU32(MacroFile* f) {
    u8 b[4];
    ReadBytes(f, b, 4);
    return BufGetU32(b, 0);
}

u64 ReadU64(MacroFile* f) {
    u8 b[8];
    ReadBytes(f, b, 8);
    return BufGetU64(b, 0);
}

// ---- Text out ------------------------------------------------------------------------

void WriteText(MacroFile* f, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return;
    TextFileWriteString(&f->file, text);
    for (const char16_t* p = text; *p; ++p) f->column = (*p == u'\r' || *p == u'\n') ? 0 : f->column + 1;
}

void WriteSpaces(MacroFile* f, i32 n) {
    for (i32 i = 0; i < n; ++i) TextFileWriteChar(&f->file, u' ');
    if (n > 0) f->column += n;
}

void WriteLineEnd(MacroFile* f) {
    TextFileWriteAscii(&f->file, "\r\n");
    f->column = 0;
}

// The value's text in the Write # form: numbers with '.' and up to 15
// digits, texts in double quotes, #TRUE# and #FALSE#, nothing for an empty
// or error value.
i32 WriteFormValue(MacroContext* c, MacroFile* f, MacroToken h) {
    CellValue v{};
    if (!HandleToCellValue(c, h, &v)) {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    i32 ok = c->pendingError == 0;
    if (ok) {
        switch (v.tag) {
            case ValNumber: {
                char16_t decimal = DecimalSeparator;
                DecimalSeparator = u'.';
                WriteText(f, NumberToText(v.number, 15));
                DecimalSeparator = decimal;
                break;
            }
            case ValString:
                WriteText(f, u"\"");
                WriteText(f, v.text);
                WriteText(f, u"\"");
                break;
            case ValBoolean: WriteText(f, v.boolean ? u"#TRUE#" : u"#FALSE#"); break;
            case ValEmpty:
            case ValError: break;
            default:
                Raise(c, ErrTypeMismatch);
                ok = 0;
                break;
        }
    }
    ClearValue(&v);
    return ok;
}

i32 PrintFormValue(MacroContext* c, MacroFile* f, MacroToken h) {
    char16_t* text = nullptr;
    if (!MacroValueToString(c, h, &text)) return 0;
    WriteText(f, text);
    FreeBlock(&text);
    return 1;
}

// ---- Text in -------------------------------------------------------------------------

// Reads up to a terminator (a comma when comma is set, a line end, the end
// of the file), which is consumed.  0 when the file was already at its end.
i32 ReadField(MacroFile* f, i32 comma, StrBuf* out) {
    out->count = 0;
    i32 ch = TextFileReadChar(&f->file);
    if (ch < 0) return 0;
    while (ch >= 0 && ch != u'\r' && !(comma && ch == u',')) {
        StrBufAppendChar(out, char16_t(ch));
        ch = TextFileReadChar(&f->file);
    }
    return 1;
}

void StoreText(MacroVariable* v, const char16_t* text) {
    ClearMacroVariable(v);
    v->currentType = MacroTypeString;
    char16_t* copy = nullptr;
    if (text != nullptr && text[0] != 0) SetWideString(&copy, text);
    SetMacroStringText(v, copy);
}

void StoreBoolean(MacroVariable* v, i32 flag) {
    ClearMacroVariable(v);
    v->currentType = MacroTypeBoolean;
    SetMacroInt16(v, flag ? -1 : 0);
}

// A number into a variable by its declared type; 0 for a type that takes
// no number.
i32 StoreNumber(MacroVariable* v, double x) {
    MacroToken type = v->declaredType;
    switch (type) {
        case MacroTypeByte:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeSingle:
        case MacroTypeDouble: break;
        case MacroTypeVariant: type = MacroTypeDouble; break;
        default: return 0;
    }
    ClearMacroVariable(v);
    v->currentType = type;
    switch (type) {
        case MacroTypeByte: SetMacroByte(v, u8(TruncToI32(x))); break;
        case MacroTypeInteger: SetMacroInt16(v, i16(TruncToI32(x))); break;
        case MacroTypeLong: SetMacroInt32(v, TruncToI32(x)); break;
        case MacroTypeLongLong: SetMacroInt64(v, TruncToI64(x)); break;
        case MacroTypeSingle: SetMacroSingle(v, float(x)); break;
        default: SetMacroDouble(v, x); break;
    }
    return 1;
}

// One Input # field into its variable; 0 with error 13 when the variable
// cannot take it.
i32 StoreField(MacroContext* c, MacroVariable* v, char16_t* field) {
    // Spaces around the field do not belong to it.
    i32 len = i32(wcslen(field));
    i32 start = 0;
    while (start < len && field[start] == u' ') ++start;
    while (len > start && field[len - 1] == u' ') --len;
    field[len] = 0;
    const char16_t* text = field + start;
    len -= start;
    MacroToken type = v->declaredType;
    if (wcscmp(text, u"#TRUE#") == 0 || wcscmp(text, u"#FALSE#") == 0) {
        if (type != MacroTypeBoolean && type != MacroTypeVariant) {
            Raise(c, ErrTypeMismatch);
            return 0;
        }
        StoreBoolean(v, text[1] == u'T');
        return 1;
    }
    if (len >= 2 && text[0] == u'"' && text[len - 1] == u'"') {
        if (type != MacroTypeString && type != MacroTypeVariant) {
            Raise(c, ErrTypeMismatch);
            return 0;
        }
        field[start + len - 1] = 0;
        StoreText(v, text + 1);
        return 1;
    }
    // A String variable takes an unquoted field as it stands (Print # writes
    // texts without quotes).
    if (type == MacroTypeString) {
        StoreText(v, text);
        return 1;
    }
    double x;
    if (!ParseNumberWithDot(text, &x)) {
        if (type == MacroTypeVariant && len > 0) StoreText(v, text);
        return 1;
    }
    if (!StoreNumber(v, x)) {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    return 1;
}

// The variable of a slot operand; 0 with error 13 for any other handle.
MacroVariable* TargetVariable(MacroContext* c, MacroToken h) {
    MacroVariable* v = IsMacroVariableHandle(h) ? ResolveMacroHandle(c, h) : nullptr;
    if (v == nullptr) Raise(c, ErrTypeMismatch);
    return v;
}

i32 IsSequentialInput(const MacroFile* f) { return f->mode != MacroOpenAppend && f->mode != MacroOpenOutput; }

// ---- Records ----------------------------------------------------------------------------

// The Variant tags of the record format, by current type.
i32 VariantTag(MacroToken type) {
    switch (type) {
        case MacroTypeEmpty: return 0;
        case MacroTypeNull: return 1;
        case MacroTypeInteger: return 2;
        case MacroTypeLong: return 3;
        case MacroTypeSingle: return 4;
        case MacroTypeDouble: return 5;
        case MacroTypeCurrency: return 6;
        case MacroTypeDate: return 7;
        case MacroTypeString: return 8;
        case MacroTypeError: return 16;
        case MacroTypeBoolean: return 17;
        case MacroTypeLongLong: return 32;
        default: return -1;
    }
}

MacroToken TagType(u32 tag) {
    switch (tag) {
        case 0: return MacroTypeEmpty;
        case 1: return MacroTypeNull;
        case 2: return MacroTypeInteger;
        case 3: return MacroTypeLong;
        case 4: return MacroTypeSingle;
        case 5: return MacroTypeDouble;
        case 6: return MacroTypeCurrency;
        case 7: return MacroTypeDate;
        case 8: return MacroTypeString;
        case 16: return MacroTypeError;
        case 17: return MacroTypeBoolean;
        case 32: return MacroTypeLongLong;
        default: return 0; // 20 (Decimal) included: not kept
    }
}

// A text in the code page, with the 2-byte length before it when asked.
void PutText(MacroFile* f, const char16_t* text, i32 withLength, i32 fixedLength) {
    i32 units = text ? i32(wcslen(text)) : 0;
    char* bytes = nullptr;
    i32 n = 0;
    if (units > 0) {
        n = WideCharToMultiByte(f->file.codePage, 0, text, units, nullptr, 0, nullptr, nullptr);
        if (n > 0 && AllocBlock(&bytes, u32(n)))
            n = WideCharToMultiByte(f->file.codePage, 0, text, units, bytes, n, nullptr, nullptr);
        else
            n = 0;
    }
    if (fixedLength > 0) {
        // Exactly the declared length: cut, or filled with spaces.
        i32 k = n < fixedLength ? n : fixedLength;
        if (k > 0) WriteBytes(f, bytes, u32(k));
        for (i32 i = k; i < fixedLength; ++i) WriteBytes(f, " ", 1);
    } else {
        if (withLength) {
            if (n > MaxRecordString) n = MaxRecordString;
            WriteU16(f, u32(n));
        }
        if (n > 0) WriteBytes(f, bytes, u32(n));
    }
    FreeBlock(&bytes);
}

// n bytes in the code page, read as a text.
char16_t* GetText(MacroFile* f, i32 n) {
    char16_t* text = nullptr;
    if (n <= 0) return nullptr;
    char* bytes = nullptr;
    if (!AllocBlock(&bytes, u32(n))) return nullptr;
    ReadBytes(f, bytes, u32(n));
    i32 units = MultiByteToWideChar(f->file.codePage, 0, bytes, n, nullptr, 0);
    if (units > 0 && AllocBlock(&text, u32(units + 1) * 2)) {
        MultiByteToWideChar(f->file.codePage, 0, bytes, n, text, units);
        text[units] = 0;
    }
    FreeBlock(&bytes);
    return text;
}

// Writes a variable's value by its current type; 0 with error 5 for a
// Variant value the format has no tag for.
i32 PutVariable(MacroContext* c, MacroFile* f, const MacroVariable* v) {
    if (GetArrayState(v) != 0) {
        for (i32 i = 0; i < v->elements.count; ++i)
            if (!PutVariable(c, f, v->elements.data[i])) return 0;
        return 1;
    }
    MacroToken type = v->currentType;
    i32 isVariant = v->declaredType == MacroTypeVariant;
    if (isVariant) {
        i32 tag = VariantTag(type);
        if (tag < 0) {
            Raise(c, ErrInvalidCall);
            return 0;
        }
        WriteU16(f, u32(tag));
    }
    switch (type) {
        case MacroTypeBoolean:
        case MacroTypeInteger: WriteU16(f, u32(u16(GetMacroInt16(v)))); break;
        case MacroTypeLong:
        case MacroTypeError:
        case MacroTypeSingle: WriteU32(f, u32(GetMacroInt32(v))); break;
        case MacroTypeDouble:
        case MacroTypeDate:
        case MacroTypeCurrency:
        case MacroTypeLongLong: WriteU64(f, GetMacroScalarU64(v)); break;
        case MacroTypeByte:
            if (!isVariant) WriteBytes(f, v->scalar, 1);
            break;
        case MacroTypeString:
            PutText(f, GetMacroStringText(v), isVariant || f->mode == MacroOpenRandom,
                    isVariant ? 0 : GetFixedStringLength(v));
            break;
        default: break; // objects and the like have no record form
    }
    return 1;
}

// Reads a variable's value by its declared type (a Variant by the tag in
// the file); 0 with error 13 for a type the format cannot read.
i32 GetVariable(MacroContext* c, MacroFile* f, MacroVariable* v) {
    if (GetArrayState(v) != 0) {
        for (i32 i = 0; i < v->elements.count; ++i)
            if (!GetVariable(c, f, v->elements.data[i])) return 0;
        return 1;
    }
    i32 isVariant = v->declaredType == MacroTypeVariant;
    char16_t* old = GetMacroStringText(v);
    i32 formerLength = v->currentType == MacroTypeString && old ? i32(wcslen(old)) : 0;
    MacroToken type = v->declaredType;
    if (isVariant) {
        type = TagType(ReadU16(f));
        if (type == 0) {
            Raise(c, ErrTypeMismatch);
            return 0;
        }
    }
    switch (type) {
        case MacroTypeBoolean:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeError:
        case MacroTypeSingle:
        case MacroTypeDouble:
        case MacroTypeDate:
        case MacroTypeCurrency:
        case MacroTypeLongLong:
        case MacroTypeByte:
        case MacroTypeString:
        case MacroTypeEmpty:
        case MacroTypeNull: break;
        default: Raise(c, ErrTypeMismatch); return 0;
    }
    ClearMacroVariable(v);
    v->currentType = type;
    switch (type) {
        case MacroTypeBoolean:
        case MacroTypeInteger: SetMacroInt16(v, i16(u16(ReadU16(f)))); break;
        case MacroTypeLong:
        case MacroTypeError:
        case MacroTypeSingle: SetMacroInt32(v, i32(ReadU32(f))); break;
        case MacroTypeDouble:
        case MacroTypeDate:
        case MacroTypeCurrency:
        case MacroTypeLongLong: SetMacroScalarU64(v, ReadU64(f)); break;
        case MacroTypeByte: ReadBytes(f, v->scalar, 1); break;
        case MacroTypeString: {
            i32 fixed = isVariant ? 0 : GetFixedStringLength(v);
            i32 n = fixed > 0 ? fixed : (isVariant || f->mode == MacroOpenRandom) ? i32(ReadU16(f)) : formerLength;
            SetMacroStringText(v, GetText(f, n));
            break;
        }
        default: break; // Empty and Null carry no bytes
    }
    return 1;
}

// Puts a literal operand: a text, a 4-byte integer, an 8-byte double.
void PutLiteral(MacroContext* c, MacroFile* f, MacroToken h) {
    switch (MacroTokenClassOf(h)) {
        case TokString: PutText(f, MacroPoolString(c->module, h), f->mode == MacroOpenRandom, 0); break;
        case TokInteger: WriteU32(f, u32(MacroPoolInteger(c->module, h, nullptr))); break;
        case TokDouble: {
            double x = MacroPoolDouble(c->module, h, nullptr);
            u64 bits;
            memcpy(&bits, &x, 8);
            WriteU64(f, bits);
            break;
        }
        default: Raise(c, ErrInvalidCall); break;
    }
}

// The file of Get and Put, positioned at the record operand when given.
MacroFile* RecordFile(MacroContext* c, MacroToken fileH, MacroToken recordH) {
    MacroFile* f = FileOfHandle(c, fileH);
    if (f == nullptr) return nullptr;
    if (f->mode != MacroOpenBinary && f->mode != MacroOpenRandom) {
        Raise(c, ErrBadFileMode);
        return nullptr;
    }
    if (recordH != MacroTypeMissing) {
        i32 r;
        if (!HandleToInt(c, recordH, &r)) return nullptr;
        if (r < 1) {
            Raise(c, ErrInvalidCall);
            return nullptr;
        }
        i64 unit = f->mode == MacroOpenRandom ? MacroRecordLength(f) : 1;
        TextFileSeek(&f->file, (i64(r) - 1) * unit);
    }
    return f;
}

} // namespace

i64 MacroFilePosition(MacroFile* file) { return TextFileTell(&file->file); }

i32 MacroRecordLength(const MacroFile* file) {
    return file->recordLength > 0 ? file->recordLength : DefaultRecordLength;
}

// ---- Open and Close ----------------------------------------------------------------

void ExecOpen(MacroContext* c, MacroRun*, u32) {
    MacroToken lengthH, numberH, nameH;
    i32 hash, lock, access, mode;
    if (!PopHandle(c, &lengthH) || !PopHandle(c, &numberH) || !PopInt(c, &hash) || !PopInt(c, &lock) ||
        !PopInt(c, &access) || !PopInt(c, &mode) || !PopHandle(c, &nameH))
        return;
    char16_t* name = nullptr;
    i32 number, recordLength;
    if (!MacroValueToPath(c, nameH, &name)) return;
    if (!HandleToInt(c, numberH, &number) || !HandleToInt(c, lengthH, &recordLength)) {
        FreeBlock(&name);
        return;
    }
    i32 error = 0;
    if (mode < MacroOpenAppend || mode > MacroOpenRandom || access < MacroAccessRead || access > MacroAccessReadWrite ||
        (mode == MacroOpenOutput && access != MacroAccessWrite) ||
        (mode == MacroOpenInput && access != MacroAccessRead) ||
        (mode == MacroOpenAppend && access == MacroAccessRead) || recordLength < 0)
        error = ErrInvalidCall;
    else if ((mode == MacroOpenAppend || mode == MacroOpenOutput) &&
             MacroFileArrayFindName(&c->openFiles, name ? name : u"") >= 0)
        error = ErrFileAlreadyOpen;
    else if (MacroFileArrayFindNumber(&c->openFiles, number) != nullptr)
        error = ErrFileAlreadyOpen;
    else if (number < 1 || number > MacroFileNumberMax)
        error = ErrBadFileNumber;
    HANDLE h = INVALID_HANDLE_VALUE;
    if (error == 0) {
        DWORD rights = access == MacroAccessRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
        DWORD disposition = mode == MacroOpenInput    ? OPEN_EXISTING
                            : mode == MacroOpenOutput ? CREATE_ALWAYS
                                                      : OPEN_ALWAYS;
        h = CreateFileW(name ? name : u"", rights, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE) error = ErrPathFileAccess;
    }
    MacroFile* f = error == 0 ? NewMacroFile() : nullptr;
    if (error == 0 && (f == nullptr || !MacroFileArrayAppend(&c->openFiles, f))) {
        FreeMacroFile(&f);
        CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
        error = ErrPathFileAccess;
    }
    if (error != 0) {
        FreeBlock(&name);
        Raise(c, error);
        return;
    }
    f->file.name = name;
    f->file.handle = h;
    f->file.access = mode == MacroOpenInput ? 2 : 3;
    f->file.codePage = GetACP();
    f->file.utf8 = 0;
    f->mode = mode;
    f->access = access;
    f->lock = lock;
    f->hashFlag = hash;
    f->number = number;
    f->recordLength = recordLength;
    if (mode == MacroOpenAppend) TextFileSeek(&f->file, FileSize(h));
}

void ExecClose(MacroContext* c, MacroRun*, u32) {
    i32 n, first;
    if (!PopInt(c, &n)) return;
    if (n <= 0) {
        MacroFileArrayClear(&c->openFiles, 0);
        return;
    }
    if (c->stack.count < n) {
        Raise(c, ErrWrongArgumentCount);
        return;
    }
    first = c->stack.count - n;
    for (i32 i = 0; i < n; ++i) {
        i32 number;
        if (!HandleToInt(c, c->stack.data[first + i], &number)) return;
        i32 at = MacroFileArrayIndexOfNumber(&c->openFiles, number);
        if (at >= 0) MacroFileArrayDelete(&c->openFiles, at);
    }
    c->stack.count = first;
}

// ---- Print # and Write # -------------------------------------------------------------

void ExecPrint(MacroContext* c, MacroRun*, u32 opcode) {
    i32 n, first;
    if (!PopInt(c, &n) || !TakeWords(c, n, &first)) return;
    MacroFile* f = FileOfHandle(c, c->stack.data[first - 1]);
    if (f == nullptr) return;
    if (f->mode == MacroOpenInput) {
        Raise(c, ErrBadFileMode);
        return;
    }
    const i32 isWrite = opcode == OpWrite;
    const MacroToken* items = c->stack.data + first;
    i32 last = 0;
    for (i32 i = 0; i < n; ++i) {
        i32 kind;
        if (!HandleToInt(c, items[i], &kind)) return;
        i32 hasOperand = kind == MacroPrintSpc || kind == MacroPrintTab || kind == MacroPrintValue;
        if (hasOperand && i + 1 >= n) {
            Raise(c, ErrTypeMismatch);
            return;
        }
        switch (kind) {
            case MacroPrintSpc: {
                i32 count;
                if (!HandleToInt(c, items[++i], &count)) return;
                WriteSpaces(f, count);
                break;
            }
            case MacroPrintTab: {
                i32 column;
                if (!HandleToInt(c, items[++i], &column)) return;
                i32 target = column > 0 ? column - 1 : 0;
                if (f->lineWidth > 0) target %= f->lineWidth;
                if (f->column > target) WriteLineEnd(f);
                WriteSpaces(f, target - f->column);
                break;
            }
            case MacroPrintTabNext:
                if (isWrite) {
                    if (i + 1 < n) WriteText(f, u",");
                } else {
                    WriteSpaces(f, (f->column / PrintZoneWidth + 1) * PrintZoneWidth - f->column);
                }
                break;
            case MacroPrintComma:
                if (!isWrite) WriteSpaces(f, (f->column / PrintZoneWidth + 1) * PrintZoneWidth - f->column);
                break;
            case MacroPrintSemicolon: break;
            case MacroPrintValue:
                if (!(isWrite ? WriteFormValue(c, f, items[++i]) : PrintFormValue(c, f, items[++i]))) return;
                break;
            default: Raise(c, ErrTypeMismatch); return;
        }
        if (isWrite && (kind == MacroPrintSpc || kind == MacroPrintTab || kind == MacroPrintValue) && i + 1 < n)
            WriteText(f, u",");
        last = kind;
    }
    if (last != MacroPrintComma && last != MacroPrintSemicolon) WriteLineEnd(f);
    c->stack.count = first - 1;
}

// ---- Input # and Line Input # -----------------------------------------------------------

void ExecInput(MacroContext* c, MacroRun*, u32) {
    i32 n, first;
    if (!PopInt(c, &n) || !TakeWords(c, n, &first)) return;
    MacroFile* f = FileOfHandle(c, c->stack.data[first - 1]);
    if (f == nullptr) return;
    if (!IsSequentialInput(f)) {
        Raise(c, ErrBadFileMode);
        return;
    }
    StrBuf field{};
    for (i32 i = 0; i < n; ++i) {
        MacroVariable* v = TargetVariable(c, c->stack.data[first + i]);
        if (v == nullptr) break;
        // Past the end of the file the remaining variables keep their values.
        if (!ReadField(f, 1, &field)) break;
        if (!StoreField(c, v, StrBufCStr(&field))) break;
    }
    StrBufClear(&field, 1);
    c->stack.count = first - 1;
}

void ExecLineInput(MacroContext* c, MacroRun*, u32) {
    MacroToken varH;
    if (!PopHandle(c, &varH)) return;
    MacroFile* f = PopFile(c);
    if (f == nullptr) return;
    MacroVariable* v = TargetVariable(c, varH);
    if (v == nullptr) return;
    if (v->declaredType != MacroTypeString && v->declaredType != MacroTypeVariant) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (!IsSequentialInput(f)) {
        Raise(c, ErrBadFileMode);
        return;
    }
    StrBuf line{};
    ReadField(f, 0, &line);
    StoreText(v, StrBufCStr(&line));
    StrBufClear(&line, 1);
}

// ---- Get and Put ----------------------------------------------------------------------

void ExecGet(MacroContext* c, MacroRun*, u32) {
    MacroToken varH, recordH, fileH;
    if (!PopHandle(c, &varH) || !PopHandle(c, &recordH) || !PopHandle(c, &fileH)) return;
    MacroFile* f = RecordFile(c, fileH, recordH);
    if (f == nullptr) return;
    MacroVariable* v = TargetVariable(c, varH);
    if (v != nullptr) GetVariable(c, f, v);
}

void ExecPut(MacroContext* c, MacroRun*, u32) {
    MacroToken valueH, recordH, fileH;
    if (!PopHandle(c, &valueH) || !PopHandle(c, &recordH) || !PopHandle(c, &fileH)) return;
    MacroFile* f = RecordFile(c, fileH, recordH);
    if (f == nullptr) return;
    if (!IsMacroVariableHandle(valueH)) {
        PutLiteral(c, f, valueH);
        return;
    }
    MacroVariable* v = ResolveMacroHandle(c, valueH);
    if (v == nullptr) {
        Raise(c, ErrInvalidCall);
        return;
    }
    PutVariable(c, f, v);
}

// ---- Seek, Width #, Lock and Unlock -----------------------------------------------------

void ExecSeekWidth(MacroContext* c, MacroRun*, u32 opcode) {
    i32 value;
    if (!PopInt(c, &value)) return;
    MacroFile* f = PopFile(c);
    if (f == nullptr) return;
    if (opcode == OpWidth) {
        if (value < 0 || value > 255) {
            Raise(c, ErrInvalidCall);
            return;
        }
        f->lineWidth = value;
        return;
    }
    if (value < 1) {
        Raise(c, ErrInvalidCall);
        return;
    }
    i64 unit = f->mode == MacroOpenRandom ? MacroRecordLength(f) : 1;
    TextFileSeek(&f->file, (i64(value) - 1) * unit);
}

void ExecLock(MacroContext* c, MacroRun*, u32) {
    i32 kind;
    if (!PopInt(c, &kind)) return;
    i32 operands = kind == MacroLockRange ? 2 : kind == MacroLockWholeFile ? 0 : 1;
    for (i32 i = 0; i < operands; ++i) {
        MacroToken h;
        if (!PopHandle(c, &h)) return;
    }
    PopFile(c); // only an open file can be locked; nothing is locked
}
