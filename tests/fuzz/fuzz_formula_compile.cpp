// Formula text of any bytes (read as UTF-16 units) through the syntax check,
// the compiler and the formula text writer, in A1 and R1C1: nothing may
// read outside the text or the tokens, and the tokens must be well formed.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/syntaxcheck.h"
#include "foundation/locale.h"
#include "model/workbook.h"

namespace {

i32 FuzzBook() {
    static i32 book = -1;
    if (book < 0) {
        SetEnglishLocaleDefaults();
        Workbook* wb = NewWorkbookRecord();
        for (const char16_t* name : {u"Sheet1", u"Sheet2", u"My Sheet"}) {
            Sheet* s = NewSheet();
            SetSheetName(s, name);
            s->type = SheetWorksheet;
            s->content = NewSheetGrid();
            SheetArrayAppend(&wb->sheets, s);
        }
        WorkbookArrayAppend(&OpenWorkbooks, wb);
        book = OpenWorkbooks.count - 1;
        CurrentBook = book;
    }
    return book;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    i32 book = FuzzBook();
    std::vector<char16_t> text(size / 2 + 1, 0);
    for (size_t i = 0; i + 1 < size; i += 2) text[i / 2] = char16_t(data[i] | data[i + 1] << 8);
    for (char16_t& c : text)
        if (c == 0) c = u' ';
    text.back() = 0;
    i32 n = i32(text.size()) - 1;
    for (i32 a1 = 0; a1 < 2; ++a1) {
        if (n > 0) CheckFormulaSyntax({0, book, 0, 2, 2, a1}, text.data(), 0, n, 1, nullptr);
        TokenArray t{};
        CompileFormula({0, book, 0, 2, 2, a1}, text.data(), 'V', &t);
        if (!CheckTokenBytes(t.bytes.data, t.tokenBytes, t.extraBytes)) abort();
        FormulaToText(&t,
                      {.book = book, .baseRow = 2, .baseCol = 2, .r1c1Row = 2, .r1c1Col = 2, .flags = a1 ? 1u : 0u});
        InitTokenArray(&t);
    }
    // Names, books and extern sheets added by one input stay for the next;
    // keep the lists from growing without end.
    Workbook* wb = BookAt(book);
    if (wb->names.count > 1000 || wb->externBooks.count > 1000) {
        DefinedNameArrayFree(&wb->names, 0);
        ExternBookArrayClear(&wb->externBooks, 0);
        ExternSheetArrayClear(&wb->externSheets, 0);
    }
    return 0;
}
