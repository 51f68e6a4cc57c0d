// Every function that reads arrays with a tail, called with arguments made
// from its argument classes: the tail gives what the whole array gives.
#include <string>
#include <vector>

#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "tests/functions/arraytails_fixture.h"

namespace {

class CatalogueTails : public ArrayTails {};

// Values over whole columns of the functions that read one element of an
// array argument (the calling cell's, A1's here), refuse arrays or hand
// one back.
TEST_F(CatalogueTails, OneElementOfAWholeColumnArray) {
    PutSevenNumbers();
    const TailCase kCases[] = {
        {u"=ERF(Sheet2!A:C*1)", 1, "0.842700792949715"},
        {u"=ERFC.PRECISE(Sheet2!A:C*0)", 1, "1"},
        {u"=SUM(ERF(Sheet2!A:C*0))", 1, "0"},
        {u"=DEC2BIN(Sheet2!A:C*5)", 1, "\"101\""},
        {u"=IMABS(Sheet2!A:C*-3)", 1, "3"},
        {u"=IMSUB(Sheet2!A:C*4,Sheet2!B:D+1)", 1, "\"3\""},
        {u"=EDATE(Sheet2!A:A*0+31,1)", 1, "59"},
        {u"=QUOTIENT(Sheet2!A:XFD+9,2)", 1, "5"},
        {u"=RANDBETWEEN(Sheet2!A:C*0+5,5)", 1, "5"},
        {u"=TYPE(Sheet2!A:C*1)", 1, "64"},
        {u"=ISREF(Sheet2!A:C*1)", 1, "FALSE"},
        {u"=SINGLE(Sheet2!A:C*2)", 1, "2"},
        {u"=ROW(Sheet2!A:C*1)", 1, "#VALUE!"},
        {u"=AREAS(Sheet2!A:C*1)", 1, "#REF!"},
        {u"=OFFSET(Sheet2!A:C*1,1,1)", 1, "#REF!"},
        {u"=ISFORMULA(Sheet2!A:C*1)", 1, "#REF!"},
        {u"=SUMIF(Sheet2!A:C*1,\">2\")", 1, "#VALUE!"},
        {u"=COUNTIF(Sheet2!A:C*1,2)", 1, "#REF!"},
        {u"=SUMIFS(Sheet2!A:C*1,Sheet2!A:C,2)", 1, "#VALUE!"},
        {u"=SUBTOTAL(9,Sheet2!A:C*1)", 1, "#VALUE!"},
        {u"=DSUM(Sheet2!A:C*1,1,Sheet2!A1:A2)", 1, "#REF!"},
        {u"=ANOVA1(Sheet2!A:C*1)", 1, "FALSE"},
        // An argument handed back as it is keeps its tail.
        {u"=SUM(CHOOSE(1,Sheet2!A:C*1,0))", 1, "24"},
        {u"=ROWS(CHOOSE(2,0,Sheet2!A:C+1))", 1, "1048576"},
        {u"=SUM(IFERROR(1/0,Sheet2!A:C*2))", 1, "48"},
    };
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

// The English name and argument classes of every worksheet function.
struct CataloguedFunction {
    i32 space;
    u32 id;
    std::u16string name;
    std::string classes;
};

std::vector<CataloguedFunction> WorksheetFunctions() {
    std::vector<CataloguedFunction> out;
    auto add = [&](i32 space, const FunctionDescriptor* d, i32 n, const FunctionNameEntry* names) {
        for (i32 i = 0; i < n; ++i) {
            if (space == FunctionSpaceBuiltin && d[i].id >= kMacroCommandBase) continue;
            for (i32 k = 0; k < n; ++k)
                if (names[k].id == d[i].id) out.push_back({space, d[i].id, names[k].name, d[i].classes});
        }
    };
    add(FunctionSpaceBuiltin, FunctionDescriptors, kFunctionDescriptorCount, EnglishFunctionNames);
    add(FunctionSpaceAddin, AddinFunctionDescriptors, kAddinFunctionCount, EnglishAddinFunctionNames);
    add(FunctionSpaceNewer, NewerFunctionDescriptors, kNewerFunctionCount, EnglishNewerFunctionNames);
    return out;
}

// Each function that reads tails, with each argument that takes arrays
// given each of a few arrays over the mixed columns and the others small
// numbers, as many arguments as it requires and one more: the same result
// both ways, to the last bit, and no fault in reading the tail.
TEST_F(CatalogueTails, EveryTailReaderGivesWhatTheWholeArrayGives) {
    PutMixedColumns();
    const char16_t* const arrays[] = {u"Sheet2!A1:C40*1", u"Sheet2!A1:A40+1", u"Sheet2!A1:D40&\"\"",
                                      u"Sheet2!A1:B40>1", u"Sheet2!A1:A40",   u"Sheet2!A1:C40"};
    const char16_t* const fills[] = {u"2", u"1"};
    EvalFixture::ShowBits = 1;
    i32 readers = 0;
    for (const CataloguedFunction& f : WorksheetFunctions()) {
        // A call whose number is not the one its name finds (an add-in
        // function of a built-in name) is made by that other number.
        if (!ReadsArrayTails(f.space, f.id) || FindFunctionBody(f.space, f.id) == nullptr) continue;
        if (f.name == u"RANDBETWEEN") continue; // a new number each time
        ++readers;
        i32 required = 0;
        for (char c : f.classes) required += c >= 'A' && c <= 'Z';
        const i32 most = i32(f.classes.size());
        for (i32 count = required < 1 ? 1 : required; count <= most && count <= required + 1; ++count)
            for (i32 at = 0; at < count; ++at) {
                const char c = char(f.classes[size_t(at)] & ~0x20);
                if (c != 'R' && c != 'Q' && c != 'U' && c != 'C' && c != 'T') continue;
                for (const char16_t* array : arrays)
                    for (const char16_t* fill : fills) {
                        std::u16string formula = u"=" + f.name + u"(";
                        for (i32 i = 0; i < count; ++i)
                            formula += (i ? u"," : u"") + std::u16string(i == at ? array : fill);
                        formula += u")";
                        ArrayTailFrom = INT64_MAX;
                        const std::string whole = At(formula.c_str(), 1);
                        ArrayTailFrom = 0;
                        EXPECT_EQ(whole, At(formula.c_str(), 1)) << U8(formula.c_str());
                    }
            }
    }
    EvalFixture::ShowBits = 0;
    EXPECT_GT(readers, 100);
}

// Element by element over arrays of unequal heights: past the end of a
// shorter array its places give #N/A, so only the rows below every end but
// the longest's are alike.
TEST_F(CatalogueTails, LiftedCallsOverArraysOfUnequalHeights) {
    PutMixedColumns();
    const TailCase kCases[] = {
        {u"=IF(Sheet2!A3:C40+0.1>1,Sheet2!C1:C40,0)", 1, nullptr},
        {u"=IF(Sheet2!A1:A38>1,Sheet2!B1:B40,Sheet2!C1:C39)", 1, nullptr},
        {u"=Sheet2!A1:C38+Sheet2!A1:A40", 1, nullptr},
        {u"=ABS(Sheet2!A1:B39*1)+Sheet2!C1:C40", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:A30>0,Sheet2!B1:B40,1))", 1, nullptr},
        {u"=COUNT(IFERROR(Sheet2!A1:A36*1,Sheet2!B1:B40))", 1, nullptr},
        // A branch wider than the condition widens the result only where
        // some place takes it.
        {u"=IF(Sheet2!C1:C40&\"\">1,\"b\",{1,2;3,4})", 1, nullptr},
        {u"=IF(Sheet2!A1:A40>4,Sheet2!B1:C40,{1,2,3})", 1, nullptr},
        {u"=IF(Sheet2!A1:A40>99,Sheet2!B1:C40,-1)", 1, nullptr},
        {u"=CHOOSE(Sheet2!A1:A40*0+2,Sheet2!B1:D40,7)", 1, nullptr},
        {u"=CHOOSE(Sheet2!A1:A40*0+1,Sheet2!B1:D40,7)", 1, nullptr},
        {u"=IFERROR(Sheet2!A1:A40/Sheet2!B1:B40,Sheet2!C1:D40)", 1, nullptr},
    };
    ExpectTailsGiveWholeArrays(kCases);
}

} // namespace
