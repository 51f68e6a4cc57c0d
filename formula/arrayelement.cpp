// The element of one cell of an array formula made alone (arrayelement.h).
//
// A formula is read once into a plan: its tokens become a tree of
// operands, each marked whether it works element by element, and the tree
// is written out as steps in the order of the tokens.  The parts that do
// not work element by element become formulas of their own, evaluated
// whole.  Running the plan for a cell keeps, for every operand, the
// element of the cell's position and the shape the whole evaluation would
// give it.
#include "formula/arrayelement.h"

#include <cstring>
#include <vector>

#include "foundation/area.h"
#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "formula/evaluator.h"
#include "formula/functionids.h"
#include "formula/operators.h"
#include "model/arraybound.h"
#include "model/booktable.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/valuewords.h"

u32 ArrayElementsAlone = 1;
u64 ArrayElementEvaluations = 0;

namespace {

enum NodeKind : u8 { NodeOther, NodeLiteral, NodeCell, NodeArea, NodeBinary, NodeUnary, NodeCall };

// One operand of the formula: the tokens [start, end) that make it.
struct TreeNode {
    i32 start, end, pos;
    u8 kind, base;
    u8 elementable; // it is an array whose elements are made one by one
    u8 referenceClass;
    const FunctionDescriptor* function;
    std::vector<i32> kids;
    std::vector<u8> byElements; // for each kid: it is made element by element
};

enum StepKind : u8 { StepLiteral, StepCell, StepArea, StepFull, StepBinary, StepUnary, StepCall };

struct ElementStep {
    u8 kind, base;
    i32 pos;  // the token
    i32 argc; // of a call
    i32 sub;  // the formula of a part evaluated whole
    const FunctionDescriptor* function;
};

// The value of a part evaluated whole that is the same in every cell of
// an area (it reads neither the area nor the calling cell's position),
// kept for the area's other cells while nothing it reads can have changed:
// within one walk of the same store.
struct KeptPart {
    const ArrayFormula* formula; // the area it was made for; null for none
    u64 store;
    i32 book, sheet;
    u8 same;   // the part is the same in every cell of the area
    u8 filled; // value holds it
    CellValue value;
};

struct ElementPlan {
    TokenArray tokens; // the formula the plan was made for
    i32 usable;
    i32 running; // runs of it under way (a cell read may run another plan)
    std::vector<ElementStep> steps;
    std::vector<TokenArray> subs;
    std::vector<KeptPart> kept; // one for each of subs
};

// One operand on the stack of a run: the element of the cell's position
// (picked) with the shape of the array it belongs to, or the value the
// whole evaluation has (a number, a reference, an array).
struct Operand {
    CellValue v;
    u32 rows, cols;
    u8 picked;
    const CellValue* kept; // an array kept for the area, standing for v
};

const CellValue* Whole(const Operand& o) { return o.kept != nullptr ? o.kept : &o.v; }

i32 IsVolatileCall(u32 id) {
    return id == kFunctionInfo || id == kFunctionNow || id == kFunctionRand || id == kFunctionRandBetween ||
           id == kFunctionToday || id == kFunctionCell || id == kFunctionIndirect || id == kFunctionOffset ||
           id == kFunctionSubtotal;
}

i32 IsValueLetter(const char* classes, i32 n, i32 i) { return i < n && (classes[i] == 'V' || classes[i] == 'v'); }

i32 LetterCount(const FunctionDescriptor* d) { return d->classes != nullptr ? i32(strlen(d->classes)) : 0; }

i32 HandsBack(const FunctionDescriptor* d) {
    const CalledFunction f{FunctionSpaceBuiltin, d->id, d->classes};
    return HandsBackArguments(&f);
}

// Which arguments of a call that are arrays made element by element give
// the call's result element by element: a lifted argument does (a range in
// a position that is not converted to values stays a reference and is not
// lifted), and so does a value handed back by IF, CHOOSE or IFERROR.  The
// others are evaluated whole.  1 when there is one.
i32 CallTakesElements(TreeNode* call, const std::vector<TreeNode>& nodes) {
    const FunctionDescriptor* d = call->function;
    if (d == nullptr || FunctionDescriptorCategory(d) >= kCategoryMacroControl || (d->id & kMacroCommandBase) ||
        IsVolatileCall(d->id))
        return 0;
    const i32 n = LetterCount(d);
    const i32 handsBack = HandsBack(d);
    i32 any = 0;
    for (size_t i = 0; i < call->kids.size(); ++i) {
        const TreeNode& kid = nodes[size_t(call->kids[i])];
        const i32 lifted = IsValueLetter(d->classes, n, i32(i)) ||
                           (IsLiftedLetter(d->classes, n, i32(i)) && !(kid.kind == NodeArea && kid.referenceClass));
        call->byElements[i] = kid.elementable && (handsBack || lifted);
        any |= call->byElements[i];
    }
    return any;
}

// The tokens of the formula as a tree; 0 for a token this reading does not
// know (the formula is then evaluated whole).
i32 ReadTree(const TokenArray* t, std::vector<TreeNode>* nodes, std::vector<i32>* stack) {
    const ByteBuf* b = &t->bytes;
    for (i32 off = 0; off < t->tokenBytes;) {
        const u8 id = b->data[off];
        const u8 base = TokenBaseId(id);
        const i32 last = TokenEnd(b, off);
        if (last < off || last >= t->tokenBytes) return 0;
        TreeNode node{off, last + 1, off, NodeOther, base, 0, u8((id & TokClassBits) == TokClassRef), nullptr, {}};
        i32 argc = 0, make = 1;
        switch (base) {
            case tAttr:
                make = b->data[off + 1] == AttrSum;
                argc = 1;
                break;
            case tUplus:
            case tParen: make = 0; break;
            case tIsect:
            case tUnion:
            case tRange: argc = 2; break;
            case tUminus:
            case tPercent:
                node.kind = NodeUnary;
                argc = 1;
                break;
            case tMissArg:
            case tErr:
            case tBool:
            case tInt:
            case tNum: node.kind = NodeLiteral; break;
            case tStr:
            case tArray:
            case tRefErr:
            case tAreaErr:
            case tRefErr3d:
            case tAreaErr3d:
            case tName:
            case tNameX:
            case tRefN:
            case tAreaN:
            case tRef3d: break;
            case tRef: node.kind = NodeCell; break;
            case tArea:
            case tArea3d: {
                const i32 at = base == tArea ? off + 1 : off + 3;
                Area a{TokGetRow(b, at), TokGetRow(b, at + 4), TokGetCol(b, at + 8), TokGetCol(b, at + 10)};
                NormalizeArea(&a);
                const double rows = double(a.lastRow - a.firstRow + 1), cols = double(a.lastColumn - a.firstColumn + 1);
                node.kind = NodeArea;
                node.elementable = rows * cols > 1 && !ArrayTooLarge(rows, cols);
                break;
            }
            case tFunc: {
                const i32 d = FindFunctionDescriptor(TokGetU16(b, off + 1));
                if (d >= 0) {
                    node.function = &FunctionDescriptors[d];
                    node.kind = NodeCall;
                    argc = LetterCount(node.function);
                    if (argc > MaxFunctionArguments) argc = MaxFunctionArguments;
                }
                break;
            }
            case tFuncVar: {
                argc = b->data[off + 1];
                const u32 fid = TokGetU16(b, off + 2);
                const i32 d = fid != kFunctionCallByName ? FindFunctionDescriptor(fid) : -1;
                if (d >= 0) {
                    node.function = &FunctionDescriptors[d];
                    node.kind = NodeCall;
                }
                break;
            }
            default:
                // The operators that work element by element, tAdd to tNE.
                if (!IsBinaryOperatorToken(base) || base > tNE) return 0;
                node.kind = NodeBinary;
                argc = 2;
                break;
        }
        off = last + 1;
        if (!make) continue;
        if (i32(stack->size()) < argc) return 0;
        node.kids.assign(stack->end() - argc, stack->end());
        stack->resize(stack->size() - size_t(argc));
        if (argc > 0) node.start = (*nodes)[size_t(node.kids[0])].start;
        node.byElements.assign(node.kids.size(), 0);
        if (node.kind == NodeBinary || node.kind == NodeUnary) {
            for (size_t i = 0; i < node.kids.size(); ++i) {
                node.byElements[i] = (*nodes)[size_t(node.kids[i])].elementable;
                node.elementable |= node.byElements[i];
            }
        } else if (node.kind == NodeCall) {
            node.elementable = u8(CallTakesElements(&node, *nodes));
        }
        stack->push_back(i32(nodes->size()));
        nodes->push_back(std::move(node));
    }
    return stack->size() == 1;
}

// The formula of the tokens [start, end) of t, with the blocks of its array
// constants: a part evaluated whole.
i32 PartFormula(const TokenArray* t, i32 start, i32 end, TokenArray* out) {
    InitTokenArray(out);
    const ByteBuf* b = &t->bytes;
    if (!ByteBufAppendBytes(&out->bytes, b->data + start, end - start)) return 0;
    i32 extra = t->tokenBytes;
    for (i32 off = 0; off < end; off = TokenEnd(b, off) + 1) {
        if (TokenBaseId(b->data[off]) != tArray) continue;
        i32 size = 0;
        if (extra >= b->count || !ExtraBlockBytes(tArray, b->data + extra, b->count - extra, &size)) return 0;
        if (off >= start && !ByteBufAppendBytes(&out->bytes, b->data + extra, size)) return 0;
        extra += size;
    }
    out->tokenBytes = end - start;
    out->extraBytes = out->bytes.count - out->tokenBytes;
    return 1;
}

// Whether the consumer takes its argument i as a value (a one-cell
// reference there gives the cell's value).
i32 TakesValue(const TreeNode& consumer, size_t i) {
    if (consumer.kind != NodeCall) return 1;
    return IsValueLetter(consumer.function->classes, LetterCount(consumer.function), i32(i));
}

i32 WriteWhole(const TokenArray* t, const TreeNode& n, i32 asValue, ElementPlan* plan) {
    if (n.kind == NodeLiteral || (n.kind == NodeCell && asValue)) {
        plan->steps.push_back({n.kind == NodeLiteral ? u8(StepLiteral) : u8(StepCell), n.base, n.pos, 0, -1, nullptr});
        return 1;
    }
    TokenArray part{};
    if (!PartFormula(t, n.start, n.end, &part)) {
        ByteBufClear(&part.bytes, 1);
        return 0;
    }
    plan->subs.push_back(part);
    plan->steps.push_back({StepFull, n.base, n.pos, 0, i32(plan->subs.size()) - 1, nullptr});
    return 1;
}

i32 WriteSteps(const TokenArray* t, const std::vector<TreeNode>& nodes, i32 at, ElementPlan* plan) {
    const TreeNode& n = nodes[size_t(at)];
    for (size_t i = 0; i < n.kids.size(); ++i) {
        const TreeNode& kid = nodes[size_t(n.kids[i])];
        if (!(n.byElements[i] ? WriteSteps(t, nodes, n.kids[i], plan) : WriteWhole(t, kid, TakesValue(n, i), plan)))
            return 0;
    }
    const u8 kind = n.kind == NodeArea     ? StepArea
                    : n.kind == NodeBinary ? StepBinary
                    : n.kind == NodeUnary  ? StepUnary
                                           : StepCall;
    plan->steps.push_back({kind, n.base, n.pos, i32(n.kids.size()), -1, n.function});
    return 1;
}

void ClearPlan(ElementPlan* p) {
    ByteBufClear(&p->tokens.bytes, 1);
    InitTokenArray(&p->tokens);
    for (TokenArray& s : p->subs) ByteBufClear(&s.bytes, 1);
    p->subs.clear();
    for (KeptPart& k : p->kept) ClearValue(&k.value);
    p->kept.clear();
    p->steps.clear();
    p->usable = 0;
}

void MakePlan(const TokenArray* t, ElementPlan* p) {
    ClearPlan(p);
    CopyTokenArray(&p->tokens, t);
    std::vector<TreeNode> nodes;
    std::vector<i32> stack;
    if (!ReadTree(t, &nodes, &stack) || !nodes[size_t(stack[0])].elementable) return;
    p->usable = WriteSteps(t, nodes, stack[0], p);
    if (!p->usable) ClearPlan(p);
    p->kept.assign(p->subs.size(), KeptPart{});
}

// The kept plans are freed with the program.
struct KeptPlans {
    ElementPlan plans[4];
    ~KeptPlans() {
        for (ElementPlan& p : plans) ClearPlan(&p);
    }
};

// The plans of the last formulas met: the cells of an area hold the same
// formula, and a walk meets few areas at a time.
KeptPlans Kept;
ElementPlan* const Plans = Kept.plans;
u32 NextPlan = 0;

// The plan of the formula; null when every kept plan is running.
ElementPlan* PlanFor(const TokenArray* t) {
    for (i32 k = 0; k < 4; ++k)
        if (Plans[k].tokens.tokenBytes > 0 && TokenArraysEqual(&Plans[k].tokens, t)) return &Plans[k];
    for (i32 k = 0; k < 4; ++k) {
        ElementPlan* p = &Plans[NextPlan++ % 4];
        if (p->running > 0) continue;
        MakePlan(t, p);
        return p;
    }
    return nullptr;
}

// ---- running a plan ---------------------------------------------------------

struct Position {
    u32 row, column; // the cell's offset in its area
    const EvalContext* ctx;
    const ArrayFormula* formula;
};

i32 Beyond(u32 rows, u32 cols, const Position& at) {
    return (rows > 1 && at.row >= rows) || (cols > 1 && at.column >= cols);
}

// The operand becomes the element at the position of the area a of (book,
// sheet), read as the array of its cells gives it.
void PickCell(Operand* o, i32 book, i32 sheet, const Area& a, const Position& at) {
    o->rows = u32(a.lastRow - a.firstRow + 1);
    o->cols = u32(a.lastColumn - a.firstColumn + 1);
    o->picked = 1;
    ClearValue(&o->v);
    if (Beyond(o->rows, o->cols, at)) return SetErrNA(&o->v);
    const u32 r = o->rows == 1 ? 0 : at.row, c = o->cols == 1 ? 0 : at.column;
    ReadCellValue(book, sheet, a.firstRow + i32(r), a.firstColumn + i32(c), &o->v);
}

// A reference of more than one cell that would become the array of its
// cells becomes the element of the position instead; 0 when it is not one.
i32 PickReference(Operand* o, const Position& at) {
    const CellValue* v = &o->v;
    if (v->tag != ValArea && (v->tag != ValRefList || v->refs->areas.count != 1)) return 0;
    i32 book = 0, sheet = 0;
    if (!ReferenceSheet(v, at.ctx, &book, &sheet)) return 0;
    Area a = v->tag == ValArea ? *v->area : *v->refs->areas.data[0];
    NormalizeArea(&a);
    const double rows = double(a.lastRow - a.firstRow + 1), cols = double(a.lastColumn - a.firstColumn + 1);
    if (rows * cols <= 1 || ArrayTooLarge(rows, cols)) return 0;
    PickCell(o, book, sheet, a, at);
    return 1;
}

// The element of the position of an operand taken whole, and its shape.
void ElementOf(const Operand& o, const Position& at, CellValue* out, u32* rows, u32* cols) {
    ClearValue(out);
    *rows = *cols = 1;
    if (o.picked) {
        *rows = o.rows;
        *cols = o.cols;
        return CopyValue(out, &o.v);
    }
    const CellValue* v = Whole(o);
    if (v->tag != ValArray) return CopyValue(out, v);
    const ValueMatrix* m = v->array;
    *rows = m->rows;
    *cols = m->columns;
    const u32 r = m->rows == 1 ? 0 : at.row, c = m->columns == 1 ? 0 : at.column;
    if (r >= m->rows || c >= m->columns || i64(c) + i64(m->columns) * r >= m->elements.count) return SetErrNA(out);
    CopyValue(out, m->elements.data[c + m->columns * r]);
}

i32 IsArrayOperand(const Operand& o) { return o.picked || Whole(o)->tag == ValArray; }

// The operand of a comparison as the whole comparison takes it; 0 when a
// reference gives an error there (the comparison's result is then that
// error, not an array), which this reading leaves to the whole evaluation.
i32 ComparisonOperand(Operand* o, const Position& at) {
    if (o->picked || (o->v.tag != ValArea && o->v.tag != ValRefList)) return 1;
    if (o->v.tag == ValRefList) {
        SheetSpan span{at.ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(o->v.refs->externSheet), &span) || span.firstSheet != span.lastSheet ||
            o->v.refs->areas.count != 1)
            return 0;
    }
    if (PickReference(o, at)) return 1;
    CoerceValue(&o->v, ValArray, at.ctx);
    return o->v.tag != ValError;
}

