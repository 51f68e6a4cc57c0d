// CellValue construction, ownership, comparison and the exchange records.
#include "model/cellvalue.h"

#include <malloc.h>

#include <cmath>
#include <cstring>

#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numbertext.h"
#include "foundation/numcompare.h"
#include "model/arraybound.h"
#include "model/lexer_number.h"
#include "model/textarena.h"
#include "model/textrecognition.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

// Makes, copies, compares, converts and frees tagged values, where the tag says which payload is
// live and so what the value owns. A setter whose payload cannot be allocated leaves the value as
// #N/A instead of half built. Texts are shared between values through a holder count kept in front
// of their units, while areas, reference lists, arrays and flow signals get a block of their own
// in every copy. An array may store its identical last rows once, and ArrayElement maps a row to
// the stored one. The last part turns values into exchange records and back; strings and arrays
// hang off a record as separate blocks, which FreeExchangeValue releases.
CellValue* NewCellValue() {
    CellValue* v = nullptr;
    AllocZeroed(&v, sizeof(CellValue));
    return v;
}

// The payload goes before the record, since the tag in the record is what tells ClearValue which
// payload there is. A null pointer in the slot is accepted, so failure paths may call this without
// knowing whether the record was ever made.
void FreeValue(CellValue** slot) {
    if (*slot == nullptr) return;
    ClearValue(*slot);
    FreeBlock(slot);
}

// A counted text: a header, then the units and the terminator.  A heap
// text has an eight-byte header (u32 holders, u32 length); a text packed in
// a chunk of model/textarena.h a four-byte one (u16 holders, u16 length with
// PackedMark set), since the short texts of a file's cells are most of what
// such a text takes.  The u16 just before the units tells them apart: there
// a packed text keeps its marked length and a heap text the top half of its
// length, which is far below the mark.  The holder count stops at its
// largest value; a copy made then gets a block of its own.
namespace {
struct TextHeader {
    u32 holders;
    u32 length;
};
// The length has to stay the last field of both headers: IsPacked reads the two bytes just before
// the units without knowing which header it faces.
struct PackedTextHeader {
    u16 holders;
    u16 length;
};
constexpr u32 MaxTextHolders = 0xFFFFFFFFu;
constexpr u32 MaxPackedHolders = 0xFFFFu;
// Works out to 0x3FFFFFFA units. The block of such a text, 8 + 0x3FFFFFFB * 2 = 0x7FFFFFFE bytes,
// still fits a signed 32-bit size, and the top half of the length, 0x3FFF, has the bit of
// PackedMark clear, so a heap text is not taken for a packed one.
constexpr u32 MaxTextLength = (0x7FFFFFFFu - sizeof(TextHeader)) / sizeof(char16_t) - 1;
constexpr u16 PackedMark = 0x8000u;
static_assert((PackedBlockMost - sizeof(PackedTextHeader)) / sizeof(char16_t) < PackedMark,
              "a packed text's length reaches its mark");

u8* BytesOf(const char16_t* text) { return reinterpret_cast<u8*>(const_cast<char16_t*>(text)); }
bool IsPacked(const char16_t* text) {
    u16 mark;
    memcpy(&mark, BytesOf(text) - sizeof(u16), sizeof mark);
    return (mark & PackedMark) != 0;
}
TextHeader* HeaderOf(const char16_t* text) { return reinterpret_cast<TextHeader*>(BytesOf(text) - sizeof(TextHeader)); }
PackedTextHeader* PackedHeaderOf(const char16_t* text) {
    return reinterpret_cast<PackedTextHeader*>(BytesOf(text) - sizeof(PackedTextHeader));
}
// The mark is stripped for a packed text: a stored 0x8005 is a length of 5.
u32 LengthOf(const char16_t* text) {
    return IsPacked(text) ? u32(PackedHeaderOf(text)->length & ~PackedMark) : HeaderOf(text)->length;
}
u32 HoldersOf(const char16_t* text) { return IsPacked(text) ? PackedHeaderOf(text)->holders : HeaderOf(text)->holders; }
// Adds a holder; false when the count is at its largest (nothing changed).
template <class Header> bool AddHolderTo(Header* h, u32 most) {
    if (h->holders == most) return false;
    ++h->holders;
    return true;
}
bool AddHolder(const char16_t* text) {
    return IsPacked(text) ? AddHolderTo(PackedHeaderOf(text), MaxPackedHolders)
                          : AddHolderTo(HeaderOf(text), MaxTextHolders);
}
// Drops a holder, and the block with its last one.
void DropHolder(const char16_t* text) {
    if (IsPacked(text)) {
        PackedTextHeader* h = PackedHeaderOf(text);
        if (--h->holders == 0) GiveBackPackedBlock(h);
        return;
    }
    TextHeader* h = HeaderOf(text);
    if (--h->holders == 0) FreeBlock(&h);
}
// Counts the header, the units and the terminator: 5 units need 4 + 6 * 2 = 16 bytes. The result
// is cut to 32 bits, so n has to be checked against MaxTextLength first.
u32 PackedBytes(u32 n) { return u32(sizeof(PackedTextHeader) + (size_t(n) + 1) * sizeof(char16_t)); }
} // namespace

