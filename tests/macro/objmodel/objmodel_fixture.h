// Macros compiled from source and run against a workbook made in memory,
// with the object model installed.  Each case is a short procedure whose
// result the fixture reads back: the text of the variable s and the error
// number left in e.
#pragma once

#include <string>

#include "editing/storecell.h"
#include "foundation/shellservices.h"
#include "formula/recalc.h"
#include "macro/interp.h"
#include "macro/objmodel/objmodel.h"
#include "macro/run.h"
#include "macro/runtime/objectmodel.h"
#include "model/appoptions.h"
#include "model/cell.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "model/workbookopen.h"
#include "tests/macro/run_fixture.h"

namespace objtest {

// A macro body and what it must leave: the text of s ("" & s), and Err.Number.
struct MacroCase {
    const char16_t* body;
    const char* text;
    i32 error;
};

inline std::string PrintCase(const MacroCase& c) { return Narrow(c.body); }

class ObjectModelFixture : public runtest::MacroRunFixture {
  protected:
    void SetUp() override {
        MacroRunFixture::SetUp();
        InstallObjectModel();
        savedSaveFormat = AppUiState.defaultSaveFormat;
        savedSheetCount = AppUiState.newSheetCount;
        // File New as the shell makes it, without a default template.
        AppHost h = Host;
        h.NewWorkbook = [] { return CreateWorkbook(nullptr, AppUiState.newSheetCount > 0 ? AppUiState.newSheetCount : 1); };
        InstallAppHost(h);
    }
    void TearDown() override {
        ResetMacroObjectModel();
        ScreenUpdatingOff = 0;
        CalculationManual = 0;
        AlertsSuppressed = 0;
        FreeBlock(&AppUiState.statusBar.text);
        AppUiState.defaultSaveFormat = savedSaveFormat;
        AppUiState.newSheetCount = savedSheetCount;
        MacroRunFixture::TearDown();
    }

    u32 savedSaveFormat = 0;
    i32 savedSheetCount = 0;

    // Enters a text into a cell of the first workbook as typed input.
    void Put(i32 sheet, i32 row, i32 column, const char16_t* text) {
        StoreCellText({0, sheet, row, column}, text, 0, 0);
        RecalcAll(0);
    }
    // The plain text of a cell's value ("" for none).
    std::string CellText(i32 sheet, i32 row, i32 column) {
        CellValue v{};
        GetCellValue(0, sheet, row, column, &v);
        StrBuf buf{};
        StrBufAppendValue(&buf, &v);
        std::string out = Narrow(std::u16string(buf.data != nullptr ? buf.data : u"", size_t(buf.count)));
        StrBufClear(&buf, 1);
        ClearValue(&v);
        return out;
    }

    // Runs the body in a procedure of a new module; s and e read back.
    struct Outcome {
        std::string text;
        i32 error;
    };
    Outcome RunBody(const char16_t* body) {
        static i32 serial = 0;
        ++serial;
        const std::u16string name = u"Case" + std::u16string(Widen(std::to_string(serial)));
        const std::u16string source = u"Dim s As Variant, e As Long\n"
                                      u"Sub " +
                                      name + u"()\n On Error Resume Next\n" + body +
                                      u"\n e = Err.Number\n s = \"\" & s\nEnd Sub\n";
        MacroModule* m = AddModule((u"M" + name).c_str(), source.c_str());
        if (m == nullptr) return {"<no compile>", -1};
        ClearMacroVariable(ModuleVariable(m, u"s"));
        if (Run(name.c_str()) != 1) return {"<no run>", -1};
        return {Narrow(Text(m, u"s")), i32(Number(m, u"e"))};
    }
    static std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

    void Check(const MacroCase& c) {
        const Outcome o = RunBody(c.body);
        EXPECT_EQ(o.text, c.text) << PrintCase(c);
        EXPECT_EQ(o.error, c.error) << PrintCase(c);
    }
};

} // namespace objtest
