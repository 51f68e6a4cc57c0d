// The WorksheetFunction bridge: a worksheet function called as a member of
// WorksheetFunction (or of Application) runs the very body the formula
// evaluator calls, with the macro's arguments turned into worksheet values.
// An error value as the result is run-time error 1004.
#include <algorithm>

#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "model/cellvalue.h"
#include "model/externsheets.h"
#include "model/workbook.h"

namespace {

// Binds macro member names to worksheet functions and runs the calls. BuildWsfEntries resolves
// each table row to a word and a catalogued function and sorts the result; FindWsf then searches
// it by word, so the build must come before any lookup. WsfCallFunction fetches the arguments,
// turns each into a cell value, runs the function body and pushes its result or raises an error.
// Two entry points share this path: the handler of the WorksheetFunction class, which falls back
// to a few common members, and the one for Application, which reports whether it took the word.
struct WsfRow {
    // BuildWsfEntries needs this spelling twice: as it stands to get the member word, and folded
    // to upper case with dots to search the catalogues.
    const char16_t* name; // the member: the English name with "_" for "."
    i32 minimum;
    // Also the number of values handed to the function body, however few the macro passed. It must
    // not exceed kMaxWsfArgs, because the argument arrays in WsfCallFunction have that size.
    i32 maximum;
};

// clang-format off
const WsfRow kWsfRows[] = {
    {u"AccrInt", 6, 7},
    {u"AccrIntM", 3, 5},
    {u"Acos", 1, 1},
    {u"Acosh", 1, 1},
    {u"Acot", 1, 1},
    {u"Acoth", 1, 1},
    {u"Aggregate", 3, 30},
    {u"AmorDegrc", 6, 7},
    {u"AmorLinc", 6, 7},
    {u"And", 1, 30},
    {u"Arabic", 1, 1},
    {u"Asc", 1, 1},
    {u"Asin", 1, 1},
    {u"Asinh", 1, 1},
    {u"Atan2", 2, 2},
    {u"Atanh", 1, 1},
    {u"AveDev", 1, 30},
    {u"Average", 1, 30},
    {u"AverageIf", 2, 3},
    {u"AverageIfs", 3, 30},
    {u"BahtText", 1, 1},
    {u"Base", 2, 3},
    {u"BesselI", 2, 2},
    {u"BesselJ", 2, 2},
    {u"BesselK", 2, 2},
    {u"BesselY", 2, 2},
    {u"Beta_Dist", 4, 6},
    {u"Beta_Inv", 3, 5},
    {u"BetaDist", 3, 5},
    {u"BetaInv", 3, 5},
    {u"Bin2Dec", 1, 1},
    {u"Bin2Hex", 1, 2},
    {u"Bin2Oct", 1, 2},
    {u"Binom_Dist", 4, 4},
    {u"Binom_Dist_Range", 3, 4},
    {u"Binom_Inv", 3, 3},
    {u"BinomDist", 4, 4},
    {u"Bitand", 2, 2},
    {u"Bitlshift", 2, 2},
    {u"Bitor", 2, 2},
    {u"Bitrshift", 2, 2},
    {u"Bitxor", 2, 2},
    {u"Ceiling", 2, 2},
    {u"Ceiling_Math", 1, 3},
    {u"Ceiling_Precise", 1, 2},
    {u"ChiDist", 2, 2},
    {u"ChiInv", 2, 2},
    {u"ChiSq_Dist", 3, 3},
    {u"ChiSq_Dist_RT", 2, 2},
    {u"ChiSq_Inv", 2, 2},
    {u"ChiSq_Inv_RT", 2, 2},
    {u"ChiSq_Test", 2, 2},
    {u"ChiTest", 2, 2},
    {u"Choose", 2, 30},
    {u"Clean", 1, 1},
    {u"Combin", 2, 2},
    {u"Combina", 2, 2},
    {u"Complex", 2, 3},
    {u"Confidence", 3, 3},
    {u"Confidence_Norm", 3, 3},
    {u"Confidence_T", 3, 3},
    {u"Convert", 3, 3},
    {u"Correl", 2, 2},
    {u"Cosh", 1, 1},
    {u"Cot", 1, 1},
    {u"Coth", 1, 1},
    {u"CountA", 1, 30},
    {u"CountBlank", 1, 1},
    {u"CountIf", 2, 2},
    {u"CountIfs", 2, 30},
    {u"CoupDayBs", 3, 4},
    {u"CoupDays", 3, 4},
    {u"CoupDaysNc", 3, 4},
    {u"CoupNcd", 3, 4},
    {u"CoupNum", 3, 4},
    {u"CoupPcd", 3, 4},
    {u"Covar", 2, 2},
    {u"Covariance_P", 2, 2},
    {u"Covariance_S", 2, 2},
    {u"CritBinom", 3, 3},
    {u"Csc", 1, 1},
    {u"Csch", 1, 1},
    {u"CumIPmt", 6, 6},
    {u"CumPrinc", 6, 6},
    {u"DAverage", 3, 3},
    {u"Days", 2, 2},
    {u"Days360", 2, 3},
    {u"Db", 4, 5},
    {u"Dbcs", 1, 1},
    {u"DCount", 3, 3},
    {u"DCountA", 3, 3},
    {u"DDB", 4, 5},
    {u"Dec2Bin", 1, 2},
    {u"Dec2Hex", 1, 2},
    {u"Dec2Oct", 1, 2},
    {u"Decimal", 2, 2},
    {u"Degrees", 1, 1},
    {u"Delta", 1, 2},
    {u"DevSq", 1, 30},
    {u"DGet", 3, 3},
    {u"Disc", 4, 5},
    {u"DMax", 3, 3},
    {u"DMin", 3, 3},
    {u"Dollar", 1, 2},
    {u"DollarDe", 2, 2},
    {u"DollarFr", 2, 2},
    {u"DProduct", 3, 3},
    {u"DStDev", 3, 3},
    {u"DStDevP", 3, 3},
    {u"DSum", 3, 3},
    {u"Duration", 5, 6},
    {u"DVar", 3, 3},
    {u"DVarP", 3, 3},
    {u"EDate", 2, 2},
    {u"Effect", 2, 2},
    {u"EncodeUrl", 1, 1},
    {u"EoMonth", 2, 2},
    {u"Erf", 1, 2},
    {u"Erf_Precise", 1, 1},
    {u"ErfC", 1, 1},
    {u"ErfC_Precise", 1, 1},
    {u"Even", 1, 1},
    {u"Expon_Dist", 3, 3},
    {u"ExponDist", 3, 3},
    {u"F_Dist", 4, 4},
    {u"F_Dist_RT", 3, 3},
    {u"F_Inv", 3, 3},
    {u"F_Inv_RT", 3, 3},
    {u"F_Test", 2, 2},
    {u"Fact", 1, 1},
    {u"FactDouble", 1, 1},
    {u"FDist", 3, 3},
    {u"FilterXML", 2, 2},
    {u"Find", 2, 3},
    {u"FindB", 2, 3},
    {u"FInv", 3, 3},
    {u"Fisher", 1, 1},
    {u"FisherInv", 1, 1},
    {u"Fixed", 1, 3},
    {u"Floor", 2, 2},
    {u"Floor_Math", 1, 3},
    {u"Floor_Precise", 1, 2},
    {u"Forecast", 3, 3},
    {u"Forecast_ETS", 3, 6},
    {u"Forecast_ETS_Confint", 3, 7},
    {u"Forecast_ETS_Seasonality", 2, 4},
    {u"Forecast_ETS_STAT", 3, 6},
    {u"Forecast_Linear", 3, 3},
    {u"Frequency", 2, 2},
    {u"FTest", 2, 2},
    {u"FV", 3, 5},
    {u"FVSchedule", 2, 2},
    {u"Gamma", 1, 1},
    {u"Gamma_Dist", 4, 4},
    {u"Gamma_Inv", 3, 3},
    {u"GammaDist", 4, 4},
    {u"GammaInv", 3, 3},
    {u"GammaLn", 1, 1},
    {u"GammaLn_Precise", 1, 1},
    {u"Gauss", 1, 1},
    {u"Gcd", 1, 30},
    {u"GeoMean", 1, 30},
    {u"GeStep", 1, 2},
    {u"Growth", 1, 4},
    {u"Harmean", 1, 30},
    {u"Hex2Bin", 1, 2},
    {u"Hex2Dec", 1, 1},
    {u"Hex2Oct", 1, 2},
    {u"HLookup", 3, 4},
    {u"HypGeom_Dist", 5, 5},
    {u"HypGeomDist", 4, 4},
    {u"IfError", 2, 2},
    {u"IfNa", 2, 2},
    {u"ImAbs", 1, 1},
    {u"Imaginary", 1, 1},
    {u"ImArgument", 1, 1},
    {u"ImConjugate", 1, 1},
    {u"ImCos", 1, 1},
    {u"ImCosh", 1, 1},
    {u"ImCot", 1, 1},
    {u"ImCsc", 1, 1},
    {u"ImCsch", 1, 1},
    {u"ImDiv", 2, 2},
    {u"ImExp", 1, 1},
    {u"ImLn", 1, 1},
    {u"ImLog10", 1, 1},
    {u"ImLog2", 1, 1},
    {u"ImPower", 2, 2},
    {u"ImProduct", 1, 30},
    {u"ImReal", 1, 1},
    {u"ImSec", 1, 1},
    {u"ImSech", 1, 1},
    {u"ImSin", 1, 1},
    {u"ImSinh", 1, 1},
    {u"ImSqrt", 1, 1},
    {u"ImSub", 2, 2},
    {u"ImSum", 1, 30},
    {u"ImTan", 1, 1},
    {u"Index", 1, 4},
    {u"Intercept", 2, 2},
    {u"IntRate", 4, 5},
    {u"IPmt", 4, 6},
    {u"IRR", 1, 2},
    {u"IsErr", 1, 1},
    {u"IsError", 1, 1},
    {u"IsEven", 1, 1},
    {u"IsFormula", 1, 1},
    {u"IsLogical", 1, 1},
    {u"IsNA", 1, 1},
    {u"IsNonText", 1, 1},
    {u"IsNumber", 1, 1},
    {u"ISO_Ceiling", 1, 2},
    {u"IsOdd", 1, 1},
    {u"IsoWeekNum", 1, 1},
    {u"Ispmt", 4, 4},
    {u"IsText", 1, 1},
    {u"Kurt", 1, 30},
    {u"Large", 2, 2},
    {u"Lcm", 1, 30},
    {u"LinEst", 1, 4},
    {u"Ln", 1, 1},
    {u"Log", 1, 2},
    {u"Log10", 1, 1},
    {u"LogEst", 1, 4},
    {u"LogInv", 3, 3},
    {u"LogNorm_Dist", 4, 4},
    {u"LogNorm_Inv", 3, 3},
    {u"LogNormDist", 3, 3},
    {u"Lookup", 2, 3},
    {u"Match", 2, 3},
    {u"Max", 1, 30},
    {u"MDeterm", 1, 1},
    {u"MDuration", 5, 6},
    {u"Median", 1, 30},
    {u"Min", 1, 30},
    {u"MInverse", 1, 1},
    {u"MIRR", 3, 3},
    {u"MMult", 2, 2},
    {u"Mode", 1, 30},
    {u"Mode_Mult", 1, 30},
    {u"Mode_Sngl", 1, 30},
    {u"MRound", 2, 2},
    {u"MultiNomial", 1, 30},
    {u"Munit", 1, 1},
    {u"NegBinom_Dist", 4, 4},
    {u"NegBinomDist", 3, 3},
    {u"NetworkDays", 2, 3},
    {u"NetworkDays_Intl", 2, 4},
    {u"Nominal", 2, 2},
    {u"Norm_Dist", 4, 4},
    {u"Norm_Inv", 3, 3},
    {u"Norm_S_Dist", 2, 2},
    {u"Norm_S_Inv", 1, 1},
    {u"NormDist", 4, 4},
    {u"NormInv", 3, 3},
    {u"NormSDist", 1, 1},
    {u"NormSInv", 1, 1},
    {u"NPer", 3, 5},
    {u"NPV", 2, 30},
    {u"NumberValue", 1, 3},
    {u"Oct2Bin", 1, 2},
    {u"Oct2Dec", 1, 1},
    {u"Oct2Hex", 1, 2},
    {u"Odd", 1, 1},
    {u"OddFPrice", 8, 9},
    {u"OddFYield", 8, 9},
    {u"OddLPrice", 7, 8},
    {u"OddLYield", 7, 8},
    {u"Or", 1, 30},
    {u"PDuration", 3, 3},
    {u"Pearson", 2, 2},
    {u"Percentile", 2, 2},
    {u"Percentile_Exc", 2, 2},
    {u"Percentile_Inc", 2, 2},
    {u"PercentRank", 2, 3},
    {u"PercentRank_Exc", 2, 3},
    {u"PercentRank_Inc", 2, 3},
    {u"Permut", 2, 2},
    {u"Permutationa", 2, 2},
    {u"Phi", 1, 1},
    {u"Phonetic", 1, 1},
    {u"Pi", 0, 0},
    {u"Pmt", 2, 5},
    {u"Poisson", 3, 3},
    {u"Poisson_Dist", 3, 3},
    {u"Power", 2, 2},
    {u"PPmt", 4, 6},
    {u"Price", 6, 7},
    {u"PriceDisc", 4, 5},
    {u"PriceMat", 5, 6},
    {u"Prob", 3, 4},
    {u"Product", 1, 30},
    {u"Proper", 1, 1},
    {u"PV", 3, 5},
    {u"Quartile", 2, 2},
    {u"Quartile_Exc", 2, 2},
    {u"Quartile_Inc", 2, 2},
    {u"Quotient", 2, 2},
    {u"Radians", 1, 1},
    {u"RandBetween", 2, 2},
    {u"Rank", 2, 3},
    {u"Rank_Avg", 2, 3},
    {u"Rank_Eq", 2, 3},
    {u"Rate", 3, 6},
    {u"Received", 4, 5},
    {u"ReplaceB", 4, 4},
    {u"Rept", 2, 2},
    {u"Roman", 1, 2},
    {u"Round", 1, 2},
    {u"RoundDown", 1, 2},
    {u"RoundUp", 1, 2},
    {u"Rri", 3, 3},
    {u"RSq", 2, 2},
    {u"RTD", 1, 30},
    {u"Search", 2, 3},
    {u"SearchB", 2, 3},
    {u"Sec", 1, 1},
    {u"Sech", 1, 1},
    {u"SeriesSum", 4, 4},
    {u"Sinh", 1, 1},
    {u"Skew", 1, 30},
    {u"Skew_p", 1, 30},
    {u"SLN", 3, 3},
    {u"Slope", 2, 2},
    {u"Small", 2, 2},
    {u"SqrtPi", 1, 1},
    {u"Standardize", 3, 3},
    {u"StDev", 1, 30},
    {u"StDev_P", 1, 30},
    {u"StDev_S", 1, 30},
    {u"StDevP", 1, 30},
    {u"StEyx", 2, 2},
    {u"Substitute", 3, 4},
    {u"Subtotal", 2, 30},
    {u"Sum", 1, 30},
    {u"SumIf", 2, 3},
    {u"SumIfs", 3, 30},
    {u"SumProduct", 1, 30},
    {u"SumSq", 1, 30},
    {u"SumX2MY2", 2, 2},
    {u"SumX2PY2", 2, 2},
    {u"SumXMY2", 2, 2},
    {u"SYD", 4, 4},
    {u"T_Dist", 3, 3},
    {u"T_Dist_2T", 2, 2},
    {u"T_Dist_RT", 2, 2},
    {u"T_Inv", 2, 2},
    {u"T_Inv_2T", 2, 2},
    {u"T_Test", 4, 4},
    {u"Tanh", 1, 1},
    {u"TBillEq", 3, 3},
    {u"TBillPrice", 3, 3},
    {u"TBillYield", 3, 3},
    {u"TDist", 3, 3},
    {u"Text", 2, 2},
    {u"TInv", 2, 2},
    {u"Transpose", 1, 1},
    {u"Trend", 1, 4},
    {u"Trim", 1, 1},
    {u"TrimMean", 2, 2},
    {u"TTest", 4, 4},
    {u"Unichar", 1, 1},
    {u"Unicode", 1, 1},
    {u"USDollar", 1, 2},
    {u"Var", 1, 30},
    {u"Var_P", 1, 30},
    {u"Var_S", 1, 30},
    {u"VarP", 1, 30},
    {u"Vdb", 5, 7},
    {u"VLookup", 3, 4},
    {u"WebService", 1, 1},
    {u"Weekday", 1, 2},
    {u"WeekNum", 1, 2},
    {u"Weibull", 4, 4},
    {u"Weibull_Dist", 4, 4},
    {u"WorkDay", 2, 3},
    {u"WorkDay_Intl", 2, 4},
    {u"Xirr", 2, 3},
    {u"Xnpv", 3, 3},
    {u"Xor", 1, 30},
    {u"YearFrac", 2, 3},
    {u"YieldDisc", 4, 5},
    {u"YieldMat", 5, 6},
    {u"Z_Test", 2, 3},
    {u"ZTest", 2, 3},
};
// clang-format on

constexpr i32 kWsfCount = i32(sizeof kWsfRows / sizeof kWsfRows[0]);
// Sizes kArgNames and the arrays in WsfCallFunction. A row with a larger maximum would run past
// their ends, so raise this and extend kArgNames before adding one.
constexpr i32 kMaxWsfArgs = 30;

// A member resolved: its word, its counts and the function it calls.
struct WsfEntry {
    // The sort key of WsfEntries. It is never 0, because rows without a word are dropped while
    // building.
    MacroToken word;
    // Index into kWsfRows, kept because sorting by word separates an entry from its row's
    // position.
    i32 row;
    // Tells which of the three catalogues the id belongs to; an id means nothing without its
    // space.
    i32 space;
    u32 id;
};
// Kept in ascending order of word, which the binary search in FindWsf relies on. Pointers returned
// by FindWsf point into this storage, so a rebuild makes them invalid.
GrowArray<WsfEntry> WsfEntries;

// The catalogue number of a member's function; 0 when no catalogue has it.
i32 FindCatalogued(const char16_t* member, i32* space, u32* id) {
    // Room for 63 characters and the terminator; the loop stops there, so a longer member name
    // would be looked up cut short.
    char16_t name[64];
    i32 n = 0;
    for (; member[n] != 0 && n < 63; ++n) {
        const char16_t ch = member[n];
        // Only ASCII small letters are raised and digits pass unchanged: Norm_S_Dist becomes
        // NORM.S.DIST and Bin2Dec becomes BIN2DEC.
        name[n] = ch == u'_' ? u'.' : (ch >= u'a' && ch <= u'z' ? char16_t(ch - 32) : ch);
    }
    name[n] = 0;
    // The catalogues are tried in a fixed order, built-in, add-in, newer, and the first hit wins,
    // so a name present in two of them resolves to the earlier one.
    i32 row = FindFunctionByName(0, name);
    if (row >= 0) {
        *space = FunctionSpaceBuiltin;
        *id = FunctionNames[0][row].id;
        // The return value is only a found flag; the number itself goes out through id, together
        // with its space.
        return 1;
    }
    row = FindAddinFunctionByName(0, name);
    if (row >= 0) {
        *space = FunctionSpaceAddin;
        *id = AddinFunctionNames[0][row].id;
        return 1;
    }
    row = LookupNewerFunctionName(0, name);
    if (row >= 0) {
        *space = FunctionSpaceNewer;
        *id = NewerFunctionNames[0][row].id;
        return 1;
    }
    // Here space and id have not been written, so the caller must not use them.
    return 0;
}

// Can be run again: the old entries are released first, so a second install does not double them.
void BuildWsfEntries() {
    GrowArrayRelease(&WsfEntries);
    for (i32 i = 0; i < kWsfCount; ++i) {
        WsfEntry e{MemberWordOf(kWsfRows[i].name), i, 0, 0};
        // A row whose name has no member word, or whose function is in no catalogue, is left out
        // without an error. The member is then simply not found, and the entry count can be lower
        // than kWsfCount.
        if (e.word == 0 || !FindCatalogued(kWsfRows[i].name, &e.space, &e.id)) continue;
        GrowArrayAppend(&WsfEntries, e);
    }
    // The rows stand in name order, which need not be the numeric order of their words, so the
    // sort cannot be skipped.
    std::sort(WsfEntries.data, WsfEntries.data + WsfEntries.count,
              [](const WsfEntry& a, const WsfEntry& b) { return a.word < b.word; });
}

// Returns null for a word that is no worksheet function.
const WsfEntry* FindWsf(MacroToken word) {
    const WsfEntry* first = WsfEntries.data;
    const WsfEntry* last = first + WsfEntries.count;
    // Gives the first entry whose word is not below the one sought. That can be the end of the
    // array or the next larger word, hence the two tests on the return line, with the end test
    // first so that the end is never read.
    const WsfEntry* hit =
        std::lower_bound(first, last, word, [](const WsfEntry& e, MacroToken w) { return e.word < w; });
    return hit != last && hit->word == word ? hit : nullptr;
}

// Slot 0 is null because the first fetched word is not an argument. Arg1 therefore sits at index
// 1, in step with words[1] in WsfCallFunction.
const char16_t* const kArgNames[kMaxWsfArgs + 1] = {
    nullptr,  u"Arg1",  u"Arg2",  u"Arg3",  u"Arg4",  u"Arg5",  u"Arg6",  u"Arg7",  u"Arg8",  u"Arg9",  u"Arg10",
    u"Arg11", u"Arg12", u"Arg13", u"Arg14", u"Arg15", u"Arg16", u"Arg17", u"Arg18", u"Arg19", u"Arg20", u"Arg21",
    u"Arg22", u"Arg23", u"Arg24", u"Arg25", u"Arg26", u"Arg27", u"Arg28", u"Arg29", u"Arg30"};

// A variable as a worksheet value: arrays element by element, ranges as
// references (an area on the calling sheet, else a reference list through
// an extern sheet of the procedure's workbook), values as they read.
void WsfVariableToCellValue(MacroContext* c, MacroVariable* v, CellValue* out, const EvalContext& ctx) {
    // Arrays come first because their elements are converted by this same function, so an element
    // may itself be a range or another array.
    if (GetArrayState(v) != MacroScalar) {
        const i32 dims = GetDimensionCount(v);
        // Both bound lists must match the dimension count before they are indexed below. A bad
        // shape becomes a #VALUE! argument rather than a run-time error, and the worksheet
        // function decides what to make of it.
        if ((dims != 1 && dims != 2) || v->lowerBounds.count != dims || v->upperBounds.count != dims) {
            SetErrValue(out);
            return;
        }
        // A one-dimensional array is a single row: bounds 0 to 4 give 1 row and 5 columns. Bounds
        // 1 to 3 and 1 to 2 give 3 rows and 2 columns.
        const i32 rows = dims == 1 ? 1 : v->upperBounds.data[0] - v->lowerBounds.data[0] + 1;
        const i32 cols = v->upperBounds.data[dims - 1] - v->lowerBounds.data[dims - 1] + 1;
        // The product is taken in 64 bits so that large bounds cannot wrap past the test. Spare
        // elements are accepted, missing ones are not, which keeps the loop below inside the
        // element list.
        if (rows <= 0 || cols <= 0 || i64(rows) * cols > v->elements.count) {
            SetErrValue(out);
            return;
        }
        SetEmptyArray(out, u32(rows), u32(cols));
        for (i32 i = 0; i < rows * cols; ++i) {
            CellValue* e = NewCellValue();
            if (e == nullptr || !CellValueArrayAppend(&out->array->elements, e)) {
                // The element has not joined the array yet, so clearing out would not reach it and
                // it has to be freed by itself. The half-filled array is then dropped in favour of
                // #VALUE!.
                FreeCellValue(&e);
                ClearValue(out);
                SetErrValue(out);
                return;
            }
            WsfVariableToCellValue(c, v->elements.data[i], e, ctx);
        }
        return;
    }
    const MacroToken type = v->currentType;
    // The Value and Value2 properties of a range are taken here as well, so the function receives
    // the whole area. ReadPropertyRef would read only the top-left cell.
    if (IsRangeType(type) || type == KindRangeValue || type == KindRangeValue2) {
        RangeTarget t;
        ResolveRange(v, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &t.area);
        // A range whose workbook or sheet cannot be resolved leaves out as the caller initialised
        // it.
        if (t.bookIndex < 0 || t.sheetIndex < 0) return;
        // Both indexes must match, since the same sheet number in another workbook is a different
        // sheet. A plain area carries no sheet and so only fits the sheet of the evaluation
        // context.
        if (t.bookIndex == ctx.workbook && t.sheetIndex == ctx.sheet) {
            SetAreaValue(out, &t.area);
            return;
        }
        // First and last sheet are the same, so the span covers exactly one sheet of the target
        // workbook, seen from the calling one.
        const SheetSpan span{ctx.workbook, t.bookIndex, t.sheetIndex, t.sheetIndex};
        i32 externSheet = 0;
        if (!GetExternSheetForSpan(&span, &externSheet)) {
            SetErrRef(out);
            return;
        }
        // The reference list ties its areas to the extern sheet, which is how the function body
        // can tell them from areas on the calling sheet.
        SetEmptyRefList(out, u32(externSheet));
        AreaArrayAppendCopy(&out->refs->areas, &t.area);
        return;
    }
    // Objects other than ranges have no worksheet value here; out stays untouched and no error is
    // raised.
    if (IsMacroObjectKind(type)) return;
    if (type == KindRangeCharactersText || type == KindRangeCharactersCaption) return;
    // May set pendingError, for instance when a property has no getter. WsfCallFunction tests that
    // before it runs the body.
    if (IsMacroCellValueType(type)) ReadPropertyRef(c, v, out);
}

// Variables take their own route so that arrays and ranges reach the function whole. Every other
// class of handle goes through the general conversion.
void WsfArgToCellValue(MacroContext* c, MacroToken handle, CellValue* out, const EvalContext& ctx) {
    const u32 cls = MacroTokenClassOf(handle);
    if (cls == TokTempVar || cls == TokLocalVar || cls == TokModuleVar) {
        // A handle that resolves to no variable leaves out as it was.
        if (MacroVariable* v = ResolveMacroHandle(c, handle)) WsfVariableToCellValue(c, v, out, ctx);
        return;
    }
    HandleToCellValue(c, handle, out);
}

void WsfCallFunction(MacroContext* c, const WsfEntry& e) {
    const WsfRow& row = kWsfRows[e.row];
    // One slot more than the arguments, for the leading word that is not one.
    MacroToken words[kMaxWsfArgs + 1];
    // Both limits are raised by one for that leading word: VLookup with 3 to 4 arguments asks for
    // 4 to 5 words. Leaving here needs no cleanup, as no cell value exists yet.
    if (!FetchMacroArgs(c, row.minimum + 1, row.maximum + 1, kArgNames, words) || c->pendingError != 0) return;
    EvalContext ctx{};
    // Marks the workbook as not found; the running procedure's workbook is searched among the open
    // ones, and the current book stands in when it is not there.
    ctx.workbook = -1;
    for (i32 i = 0; i < OpenWorkbooks.count; ++i)
        if (OpenWorkbooks.data[i] == c->workbook) ctx.workbook = i;
    if (ctx.workbook < 0) ctx.workbook = CurrentBook;
    const Workbook* book = BookAt(ctx.workbook);
    if (book == nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    // The active sheet of that workbook acts as the calling sheet, so ranges on it are passed as
    // plain areas.
    ctx.sheet = book->activeSheet;
    // The zero start matters: some conversions return without writing, and both the body and the
    // cleanup below still read these slots.
    CellValue args[kMaxWsfArgs]{};
    // Runs to the row's maximum, not to the number of arguments passed, so Sum always hands its
    // body 30 values.
    for (i32 i = 0; i < row.maximum; ++i) WsfArgToCellValue(c, words[i + 1], &args[i], ctx);
    CellValue result{};
    const FunctionBody body = FindFunctionBody(e.space, e.id);
    // Converting an argument can raise an error. The body is then skipped, but control still
    // reaches the cleanup.
    if (c->pendingError == 0) {
        // A catalogued function without a body yields #NAME?, which the next test turns into the
        // same run-time error as any other error result.
        if (body != nullptr)
            body(args, row.maximum, &result, &ctx);
        else
            SetErrName(&result);
        if (result.tag == ValError)
            RaiseError(c, ErrObjectDefined);
        else
            PushCellValue(c, &result);
    }
    // Reached with or without an error, since the early returns all come before these values are
    // set up. Arrays and reference lists built for the arguments are released here.
    ClearValue(&result);
    for (i32 i = 0; i < row.maximum; ++i) ClearValue(&args[i]);
}

// Parent is mapped to the same member as Application.
const MemberRow kWsfCommonMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Parent", MemberApplication}};
MemberIndex WsfCommonIndex;

// Function names are tried first; a common member is reached only when no function has the word.
void WorksheetFunctionMembers(MacroContext* c, MacroToken word) {
    if (const WsfEntry* e = FindWsf(word)) {
        WsfCallFunction(c, *e);
        return;
    }
    RunMemberOf(c, WsfCommonIndex, word);
}

} // namespace

// Returns 1 when the word was a worksheet function, even if the call raised an error, and 0 when
// nothing was run, so the caller can treat the word as something else.
i32 RunApplicationWorksheetFunction(MacroContext* c, MacroToken word) {
    const WsfEntry* e = FindWsf(word);
    // Of the names that are keywords of the language only Text is a member
    // of Application.
    if (e == nullptr || (MacroTokenClassOf(word) == TokKeyword && word != MemberWordOf(u"Text"))) return 0;
    WsfCallFunction(c, *e);
    return 1;
}

// Counts the members that were resolved, which may be fewer than the rows of the table. It is
// meaningful only after the class has been installed.
i32 WorksheetFunctionMemberCount() { return WsfEntries.count; }

void InstallWorksheetFunctionClass(MacroObjectModel* model) {
    // Both lookup tables are filled before the handler goes into its slot, so a call through the
    // slot finds them ready.
    BuildWsfEntries();
    BuildMemberIndex(&WsfCommonIndex, kWsfCommonMembers);
    model->members[MemberSlotWorksheetFunction] = WorksheetFunctionMembers;
}
