/*
 * Tables FILTERXML formulas against their printed results: matched nodes and attributes, then
 * malformed XML, an empty path and a passed-on error.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, FilterXml) {
    static const FormulaCase cases[] = {
        {u"=FILTERXML(\"<a><b>1</b><b>2</b></a>\",\"//b\")", "{\"1\";\"2\"}"},
        {u"=FILTERXML(\"<a><b>x</b></a>\",\"/a/b\")", "\"x\""},
        {u"=FILTERXML(\"<a k='v'/>\",\"/a/@k\")", "\"v\""},
        {u"=FILTERXML(\"<a><b>x</b></a>\",\"//c\")", "#VALUE!"},
        {u"=FILTERXML(\"<a><b></a>\",\"//b\")", "#VALUE!"},
        {u"=FILTERXML(\"\",\"//b\")", "#VALUE!"},
        {u"=FILTERXML(\"<a/>\",\"\")", "#VALUE!"},
        {u"=FILTERXML(#N/A,\"//b\")", "#N/A"},
    };
    // The closing 1 keeps an array result whole, so two matches print as {"1";"2"}.
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

} // namespace
