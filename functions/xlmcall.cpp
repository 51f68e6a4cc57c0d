// CALL: a function of a library called with arguments converted as its
// type text prescribes, and its result converted back into a value.
//
// The library is loaded for the call and freed after it; nothing is kept
// between calls.  Code from outside the program runs only when the user
// allowed it for the calling workbook (XlmCommands.AllowForeignCode); a
// refused or failed load gives #N/A, as a module that cannot be found does.
//
// The type text's first letter is the result's kind, each further letter
// one argument's: the numbers and booleans go as machine words or through
// buffers of their own, texts as zero-terminated or counted byte strings in
// the workbook's code page, arrays as a count of rows and columns followed
// by the doubles, and whole values as exchange records (model/cellvalue.h).
// Every buffer belongs to the call and is released once the result has
// been read.
#include <cstring>

#include "functions/bodies.h"
#include "functions/text.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
#include "foundation/memory.h"
#include "model/cellvalue.h"
#include "model/coercion.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/dynlib.h"
#include "platform/wcrt.h"

namespace {

constexpr i32 kMaxArgumentLetters = 27;
constexpr u32 kOutBufferBytes = 256; // at least, for F and G

// One machine word of the argument list and what it holds.
struct CallWord {
    i32 kind;
    union {
        i16 s16;
        u16 u16v;
        i32 s32;
        double number;
        void* pointer;
    } v;
};

// The buffer an argument letter made, and for P and R the record as made
// (its strings and element blocks are the call's to release).
struct CallBuffer {
    char16_t letter;
    u8* bytes;
    ExchangeValue made;
    i32 hasRecord;
};

struct ForeignCall {
    CallWord words[ForeignMaxArguments];
    void* values[ForeignMaxArguments];
    i32 wordCount;
    CallBuffer buffers[kMaxArgumentLetters];
    i32 bufferCount;
};

void AddWord(ForeignCall* call, i32 kind, const CallWord& w) {
    call->words[call->wordCount] = w;
    call->words[call->wordCount].kind = kind;
    call->values[call->wordCount] = &call->words[call->wordCount].v;
    ++call->wordCount;
}

void AddPointer(ForeignCall* call, void* p) {
    CallWord w{};
    w.v.pointer = p;
    AddWord(call, ForeignPointer, w);
}

// A byte buffer of at least size bytes, zeroed; null (after the notice)
// when it cannot be had.
u8* NewBuffer(u32 size) {
    u8* p = nullptr;
    AllocZeroed(&p, size);
    return p;
}

u32 WorkbookCodePage(const EvalContext* ctx) {
    const Workbook* b = BookAt(ctx->workbook);
    return b != nullptr && b->textCodePage != 0 ? b->textCodePage : GetAnsiCodePage();
}

// The text in the code page as a zero-terminated byte string (counted:
// with a length byte first, at most 255) in a buffer of at least minimum
// bytes and never too small for the converted text.
u8* TextBuffer(const char16_t* text, u32 codePage, i32 counted, u32 minimum) {
    const i32 n = i32(wcslen(text));
    const i32 bytes = n > 0 ? WideCharToMultiByte(codePage, 0, text, n, nullptr, 0, nullptr, nullptr) : 0;
    const u32 room = counted ? 2 * u32(n + 1) : 2 * u32(n) + 1;
    u32 size = u32(bytes > 0 ? bytes : 0) + 2;
    if (size < room) size = room;
    if (size < minimum) size = minimum;
    u8* p = NewBuffer(size);
    if (p == nullptr) return nullptr;
    char* at = reinterpret_cast<char*>(p + (counted ? 1 : 0));
    if (bytes > 0) WideCharToMultiByte(codePage, 0, text, n, at, bytes, nullptr, nullptr);
    if (counted) p[0] = u8(bytes > 255 ? 255 : bytes > 0 ? bytes : 0);
    return p;
}

// The one area a reference value names and the sheet it lies on; 0 for
// any other value.
i32 SingleArea(const CellValue* v, const EvalContext* ctx, i32* book, i32* sheet, Area* area) {
    if (v->tag == ValArea) {
        *book = ctx->workbook, *sheet = ctx->sheet, *area = *v->area;
        return 1;
    }
    if (v->tag != ValRefList || v->refs->areas.count != 1 || !ReferenceSheet(v, ctx, book, sheet)) return 0;
    *area = *v->refs->areas.data[0];
    return 1;
}

// The array record of K and O: u16 rows, u16 columns, 4 bytes unused, then
// the doubles row by row.  Numbers keep their value; booleans, texts and
// everything else in an array count 0; the cells of an area are read as
// numbers (number texts and booleans too).  Any other value, or one too
// large for the counts, makes 0 rows and 0 columns.
u8* ArrayBuffer(const CellValue* v, const EvalContext* ctx) {
    u32 rows = 0, columns = 0;
    i32 book = -1, sheet = -1;
    Area area{};
    const i32 isArea = SingleArea(v, ctx, &book, &sheet, &area);
    if (isArea) {
        rows = u32(area.lastRow - area.firstRow + 1);
        columns = u32(area.lastColumn - area.firstColumn + 1);
    } else if (v->tag == ValNumber) {
        rows = columns = 1;
    } else if (v->tag == ValArray) {
        rows = v->array->rows;
        columns = v->array->columns;
    }
    if (rows > 0xFFFF || columns > 0xFFFF || ArrayTooLarge(rows, columns)) rows = columns = 0;
    u8* p = NewBuffer(8 + rows * columns * 8);
    if (p == nullptr) return nullptr;
    const u16 r16 = u16(rows), c16 = u16(columns);
    memcpy(p, &r16, 2);
    memcpy(p + 2, &c16, 2);
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < columns; ++c) {
            double x = 0;
            if (isArea) {
                CellValue cell = {};
                ReadCellValue(book, sheet, area.firstRow + i32(r), area.firstColumn + i32(c), &cell);
                if (cell.tag != ValEmpty && cell.tag != ValError) CoerceValue(&cell, ValNumber, ctx);
                if (cell.tag == ValNumber) x = cell.number;
                ClearValue(&cell);
            } else if (v->tag == ValNumber) {
                x = v->number;
            } else {
                const CellValue* e = ArrayElement(v, r, c);
                if (e != nullptr && e->tag == ValNumber) x = e->number;
            }
            memcpy(p + 8 + (r * columns + c) * 8, &x, 8);
        }
    return p;
}

