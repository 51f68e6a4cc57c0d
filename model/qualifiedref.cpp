// Qualified references: qualifier plus cell reference, with the external
// workbooks and sheets they name registered in the referring workbook; and
// the shared text helpers.
#include "model/qualifiedref.h"

#include <cstring>
#include <string>

#include "model/lexer_number.h"
#include "model/reftext.h"
#include "model/booktable.h"
#include "model/externref.h"
#include "platform/codepage.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// AnsiToWide and Utf8ToWide both return text held here, so a result lasts until the next call of
// either; a caller that keeps it must copy it.
StrBuf WideBuffer;
ByteBuf AnsiBuffer;
ByteBuf Utf8Buffer;

} // namespace

// Reuses an entry with book number 0 and the same path, ignoring case, so repeated references
// share one index and the spelling first stored stays.
i32 FindOrAddExternBookByKey(i32 book, const char16_t* key) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || key == nullptr) return -1;
    for (i32 i = 0; i < wb->externBooks.count; ++i) {
        const ExternBook* b = wb->externBooks.data[i];
        if (b->bookNumber == 0 && b->path != nullptr && _wcsicmp(b->path, key) == 0) return i;
    }
    ExternBook* b = NewExternBook();
    if (b == nullptr) return -1;
    // The array owns the entry once the append succeeds; until then a failure must free it here.
    if (!SetWideString(&b->path, key) || !ExternBookArrayAppend(&wb->externBooks, b)) {
        FreeExternBook(&b);
        return -1;
    }
    return wb->externBooks.count - 1;
}

void BuildExternBookKey(char16_t* key, i32 size, const char16_t* path, const char16_t* bookName) {
    i32 n = 0;
    key[n++] = 1;
    for (const char16_t* p = path; *p && n < size - 1; ++p) key[n++] = *p == u'\\' ? char16_t(3) : *p;
    for (const char16_t* p = bookName; *p && n < size - 1; ++p) key[n++] = *p;
    key[n] = 0;
}

// Returns the position after the reference, or -1. Both qualifier and cell reference must parse
// before any name is registered below, and a null externSheet skips the registration altogether.
i32 ParseQualifiedReference(const char16_t* text, i32 start, i32 end, const RefReadOptions& options, i32* externSheet,
                            ParsedReference* found) {
    if (start >= end) return -1;
    const i32 book = options.book;
    RefQualifier q;
    i32 at = ParseReferenceQualifier(text, start, end, book, &q);
    if (at < 0 || at >= end) return -1;
    const char16_t* path = q.path;
    const char16_t* bookName = q.bookName;
    const char16_t* sheet1 = q.sheet1;
    const char16_t* sheet2 = q.sheet2;
    const i32 active = q.activeSheet;
    ParsedReference ref;
    i32 after = ParseCellReference(text, at, end, options, &ref);
    if (after < 0) return -1;
    if (externSheet != nullptr) {
        // Stays -1 for a reference without a qualifier, which is a valid result; the test at the
        // end tells that apart from a failed registration.
        i32 index = -1;
        Workbook* wb = BookAt(book);
        if (active) {
            i32 eb = AddExternBookById(book, 3);
            if (eb < 0) return -1;
            index = AddExternSheet(book, eb, -2, -2);
        } else if (bookName[0] != 0) {
            if (wb == nullptr) return -1;
            char16_t key[RefPathChars + RefBookChars + 2];
            BuildExternBookKey(key, i32(sizeof key / sizeof key[0]), path, bookName);
            i32 eb = FindOrAddExternBookByKey(book, key);
            if (eb < 0) return -1;
            i32 first = AddExternBookSheet(&wb->externBooks, eb, sheet1);
            i32 last = sheet2[0] != 0 ? AddExternBookSheet(&wb->externBooks, eb, sheet2) : first;
            if (first < 0 || last < 0) return -1;
            index = AddExternSheet(book, eb, first, last);
        } else if (sheet1[0] != 0) {
            if (wb == nullptr) return -1;
            i32 first = SheetArrayFindName(&wb->sheets, sheet1);
            // With a single name, last copies first, so a name not found goes on to the branch for
            // another workbook instead of failing. A missing second name does fail.
            i32 last = sheet2[0] != 0 ? SheetArrayFindName(&wb->sheets, sheet2) : first;
            if (sheet2[0] != 0 && last < 0) return -1;
            if (first >= 0) {
                i32 eb = AddExternBookById(book, 1);
                if (eb < 0) return -1;
                index = AddExternSheet(book, eb, first, last);
            } else {
                // A sheet this workbook lacks names another workbook file of
                // that name, whose only sheet has the same name.
                char16_t key[RefSheetChars + 2];
                BuildExternBookKey(key, i32(sizeof key / sizeof key[0]), u"", sheet1);
                i32 eb = FindOrAddExternBookByKey(book, key);
                if (eb < 0 || AddExternBookSheet(&wb->externBooks, eb, sheet1) < 0) return -1;
                index = AddExternSheet(book, eb, 0, 0);
            }
        }
        if ((active || bookName[0] != 0 || sheet1[0] != 0) && index < 0) return -1;
        *externSheet = index;
    }
    *found = ref;
    return after;
}