// The caller gets the one holder of a heap text whose terminator is set but whose n units are
// still to be filled in. Null means too long or out of memory.
char16_t* NewValueText(u32 n) {
    if (n > MaxTextLength) {
        ReportOutOfMemory();
        return nullptr;
    }
    TextHeader* h = nullptr;
    if (!AllocBlock(&h, u32(sizeof(TextHeader) + (n + 1) * sizeof(char16_t)))) return nullptr;
    h->holders = 1;
    h->length = n;
    char16_t* text = reinterpret_cast<char16_t*>(h + 1);
    text[n] = 0;
    return text;
}

// Returns the text at its new length, or null on failure. The text must have a single holder,
// because the block may move and other holders would keep the old address. Units gained by growing
// are left for the caller to fill.
char16_t* ResizeValueText(char16_t* text, u32 n) {
    if (text == nullptr) return NewValueText(n);
    if (n > MaxTextLength) {
        ReportOutOfMemory();
        return nullptr;
    }
    if (IsPacked(text)) {
        // A packed block does not grow: the units go to a heap block.
        char16_t* grown = NewValueText(n);
        if (grown == nullptr) return nullptr;
        // Growing from 5 units to 8 copies 5, and shrinking to 3 copies 3. The packed text is let
        // go only after this copy, so when no heap block can be had the caller still has the old
        // text.
        const u32 kept = LengthOf(text) < n ? LengthOf(text) : n;
        if (kept > 0) memcpy(grown, text, size_t(kept) * sizeof(char16_t));
        DropHolder(text);
        return grown;
    }
    TextHeader* h = HeaderOf(text);
    if (!ReallocBlock(&h, u32(sizeof(TextHeader) + (n + 1) * sizeof(char16_t)))) return nullptr;
    h->length = n;
    char16_t* grown = reinterpret_cast<char16_t*>(h + 1);
    grown[n] = 0;
    return grown;
}

// Gives units that may be changed in place without altering other values. A text with more than
// one holder is first replaced by a private copy, which drops v's hold on the shared one. Null
// comes back when v is not a string or when that copy failed, in which case v is now #N/A.
char16_t* ValueTextWritable(CellValue* v) {
    if (v->tag != ValString) return nullptr;
    if (HoldersOf(v->text) > 1) SetStringN(v, v->text, LengthOf(v->text));
    return v->tag == ValString ? const_cast<char16_t*>(v->text) : nullptr;
}

// The caller's pointer is emptied before the hold is dropped, so it does not outlive the block.
// Only counted texts may come here: the header in front of the units is read and written.
void FreeValueText(char16_t** counted) {
    if (*counted == nullptr) return;
    const char16_t* text = *counted;
    *counted = nullptr;
    DropHolder(text);
}

u32 ValueTextHolders(const char16_t* text) { return HoldersOf(text); }
// The address of the header, which is the start of the storage: values that share one text give
// the same address, so a caller can recognise storage it has already seen.
const void* ValueTextBlock(const char16_t* text) {
    return IsPacked(text) ? static_cast<const void*>(PackedHeaderOf(text)) : HeaderOf(text);
}
u32 ValueTextLength(const char16_t* text) { return LengthOf(text); }
// The storage the whole text takes, header included, however many values share it. For a heap text
// the usable size leaves out the allocator's own word in front of the block, hence the added
// size_t.
u32 ValueTextBytes(const char16_t* text) {
    if (IsPacked(text)) return PackedBlockBytes(PackedBytes(LengthOf(text)));
    const TextHeader* h = HeaderOf(text);
    return u32(malloc_usable_size(const_cast<TextHeader*>(h)) + sizeof(size_t));
}

// Takes over the caller's holder without raising the count. A null text stands for a failed
// allocation and makes v #N/A, which lets SetStringN pass its result on unchecked. The text must
// not be v's own with a single holder, as clearing v would free it.
void SetStringCounted(CellValue* v, char16_t* counted) {
    ClearValue(v);
    if (counted == nullptr) {
        v->error = ErrNA;
        v->tag = ValError;
        return;
    }
    v->text = counted;
    v->tag = ValString;
}