// A binary operator with at least one operand made element by element.
i32 BinaryStep(u8 base, Operand* l, Operand* r, const Position& at) {
    if (base >= tLT) {
        if (!ComparisonOperand(l, at) || !ComparisonOperand(r, at)) return 0;
    } else {
        for (Operand* o : {l, r}) {
            if (o->picked || o->kept != nullptr || PickReference(o, at)) continue;
            if (base == tConcat)
                CoerceOperandToText(&o->v, at.ctx);
            else
                CoerceOperandToNumber(&o->v, at.ctx);
        }
    }
    if (!l->picked && !r->picked) return 0;
    CellValue x{}, y{};
    u32 lr = 1, lc = 1, rr = 1, rc = 1;
    ElementOf(*l, at, &x, &lr, &lc);
    ElementOf(*r, at, &y, &rr, &rc);
    const u32 rows = lr > rr ? lr : rr, cols = lc > rc ? lc : rc;
    const i32 both = IsArrayOperand(*l) && IsArrayOperand(*r);
    ClearValue(&l->v);
    l->kept = nullptr;
    l->picked = 1;
    l->rows = rows;
    l->cols = cols;
    if (both && ArrayTooLarge(rows, cols)) {
        l->picked = 0;
        SetErrNum(&l->v);
    } else if (Beyond(rows, cols, at)) {
        SetErrNA(&l->v);
    } else {
        OperateOnElements(base, &x, &y, &l->v, at.ctx);
    }
    ClearValue(&x);
    ClearValue(&y);
    return 1;
}

