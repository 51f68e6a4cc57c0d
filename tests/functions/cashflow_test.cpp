#include "tests/functions/fixture.h"

using CashFlowTest = FunctionsTest;

TEST_F(CashFlowTest, NetPresentValue) {
    Put(0, 0, 110);
    PutText(1, 0, u"t");
    Put(2, 0, 121);
    Put(0, 1, 110, 0);
    Put(1, 1, 121, 0);
    Put(0, 1, 133.1, 2);
    Put(1, 1, 146.41, 2);
    CheckAll({{u"=NPV(0.1)", "0"},
              {u"=NPV(0.1,,110)", "90.9090909090909"},
              {u"=NPV(0.1,\"110\")", "100"},
              {u"=NPV(0.1,TRUE)=1/1.1", "TRUE"},
              {u"=NPV(0.1,A1:A3)", "200"},
              {u"=ROUND(NPV(0.1,Sheet1:Macro1!B1:B2),9)", "400"},
              {u"=NPV(0.1,\"x\")", "#VALUE!"},
              {u"=NPV(NA(),1)", "#N/A"}});
}

TEST_F(CashFlowTest, InternalRates) {
    PutError(0, 0, ErrNA);
    Put(1, 0, -100);
    CheckAll({{u"=ROUND(IRR({-100,110}),9)", "0.1"},
              {u"=IRR(5)", "#NUM!"},
              {u"=IRR(\"x\")", "#VALUE!"},
              {u"=IRR(A1:A2)", "#VALUE!"},
              {u"=IRR(Sheet1:Macro1!B1:B2)", "#VALUE!"},
              {u"=MIRR(A1:A2,0.1,0.1)", "#N/A"},
              {u"=ROUND(MIRR({-100,50,-20,90},0.1,0.12),7)", "0.1143118"},
              {u"=MIRR({10,20},0.1,0.1)", "#DIV/0!"},
              {u"=MIRR(5,0.1,0.1)", "#DIV/0!"}});
}

TEST_F(CashFlowTest, DatedCashFlows) {
    PutText(0, 0, u"1");
    PutText(0, 1, u"366");
    Put(1, 0, 100);
    Put(1, 1, 110);
    CheckAll({{u"=XNPV(0.1,{100,100},{\"x\",1})", "#VALUE!"},
              {u"=ROUND(XNPV(0.1,A2:B2,A1:B1),9)", "200"},
              {u"=XNPV(0.1,{100,100},{10,5})", "#NUM!"},
              {u"=XNPV(0.1,{1,2,3},{1,2})", "#NUM!"},
              {u"=XNPV(0.1,100,1)", "100"},
              {u"=ABS(XIRR({-100,110},{36526,36891})-0.1)<1E-6", "TRUE"},
              {u"=XIRR({100,110},{36526,36891})", "#NUM!"},
              {u"=XIRR({-100},{36526})", "#NUM!"},
              {u"=XIRR(5,36526)", "#N/A"},
              {u"=XIRR({-100,50,60},{1,2})", "#NUM!"}});
}
