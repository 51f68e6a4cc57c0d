// A workbook with a worksheet (Sheet1) and a macro sheet (Macro1), the real
// function bodies and the macro language's run entries, so that a test can
// write a macro in column A of the macro sheet and run it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/message_host.h"
#include "formula/compiler.h"
#include "formula/dispatch.h"
#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "macro/xlmrunner.h"
#include "macro/xlmstack.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/cellinput.h"
#include "model/coercion.h"
#include "model/definedname.h"
#include "functions/names.h"
#include "model/reftext.h"
#include "model/eventsink.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"

// One cell of a table: "A1" and a formula or constant typed as a user would.
struct XlmCellText {
    const char* cell;
    const char16_t* text;
};

inline void ParseA1(const char* t, i32* row, i32* col) {
    *col = 0;
    while (*t >= 'A' && *t <= 'Z') *col = *col * 26 + (*t++ - 'A' + 1);
    --*col;
    *row = 0;
    while (*t >= '0' && *t <= '9') *row = *row * 10 + (*t++ - '0');
    --*row;
}

// The value as a short text: 3, "abc", TRUE, #N/A, {1,2}, (empty).
inline std::u16string XlmValueText(const CellValue& v) {
    switch (v.tag) {
        case ValEmpty: return u"(empty)";
        case ValNumber: {
            char b[40];
            snprintf(b, sizeof b, "%.15g", v.number);
            return std::u16string(b, b + strlen(b));
        }
        case ValString: return u"\"" + std::u16string(v.text) + u"\"";
        case ValBoolean: return v.boolean ? u"TRUE" : u"FALSE";
        case ValError: {
            static const char16_t* names[] = {u"#NULL!", u"#DIV/0!", u"#VALUE!", u"#REF!",
                                              u"#NAME?", u"#NUM!",   u"#N/A",    u"#GETTING_DATA"};
            return v.error < 8 ? names[v.error] : u"#?";
        }
        case ValArray: {
            std::u16string s = u"{";
            for (u32 r = 0; r < v.array->rows; ++r)
                for (u32 c = 0; c < v.array->columns; ++c) {
                    if (r + c > 0) s += c == 0 ? u";" : u",";
                    s += XlmValueText(*ArrayElement(&v, r, c));
                }
            return s + u"}";
        }
        case ValFlowSignal: return u"(signal)";
        default: return u"(reference)";
    }
}

// A text as it goes into a test's call log; "-" for none.
inline std::string XlmLogText(const char16_t* t) {
    return t == nullptr ? std::string("-") : std::string(t, t + std::char_traits<char16_t>::length(t));
}

// count texts joined by "|".
inline std::string XlmLogTexts(const char16_t* const* t, i32 count) {
    std::string s;
    for (i32 i = 0; i < count; ++i) s += (i > 0 ? "|" : "") + XlmLogText(t[i]);
    return s;
}

// An area as "firstRow,firstColumn:lastRow,lastColumn".
inline std::string XlmAreaText(const Area* a) {
    return std::to_string(a->firstRow) + "," + std::to_string(a->firstColumn) + ":" + std::to_string(a->lastRow) + "," +
           std::to_string(a->lastColumn);
}