// The shape a value handed back whole gives the result of IF, CHOOSE or
// IFERROR.
void HandedBackShape(const Operand& o, const Position& at, u32* rows, u32* cols) {
    *rows = *cols = 1;
    if (o.picked) {
        *rows = o.rows;
        *cols = o.cols;
    } else if (Whole(o)->tag == ValArray) {
        *rows = Whole(o)->array->rows;
        *cols = Whole(o)->array->columns;
    } else if (o.v.tag == ValArea || o.v.tag == ValRefList) {
        i32 book = 0, sheet = 0;
        const Area* a = o.v.tag == ValArea ? o.v.area : o.v.refs->areas.count == 1 ? o.v.refs->areas.data[0] : nullptr;
        if (a == nullptr || !ReferenceSheet(&o.v, at.ctx, &book, &sheet)) return;
        Area n = *a;
        NormalizeArea(&n);
        *rows = u32(n.lastRow - n.firstRow + 1);
        *cols = u32(n.lastColumn - n.firstColumn + 1);
    }
}

// A call with arguments made element by element: the call for the
// position alone.  0 when its shape depends on what each element's call
// hands back.
i32 CallStep(const FunctionDescriptor* d, Operand* args, i32 argc, const Position& at, Operand* out) {
    const i32 n = LetterCount(d);
    u32 rows = 1, cols = 1;
    std::vector<CellValue> slots(size_t(argc > 0 ? argc : 1), CellValue{});
    for (i32 i = 0; i < argc; ++i) {
        Operand* a = &args[i];
        if (!a->picked && IsValueLetter(d->classes, n, i) && !PickReference(a, at) &&
            (a->v.tag == ValArea || a->v.tag == ValRefList))
            CoerceValue(&a->v, ValArray, at.ctx);
        if (!IsLiftedLetter(d->classes, n, i) || !IsArrayOperand(*a)) continue;
        const u32 ar = a->picked ? a->rows : Whole(*a)->array->rows,
                  ac = a->picked ? a->cols : Whole(*a)->array->columns;
        if (ar > rows) rows = ar;
        if (ac > cols) cols = ac;
    }
    if (rows == 1 && cols == 1) return 0;
    if (HandsBack(d))
        for (i32 i = 0; i < argc; ++i) {
            if (IsLiftedLetter(d->classes, n, i)) continue;
            u32 br = 1, bc = 1;
            HandedBackShape(args[i], at, &br, &bc);
            if (br > rows || bc > cols) return 0;
        }
    ClearValue(&out->v);
    out->picked = 1;
    out->rows = rows;
    out->cols = cols;
    if (ArrayTooLarge(rows, cols)) {
        out->picked = 0;
        SetErrNum(&out->v);
        return 1;
    }
    if (Beyond(rows, cols, at)) {
        SetErrNA(&out->v);
        return 1;
    }
    for (i32 i = 0; i < argc; ++i) {
        if (args[i].kept != nullptr)
            CopyValue(&slots[size_t(i)], args[i].kept);
        else
            SwapValues(&slots[size_t(i)], &args[i].v);
    }
    const LiftedPosition position{slots.data(), argc, rows == 1 ? 0 : at.row, cols == 1 ? 0 : at.column};
    CellValue result{};
    CallLiftedElement(position, &result, {FunctionSpaceBuiltin, d->id, d->classes}, at.ctx);
    for (CellValue& s : slots) ClearValue(&s);
    SwapValues(&out->v, &result);
    ClearValue(&result);
    return 1;
}