// A zero-terminated byte string in the system code page as text.
void SetByteText(CellValue* result, const char* bytes, i32 length) {
    if (length <= 0) return SetEmptyString(result);
    char16_t* text = nullptr;
    if (!AllocBlock(&text, u32(length + 1) * sizeof(char16_t))) return SetErrNA(result);
    const i32 n = MultiByteToWideChar(GetAnsiCodePage(), 0, bytes, length, text, length);
    text[n > 0 ? n : 0] = 0;
    SetStringOwned(result, text);
}

void SetZeroTerminatedText(CellValue* result, const void* p) {
    if (p == nullptr) return SetErrNA(result);
    const char* bytes = static_cast<const char*>(p);
    SetByteText(result, bytes, i32(strlen(bytes)));
}

void SetCountedText(CellValue* result, const void* p) {
    if (p == nullptr) return SetErrNA(result);
    const u8* bytes = static_cast<const u8*>(p);
    SetByteText(result, reinterpret_cast<const char*>(bytes + 1), bytes[0]);
}

void SetArrayFromBuffer(CellValue* result, const void* p) {
    if (p == nullptr) return SetErrNA(result);
    const u8* bytes = static_cast<const u8*>(p);
    u16 rows = 0, columns = 0;
    memcpy(&rows, bytes, 2);
    memcpy(&columns, bytes + 2, 2);
    if (rows == 0 || columns == 0 || ArrayTooLarge(rows, columns)) return SetErrNA(result);
    XlmSetArray(result, rows, columns);
    if (result->tag != ValArray) return SetErrNA(result);
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < columns; ++c) {
            double x = 0;
            memcpy(&x, bytes + 8 + (r * columns + c) * 8, 8);
            SetNumber(ArrayElement(result, r, c), x);
        }
}