struct XlmBook : ::testing::Test {
    static constexpr i32 kWork = 0;
    static constexpr i32 kMacro = 1;
    void SetUp() override {
        TestResetWindowSystem(0, 0);
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\Book1.xlsm", 1));
        ASSERT_TRUE(InsertSheet(0, 1, u"Macro1", SheetMacro, 0, 0));
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
        MacroEventSink s;
        s.RunXlmMacro = RunXlmMacro;
        s.XlmMacroRunning = XlmMacroRunning;
        s.IsRunningMacroCell = IsRunningMacroCell;
        s.XlmRunningFrame = XlmRunningFrame;
        s.XlmStackHoldsBook = XlmStackHoldsBook;
        InstallMacroEventSink(s);
        InstallMessageBoxHost();
        ActivateSheetQuietly(kWork);
    }
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        TestClearLog();
        ClearXlmCallStack(&XlmCallStack);
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        XlmSheetHookArrayClear(&AppUiState.onSheetHooks, 1);
        XlmEventHookArrayClear(&AppUiState.onEntryHooks, 1);
        XlmEventHookArrayClear(&AppUiState.onDoubleClickHooks, 1);
        ResetMacroEventSink();
        ResetAppHost();
    }
    static void ActivateSheetQuietly(i32 sheet) { OpenWorkbooks.data[0]->activeSheet = sheet; }
    static SheetGrid* Grid(i32 sheet) { return SheetGridOf(SheetAt(0, sheet)); }
    // Writes a formula or a constant into the sheet.
    static void Put(i32 sheet, const char* cell, const char16_t* text) {
        i32 row = 0, col = 0;
        ParseA1(cell, &row, &col);
        Cell* c = GetOrInsertCell(Grid(sheet), row, col);
        if (text[0] == u'=') {
            TokenArray t = {};
            CompileFormula({0, 0, sheet, row, col, 1}, text, 'V', &t);
            ASSERT_GT(t.tokenBytes, 0) << "compiling " << cell;
            SetCellFormula(c, &t);
            ByteBufClear(&t.bytes, 1);
        } else {
            CellValue v = {};
            char* end = nullptr;
            std::string narrow(text, text + std::char_traits<char16_t>::length(text));
            const double x = strtod(narrow.c_str(), &end);
            if (end != nullptr && *end == 0 && !narrow.empty())
                SetNumber(&v, x);
            else
                SetString(&v, text);
            SwapValues(&c->value, &v);
            ClearValue(&v);
        }
    }
    // Writes the macro into column A from A1, each formula in its row.
    static void Macro(std::initializer_list<const char16_t*> formulas) {
        i32 row = 1;
        for (const char16_t* f : formulas) Put(kMacro, ("A" + std::to_string(row++)).c_str(), f);
    }
    static std::u16string At(i32 sheet, const char* cell) {
        i32 row = 0, col = 0;
        ParseA1(cell, &row, &col);
        const Cell* c = FindCell(Grid(sheet), row, col);
        return c != nullptr ? XlmValueText(c->value) : u"(empty)";
    }
    // The value of a defined name of the macro sheet (local first).
    static std::u16string Name(const char16_t* name) {
        const Workbook* b = OpenWorkbooks.data[0];
        i32 global = -1, local = -1;
        DefinedNameArrayFindBoth(&b->names, name, kMacro, &global, &local);
        const i32 i = local >= 0 ? local : global;
        if (i < 0 || b->names.data[i]->formula.tokenBytes == 0) return u"(undefined)";
        CellValue v = {};
        const EvalContext ctx{0, kMacro, 0, 0, 0};
        CheckEvalStackThenEvaluate(&b->names.data[i]->formula, &v, &ctx);
        if (v.tag == ValRefList || v.tag == ValArea) {
            const Area a = v.tag == ValArea ? *v.area : *v.refs->areas.data[0];
            const char16_t* t = FormatReferenceText(0, kMacro, &a, RefTextA1, 0, 0);
            ClearValue(&v);
            return t;
        }
        DerefToValueOrArray(&v, &ctx);
        std::u16string s = XlmValueText(v);
        ClearValue(&v);
        return s;
    }
    // Runs the macro that starts at the cell of the macro sheet; its result.
    static std::u16string Run(const char* cell = "A1") {
        i32 row = 0, col = 0;
        ParseA1(cell, &row, &col);
        CellValue result = {};
        RunXlmMacro({.at = {0, kMacro, row, col}}, &result);
        std::u16string s = XlmValueText(result);
        ClearValue(&result);
        return s;
    }
    // The texts of the boxes shown since the log was last cleared.
    static std::vector<std::u16string> Boxes() {
        std::vector<std::u16string> out;
        for (size_t i = 0; i < TestLogCount(); ++i)
            if (TestLogEntry(i)->kind == kModalMessageBox) out.push_back(TestLogEntry(i)->text);
        return out;
    }
};