void ReadLiteral(const ByteBuf* b, const ElementStep& s, CellValue* v) {
    switch (s.base) {
        case tErr: SetError(v, BiffCodeToErrorIndex(b->data[s.pos + 1])); return;
        case tBool: SetBoolean(v, b->data[s.pos + 1] != 0); return;
        case tInt: SetNumber(v, double(TokGetU16(b, s.pos + 1))); return;
        case tNum: SetNumber(v, TokGetDouble(b, s.pos + 1)); return;
        default: ClearValue(v); return;
    }
}

// The area operand of the step; 0 when its sheet cannot be read (the whole
// evaluation gives the error).
i32 AreaStep(const ByteBuf* b, const ElementStep& s, const Position& at, Operand* o) {
    const EvalContext* ctx = at.ctx;
    i32 book = ctx->workbook, sheet = ctx->sheet, p = s.pos + 1;
    if (s.base == tArea3d) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(TokGetU16(b, s.pos + 1)), &span) || span.firstSheet != span.lastSheet ||
            span.firstSheet < 0 || SheetAt(span.book, span.firstSheet) == nullptr)
            return 0;
        book = span.book;
        sheet = span.firstSheet;
        p = s.pos + 3;
    } else if (GridOfSheet(book, sheet) == nullptr && SheetAt(book, sheet) == nullptr) {
        return 0;
    }
    Area a{TokGetRow(b, p), TokGetRow(b, p + 4), TokGetCol(b, p + 8), TokGetCol(b, p + 10)};
    NormalizeArea(&a);
    PickCell(o, book, sheet, a, at);
    return 1;
}