// Makes the value for entry k on first use and returns it; the cache keeps ownership. Null means
// no such entry or no memory. The pointer holds only until the cache grows or is cleared, because
// growing moves the values. A slot already filled is not compared with the list again, so a list
// changed in place needs ClearSharedTextCache.
const CellValue* SharedTextValue(SharedTextCache* c, const RichStringArray* list, i32 k) {
    if (list == nullptr || k < 0 || k >= list->count) return nullptr;
    if (c->count < list->count) {
        if (u64(list->count) * sizeof(CellValue) > 0x7FFFFFFFu) return nullptr;
        CellValue* grown = nullptr;
        if (!AllocZeroed(&grown, u32(sizeof(CellValue)) * u32(list->count))) return nullptr;
        // The values move bit by bit and their holders with them, so the old block is freed
        // without clearing the values in it. Clearing them would drop texts the new block still
        // points at.
        if (c->count > 0) memcpy(static_cast<void*>(grown), c->values, sizeof(CellValue) * size_t(c->count));
        FreeBlock(&c->values);
        c->values = grown;
        c->count = list->count;
    }
    CellValue* v = &c->values[k];
    // An empty tag marks a slot not yet made, which is why the grown block has to be zeroed. A
    // missing or null text becomes an empty string, not an empty value, and so is made only once.
    if (v->tag == ValEmpty) {
        const RichString* rs = list->data[k];
        SetString(v, rs != nullptr ? rs->text : nullptr);
    }
    return v->tag == ValString ? v : nullptr;
}

void ClearSharedTextCache(SharedTextCache* c) {
    for (i32 i = 0; i < c->count; ++i) ClearValue(&c->values[i]);
    FreeBlock(&c->values);
    c->count = 0;
}

// Empties the matrix but leaves its own block, which ClearOwnedValue frees afterwards.
// ClearValueRefList divides the work the same way.
void ClearValueMatrix(ValueMatrix* m) {
    if (m == nullptr) return;
    CellValueArrayClear(&m->elements, 1);
    m->rows = 0;
    m->columns = 0;
    m->tailRows = 0;
}

void ClearValueRefList(ValueRefList* r) {
    if (r == nullptr) return;
    AreaArrayClear(&r->areas, 1);
    r->externSheet = 0;
}

// Each container is emptied before its block is freed, since the pointers to its contents live in
// that block. Tags that own no block fall to the default and are only reset.
void ClearOwnedValue(CellValue* v) {
    if (v == nullptr) return;
    switch (v->tag) {
        case ValString: {
            char16_t* t = const_cast<char16_t*>(v->text);
            FreeValueText(&t);
            break;
        }
        case ValRefList:
            ClearValueRefList(v->refs);
            FreeBlock(&v->refs);
            break;
        case ValArray:
            ClearValueMatrix(v->array);
            FreeBlock(&v->array);
            break;
        case ValArea: FreeBlock(&v->area); break;
        case ValFlowSignal: FreeBlock(&v->signal); break;
        default: break;
    }
    // Payload and tag are written one by one, not the whole record: in a Cell the column and the
    // row stand in the value's tail and must survive a clear.
    v->number = 0;
    v->tag = ValEmpty;
}

// Takes a zeroed payload block of n bytes for v; on failure v becomes #N/A.
template <class T> static T* NewPayload(CellValue* v) {
    T* p = nullptr;
    // The error goes over whatever v held without freeing it, so v must own nothing by the time a
    // payload is requested.
    if (!AllocZeroed(&p, sizeof(T))) {
        v->error = ErrNA;
        v->tag = ValError;
    }
    return p;
}

// Strings share their text; everything else that is owned is copied in full, array elements
// included. dst is cleared before src is read, so src must be neither dst itself nor something dst
// owns.
void CopyOwnedValue(CellValue* dst, const CellValue* src) {
    ClearValue(dst);
    if (src == nullptr) return;
    switch (src->tag) {
        case ValString: {
            // The count is full, at 65,535 holders for a packed text, so this copy gets a heap
            // block of its own, which starts again at one holder.
            if (!AddHolder(src->text)) {
                SetStringN(dst, src->text, LengthOf(src->text));
                break;
            }
            dst->text = src->text;
            dst->tag = ValString;
            break;
        }
        case ValArea: SetAreaValue(dst, src->area); break;
        case ValRefList: {
            SetEmptyRefList(dst, src->refs->externSheet);
            // The setter may have run out of memory and left #N/A, in which case there is no list
            // to copy into. The array case makes the same test.
            if (dst->tag != ValRefList) break;
            AreaArrayCopy(&dst->refs->areas, &src->refs->areas);
            break;
        }
        case ValArray: {
            const ValueMatrix* m = src->array;
            // The copy keeps the compact form: the loop below copies stored elements, not logical
            // rows, so the shape has to match what is stored.
            if (m->tailRows)
                SetEmptyArrayWithTail(dst, m->rows, m->columns, m->tailRows);
            else
                SetEmptyArray(dst, m->rows, m->columns);
            if (dst->tag != ValArray) break;
            CellValueArray* out = &dst->array->elements;
            CellValueArrayReserve(out, m->elements.count);
            for (i32 i = 0; i < m->elements.count; ++i) {
                CellValue* e = NewCellValue();
                if (e == nullptr) break;
                CopyValue(e, m->elements.data[i]);
                if (!CellValueArrayAppend(out, e)) {
                    FreeValue(&e);
                    break;
                }
            }
            break;
        }
        case ValFlowSignal: {
            const FlowSignal* s = src->signal;
            SetFlowSignal(dst, *s);
            break;
        }
        default:
            dst->number = src->number;
            dst->tag = src->tag;
            break;
    }
}

