// Array formulas made from the input's bytes (calls of the worksheet
// functions with arguments drawn from numbers, texts, arrays over a sheet of
// a few stored cells and further calls), each evaluated twice: with every
// array from a reference made whole, and with every array that reaches past
// the stored rows given a tail.  Both must give the same value to the last
// bit, and neither may read outside what it holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula/catalogue.h"
#include "formula/compiler.h"
#include "formula/dispatch.h"
#include "formula/evaluator.h"
#include "formula/formulaengine.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/coercion.h"
#include "model/workbook.h"
#include "platform/utf8.h"

namespace {

struct Callable {
    std::u16string name;
    i32 required, most;
};

std::vector<Callable> Functions;
i32 Book = -1;

// Functions whose value changes from call to call, or that reach outside
// the workbook or change it, are left out.
bool Excluded(const FunctionDescriptor& d, const std::u16string& name) {
    const i32 category = FunctionDescriptorCategory(&d);
    if (category <= kCategoryNone || category == kCategoryMacroControl || category == kCategoryMacroCommand ||
        category == kCategoryWeb)
        return true;
    for (const char16_t* n : {u"RAND", u"RANDBETWEEN", u"RANDARRAY", u"NOW", u"TODAY", u"HYPERLINK", u"INFO", u"CELL",
                              u"INDIRECT", u"SET.NAME", u"SET.VALUE"})
        if (name == n) return true;
    return false;
}

void AddFunctions(const FunctionDescriptor* d, i32 n, const FunctionNameEntry* names, bool builtin) {
    for (i32 i = 0; i < n; ++i) {
        if (builtin && d[i].id >= kMacroCommandBase) continue;
        const FunctionNameEntry* e = nullptr;
        for (i32 k = 0; k < n && e == nullptr; ++k)
            if (names[k].id == d[i].id) e = &names[k];
        if (e == nullptr || Excluded(d[i], e->name)) continue;
        i32 required = 0;
        const i32 most = i32(strlen(d[i].classes));
        for (i32 k = 0; k < most; ++k) required += d[i].classes[k] >= 'A' && d[i].classes[k] <= 'Z';
        Functions.push_back({e->name, required, most});
    }
}

// The value of cell (row, col) of g, to be set.
CellValue* ValueAt(SheetGrid* g, i32 row, i32 col) {
    Cell* c = GetOrInsertCell(g, row, col);
    c->calcState = CalcDone;
    return &c->value;
}

// The workbook let go at exit, before the leak check: its cells live in
// blocks the check does not look into.
void FreeBook() { WorkbookArrayFree(&OpenWorkbooks, 1); }

void MakeBook() {
    SetEnglishLocaleDefaults();
    RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
    InstallFormulaEngine(FormulaEngineEntries());
    Workbook* wb = NewWorkbookRecord();
    for (const char16_t* name : {u"Sheet1", u"Sheet2"}) {
        Sheet* s = NewSheet();
        SetSheetName(s, name);
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&wb->sheets, s);
    }
    WorkbookArrayAppend(&OpenWorkbooks, wb);
    Book = OpenWorkbooks.count - 1;
    CurrentBook = Book;
    atexit(FreeBook);
    // Sheet2: numbers with gaps in A:C, texts, booleans and an error in D.
    SheetGrid* g = SheetGridOf(wb->sheets.data[1]);
    const double a[] = {1, 2, 2, 3, 5, -4, 0.5};
    for (i32 r = 0; r < 7; ++r) SetNumber(ValueAt(g, r, 0), a[r]);
    SetNumber(ValueAt(g, 1, 1), 4);
    SetNumber(ValueAt(g, 5, 1), -1);
    SetNumber(ValueAt(g, 2, 2), 7);
    SetString(ValueAt(g, 0, 3), u"a");
    SetString(ValueAt(g, 1, 3), u"10");
    SetBoolean(ValueAt(g, 2, 3), 1);
    SetString(ValueAt(g, 4, 3), u"");
    SetError(ValueAt(g, 6, 3), ErrDivZero);
    AddFunctions(FunctionDescriptors, kFunctionDescriptorCount, EnglishFunctionNames, true);
    AddFunctions(AddinFunctionDescriptors, kAddinFunctionCount, EnglishAddinFunctionNames, false);
    AddFunctions(NewerFunctionDescriptors, kNewerFunctionCount, EnglishNewerFunctionNames, false);
}

struct Bytes {
    const uint8_t* data;
    size_t size, at;
    u32 Next(u32 n) { return at < size ? data[at++] % n : 0; }
};