// The value of the part evaluated whole: made once for the area where it
// is the same in every cell of it (only by the outermost run of the plan,
// so that a kept array stays while it is pointed at); 0 when a close
// signal ended the evaluation.
i32 WholePart(ElementPlan* plan, i32 sub, const Position& at, SheetGrid* g, Operand* o) {
    const TokenArray* part = &plan->subs[size_t(sub)];
    KeptPart& k = plan->kept[size_t(sub)];
    const EvalContext* ctx = at.ctx;
    if (plan->running != 1) return EvaluateCellTokens(part, &o->v, ctx, g);
    if (k.formula != at.formula || k.store != CellStoreGeneration || k.book != ctx->workbook || k.sheet != ctx->sheet) {
        ClearValue(&k.value);
        k = KeptPart{at.formula, CellStoreGeneration, ctx->workbook, ctx->sheet, 0, 0, {}};
        k.same = u8(ArrayPartSameInEveryCell(part, ctx->workbook, ctx->sheet, at.formula));
    }
    if (!k.same) return EvaluateCellTokens(part, &o->v, ctx, g);
    if (!k.filled) {
        if (!EvaluateCellTokens(part, &k.value, ctx, g)) return 0;
        k.filled = 1;
    }
    if (k.value.tag == ValArray)
        o->kept = &k.value;
    else
        CopyValue(&o->v, &k.value);
    return 1;
}