u16 RecordType(const ExchangeValue* rec) {
    u16 type = 0;
    memcpy(&type, rec->bytes + ExchangeTypeOffset, 2);
    return type;
}

// A P (R) record the procedure returned: its value, then its text or
// element block released, as the procedure hands it over.  A record or a
// block that the call made itself (an argument handed back) stays the
// call's to release.
void SetReturnedRecord(ForeignCall* call, CellValue* result, void* p, i32 refForm) {
    if (p == nullptr) return SetErrNA(result);
    ExchangeValue rec;
    memcpy(rec.bytes, p, sizeof rec.bytes);
    SetErrNA(result); // a type the records do not carry
    refForm ? ExchangeRefToValue(result, &rec) : ExchangeToValue(result, &rec);
    const u16 type = RecordType(&rec);
    if (type != 2 && type != 64) return;
    void* block = nullptr;
    memcpy(&block, rec.bytes, sizeof block);
    for (i32 i = 0; i < call->bufferCount; ++i) {
        const CallBuffer& b = call->buffers[i];
        void* made = nullptr;
        memcpy(&made, b.made.bytes, sizeof made);
        if (b.hasRecord && made == block) return;
    }
    FreeBlockRaw(&block);
    memset(p, 0, sizeof block);
}

// The buffer of an argument after the call, read by its letter.
void SetFromBuffer(CellValue* result, const CallBuffer& b) {
    if (b.bytes == nullptr) return SetErrNA(result);
    switch (b.letter) {
        case u'C':
        case u'F': return SetZeroTerminatedText(result, b.bytes);
        case u'D':
        case u'G': return SetCountedText(result, b.bytes);
        case u'E': {
            double x = 0;
            memcpy(&x, b.bytes, 8);
            return SetNumber(result, x);
        }
        case u'K':
        case u'O': return SetArrayFromBuffer(result, b.bytes);
        case u'L': {
            i32 x = 0;
            memcpy(&x, b.bytes, 4);
            return SetBoolean(result, x != 0 ? 1 : 0);
        }
        case u'M':
        case u'N': {
            i32 x = 0;
            memcpy(&x, b.bytes, 4);
            return SetNumber(result, b.letter == u'M' ? double(i16(x)) : double(x));
        }
        case u'P':
        case u'R': {
            ExchangeValue copy;
            memcpy(copy.bytes, b.bytes, sizeof copy.bytes);
            SetErrNA(result);
            return b.letter == u'P' ? ExchangeToValue(result, &copy) : ExchangeRefToValue(result, &copy);
        }
        default: return SetErrNA(result);
    }
}

void ReleaseBuffers(ForeignCall* call) {
    for (i32 i = 0; i < call->bufferCount; ++i) {
        CallBuffer& b = call->buffers[i];
        if (b.hasRecord) FreeExchangeValue(&b.made);
        FreeBlock(&b.bytes);
    }
    call->bufferCount = 0;
}

