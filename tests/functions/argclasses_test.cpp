// Arguments reach the bodies in the form their catalogue letters give: a
// value argument from a cell arrives as the cell's value, an array argument
// of a range as its values, a reference-or-array argument as the reference.
#include "tests/functions/fixture.h"

using ArgumentClassesTest = FunctionsTest;

TEST_F(ArgumentClassesTest, ChangedRowsTakeCellsAndConstants) {
    Put(0, 0, -100);
    Put(1, 0, 60);
    Put(2, 0, 60);
    PutText(0, 1, u"1+i");
    Put(1, 1, 0.5);
    CheckAll({{u"=PMT(0.1,10)=0", "TRUE"},
              {u"=PMT(0,10,-100)", "10"},
              {u"=ROUND(IRR(A1:A3),6)", "0.130662"},
              {u"=ROUND(IRR({-100,60,60}),6)", "0.130662"},
              {u"=ROUND(IRR(A1:A3,0.2),6)", "0.130662"},
              {u"=IRR(A1)", "#NUM!"},
              {u"=ROUND(MIRR(A1:A3,0.1,0.1),6)", "0.122497"},
              {u"=ROUND(MIRR({-100,60,60},0.1,0.1),6)", "0.122497"},
              {u"=IMTAN(B1)=IMTAN(\"1+i\")", "TRUE"},
              {u"=IMSINH(B1)=IMSINH(\"1+i\")", "TRUE"},
              {u"=IMCOSH(B1)=IMCOSH(\"1+i\")", "TRUE"},
              {u"=IMCOT(B1)=IMCOT(\"1+i\")", "TRUE"},
              {u"=IMCSC(B1)=IMCSC(\"1+i\")", "TRUE"},
              {u"=IMCSCH(B1)=IMCSCH(\"1+i\")", "TRUE"},
              {u"=IMSEC(B1)=IMSEC(\"1+i\")", "TRUE"},
              {u"=IMSECH(B1)=IMSECH(\"1+i\")", "TRUE"},
              {u"=INDEX(IMSINH({\"0\",\"1+i\"}),1,1)", "\"0\""},
              {u"=ROUND(ERF.PRECISE(B2),9)", "0.520499878"},
              {u"=ROUND(ERFC.PRECISE(B2),9)", "0.479500122"},
              {u"=ERF.PRECISE(\"x\")", "#VALUE!"}});
}