// Ownership travels with the payloads, so no holder count changes and nothing is allocated or
// freed.
void SwapValues(CellValue* a, CellValue* b) {
    CellValue t = *a;
    *a = *b;
    *b = t;
}

void SetEmpty(CellValue* v) { ClearValue(v); }

void SetZero(CellValue* v) { SetNumber(v, 0.0); }

void SetString(CellValue* v, const char16_t* text) {
    if (text == nullptr) text = u"";
    SetStringN(v, text, u32(wcslen(text)));
}

void SetStringN(CellValue* v, const char16_t* text, u32 n) {
    char16_t* copy = NewValueText(n);
    if (copy != nullptr && n > 0) memcpy(copy, text, size_t(n) * sizeof(char16_t));
    // Cleared after the copy: text may be v's own.
    SetStringCounted(v, copy);
}

// Puts a short text in the packed arena, and one that does not fit a packed block on the heap.
void SetStringPacked(CellValue* v, const char16_t* text, u32 n) {
    // The length test has to come first, because PackedBytes wraps for huge lengths: 0x7FFFFFFF
    // units would come out as 4 bytes and seem to fit.
    if (n > MaxTextLength || PackedBytes(n) > PackedBlockMost) return SetStringN(v, text, n);
    PackedTextHeader* h = static_cast<PackedTextHeader*>(TakePackedBlock(PackedBytes(n)));
    if (h == nullptr) {
        ClearValue(v);
        v->error = ErrNA;
        v->tag = ValError;
        return;
    }
    h->holders = 1;
    h->length = u16(n | PackedMark);
    char16_t* copy = reinterpret_cast<char16_t*>(h + 1);
    if (n > 0) memcpy(copy, text, size_t(n) * sizeof(char16_t));
    copy[n] = 0;
    // Cleared after the copy: text may be v's own.
    SetStringCounted(v, copy);
}

// Takes over a plain block, not a counted text: the units are copied into a counted one and the
// block is freed, whether or not the copy succeeded.
void SetStringOwned(CellValue* v, char16_t* text) {
    SetString(v, text);
    FreeBlock(&text);
}

void SetEmptyString(CellValue* v) { SetString(v, u""); }

// b is stored as given, and ValuesEqual compares the stored numbers, so true is to be passed as 1.
void SetBoolean(CellValue* v, u32 b) {
    ClearValue(v);
    v->boolean = b;
    v->tag = ValBoolean;
}

void SetTrue(CellValue* v) { SetBoolean(v, 1); }
void SetFalse(CellValue* v) { SetBoolean(v, 0); }

void SetError(CellValue* v, u32 index) {
    ClearValue(v);
    v->error = index;
    v->tag = ValError;
}

void SetErrNull(CellValue* v) { SetError(v, ErrNull); }
void SetErrDivZero(CellValue* v) { SetError(v, ErrDivZero); }
void SetErrValue(CellValue* v) { SetError(v, ErrValue); }
void SetErrRef(CellValue* v) { SetError(v, ErrRef); }
void SetErrName(CellValue* v) { SetError(v, ErrName); }
void SetErrNum(CellValue* v) { SetError(v, ErrNum); }
void SetErrNA(CellValue* v) { SetError(v, ErrNA); }
void SetErrGettingData(CellValue* v) { SetError(v, ErrGettingData); }

void SetAreaValue(CellValue* v, const Area* a) {
    // a may point at v's own area, which clearing v frees, so it is copied out first.
    Area copy = *a;
    ClearValue(v);
    Area* p = NewPayload<Area>(v);
    if (p == nullptr) return;
    *p = copy;
    v->area = p;
    v->tag = ValArea;
}

void SetEmptyRefList(CellValue* v, u32 externSheet) {
    ClearValue(v);
    ValueRefList* p = NewPayload<ValueRefList>(v);
    if (p == nullptr) return;
    p->externSheet = externSheet;
    v->refs = p;
    v->tag = ValRefList;
}

// Running total of the elements SetEmptyArray has been asked for. An array with a tail adds its
// stored rows only.
u64 ArrayElementsMade = 0;

