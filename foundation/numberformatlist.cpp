// The number-format list of a workbook.
#include "foundation/numberformatlist.h"

#include "foundation/memory.h"
#include "foundation/locale.h"
#include "platform/wcrt.h"

NumberFormat* NewNumberFormat() {
    NumberFormat* f = nullptr;
    AllocZeroed(&f, sizeof(NumberFormat));
    return f;
}

void FreeNumberFormat(NumberFormat** slot) {
    if (*slot == nullptr) return;
    ClearNumberFormat(*slot);
    FreeBlock(slot);
}

static void ReleaseNumberFormatTexts(NumberFormat* f) {
    if (f->flags & NumberFormatBuiltin)
        f->text = nullptr;
    else
        FreeBlock(&f->text);
    FreeBlock(&f->displayText);
}

void ClearNumberFormat(NumberFormat* f) {
    if (f == nullptr) return;
    f->id = 0;
    ReleaseNumberFormatTexts(f);
    f->flags = 0;
}

void SetNumberFormatBuiltin(NumberFormat* f) { f->flags |= NumberFormatBuiltin; }
void ClearNumberFormatBuiltin(NumberFormat* f) { f->flags &= ~NumberFormatBuiltin; }
i32 IsUserNumberFormat(const NumberFormat* f) { return (f->flags & NumberFormatBuiltin) == 0; }

i32 NumberFormatArrayFindId(const NumberFormatArray* list, u32 id) {
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->id == id) return i;
    return list->count;
}

const char16_t* NumberFormatText(const NumberFormatArray* list, u32 id) {
    i32 i = NumberFormatArrayFindId(list, id);
    if (i < list->count) return list->data[i]->text;
    return list->count > 0 ? list->data[0]->text : u"General";
}

static NumberFormat* AppendNumberFormat(NumberFormatArray* list, u32 id) {
    NumberFormat* f = NewNumberFormat();
    if (f == nullptr) return nullptr;
    f->id = id;
    if (!NumberFormatArrayAppend(list, f)) {
        FreeNumberFormat(&f);
        return nullptr;
    }
    return f;
}

i32 NumberFormatArraySet(NumberFormatArray* list, u32 id, const char16_t* text) {
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, text != nullptr ? text : u"")) return 0;
    i32 i = NumberFormatArrayFindId(list, id);
    NumberFormat* f;
    if (i < list->count) {
        f = list->data[i];
        ReleaseNumberFormatTexts(f);
    } else {
        f = AppendNumberFormat(list, id);
        if (f == nullptr) {
            FreeBlock(&copy);
            return 0;
        }
    }
    f->text = copy;
    ClearNumberFormatBuiltin(f);
    return 1;
}

i32 NumberFormatArrayAddBuiltin(NumberFormatArray* list, u32 id, const char16_t* staticText) {
    NumberFormat* f = AppendNumberFormat(list, id);
    if (f == nullptr) return 0;
    f->text = staticText;
    SetNumberFormatBuiltin(f);
    return 1;
}

i32 NumberFormatArrayIntern(NumberFormatArray* list, const char16_t* text) {
    if (text == nullptr) text = u"";
    u32 largest = 0;
    for (i32 i = 0; i < list->count; ++i) {
        const NumberFormat* f = list->data[i];
        if (f->text != nullptr && wcscmp(f->text, text) == 0) return i32(f->id);
        if (f->id > largest) largest = f->id;
    }
    u32 id = largest + 1 < FirstUserNumberFormatId ? FirstUserNumberFormatId : largest + 1;
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, text)) return -1;
    NumberFormat* f = AppendNumberFormat(list, id);
    if (f == nullptr) {
        FreeBlock(&copy);
        return -1;
    }
    f->text = copy;
    return i32(id);
}

StrBuf NumberFormatScratch = {};

static void AppendDecimals(StrBuf* s, i32 d) {
    if (d <= 0) return;
    StrBufAppendChar(s, u'.');
    for (i32 i = 0; i < d; ++i) StrBufAppendChar(s, u'0');
}

static void AppendCurrencySymbol(StrBuf* s) {
    const char16_t* symbol = CurrencySymbol != nullptr ? CurrencySymbol : u"$";
    if (_wcsicmp(symbol, u"$") == 0) {
        StrBufAppend(s, symbol);
        return;
    }
    StrBufAppendChar(s, u'"');
    StrBufAppend(s, symbol);
    StrBufAppendChar(s, u'"');
}

i32 BuildNumberFormat(NumberFormatArray* list, i32 category, i32 digitsOrId, const char16_t* customText) {
    StrBuf* s = &NumberFormatScratch;
    StrBufClear(s, 0);
    i32 d = digitsOrId;
    switch (category) {
        case 0: return 0;
        case 1:
            StrBufAppendChar(s, u'0');
            AppendDecimals(s, d);
            break;
        case 2:
            AppendCurrencySymbol(s);
            StrBufAppend(s, u"#,##0");
            AppendDecimals(s, d);
            break;
        case 3:
            AppendCurrencySymbol(s);
            StrBufAppend(s, u"* #,##0");
            AppendDecimals(s, d);
            break;
        case 4:
            StrBufAppend(s, LocaleShortDateFormat);
            if (digitsOrId != 0) {
                StrBufAppendChar(s, u' ');
                StrBufAppend(s, NumberFormatText(list, u32(digitsOrId)));
            }
            break;
        case 5:
            if (digitsOrId != 0) return digitsOrId;
            StrBufAppend(s, u"hh");
            StrBufAppendChar(s, TimeSeparator);
            StrBufAppend(s, u"mm");
            StrBufAppendChar(s, TimeSeparator);
            StrBufAppend(s, u"ss");
            break;
        case 6:
            StrBufAppendChar(s, u'0');
            AppendDecimals(s, d);
            StrBufAppendChar(s, u'%');
            break;
        case 7:
            StrBufAppend(s, u"# ");
            for (i32 i = 0; i < d; ++i) StrBufAppendChar(s, u'?');
            StrBufAppendChar(s, u'/');
            for (i32 i = 0; i < d; ++i) StrBufAppendChar(s, u'?');
            break;
        case 8:
            StrBufAppendChar(s, u'0');
            AppendDecimals(s, d);
            StrBufAppend(s, u"E+00");
            break;
        case 9: StrBufAppendChar(s, u'@'); break;
        case 10:
            // The custom text as the dialog gives it: the codes of the interface
            // language and the stored codes coincide for English.
            StrBufAppend(s, customText);
            break;
        default: break;
    }
    return NumberFormatArrayIntern(list, StrBufCStr(s));
}