// Coerces the argument for its letter and adds its words and buffer; 0
// with the argument's error in result.
i32 AddArgument(ForeignCall* call, char16_t letter, CellValue* value, const EvalContext* ctx, CellValue* result) {
    CallBuffer& buffer = call->buffers[call->bufferCount++];
    buffer = CallBuffer{letter, nullptr, {}, 0};
    // An error, also one given to a letter that converts nothing, is the
    // result, and nothing is called.
    if (value->tag == ValError) {
        CopyValue(result, value);
        return 0;
    }
    CallWord w{};
    switch (letter) {
        case u'A':
        case u'L': {
            u32 on = 0;
            if (!XlmToBool(value, ctx, result, &on)) return 0;
            if (letter == u'A') {
                w.v.s32 = on ? 1 : 0;
                AddWord(call, ForeignInt32, w);
                return 1;
            }
            buffer.bytes = NewBuffer(4);
            if (buffer.bytes != nullptr) {
                const i32 x = on ? 1 : 0;
                memcpy(buffer.bytes, &x, 4);
            }
            AddPointer(call, buffer.bytes);
            return 1;
        }
        case u'B':
        case u'E':
        case u'H':
        case u'I':
        case u'J':
        case u'M':
        case u'N': {
            double x = 0;
            if (!XlmToNumber(value, ctx, result, &x)) return 0;
            const i32 whole = XlmTruncate(x);
            switch (letter) {
                case u'B':
                    w.v.number = x;
                    AddWord(call, ForeignDouble, w);
                    return 1;
                case u'H':
                    w.v.u16v = u16(whole);
                    AddWord(call, ForeignUInt16, w);
                    return 1;
                case u'I':
                    w.v.s16 = i16(whole);
                    AddWord(call, ForeignInt16, w);
                    return 1;
                case u'J':
                    w.v.s32 = whole;
                    AddWord(call, ForeignInt32, w);
                    return 1;
                case u'E':
                    buffer.bytes = NewBuffer(8);
                    if (buffer.bytes != nullptr) memcpy(buffer.bytes, &x, 8);
                    AddPointer(call, buffer.bytes);
                    return 1;
                default:
                    buffer.bytes = NewBuffer(4);
                    if (buffer.bytes != nullptr) memcpy(buffer.bytes, &whole, 4);
                    AddPointer(call, buffer.bytes);
                    return 1;
            }
        }
        case u'C':
        case u'D':
        case u'F':
        case u'G': {
            if (!XlmToText(value, ctx, result)) return 0;
            const i32 counted = letter == u'D' || letter == u'G';
            const u32 minimum = letter == u'F' || letter == u'G' ? kOutBufferBytes : 0;
            buffer.bytes = TextBuffer(value->text, WorkbookCodePage(ctx), counted, minimum);
            AddPointer(call, buffer.bytes);
            return 1;
        }
        case u'K':
        case u'O':
            buffer.bytes = ArrayBuffer(value, ctx);
            if (letter == u'K') {
                AddPointer(call, buffer.bytes);
            } else {
                u8* p = buffer.bytes;
                AddPointer(call, p);
                AddPointer(call, p != nullptr ? p + 2 : nullptr);
                AddPointer(call, p != nullptr ? p + 8 : nullptr);
            }
            return 1;
        case u'P':
        case u'R': {
            CellValue v = {};
            CopyValue(&v, value);
            if (letter == u'P') {
                DerefToValueOrArray(&v, ctx);
                if (v.tag == ValArray) ArrayElementForContext(&v, ctx);
                ValueToExchange(&v, &buffer.made);
            } else {
                // A single area on any sheet goes as the area.
                i32 book = -1, sheet = -1;
                Area area{};
                if (v.tag == ValRefList && SingleArea(&v, ctx, &book, &sheet, &area)) SetAreaValue(&v, &area);
                ValueToExchangeRef(&v, &buffer.made);
            }
            ClearValue(&v);
            buffer.hasRecord = 1;
            buffer.bytes = NewBuffer(sizeof(ExchangeValue));
            if (buffer.bytes != nullptr) memcpy(buffer.bytes, buffer.made.bytes, sizeof buffer.made.bytes);
            AddPointer(call, buffer.bytes);
            return 1;
        }
        default: return 1; // Q and any other letter pass nothing
    }
}

