// Reading a reference typed as a formula: the dialogs and commands that take
// a range (a range field, a drawing object's cell link) compile the text and
// evaluate it here.
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "model/externsheets.h"

i32 EvalTokensToReference(const EvalContext& at, const TokenArray* tokens, SheetSpan* span, Area* area) {
    const i32 book = at.workbook, sheet = at.sheet;
    EvalContext ctx{book, sheet, at.row, at.column, 0};
    CellValue v;
    v.tag = ValEmpty;
    v.number = 0;
    CheckEvalStackThenEvaluate(tokens, &v, &ctx);
    span->referringBook = book;
    i32 result = 0;
    if (v.tag == ValRefList) {
        result = ResolveExternSheet(i32(v.refs->externSheet), span);
        if (v.refs->areas.count > 0) *area = *v.refs->areas.data[0];
    } else if (v.tag == ValArea) {
        *span = SheetSpan{book, book, sheet, sheet};
        *area = *v.area;
        result = 1;
    }
    ClearValue(&v);
    return result;
}
