// A workbook with three worksheets and a macro sheet, current and active,
// and helpers that compile formula text and show token bytes as hex.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/workbook.h"
#include "tests/formula/sheet_setup.h"
#include "platform/utf8.h"

// How a fixture case compiles: the operand class, the style, the language,
// the cell, and the compile options.
struct CompileCase {
    char cls = 'V';
    i32 a1 = 1;
    i32 language = 0;
    i32 row = 0;
    i32 col = 0;
    i32 relativeMode = 0;
    i32 addinForm = 0;
    i32 arrayFormula = 0;
};

class FormulaFixture : public ::testing::Test {
  protected:
    Workbook* book = nullptr;
    i32 bookIndex = 0;

    void AddSheet(const char16_t* name, u32 type) { AppendTestSheet(book, name, type); }

    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
        book = NewWorkbookRecord();
        SetWideString(&book->fileName, u"\\docs\\Book1.xlsx");
        AddSheet(u"Sheet1", SheetWorksheet);
        AddSheet(u"Sheet2", SheetWorksheet);
        AddSheet(u"My Sheet", SheetWorksheet);
        AddSheet(u"Macro1", SheetMacro);
        AddSheet(u"Bob's", SheetWorksheet);
        WorkbookArrayAppend(&OpenWorkbooks, book);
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

    static std::string Hex(const u8* p, i32 n) {
        std::string s;
        char b[4];
        for (i32 i = 0; i < n; ++i) {
            snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
            s += b;
        }
        return s;
    }

    // Compiles in the given style and language; the tokens as hex, with
    // " | " and the extra data when there is any.
    std::string Compile(const char16_t* text, const CompileCase& c = {}) {
        TokenArray t{};
        CompileFormula({c.language, bookIndex, 0, c.row, c.col, c.a1}, text, c.cls, &t,
                       {.relative = c.relativeMode,
                        .relativeRow = c.row,
                        .relativeColumn = c.col,
                        .arrayFormula = c.arrayFormula,
                        .addinForm = c.addinForm});
        std::string s = Hex(t.bytes.data, t.tokenBytes);
        if (t.extraBytes > 0) s += " | " + Hex(t.bytes.data + t.tokenBytes, t.extraBytes);
        EXPECT_EQ(t.tokenBytes + t.extraBytes, t.bytes.count);
        InitTokenArray(&t);
        return s;
    }

    void CompileTo(TokenArray* t, const char16_t* text, const CompileCase& c = {}) {
        CompileFormula({c.language, bookIndex, 0, c.row, c.col, c.a1}, text, c.cls, t);
    }

    static std::string U8(const char16_t* s) { return Utf16ToUtf8(s); }

    std::string Text(const TokenArray* t, u32 flags = 1, i32 language = 0, i32 row = 0, i32 col = 0) {
        return U8(FormulaToText(language, bookIndex, t, row, col, row, col, flags));
    }
};