// Sets the shape and reserves room, but the array starts with no elements: the caller appends them
// row by row. v may come out as #NUM! for a shape too large or #N/A without memory, so callers
// test the tag before using the array.
void SetEmptyArray(CellValue* v, u32 rows, u32 cols) {
    ClearValue(v);
    // The last guard of every array made: a shape too large to hold.
    if (ArrayTooLarge(rows, cols)) return SetErrNum(v);
    ValueMatrix* p = NewPayload<ValueMatrix>(v);
    if (p == nullptr) return;
    p->rows = rows;
    p->columns = cols;
    // Multiplied in 64 bits so that the product cannot wrap. A count beyond what the signed 32-bit
    // argument of the reserve can carry is simply not reserved.
    u64 n = u64(rows) * cols;
    ArrayElementsMade += n;
    if (n > 0 && n < 0x7FFFFFFF) CellValueArrayReserve(&p->elements, i32(n));
    v->array = p;
    v->tag = ValArray;
}

// For arrays whose last tailRows rows are identical. With 5 rows and a tail of 3, room is made for
// 5 - 3 + 1 = 3 rows, the third standing for rows 2 to 4 counted from 0. The size limit is applied
// to the stored rows alone, so the full shape may exceed it. A tail of 0, one longer than the
// array, or fewer than 2 rows gives a plain array.
void SetEmptyArrayWithTail(CellValue* v, u32 rows, u32 cols, u32 tailRows) {
    if (tailRows == 0 || tailRows > rows || rows < 2) return SetEmptyArray(v, rows, cols);
    SetEmptyArray(v, rows - tailRows + 1, cols);
    if (v->tag != ValArray) return;
    v->array->rows = rows;
    v->array->tailRows = tailRows;
}

u64 ArrayElementVisits = 0;
u64 ArraysRefused = 0;

// Callers that turn an array down for its size come here so that the refusal is counted.
// SetEmptyArray's own refusal sets #NUM! without counting.
void RefuseArray(CellValue* v) {
    SetErrNum(v);
    ++ArraysRefused;
}

// Gives every logical row elements of its own. The full shape is checked here because the array
// was admitted on its stored rows. The result is built aside, since ArrayElement reads from v
// until the last element is copied, and then swapped in.
void ExpandHeldArrayTail(CellValue* v) {
    if (!ArrayHasTail(v)) return;
    const ValueMatrix* m = v->array;
    const u32 rows = m->rows, cols = m->columns;
    if (ArrayTooLarge(rows, cols)) return RefuseArray(v);
    CellValue out{};
    SetEmptyArray(&out, rows, cols);
    if (out.tag != ValArray) {
        // The error that out holds moves into v, and the old array, now in out, is freed.
        SwapValues(v, &out);
        ClearValue(&out);
        return;
    }
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < cols; ++c) {
            CellValue* e = NewCellValue();
            if (e == nullptr || !CellValueArrayAppend(&out.array->elements, e)) {
                FreeValue(&e);
                ClearValue(&out);
                SetErrNA(v);
                return;
            }
            CopyValue(e, ArrayElement(v, r, c));
        }
    SwapValues(v, &out);
    ClearValue(&out);
}

// Does not clear v, which must own nothing when this is called; CopyOwnedValue and the short forms
// below clear it first.
void SetFlowSignal(CellValue* v, const FlowSignal& signal) {
    FlowSignal* p = NewPayload<FlowSignal>(v);
    if (p == nullptr) return;
    *p = signal;
    v->signal = p;
    v->tag = ValFlowSignal;
}

// The short forms clear first, as every other setter does; clearing a value
// that owns nothing costs nothing.
void SetFlowSignal1(CellValue* v) {
    ClearValue(v);
    SetFlowSignal(v, {.kind = FlowHalt});
}
void SetFlowSignal129(CellValue* v) {
    ClearValue(v);
    SetFlowSignal(v, {.kind = FlowClose});
}
void SetFlowSignal130(CellValue* v) {
    ClearValue(v);
    SetFlowSignal(v, {.kind = FlowError});
}
// The target goes in operands 2 to 4 as sheet, row and column; the first two stay 0.
void SetFlowSignal2(CellValue* v, u32 sheetIndex, u32 row, u32 col) {
    ClearValue(v);
    SetFlowSignal(v, {.operands = {0, 0, sheetIndex, row, col}, .kind = FlowJump});
}
void SetFlowSignal8(CellValue* v, u32 levels) {
    ClearValue(v);
    SetFlowSignal(v, {.operands = {levels}, .kind = FlowReturn});
}