// The kind of machine result the first letter of the type text asks for.
i32 ResultKind(char16_t letter) {
    switch (letter) {
        case u'A':
        case u'J': return ForeignInt32;
        case u'H': return ForeignUInt16;
        case u'I': return ForeignInt16;
        case u'B': return ForeignDouble;
        case u'C':
        case u'D':
        case u'E':
        case u'K':
        case u'L':
        case u'M':
        case u'N':
        case u'P':
        case u'R': return ForeignPointer;
        default: return ForeignVoid;
    }
}

void ConvertResult(ForeignCall* call, char16_t letter, const u8* back, CellValue* result) {
    void* p = nullptr;
    memcpy(&p, back, sizeof p);
    switch (letter) {
        case 0:
        case u'!': return SetTrue(result);
        case u'A': {
            i32 x = 0;
            memcpy(&x, back, 4);
            return SetBoolean(result, (x & 0xFFFF) != 0 ? 1 : 0);
        }
        case u'B': {
            double x = 0;
            memcpy(&x, back, 8);
            return SetNumber(result, x);
        }
        case u'H': {
            u16 x = 0;
            memcpy(&x, back, 2);
            return SetNumber(result, x);
        }
        case u'I': {
            i16 x = 0;
            memcpy(&x, back, 2);
            return SetNumber(result, x);
        }
        case u'J': {
            i32 x = 0;
            memcpy(&x, back, 4);
            return SetNumber(result, x);
        }
        case u'C': return SetZeroTerminatedText(result, p);
        case u'D': return SetCountedText(result, p);
        case u'E': {
            if (p == nullptr) return SetErrNA(result);
            double x = 0;
            memcpy(&x, p, 8);
            return SetNumber(result, x);
        }
        case u'K': return SetArrayFromBuffer(result, p);
        case u'L':
        case u'M': {
            if (p == nullptr) return SetErrNA(result);
            i16 x = 0;
            memcpy(&x, p, 2);
            return letter == u'L' ? SetBoolean(result, x != 0 ? 1 : 0) : SetNumber(result, x);
        }
        case u'N': {
            if (p == nullptr) return SetErrNA(result);
            i32 x = 0;
            memcpy(&x, p, 4);
            return SetNumber(result, x);
        }
        case u'P':
        case u'R': return SetReturnedRecord(call, result, p, letter == u'R');
        case u'F':
        case u'G':
            for (i32 i = 0; i < call->bufferCount; ++i)
                if (call->buffers[i].letter == letter) return SetFromBuffer(result, call->buffers[i]);
            return SetErrNA(result);
        default: {
            const i32 d = letter == u'>' ? 1 : letter >= u'1' && letter <= u'9' ? letter - u'0' : 0;
            if (d == 0 || d > call->bufferCount) return SetErrNA(result); // O, Q and the rest
            return SetFromBuffer(result, call->buffers[d - 1]);
        }
    }
}

// A procedure of a library: the library's module name, the procedure's
// name and the type text of its result and arguments.
struct ProcedureName {
    const char16_t* module;
    const char16_t* procedure;
    const char16_t* type;
};