// One argument expression.
void Expression(Bytes* in, i32 depth, std::u16string* out) {
    static const char16_t* const numbers[] = {u"0", u"1", u"2", u"3", u"-1", u"0.5", u"0.1", u"40", u"1E+300", u"-0"};
    static const char16_t* const texts[] = {u"\"a\"", u"\"\"", u"\"10\"", u"\",\"", u"\"b\""};
    static const char16_t* const areas[] = {u"A1:C40", u"A1:A40", u"B1:D40", u"A1:D40", u"A3:C40",
                                            u"C1:C40", u"A1:B12", u"A8:C40", u"D1:D40", u"A1:A7"};
    static const char16_t* const operations[] = {u"",   u"*1", u"+0.1",     u"&\"\"",  u">1", u"=0", u"/3",
                                                 u"-1", u"^2", u"*{1,2,3}", u"<>\"\"", u"%",  u"*0", u"+{0;1}"};
    switch (depth >= 3 ? in->Next(4) : in->Next(7)) {
        case 0: *out += numbers[in->Next(10)]; return;
        case 1: *out += texts[in->Next(5)]; return;
        case 2:
            *out += u"Sheet2!";
            *out += areas[in->Next(10)];
            *out += operations[in->Next(14)];
            return;
        case 3: *out += in->Next(2) ? u"{1,2;3,4}" : u"TRUE"; return;
        case 4: {
            *out += u"IF(";
            Expression(in, depth + 1, out);
            *out += u">1,";
            Expression(in, depth + 1, out);
            *out += u",";
            Expression(in, depth + 1, out);
            *out += u")";
            return;
        }
        default: {
            const Callable& f = Functions[(in->Next(256) << 8 | in->Next(256)) % Functions.size()];
            const i32 count = f.required + i32(in->Next(u32(f.most - f.required < 3 ? f.most - f.required + 1 : 3)));
            *out += f.name + u"(";
            for (i32 i = 0; i < count; ++i) {
                if (i) *out += u",";
                Expression(in, depth + 1, out);
            }
            *out += u")";
        }
    }
}

std::string Show(const CellValue* v) {
    char b[64];
    switch (v->tag) {
        case ValNumber: snprintf(b, sizeof b, "%a", v->number); return b;
        case ValString: return "\"" + Utf16ToUtf8(v->text) + "\"";
        case ValBoolean: return v->boolean ? "TRUE" : "FALSE";
        case ValError: snprintf(b, sizeof b, "#%u", v->error); return b;
        case ValArray: {
            // The shape, and the first places and the last (every place
            // of a large result would make each run slow).
            const u32 rows = v->array->rows, cols = v->array->columns;
            snprintf(b, sizeof b, "%ux%u{", rows, cols);
            std::string s = b;
            for (u64 i = 0; i < u64(rows) * cols; ++i) {
                if (i == 2000 && u64(rows) * cols > 4000) i = u64(rows) * cols - 2000;
                s += Show(ArrayElement(v, u32(i / cols), u32(i % cols))) + ",";
            }
            return s + "}";
        }
        case ValArea:
            snprintf(b, sizeof b, "area %d:%d,%d:%d", v->area->firstRow, v->area->lastRow, v->area->firstColumn,
                     v->area->lastColumn);
            return b;
        default: snprintf(b, sizeof b, "tag %d", i32(v->tag)); return b;
    }
}

std::string Evaluate(const std::u16string& text) {
    TokenArray t{};
    CompileFormula({0, Book, 0, 0, 0, 1}, text.c_str(), 'V', &t, {.arrayFormula = 1});
    CellValue v{};
    EvalContext ctx{Book, 0, 0, 0, 1};
    CheckEvalStackThenEvaluate(&t, &v, &ctx);
    std::string s = Show(&v);
    ClearValue(&v);
    InitTokenArray(&t);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (Book < 0) MakeBook();
    Bytes in{data, size, 0};
    std::u16string formula = u"=";
    Expression(&in, 0, &formula);
    // GM_FUZZ_PRINT=1 shows each formula, to read what a saved input asks.
    static const bool print = getenv("GM_FUZZ_PRINT") != nullptr;
    if (print) fprintf(stderr, "%s\n", Utf16ToUtf8(formula.c_str()).c_str());
    ArrayTailFrom = INT64_MAX;
    const std::string whole = Evaluate(formula);
    ArrayTailFrom = 0;
    const std::string tail = Evaluate(formula);
    ArrayTailFrom = ArrayTailFromDefault;
    if (whole != tail) {
        fprintf(stderr, "%s\n  whole: %s\n  tail:  %s\n", Utf16ToUtf8(formula.c_str()).c_str(), whole.c_str(),
                tail.c_str());
        abort();
    }
    return 0;
}