// No conversion is made: values with different tags are unequal, so the number 1 and the text "1"
// differ. Numbers compare with a tolerance and texts without regard to case. Arrays, areas,
// reference lists and flow signals are unequal even to themselves.
i32 ValuesEqual(const CellValue* a, const CellValue* b) {
    if (a->tag != b->tag) return 0;
    switch (a->tag) {
        case ValEmpty: return 1;
        case ValNumber: return ApproxEqual(a->number, b->number);
        case ValString: return _wcsicmp(a->text, b->text) == 0;
        case ValBoolean: return a->boolean == b->boolean;
        case ValError: return a->error == b->error;
        default: return 0;
    }
}

// Rows from held on all map to the stored row at index held. With 3 columns and 2 held rows, row
// 4, column 1 is element 1 + 3 * 2 = 7. Nothing is checked: v must be an array with its elements
// filled in and r and c inside its shape.
CellValue* ArrayElement(const CellValue* v, u32 r, u32 c) {
    const ValueMatrix* m = v->array;
    const u32 held = ArrayHeldRows(m);
    return m->elements.data[c + m->columns * (r < held ? r : held)];
}

u32 ArrayElementCount(const CellValue* v) { return v->array->rows * v->array->columns; }

// Anything but an array counts as one cell. A dimension of 0 stands for the full height or width
// of a sheet, so 0 rows by 2 columns gives SheetRows * 2.
i64 AreaCellCount(const CellValue* v) {
    if (v->tag != ValArray) return 1;
    i64 r = v->array->rows == 0 ? SheetRows : v->array->rows;
    i64 c = v->array->columns == 0 ? SheetColumns : v->array->columns;
    return r * c;
}

// A value that is not an array passes whatever its tag, and so does an array without elements. A
// shared tail row is looked at once.
i32 ArrayIsAllNumbers(const CellValue* v) {
    if (v->tag != ValArray) return 1;
    const CellValueArray* e = &v->array->elements;
    for (i32 i = 0; i < e->count; ++i)
        if (e->data[i]->tag != ValNumber) return 0;
    return 1;
}

// Searches the first row only, whose cells are the first elements stored. Case is ignored, and a
// null text matches an empty string.
i32 ArrayRowHasText(const CellValue* v, const char16_t* text) {
    if (v->tag != ValArray) return 0;
    const CellValueArray* e = &v->array->elements;
    i32 n = i32(v->array->columns);
    if (n > e->count) n = e->count;
    for (i32 i = 0; i < n; ++i) {
        const CellValue* x = e->data[i];
        if (x->tag == ValString && _wcsicmp(x->text, text != nullptr ? text : u"") == 0) return 1;
    }
    return 0;
}

// Converts in place: empty becomes 0, a boolean 0 or 1, and a text its number or #VALUE!. Errors,
// arrays and the other tags stay as they are, so the caller still has to test the tag.
void ValueToNumber(CellValue* v) {
    switch (v->tag) {
        case ValEmpty: SetNumber(v, 0); return;
        case ValBoolean: SetNumber(v, v->boolean ? 1 : 0); return;
        case ValString: {
            double x;
            if (ParseNumberText(v->text, &x))
                SetNumber(v, x);
            else
                SetErrValue(v);
            return;
        }
        default: return;
    }
}

// Rewrites an array as the text of an array constant in the user's locale. The numbers 1 to 4 in
// two rows give ={1,2;3,4} when the list separator is a comma and ={1\2;3\4} otherwise. The
// semicolon is kept for rows, so it cannot also part columns.
void ArrayValueToText(CellValue* v) {
    if (v->tag != ValArray) return;
    const ValueMatrix* m = v->array;
    const char16_t columnSeparator = IsCommaChar(ListSeparator) ? u',' : u'\\';
    const i32 language = CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
    StrBuf s{};
    StrBufAppend(&s, u"={");
    for (u32 r = 0; r < m->rows; ++r) {
        if (r > 0) StrBufAppendChar(&s, u';');
        for (u32 c = 0; c < m->columns; ++c) {
            if (c > 0) StrBufAppendChar(&s, columnSeparator);
            u64 at = u64(c) + u64(m->columns) * r;
            // A position without a stored element leaves its place blank between the separators,
            // as an empty element does.
            if (at >= u64(m->elements.count)) continue;
            const CellValue* e = m->elements.data[at];
            switch (e->tag) {
                case ValNumber: {
                    char digits[ExactNumberRoom];
                    const char* end = AppendExactNumber(digits, e->number);
                    for (const char* p = digits; p < end; ++p)
                        StrBufAppendChar(&s, *p == '.' ? DecimalSeparator : char16_t(*p));
                    break;
                }
                case ValString:
                    StrBufAppendChar(&s, u'"');
                    for (const char16_t* p = e->text; p != nullptr && *p != 0; ++p) {
                        // A quote inside a text is doubled, so that it does not end the string.
                        if (*p == u'"') StrBufAppendChar(&s, u'"');
                        StrBufAppendChar(&s, *p);
                    }
                    StrBufAppendChar(&s, u'"');
                    break;
                case ValBoolean: StrBufAppend(&s, BooleanTexts[language * 2 + (e->boolean ? 1 : 0)]); break;
                case ValError:
                    // Each language has eight error words in a row. An index past them takes the
                    // "getting data" word, which keeps the lookup within the language's own eight.
                    StrBufAppend(&s, ErrorTexts[language * 8 + (e->error < 8 ? e->error : ErrGettingData)]);
                    break;
                default: break;
            }
        }
    }
    StrBufAppendChar(&s, u'}');
    // Only now may v change: setting the string frees the matrix that the loops read.
    SetString(v, StrBufCStr(&s));
    StrBufClear(&s, 1);
}

