// A workbook whose sheets are written and read as text: cells put by their
// A1 names, and a dump of every stored cell (its value, or its formula's
// text) to compare a sheet before and after an insert or delete.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/host.h"
#include "model/undo.h"

using SheetText = std::map<std::string, std::string>;

inline std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }
inline std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// "B12" as (row, column); a part without letters is a whole row, without
// digits a whole column (-1 for the missing part).
inline void ParseCellName(const std::string& s, i32* row, i32* col) {
    size_t i = 0;
    i32 c = 0;
    while (i < s.size() && s[i] >= 'A' && s[i] <= 'Z') c = c * 26 + (s[i++] - 'A' + 1);
    *col = i > 0 ? c - 1 : -1;
    *row = i < s.size() ? std::stoi(s.substr(i)) - 1 : -1;
}

// "A2:B3", "2:3" (whole rows), "B:C" (whole columns), "C4" (one cell).
inline Area ParseArea(const std::string& s) {
    const size_t colon = s.find(':');
    i32 r1, c1, r2, c2;
    ParseCellName(s.substr(0, colon), &r1, &c1);
    if (colon == std::string::npos)
        r2 = r1, c2 = c1;
    else
        ParseCellName(s.substr(colon + 1), &r2, &c2);
    if (c1 < 0) c1 = 0, c2 = MaxColumn;
    if (r1 < 0) r1 = 0, r2 = MaxRow;
    return Area{r1, r2, c1, c2};
}

inline std::string CellName(i32 row, i32 col) {
    std::string letters;
    for (i32 c = col + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// Cells as {name, text}: a text starting with "=" is a formula.
inline void PutCells(i32 book, i32 sheet, const SheetText& cells) {
    for (const auto& [name, text] : cells) {
        i32 r, c;
        ParseCellName(name, &r, &c);
        StoreCellText({book, sheet, r, c}, Widen(text).c_str(), 0, 0);
    }
}

// Every cell of a list: a formula's text, else its value as typed.
inline SheetText DumpCells(i32 book, const CellArray* cells) {
    SheetText out;
    for (i32 i = 0; i < cells->count; ++i) {
        const Cell* c = cells->data[i];
        std::string text;
        if (CellHasFormula(c)) {
            text = Narrow(FormulaToText(CellTokens(c), {.book = book,
                                                        .baseRow = c->row,
                                                        .baseCol = c->column,
                                                        .r1c1Row = c->row,
                                                        .r1c1Col = c->column,
                                                        .flags = FormulaTextA1}));
        } else if (c->value.tag == ValNumber) {
            char buf[32];
            snprintf(buf, sizeof buf, "%g", c->value.number);
            text = buf;
        } else if (c->value.tag == ValString && c->value.text != nullptr) {
            text = Narrow(c->value.text);
        } else if (c->value.tag == ValBoolean) {
            text = c->value.boolean ? "TRUE" : "FALSE";
        } else if (c->value.tag == ValError) {
            static const char* const kErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};
            text = c->value.error < 7 ? kErrors[c->value.error] : "#?";
        } else {
            continue;
        }
        out[CellName(c->row, c->column)] = text;
    }
    return out;
}

// Every stored cell of a sheet.
inline SheetText DumpSheet(i32 book, i32 sheet) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return g != nullptr ? DumpCells(book, &g->cells) : SheetText{};
}

inline std::string ShowSheet(const SheetText& t) {
    std::string s;
    for (const auto& [k, v] : t) s += k + "=" + v + " ";
    return s;
}

// The messages boxes shown through the host.
inline std::vector<std::u16string> ShownMessages;

class SheetFixture : public BookFixture {
  protected:
    void SetUp() override {
        BookFixture::SetUp();
        SetEnglishLocaleDefaults();
        ShownMessages.clear();
        AppHost host;
        host.ShowMessage = [](const char16_t* text, const char16_t*, u32 flags) {
            ShownMessages.push_back(text);
            return DefaultMessageAnswer(flags);
        };
        InstallAppHost(host);
    }
    void TearDown() override {
        ClearUndoStack();
        ResetAppHost();
        BookFixture::TearDown();
    }
    // An area named in A1 notation, kept for the rest of the test.
    const Area* Rng(const char* text) { return &areas.emplace_back(ParseArea(text)); }
    std::deque<Area> areas;
    void Put(const SheetText& cells, i32 sheet = 0) { PutCells(CurrentBook, sheet, cells); }
    SheetText Dump(i32 sheet = 0, i32 bookIndex = -1) {
        return DumpSheet(bookIndex < 0 ? CurrentBook : bookIndex, sheet);
    }
    TokenArray Compile(const char16_t* text, i32 sheet = 0) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, sheet, 0, 0, 1}, text, 'R', &t);
        return t;
    }
    std::string Text(const TokenArray* t, i32 row = 0, i32 col = 0) {
        return Narrow(FormulaToText(t, {.book = CurrentBook,
                                        .baseRow = row,
                                        .baseCol = col,
                                        .r1c1Row = row,
                                        .r1c1Col = col,
                                        .flags = FormulaTextA1}));
    }
};
