// Extern-sheet indexes and the sheet spans they stand for.
#include "model/externsheets.h"

#include "model/host.h"
#include "model/booktable.h"
#include "model/externref.h"
#include "platform/wcrt.h"

// The open workbook of an encoded external path, opened in the background
// by the host's open flow when it is not open yet.
static i32 FindExternalBook(i32 referringBook, const char16_t* encodedPath, i32* bookIndex) {
    const char16_t* name = EncodedPathFileName(encodedPath);
    i32 found = FindWorkbookByName(&OpenWorkbooks, name);
    if (found >= 0) {
        *bookIndex = found;
        return 1;
    }
    return Host.OpenExternalBook(referringBook, encodedPath, bookIndex);
}

i32 ResolveExternSheet(i32 index, SheetSpan* span) {
    const Workbook* ref = BookAt(span->referringBook);
    if (ref == nullptr || index < 0 || index >= ref->externSheets.count) return 0;
    const ExternSheet* es = ref->externSheets.data[index];
    if (es->book < 0 || es->book >= ref->externBooks.count) return 0;
    const ExternBook* eb = ref->externBooks.data[es->book];
    switch (eb->bookNumber) {
        case 0: {
            i32 target;
            if (!FindExternalBook(span->referringBook, eb->path, &target)) return 0;
            const Workbook* book = BookAt(target);
            if (book == nullptr) return 0;
            i32 sheets[2] = {es->firstSheet, es->lastSheet};
            for (i32& s : sheets) {
                if (s == -2) continue;
                if (s < 0 || s >= eb->sheetNames.count) return 0;
                s = SheetArrayFindName(&book->sheets, eb->sheetNames.data[s]);
                if (s < 0) return 0;
            }
            span->book = target;
            span->firstSheet = sheets[0];
            span->lastSheet = sheets[1];
            break;
        }
        case 1:
            span->book = span->referringBook;
            span->firstSheet = es->firstSheet;
            span->lastSheet = es->lastSheet;
            break;
        case 3: {
            const Workbook* active = ActiveBook();
            if (active == nullptr) return 0;
            span->book = CurrentBook;
            span->firstSheet = span->lastSheet = active->activeSheet;
            break;
        }
        default: return 0;
    }
    if (span->lastSheet < span->firstSheet) {
        i32 t = span->firstSheet;
        span->firstSheet = span->lastSheet;
        span->lastSheet = t;
    }
    return 1;
}

i32 GetExternSheetForSpan(const SheetSpan* span, i32* outIndex) {
    Workbook* ref = BookAt(span->referringBook);
    if (ref == nullptr) return 0;
    i32 externBook, first, last;
    if (span->book != span->referringBook) {
        const Workbook* target = BookAt(span->book);
        if (target == nullptr || target->fileName == nullptr) return 0;
        externBook = AddExternBookByPath(span->referringBook, target->fileName);
        if (externBook < 0) return 0;
        auto sheetPosition = [&](i32 sheet) {
            if (sheet == -2) return -2;
            const Sheet* s = SheetAt(span->book, sheet);
            if (s == nullptr) return -3;
            return AddExternBookSheet(&ref->externBooks, externBook, s->name);
        };
        first = sheetPosition(span->firstSheet);
        last = span->lastSheet == span->firstSheet ? first : sheetPosition(span->lastSheet);
        if (first == -3 || last == -3 || first == -1 || last == -1) return 0;
    } else {
        externBook = AddExternBookById(span->referringBook, 1);
        if (externBook < 0) return 0;
        first = span->firstSheet;
        last = span->lastSheet;
    }
    i32 index = AddExternSheet(span->referringBook, externBook, first, last);
    if (index < 0) return 0;
    *outIndex = index;
    return 1;
}