// Loads the library, finds the procedure and calls it with the values as
// the type text prescribes; the loader's and the arguments' errors are the
// result.
void CallProcedure(const ProcedureName& name, CellValue* values, i32 count, const EvalContext* ctx, CellValue* result) {
    const char16_t *moduleName = name.module, *procedure = name.procedure, *type = name.type;
    if (XlmCommands.AllowForeignCode(ctx->workbook) != ForeignCodeAllowed) return SetErrNA(result);
    HMODULE module = LoadLibraryW(moduleName);
    if (module == nullptr) return SetErrNA(result);
    FARPROC proc = GetProcAddressW(module, procedure);
    if (proc == nullptr) {
        FreeLibrary(module);
        return SetErrNA(result);
    }
    i32 letters = i32(wcslen(type)) - 1;
    if (letters < 0) letters = 0;
    if (letters > kMaxArgumentLetters) letters = kMaxArgumentLetters;
    ForeignCall* call = nullptr;
    if (!AllocZeroed(&call, sizeof(ForeignCall))) {
        FreeLibrary(module);
        return SetErrNA(result);
    }
    for (i32 i = 0; i < letters; ++i) {
        // A letter beyond the arguments given takes an empty value.
        CellValue missing = {};
        CellValue* value = i < count ? &values[i] : &missing;
        const i32 added = AddArgument(call, type[i + 1], value, ctx, result);
        ClearValue(&missing);
        if (!added) {
            ReleaseBuffers(call);
            FreeBlock(&call);
            FreeLibrary(module);
            return;
        }
    }
    const char16_t letter = type[0];
    i32 kinds[ForeignMaxArguments];
    for (i32 i = 0; i < call->wordCount; ++i) kinds[i] = call->words[i].kind;
    alignas(8) u8 back[8] = {};
    if (CallLibraryFunction(proc, kinds, call->values, call->wordCount, ResultKind(letter), back))
        ConvertResult(call, letter, back, result);
    else
        SetErrNA(result);
    ReleaseBuffers(call);
    FreeBlock(&call);
    FreeLibrary(module);
}

// A procedure REGISTER made known: CALL takes its number in place of the
// module, the procedure and the type text.
struct Registration {
    char16_t* module;
    char16_t* procedure;
    char16_t* type;
};
GrowArray<Registration> Registrations;

} // namespace

void FnCALL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc >= 1 && args[0].tag == ValNumber) {
        const double id = args[0].number;
        if (!(id >= 1 && id <= Registrations.count) || id != double(i32(id))) return SetErrValue(result);
        const Registration& r = Registrations.data[i32(id) - 1];
        return CallProcedure({r.module, r.procedure, r.type}, args + 1, argc - 1, ctx, result);
    }
    if (argc < 2) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result) || !XlmToText(&args[1], ctx, result)) return;
    const i32 typed = argc >= 3 && args[2].tag != ValEmpty;
    if (typed && !XlmToText(&args[2], ctx, result)) return;
    CallProcedure({args[0].text, args[1].text, typed ? args[2].text : u""}, args + 3, argc > 3 ? argc - 3 : 0, ctx,
                  result);
}

// REGISTER(module_text, procedure, [type_text], ...): the number of the
// procedure for CALL, once the library loads and has it (the same three
// texts give the same number); #N/A when it cannot be loaded or found or
// the user did not allow it.  The texts after the type text are accepted
// and not used.
void FnREGISTER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result) || !XlmToText(&args[1], ctx, result)) return;
    const i32 typed = argc >= 3 && args[2].tag != ValEmpty;
    if (typed && !XlmToText(&args[2], ctx, result)) return;
    const char16_t* type = typed ? args[2].text : u"";
    if (XlmCommands.AllowForeignCode(ctx->workbook) != ForeignCodeAllowed) return SetErrNA(result);
    HMODULE module = LoadLibraryW(args[0].text);
    if (module == nullptr) return SetErrNA(result);
    const i32 found = GetProcAddressW(module, args[1].text) != nullptr;
    FreeLibrary(module);
    if (!found) return SetErrNA(result);
    for (i32 i = 0; i < Registrations.count; ++i) {
        const Registration& r = Registrations.data[i];
        if (wcscmp(r.module, args[0].text) == 0 && wcscmp(r.procedure, args[1].text) == 0 && wcscmp(r.type, type) == 0)
            return SetNumber(result, i + 1);
    }
    Registration r{};
    if (!SetWideString(&r.module, args[0].text) || !SetWideString(&r.procedure, args[1].text) ||
        !SetWideString(&r.type, type) || !GrowArrayAppend(&Registrations, r)) {
        FreeBlock(&r.module);
        FreeBlock(&r.procedure);
        FreeBlock(&r.type);
        return SetErrNA(result);
    }
    SetNumber(result, Registrations.count);
}