void ClearOperands(std::vector<Operand>* stack) {
    for (Operand& o : *stack) ClearValue(&o.v);
    stack->clear();
}

i32 RunPlan(ElementPlan* plan, const Position& at, SheetGrid* g, CellValue* out) {
    const ByteBuf* b = &plan->tokens.bytes;
    std::vector<Operand> stack;
    stack.reserve(plan->steps.size());
    i32 result = ElementTaken;
    for (const ElementStep& s : plan->steps) {
        if (s.kind <= StepFull) {
            stack.push_back(Operand{{}, 1, 1, 0, nullptr});
            Operand* o = &stack.back();
            if (s.kind == StepLiteral) {
                ReadLiteral(b, s, &o->v);
            } else if (s.kind == StepCell) {
                if (GridOfSheet(at.ctx->workbook, at.ctx->sheet) == nullptr &&
                    SheetAt(at.ctx->workbook, at.ctx->sheet) == nullptr)
                    SetErrRef(&o->v);
                else
                    ReadCellValue(at.ctx->workbook, at.ctx->sheet, TokGetRow(b, s.pos + 1), TokGetCol(b, s.pos + 5),
                                  &o->v);
            } else if (s.kind == StepArea) {
                if (!AreaStep(b, s, at, o)) result = ElementNotTaken;
            } else if (!WholePart(plan, s.sub, at, g, o)) {
                result = ElementAborted;
            }
        } else if (s.kind == StepBinary) {
            Operand* l = &stack[stack.size() - 2];
            if (!BinaryStep(s.base, l, l + 1, at)) result = ElementNotTaken;
            ClearValue(&stack.back().v);
            stack.pop_back();
        } else if (s.kind == StepUnary) {
            Operand* o = &stack.back();
            if (o->picked)
                NegateOrPercentElement(&o->v, s.base == tPercent, at.ctx);
            else
                result = ElementNotTaken;
        } else {
            Operand* args = stack.data() + stack.size() - size_t(s.argc);
            Operand made{{}, 1, 1, 0, nullptr};
            if (!CallStep(s.function, args, s.argc, at, &made)) result = ElementNotTaken;
            for (i32 i = 0; i < s.argc; ++i) {
                ClearValue(&stack.back().v);
                stack.pop_back();
            }
            stack.push_back(made);
        }
        if (result != ElementTaken) break;
    }
    if (result == ElementTaken) {
        Operand& top = stack.back();
        if (top.kept != nullptr)
            CopyValue(out, top.kept);
        else
            SwapValues(out, &top.v);
        if (!top.picked) DerefToValueOrArray(out, at.ctx);
    }
    ClearOperands(&stack);
    return result;
}

} // namespace

i32 EvaluateArrayElement(const TokenArray* t, const ArrayFormula* f, const EvalContext* ctx, SheetGrid* g,
                         CellValue* out) {
    if (!ArrayElementsAlone || t == nullptr || t->tokenBytes <= 0 || f == nullptr) return ElementNotTaken;
    ElementPlan* plan = PlanFor(t);
    if (plan == nullptr || !plan->usable) return ElementNotTaken;
    // A cell read on the way may calculate others, each a level deeper: a
    // stack nearly used up is left to the whole evaluation's guard.
    if (StackBytesLeft() < StackGuardMargin) return ElementNotTaken;
    const Position at{u32(ctx->row - f->area.firstRow), u32(ctx->column - f->area.firstColumn), ctx, f};
    ++plan->running;
    const i32 done = RunPlan(plan, at, g, out);
    --plan->running;
    if (done == ElementTaken) ++ArrayElementEvaluations;
    return done;
}
