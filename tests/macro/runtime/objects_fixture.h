// A running context over small workbooks, for the tests of object values,
// conversions, property reads and assignment.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/memory.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/objects.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

// The open workbooks and the current index are global, so each test adds its books to them and the
// destructor has to undo this. The current index is saved while the members are built, before a
// test can add a book.
struct MacroBookFixture : ::testing::Test {
    MacroModule* module = NewMacroModule();
    MacroContext* context = NewMacroContext();
    std::vector<Workbook*> books;
    i32 savedCurrent = CurrentBook;

    MacroBookFixture() { context->module = module; }
    ~MacroBookFixture() override {
        // The context goes first, since its variables can refer to the workbooks and its module
        // pointer to the module.
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        for (Workbook* b : books) {
            i32 i = WorkbookIndexOf(b);
            // A book leaves the global list before it is freed, so the list never holds a dangling
            // pointer.
            if (i >= 0) WorkbookArrayRemoveAt(&OpenWorkbooks, i);
            FreeWorkbook(&b);
        }
        CurrentBook = savedCurrent;
    }

    // An open workbook of worksheets (chartSheet: the last one a chart
    // sheet without a chart).
    Workbook* AddBook(i32 sheets, bool chartSheet = false) {
        Workbook* book = NewWorkbookRecord();
        for (i32 i = 0; i < sheets; ++i) {
            Sheet* s = NewSheet();
            // A chart sheet gets no grid, so the cell helpers must not be used on it.
            if (chartSheet && i == sheets - 1) {
                s->type = SheetChart;
            } else {
                s->type = SheetWorksheet;
                s->content = NewSheetGrid();
            }
            SheetArrayAppend(&book->sheets, s);
        }
        WorkbookArrayAppend(&OpenWorkbooks, book);
        // The newest book becomes the current one.
        CurrentBook = OpenWorkbooks.count - 1;
        books.push_back(book);
        return book;
    }
    // Closes a workbook of the fixture: out of the list and freed.
    void CloseBook(Workbook* book) {
        i32 i = WorkbookIndexOf(book);
        if (i >= 0) WorkbookArrayRemoveAt(&OpenWorkbooks, i);
        // The entry is cleared so that the destructor does not free the same book again.
        for (auto& b : books)
            if (b == book) b = nullptr;
        FreeWorkbook(&book);
        // Removal shortens the list, so the index is pulled back to the last book, or to -1 when
        // none is left.
        if (CurrentBook >= OpenWorkbooks.count) CurrentBook = OpenWorkbooks.count - 1;
    }

    static SheetGrid* Grid(Workbook* book, i32 sheet) { return SheetGridOf(book->sheets.data[sheet]); }
    static void Put(Workbook* book, i32 sheet, i32 row, i32 col, const CellValue* v) {
        Cell* c = GetOrInsertCell(Grid(book, sheet), row, col);
        // The cell gets its own copy; the caller still owns its value, which is why PutText clears
        // it afterwards.
        CopyValue(&c->value, v);
        // Marks the cell as calculated, since its value was set directly.
        c->calcState = CalcDone;
    }
    static void PutNumber(Workbook* book, i32 sheet, i32 row, i32 col, double x) {
        CellValue v{};
        SetNumber(&v, x);
        Put(book, sheet, row, col, &v);
    }
    static void PutText(Workbook* book, i32 sheet, i32 row, i32 col, const char16_t* text) {
        CellValue v{};
        SetString(&v, text);
        Put(book, sheet, row, col, &v);
        ClearValue(&v);
    }
    static void PutBool(Workbook* book, i32 sheet, i32 row, i32 col, bool b) {
        CellValue v{};
        SetBoolean(&v, b);
        Put(book, sheet, row, col, &v);
    }

    // Literal handles of the module's pools.
    MacroToken Str(const char16_t* text) { return MakeMacroToken(TokString, u32(MacroInternString(module, text))); }
    // A literal's handle holds its index in the module's pool, not the number itself, so it has
    // meaning only together with this module.
    MacroToken Int(i32 n) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, n))); }
    MacroToken Dbl(double x) { return MakeMacroToken(TokDouble, u32(MacroInternDouble(module, x))); }

    // A temporary of the given types; its handle comes off the stack.
    MacroVariable* Temp(MacroToken declared, MacroToken current, MacroToken* handle) {
        MacroVariable* v = PushTempVariable(context);
        v->declaredType = declared;
        v->currentType = current;
        *handle = MacroTokenArrayPop(&context->stack);
        return v;
    }
    // The number is stored in the width its type is read back with. Any nonzero Boolean becomes
    // -1; types without a case, such as Date and Double, are stored as a Double.
    MacroToken TempNumber(MacroToken type, double x) {
        MacroToken h = 0;
        MacroVariable* v = Temp(type, type, &h);
        switch (type) {
            case MacroTypeBoolean: SetMacroInt16(v, x != 0 ? -1 : 0); break;
            case MacroTypeByte: SetMacroByte(v, u8(x)); break;
            case MacroTypeInteger: SetMacroInt16(v, i16(x)); break;
            case MacroTypeLong:
            case MacroTypeError: SetMacroInt32(v, i32(x)); break;
            case MacroTypeLongLong: SetMacroInt64(v, i64(x)); break;
            case MacroTypeSingle: SetMacroSingle(v, float(x)); break;
            default: SetMacroDouble(v, x); break;
        }
        return h;
    }
    MacroToken TempString(const char16_t* text) {
        MacroToken h = 0;
        MacroVariable* v = Temp(MacroTypeString, MacroTypeString, &h);
        char16_t* copy = nullptr;
        // A null text stays null, which keeps a String variable never assigned apart from one
        // holding empty text.
        if (text != nullptr) SetWideString(&copy, text);
        SetMacroStringText(v, copy);
        return h;
    }
    // The type can be replaced to get another object type over the same cells.
    MacroToken TempRange(Workbook* book, i32 sheet, Area area, MacroToken type = MacroClassRange) {
        MacroVariable* v = PushRange(context, type, type, book, book->sheets.data[sheet], &area);
        (void)v;
        return MacroTokenArrayPop(&context->stack);
    }
    MacroVariable* Var(MacroToken handle) { return ResolveMacroHandle(context, handle); }
};

// Null becomes a visible marker, so a comparison tells it from empty text and a failed check can
// print it.
inline std::u16string Text(const char16_t* s) { return s != nullptr ? std::u16string(s) : std::u16string(u"<null>"); }
