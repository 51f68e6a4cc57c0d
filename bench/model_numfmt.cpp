// Values per second through the number-format engine, one benchmark per
// kind of code; each iteration formats one value of a fixed spread.
#include <benchmark/benchmark.h>

#include <cmath>

#include "foundation/locale.h"
#include "model/numfmt.h"

namespace {

constexpr int kValueCount = 4096;

struct Values {
    double v[kValueCount];
    Values(double scale, double offset) {
        // A deterministic spread of magnitudes, signs and fractions.
        unsigned s = 12345;
        for (int k = 0; k < kValueCount; ++k) {
            s = s * 1103515245u + 12345u;
            double u = double(s >> 8) / double(1u << 24);
            v[k] = offset + scale * (u - 0.3) * (k % 7 + 1);
        }
    }
};

// Numbers of several sizes and both signs, or date serials of the years 1982
// to 2036 with times of day.
void FormatMany(benchmark::State& state, const char16_t* code, bool serials) {
    static const Values numbers(12345.678, 0);
    static const Values dates(2000, 40000);
    const Values& values = serials ? dates : numbers;
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(nullptr, values.v[k], code, 0, nullptr));
        k = (k + 1) & (kValueCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_General(benchmark::State& s) { FormatMany(s, u"General", false); }
void BM_Fixed2(benchmark::State& s) { FormatMany(s, u"0.00", false); }
void BM_CurrencyLocale(benchmark::State& s) { FormatMany(s, u"#,##0.00 [$\u20AC-407]", false); }
void BM_DateTime(benchmark::State& s) { FormatMany(s, u"yyyy-mm-dd hh:mm:ss", true); }
void BM_Fraction(benchmark::State& s) { FormatMany(s, u"# ?/?", false); }
void BM_Scientific(benchmark::State& s) { FormatMany(s, u"0.00E+00", false); }
void BM_FourSections(benchmark::State& s) {
    FormatMany(s, u"[Blue]#,##0.00_);[Red](#,##0.00);\"zero\";\"text: \"@", false);
}

} // namespace

BENCHMARK(BM_General)->Iterations(1000000);
BENCHMARK(BM_Fixed2)->Iterations(1000000);
BENCHMARK(BM_CurrencyLocale)->Iterations(1000000);
BENCHMARK(BM_DateTime)->Iterations(1000000);
BENCHMARK(BM_Fraction)->Iterations(1000000);
BENCHMARK(BM_Scientific)->Iterations(1000000);
BENCHMARK(BM_FourSections)->Iterations(1000000);
