// A workbook of three worksheets, a chart sheet and a macro sheet, with
// helpers that store constants and formulas in cells, evaluate formula
// text for a cell and show values as short texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "model/coercion.h"
#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/workbook.h"
#include "tests/formula/sheet_setup.h"
#include "platform/utf8.h"

// Builds a fresh workbook for each test, makes it current and gives tests two ways to check a
// formula. Eval compiles and evaluates text without storing it in a cell; PutFormula stores it as
// a cell still to be calculated, and ValueAt later shows what the cell holds. Both results pass
// through Show, so tests compare short strings. Rows, columns and sheets are counted from 0, but a
// name's scope counts sheets from 1.
class EvalFixture : public ::testing::Test {
  protected:
    // The workbook is freed through OpenWorkbooks in TearDown, so this pointer must not be used
    // after that.
    Workbook* book = nullptr;
    i32 bookIndex = 0;

    void AddSheet(Workbook* wb, const char16_t* name, u32 type) { AppendTestSheet(wb, name, type); }

    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
        book = NewWorkbookRecord();
        SetWideString(&book->fileName, u"\\docs\\Book1.xlsx");
        AddSheet(book, u"Sheet1", SheetWorksheet);
        AddSheet(book, u"Sheet2", SheetWorksheet);
        AddSheet(book, u"Sheet3", SheetWorksheet);
        AddSheet(book, u"Chart1", SheetChart);
        AddSheet(book, u"Macro1", SheetMacro);
        WorkbookArrayAppend(&OpenWorkbooks, book);
        // Taken after the append, when the new workbook is the last entry.
        bookIndex = OpenWorkbooks.count - 1;
        CurrentBook = bookIndex;
        book->activeSheet = 0;
    }

    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }

    // The sheets follow the order of SetUp: 0 to 2 are worksheets, 3 is the chart sheet and 4 the
    // macro sheet.
    SheetGrid* Grid(i32 sheet = 0) { return SheetGridOf(book->sheets.data[sheet]); }

    Cell* Put(i32 row, i32 col, double x, i32 sheet = 0) {
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        SetNumber(&c->value, x);
        // Marks the constant as already calculated, as the other Put helpers for constants do.
        c->calcState = CalcDone;
        return c;
    }
    Cell* PutText(i32 row, i32 col, const char16_t* t, i32 sheet = 0) {
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        SetString(&c->value, t);
        c->calcState = CalcDone;
        return c;
    }
    Cell* PutBool(i32 row, i32 col, u32 b, i32 sheet = 0) {
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        SetBoolean(&c->value, b);
        c->calcState = CalcDone;
        return c;
    }
    Cell* PutError(i32 row, i32 col, u32 e, i32 sheet = 0) {
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        SetError(&c->value, e);
        c->calcState = CalcDone;
        return c;
    }
    // A formula cell in state 0 with its precedents scanned.
    Cell* PutFormula(i32 row, i32 col, const char16_t* text, i32 sheet = 0) {
        TokenArray t{};
        // The sheet and cell go to the compiler because the meaning of names and relative parts
        // can depend on them.
        CompileFormula({0, bookIndex, sheet, row, col, 1}, text, 'V', &t);
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        SetCellFormula(c, &t);
        InitTokenArray(&t);
        c->calcState = CalcNeeded;
        ScanFormulaPrecedents(c);
        return c;
    }

    // Evaluates formula text for the cell (row, col) of sheet, as a cell's
    // value (a reference result reduced to one value).
    std::string Eval(const char16_t* text, i32 row = 0, i32 col = 0, i32 sheet = 0, i32 arrayFormula = 0,
                     i32 keepReference = 0) {
        TokenArray t{};
        // Class R lets the formula end as a reference; class V asks for a value.
        CompileFormula({0, bookIndex, sheet, row, col, 1}, text, keepReference ? 'R' : 'V', &t,
                       {.arrayFormula = arrayFormula});
        CellValue v{};
        EvalContext ctx{bookIndex, sheet, row, col, arrayFormula};
        EXPECT_EQ(1, CheckEvalStackThenEvaluate(&t, &v, &ctx));
        // A reference can still come out of the evaluation, so it is reduced to a value for the
        // cell here. Array formulas and callers that keep references get the result as it is.
        if (!keepReference && !arrayFormula) DerefToValueOrArray(&v, &ctx);
        // The text has to be made before ClearValue, as v may hold a string or an array.
        std::string s = Show(&v);
        ClearValue(&v);
        InitTokenArray(&t);
        return s;
    }

    static std::string U8(const char16_t* s) { return Utf16ToUtf8(s); }
    // Show writes numbers with every bit of their double when set.
    static inline i32 ShowBits = 0;

    static std::string Show(const CellValue* v) {
        char b[64];
        switch (v->tag) {
            case ValEmpty: return "empty";
            // With 15 digits 0.1+0.2 shows as 0.3, which hides the last bits of the double; %a
            // shows them.
            case ValNumber: snprintf(b, sizeof b, ShowBits ? "%a" : "%.15g", v->number); return b;
            case ValString: return "\"" + U8(v->text) + "\"";
            case ValBoolean: return v->boolean ? "TRUE" : "FALSE";
            // The mask keeps the index within 0 to 7 whatever the error field holds.
            case ValError: return U8(ErrorTexts[v->error & 7]);
            case ValArea: return AreaText(v->area);
            // Shows the sheets in brackets and then the areas, as in [Sheet1:Sheet3]A1,B2:C3. A
            // question mark means the sheet index could not be resolved; empty brackets mean that
            // it was, but to sheets outside the workbook.
            case ValRefList: {
                SheetSpan span{CurrentBook, 0, 0, 0};
                std::string s = "[";
                if (!ResolveExternSheet(i32(v->refs->externSheet), &span))
                    s += "?";
                else if (span.firstSheet >= 0 && span.firstSheet < OpenWorkbooks.data[span.book]->sheets.count &&
                         span.lastSheet < OpenWorkbooks.data[span.book]->sheets.count) {
                    s += U8(OpenWorkbooks.data[span.book]->sheets.data[span.firstSheet]->name);
                    if (span.lastSheet != span.firstSheet)
                        s += ":" + U8(OpenWorkbooks.data[span.book]->sheets.data[span.lastSheet]->name);
                }
                s += "]";
                for (i32 i = 0; i < v->refs->areas.count; ++i) s += (i ? "," : "") + AreaText(v->refs->areas.data[i]);
                return s;
            }
            case ValArray: {
                std::string s = "{";
                for (u32 r = 0; r < v->array->rows; ++r) {
                    if (r) s += ";";
                    for (u32 c = 0; c < v->array->columns; ++c) {
                        if (c) s += ",";
                        // Elements lie row by row, so with 3 columns row 1, column 2 is element 2
                        // + 3 * 1 = 5. Show calls itself here, which puts strings in quotes inside
                        // the braces too.
                        s += Show(v->array->elements.data[c + v->array->columns * r]);
                    }
                }
                return s + "}";
            }
            default: return "signal";
        }
    }

    static std::string AreaText(const Area* a) {
        // Column letters have no zero digit, so 1 is taken off before each division. Column index
        // 27 gives n = 28: 27 % 26 = 1 is B, then n = 1 gives A, and the result is AB.
        auto cell = [](i32 r, i32 c) {
            std::string s;
            i32 n = c + 1;
            while (n > 0) {
                s.insert(s.begin(), char('A' + (n - 1) % 26));
                n = (n - 1) / 26;
            }
            return s + std::to_string(r + 1);
        };
        std::string s = cell(a->firstRow, a->firstColumn);
        // A single cell is written once, as B2 and not B2:B2.
        if (a->firstRow != a->lastRow || a->firstColumn != a->lastColumn) s += ":" + cell(a->lastRow, a->lastColumn);
        return s;
    }

    std::string ValueAt(i32 row, i32 col, i32 sheet = 0) {
        // Looks the cell up without calculating it. "none" means there is no cell, while a cell
        // without a value shows as "empty".
        Cell* c = FindCell(Grid(sheet), row, col);
        return c != nullptr ? Show(&c->value) : "none";
    }
    // A defined name of the workbook (scope 0) or of sheet scope - 1, its
    // formula compiled with relative references.
    DefinedName* AddName(const char16_t* text, const char16_t* formula, i32 scope) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, text);
        n->scope = scope;
        // The name joins the workbook before its formula is compiled, so the formula can already
        // find it.
        DefinedNameArrayAppend(&book->names, n);
        // A null formula leaves a name that exists but has no tokens.
        if (formula != nullptr)
            CompileFormula({0, bookIndex, scope > 0 ? scope - 1 : 0, 0, 0, 1}, formula, 'R', &n->formula,
                           {.relative = 1});
        return n;
    }
};