// Exchange records.

static void PutU16(ExchangeValue* rec, i32 off, u32 v) {
    // Fields are moved by memcpy because the record is a plain byte array read as different types.
    u16 w = u16(v);
    memcpy(rec->bytes + off, &w, 2);
}

static u32 GetU16(const ExchangeValue* rec, i32 off) {
    u16 w;
    memcpy(&w, rec->bytes + off, 2);
    return w;
}

static void PutPointer(ExchangeValue* rec, const void* p) { memcpy(rec->bytes, &p, sizeof p); }

static void* GetPointer(const ExchangeValue* rec) {
    void* p;
    memcpy(&p, rec->bytes, sizeof p);
    return p;
}

// A counted byte string in the ANSI code page: a length byte (the text cut
// to 255 bytes), then the bytes.
static u8* NewCountedAnsi(const char16_t* text) {
    i32 n = i32(wcslen(text));
    i32 len = n > 0 ? WideCharToMultiByte(GetACP(), 0, text, n, nullptr, 0, nullptr, nullptr) : 0;
    char* bytes = nullptr;
    if (len > 0) {
        if (!AllocBlock(&bytes, u32(len))) return nullptr;
        WideCharToMultiByte(GetACP(), 0, text, n, bytes, len, nullptr, nullptr);
    }
    i32 cut = len > 255 ? 255 : len;
    u8* block = nullptr;
    if (AllocBlock(&block, u32(cut + 1))) {
        block[0] = u8(cut);
        if (cut > 0) memcpy(block + 1, bytes, size_t(cut));
    }
    FreeBlock(&bytes);
    return block;
}

// With refForm set, areas are passed as references and an empty value gets type 0 instead of 128.
// Strings and arrays allocate blocks that the record then owns, so it has to go through
// FreeExchangeValue. Without refForm, areas and tags that have no case here leave the record
// untouched.
static void ValueToExchangeForm(const CellValue* v, ExchangeValue* rec, i32 refForm) {
    switch (v->tag) {
        case ValEmpty:
            memset(rec->bytes, 0, ExchangeTypeOffset);
            PutU16(rec, ExchangeTypeOffset, refForm ? 0 : 128);
            return;
        case ValNumber:
            memcpy(rec->bytes, &v->number, 8);
            PutU16(rec, ExchangeTypeOffset, 1);
            return;
        case ValString:
            PutPointer(rec, NewCountedAnsi(v->text));
            PutU16(rec, ExchangeTypeOffset, 2);
            return;
        case ValBoolean:
            PutU16(rec, 0, v->boolean);
            PutU16(rec, ExchangeTypeOffset, 4);
            return;
        case ValError:
            PutU16(rec, 0, ErrorIndexToBiffCode(v->error));
            PutU16(rec, ExchangeTypeOffset, 16);
            return;
        case ValArray: {
            u32 rows = u16(v->array->rows), cols = u16(v->array->columns);
            ExchangeValue* block = nullptr;
            u32 n = rows * cols;
            // The block is made only when every position has its own stored element; otherwise the
            // record carries a null pointer beside its dimensions. It is zeroed because an element
            // may write nothing, and type 0 then tells FreeExchangeValue that it owns no block.
            if (n > 0 && n <= u32(v->array->elements.count) && AllocZeroed(&block, n * u32(sizeof(ExchangeValue)))) {
                for (u32 r = 0; r < rows; ++r)
                    for (u32 c = 0; c < cols; ++c)
                        ValueToExchangeForm(ArrayElement(v, r, c), &block[r * cols + c], refForm);
            }
            PutPointer(rec, block);
            PutU16(rec, 8, rows);
            PutU16(rec, 10, cols);
            PutU16(rec, ExchangeTypeOffset, 64);
            return;
        }
        case ValArea:
            if (!refForm) return;
            // A row has 16 bits here and a column 8; higher bits are dropped. ExchangeToValueForm
            // reads the same offsets back.
            PutU16(rec, 0, 1);
            PutU16(rec, 2, u32(v->area->firstRow));
            PutU16(rec, 4, u32(v->area->lastRow));
            rec->bytes[6] = u8(v->area->firstColumn);
            rec->bytes[7] = u8(v->area->lastColumn);
            PutU16(rec, ExchangeTypeOffset, 1024);
            return;
        default:
            if (refForm) PutU16(rec, ExchangeTypeOffset, v->tag);
            return;
    }
}