i32 LooksLikeCellReference(const char16_t* text, i32 length) {
    if (text == nullptr || length <= 0) return 0;
    // Stopping at the limit keeps a long run of digits from overflowing v. What follows the digits
    // is not looked at, so R1C1 and R1x both pass on their leading R1.
    auto digitsValue = [&](i32 from, i64 limit) -> i32 {
        // 1 when digits start at from and their value lies in 1..limit.
        if (from >= length || !IsDigitChar(text[from])) return 0;
        i64 v = 0;
        for (i32 k = from; k < length && IsDigitChar(text[k]); ++k) {
            v = v * 10 + DigitCharValue(text[k]);
            if (v > limit) return 0;
        }
        return v >= 1;
    };
    if (IsLetterR(text[0])) {
        if (length == 1) return 1;
        if (digitsValue(1, SheetRows)) return 1;
        if (IsLetterC(text[1])) {
            if (length == 2) return 1;
            return digitsValue(2, SheetColumns);
        }
        return 0;
    }
    // Unlike a name starting with R, which is settled above, one starting with C that fails these
    // tests goes on, since C may also open a column such as CA.
    if (IsLetterC(text[0])) {
        if (length == 1) return 1;
        if (digitsValue(1, SheetRows)) return 1;
    }
    i32 i = 0;
    i32 col = -1;
    while (i < length && ColumnLetterValue(text[i]) >= 0) {
        // Builds a 0-based column from letters valued from A as 0: for AB, A gives 0, then B gives
        // 1 + (0 + 1) * 26 = 27. The limit test inside the loop also keeps long words from
        // overflowing col.
        col = col < 0 ? ColumnLetterValue(text[i]) : ColumnLetterValue(text[i]) + (col + 1) * 26;
        if (col > MaxColumn) return 0;
        ++i;
    }
    if (col < 0 || i >= length) return 0;
    i64 row = 0;
    for (i32 k = i; k < length; ++k) {
        // Here the digits must run to the end, so A1 passes while A1x and, by the final test, A0
        // do not.
        if (!IsDigitChar(text[k])) return 0;
        row = row * 10 + DigitCharValue(text[k]);
        if (row > SheetRows) return 0;
    }
    return row >= 1;
}

i32 IsSheetNameQuoteChar(char16_t c) {
    return IsAmpersandChar(c) || IsAsteriskChar(c) || IsCaretChar(c) || IsEqualsChar(c) || IsGreaterChar(c) ||
           IsLessChar(c) || IsListSeparatorChar(c) || IsMinusChar(c) || IsPercentChar(c) || IsPlusChar(c) ||
           IsSlashChar(c);
}

static UINT TextCodePage(i32 book) {
    const Workbook* wb = BookAt(book);
    return wb != nullptr && wb->textCodePage != 0 ? wb->textCodePage : GetACP();
}

