// Compiling 100,000 varied formulas and writing them back as text:
// formulas per second each way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/workbook.h"

namespace {

// Two benchmarks share one corpus of generated formula texts and their compiled tokens, built on
// first use and kept for the rest of the run. One compiles the texts again on each pass, the other
// turns the stored tokens back into text. Both fetch the corpus before their timed loop, so
// building it is not part of the measurement.
constexpr i32 FormulaCount = 100000;

struct Corpus {
    i32 book = -1;
    std::vector<std::u16string> texts;
    std::vector<TokenArray> tokens;

    Corpus() {
        SetEnglishLocaleDefaults();
        Workbook* wb = NewWorkbookRecord();
        SetWideString(&wb->fileName, u"\\bench\\Book1.xlsx");
        // The VLOOKUP and INDEX/MATCH shapes refer to Data!, so a sheet of that name has to be in
        // the book before anything is compiled.
        for (const char16_t* name : {u"Sheet1", u"Data"}) {
            Sheet* s = NewSheet();
            SetSheetName(s, name);
            s->type = SheetWorksheet;
            s->content = NewSheetGrid();
            SheetArrayAppend(&wb->sheets, s);
        }
        WorkbookArrayAppend(&OpenWorkbooks, wb);
        // The compiler and the text writer are given the book by its index, which is known only
        // after the append.
        book = OpenWorkbooks.count - 1;
        CurrentBook = book;
        static const char16_t* const shapes[] = {
            u"=A#+B#*2",
            u"=SUM(A#:C#)",
            u"=IF(A#>0,\"yes\",\"no\")",
            u"=VLOOKUP(A#,Data!$A$1:$D$500,3,FALSE)",
            u"=ROUND(A#*1.075,2)-$B$1",
            u"=AVERAGE(B#:B#,D#)+MAX(1,2,3)",
            u"=-A#^2+(B#-C#)/4%",
            u"=IFERROR(INDEX(Data!B:B,MATCH(A#,Data!A:A,0)),\"\")",
            u"=A#&\" \"&B#",
            u"=SUMPRODUCT((A1:A100>A#)*B1:B100)",
            u"=CHOOSE(MOD(#,3)+1,\"a\",\"b\",\"c\")",
            u"=AND(A#<>0,OR(B#=1,C#>=2))",
            u"={1,2,3;4,5,6}",
            u"=DATE(2024,1,#)+TIME(12,0,0)",
            u"=Rate*A#+Total",
            u"=COUNTIF(A:A,\">\"&#)",
        };
        constexpr i32 shapeCount = i32(sizeof shapes / sizeof shapes[0]);
        texts.reserve(FormulaCount);
        for (i32 i = 0; i < FormulaCount; ++i) {
            std::u16string t;
            std::u16string row;
            // 7919 shares no factor with 5000, so the rows run through all of 1 to 5000 in
            // scattered order. For i = 1 the row is 2920 and the text =SUM(A2920:C2920). With 16
            // shapes, the pairs of shape and row repeat after 10,000 formulas.
            for (char c : std::to_string(1 + (i * 7919) % 5000)) row += char16_t(c);
            for (const char16_t* p = shapes[i % shapeCount]; *p; ++p) {
                if (*p == u'#')
                    t += row;
                else
                    t += *p;
            }
            texts.push_back(t);
        }
        // Sized once up front, so tokens[i] belongs to texts[i].
        tokens.resize(FormulaCount);
        for (i32 i = 0; i < FormulaCount; ++i) CompileFormula({0, book, 0, 0, 0, 1}, texts[i].c_str(), 'V', &tokens[i]);
    }
};

Corpus& TheCorpus() {
    static Corpus corpus;
    return corpus;
}

void BM_CompileFormulas(benchmark::State& state) {
    Corpus& c = TheCorpus();
    TokenArray t{};
    for (auto _ : state) {
        for (const std::u16string& text : c.texts) {
            CompileFormula({0, c.book, 0, 0, 0, 1}, text.c_str(), 'V', &t);
            benchmark::DoNotOptimize(t.tokenBytes);
        }
    }
    InitTokenArray(&t);
    // A pass handles the whole corpus, so 3 iterations count as 300,000 formulas.
    state.SetItemsProcessed(state.iterations() * FormulaCount);
}
BENCHMARK(BM_CompileFormulas)->Unit(benchmark::kMillisecond);

void BM_FormulaToText(benchmark::State& state) {
    Corpus& c = TheCorpus();
    for (auto _ : state) {
        for (const TokenArray& t : c.tokens) {
            const char16_t* text = FormulaToText(&t, {.book = c.book, .flags = FormulaTextA1});
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * FormulaCount);
}
BENCHMARK(BM_FormulaToText)->Unit(benchmark::kMillisecond);

} // namespace