void ValueToExchange(const CellValue* v, ExchangeValue* rec) { ValueToExchangeForm(v, rec, 0); }
void ValueToExchangeRef(const CellValue* v, ExchangeValue* rec) { ValueToExchangeForm(v, rec, 1); }

// Meant for records filled by the functions above, whose blocks come from the same allocator.
// Elements are released before the block that holds them.
void FreeExchangeValue(ExchangeValue* rec) {
    u32 type = GetU16(rec, ExchangeTypeOffset);
    if (type == 2) {
        u8* p = static_cast<u8*>(GetPointer(rec));
        FreeBlock(&p);
    } else if (type == 64) {
        ExchangeValue* block = static_cast<ExchangeValue*>(GetPointer(rec));
        // The dimensions are stored even when no block could be made, and they stay after a
        // release, so the pointer decides whether there are elements to visit.
        if (block != nullptr) {
            u32 n = GetU16(rec, 8) * GetU16(rec, 10);
            for (u32 i = 0; i < n; ++i) FreeExchangeValue(&block[i]);
        }
        FreeBlock(&block);
    }
    PutPointer(rec, nullptr);
}

static void CountedAnsiToValue(CellValue* v, const u8* counted) {
    if (counted == nullptr) {
        SetString(v, u"");
        return;
    }
    i32 len = counted[0];
    char16_t* text = nullptr;
    // The wide text needs no more units than the string has bytes, so len + 1 units hold it with
    // its terminator. A failed conversion gives an empty string.
    if (!AllocBlock(&text, u32(len + 1) * 2)) {
        SetErrNA(v);
        return;
    }
    i32 n = len > 0 ? MultiByteToWideChar(GetACP(), 0, reinterpret_cast<const char*>(counted + 1), len, text, len) : 0;
    text[n > 0 ? n : 0] = 0;
    SetStringOwned(v, text);
}

// The reverse of ValueToExchangeForm. The record is only read and its strings are copied, so its
// blocks remain to be freed by whoever owns them. An area is accepted only with refForm and an
// array only without it; the other way round v becomes #VALUE!.
static void ExchangeToValueForm(CellValue* v, const ExchangeValue* rec, i32 refForm) {
    u32 type = GetU16(rec, ExchangeTypeOffset);
    switch (type) {
        case 1: {
            double x;
            memcpy(&x, rec->bytes, 8);
            SetNumber(v, x);
            return;
        }
        case 2: CountedAnsiToValue(v, static_cast<const u8*>(GetPointer(rec))); return;
        case 4: SetBoolean(v, GetU16(rec, 0)); return;
        case 16: SetError(v, BiffCodeToErrorIndex(GetU16(rec, 0))); return;
        case 1024:
            if (refForm) {
                Area a{i32(GetU16(rec, 2)), i32(GetU16(rec, 4)), rec->bytes[6], rec->bytes[7]};
                SetAreaValue(v, &a);
            } else {
                SetErrValue(v);
            }
            return;
        case 64:
            if (!refForm) {
                u32 rows = GetU16(rec, 8), cols = GetU16(rec, 10);
                const ExchangeValue* block = static_cast<const ExchangeValue*>(GetPointer(rec));
                SetEmptyArray(v, rows, cols);
                if (v->tag != ValArray || block == nullptr) return;
                for (u32 i = 0; i < rows * cols; ++i) {
                    CellValue* e = NewCellValue();
                    if (e == nullptr) return;
                    // The new record is zeroed, hence empty, so an element of a type not handled
                    // here stays an empty value.
                    ExchangeToValueForm(e, &block[i], 0);
                    if (!CellValueArrayAppend(&v->array->elements, e)) {
                        FreeValue(&e);
                        return;
                    }
                }
                return;
            }
            SetErrValue(v);
            return;
        case 128: SetEmpty(v); return;
        case 0:
            if (refForm) SetEmpty(v);
            return;
        default:
            // An R-form result of a type the records do not carry must still be
            // a valid value; a P-form one leaves the value as it was.
            if (refForm) SetErrValue(v);
            return;
    }
}

void ExchangeToValue(CellValue* v, const ExchangeValue* rec) { ExchangeToValueForm(v, rec, 0); }
void ExchangeRefToValue(CellValue* v, const ExchangeValue* rec) { ExchangeToValueForm(v, rec, 1); }