const char16_t* AnsiToWide(i32 book, const char* bytes) {
    StrBufClear(&WideBuffer, 0);
    if (bytes != nullptr && bytes[0] != 0) {
        i32 n = i32(strlen(bytes));
        UINT cp = TextCodePage(book);
        // This call only measures. As n is given, neither call counts or writes a terminator, so
        // one more character is reserved for it.
        int need = MultiByteToWideChar(cp, 0, bytes, n, nullptr, 0);
        if (need > 0 && StrBufReserve(&WideBuffer, need + 1)) {
            int got = MultiByteToWideChar(cp, 0, bytes, n, WideBuffer.data, need);
            WideBuffer.count = got > 0 ? got : 0;
        }
    }
    return StrBufCStr(&WideBuffer);
}

const char* WideToAnsi(i32 book, const char16_t* text) { return WideToAnsiNotingLoss(book, text, nullptr); }

const char* WideToAnsiNotingLoss(i32 book, const char16_t* text, i32* lost) {
    ByteBufClear(&AnsiBuffer, 0);
    BOOL defaulted = FALSE;
    if (text != nullptr && text[0] != 0) {
        i32 n = i32(wcslen(text));
        UINT cp = TextCodePage(book);
        // The flag for replaced characters is collected in this measuring call; the writing call
        // below passes null for it.
        int need = WideCharToMultiByte(cp, 0, text, n, nullptr, 0, nullptr, lost != nullptr ? &defaulted : nullptr);
        if (need > 0 && ByteBufReserve(&AnsiBuffer, need + 1)) {
            int got =
                WideCharToMultiByte(cp, 0, text, n, reinterpret_cast<char*>(AnsiBuffer.data), need, nullptr, nullptr);
            AnsiBuffer.count = got > 0 ? got : 0;
        }
    }
    ByteBufAppendByte(&AnsiBuffer, 0);
    if (lost != nullptr) *lost = defaulted ? 1 : 0;
    return reinterpret_cast<const char*>(AnsiBuffer.data);
}

const char* WideToUtf8(const char16_t* text) {
    ByteBufClear(&Utf8Buffer, 0);
    std::string s = Utf16ToUtf8(text);
    ByteBufAppendBytes(&Utf8Buffer, s.data(), i32(s.size()));
    ByteBufAppendByte(&Utf8Buffer, 0);
    return reinterpret_cast<const char*>(Utf8Buffer.data);
}

const char16_t* Utf8ToWide(const char* bytes) {
    StrBufClear(&WideBuffer, 0);
    if (bytes != nullptr) {
        std::u16string s = Utf8ToUtf16(bytes, strlen(bytes));
        StrBufAppendN(&WideBuffer, s.data(), i32(s.size()));
    }
    return StrBufCStr(&WideBuffer);
}

// The arrays run in parallel: an offset locates a little-endian 16-bit value in tokens, which
// changes by delta when its key is strictly above threshold. Offsets without room for two bytes
// are skipped, and one listed twice is shifted twice.
void ShiftMappedValuesAfter(ByteBuf* tokens, const i32* keys, const i32* offsets, i32 count, i32 threshold, i32 delta) {
    for (i32 i = 0; i < count; ++i) {
        if (keys[i] <= threshold) continue;
        i32 off = offsets[i];
        if (off < 0 || off + 2 > tokens->count) continue;
        u32 v = u32(tokens->data[off]) | u32(tokens->data[off + 1]) << 8;
        // Wraps within 16 bits: 0x00FF plus 1 is stored as 00 01, and 0 minus 1 becomes 0xFFFF.
        v = u32(i32(v) + delta) & 0xFFFF;
        tokens->data[off] = u8(v);
        tokens->data[off + 1] = u8(v >> 8);
    }
}

// Has the signature qsort expects, for an array of pointers to records whose first field is a text
// pointer, hence the two dereferences. Order is by character value, so case counts. Null text is
// replaced because wcscmp takes no null.
int CompareFirstFieldText(const void* a, const void* b) {
    const char16_t* ta = **static_cast<const char16_t* const* const*>(a);
    const char16_t* tb = **static_cast<const char16_t* const* const*>(b);
    return wcscmp(ta != nullptr ? ta : u"", tb != nullptr ? tb : u"");
}
