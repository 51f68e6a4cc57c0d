// The drivers of the BIFF formula converter.  Both directions walk the
// input token by token, write each token in the output form (the token
// converters are in biff8formula_decode.cpp and biff8formula_encode.cpp)
// and note, for every jump offset (tAttr IF, CHOOSE, GOTO) and
// sub-expression length (tMem*), where the field went and which input
// position it pointed at.  Once every input token's output position is
// known, the noted fields are rewritten here.
#include "formats/biff/biff8formula.h"

#include <cstring>

#include "formula/catalogue.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formats/biff/biff8formula_walk.h"
#include "formats/biff/biffrecords.h"
#include "formats/registry.h"
#include "foundation/memory.h"
#include "model/definedname.h"
#include "model/externref.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "foundation/locale.h"
#include "model/tokenscan.h"
#include "platform/wcrt.h"
#include "model/workbook.h"

using namespace biff8formula;

namespace {

void FreeConversion(Conversion* c) {
    ByteBufClear(&c->tokens, 1);
    ByteBufClear(&c->extra, 1);
    IntArrayClear(&c->positions, 1);
    GrowArrayClearPlain(&c->jumps, 1);
}

// Rewrites the noted fields from the position map; a field whose target is
// no token start of the input keeps its value.
void FixJumps(Conversion* c, i32 inputBytes, bool fromFile) {
    for (i32 i = 0; i < c->jumps.count; ++i) {
        const PendingJump& j = c->jumps.data[i];
        i32 target = j.inTarget >= 0 && j.inTarget <= inputBytes ? c->positions.data[j.inTarget] : -1;
        if (target < 0 && fromFile) {
            // A file's jump that lands inside a token or outside the formula
            // goes to the next token's start (or the end): followed as it
            // stands, an evaluation would read a token from the middle of
            // another and past the end of the formula.
            i32 k = j.inTarget < 0 ? 0 : j.inTarget > inputBytes ? inputBytes : j.inTarget;
            while (k < inputBytes && c->positions.data[k] < 0) ++k;
            target = c->positions.data[k] >= 0 ? c->positions.data[k] : c->tokens.count;
        }
        if (target < 0) continue;
        i32 v = target - j.outBase;
        if (v < 0) v = 0;
        if (j.narrow) {
            if (v > 255) c->failed = 1;
            c->tokens.data[j.outField] = u8(v);
            continue;
        }
        ByteBufPutU16(&c->tokens, j.outField, u32(v));
    }
}

i32 FinishConversion(Conversion* c, TokenArray* out) {
    InitTokenArray(out);
    if (c->failed) return 0;
    // Out of memory here leaves no formula rather than one whose counts
    // promise bytes the buffer does not hold.
    if (!ByteBufAppendBuf(&out->bytes, &c->tokens) || !ByteBufAppendBuf(&out->bytes, &c->extra)) {
        ByteBufClear(&out->bytes, 1);
        InitTokenArray(out);
        return 0;
    }
    out->tokenBytes = c->tokens.count;
    out->extraBytes = c->extra.count;
    return 1;
}

void DecodeFormula(TokenArray* out, BiffFormulaBytes file, i32 baseRow, i32 baseCol, i32 version,
                   const SupBookArray* externs) {
    InitTokenArray(out);
    i32 tokenBytes = file.tokenBytes, extraBytes = file.extraBytes < 0 ? 0 : file.extraBytes;
    if (file.bytes == nullptr || tokenBytes <= 0) return;
    Conversion c{};
    if (!IntArrayReserve(&c.positions, tokenBytes + 1)) return;
    for (i32 i = 0; i <= tokenBytes; ++i) IntArrayAppend(&c.positions, -1);
    DecodeInput in{file.bytes, tokenBytes, file.bytes + tokenBytes, extraBytes, 0, version, externs, baseRow, baseCol};
    i32 off = 0;
    while (off < tokenBytes && !c.failed) {
        c.positions.data[off] = c.tokens.count;
        i32 next = version < 8 ? DecodeOldToken(&in, &c, off) : -2;
        if (next == -2) next = DecodeToken(&in, &c, off);
        if (next < 0) break;
        off = next;
    }
    if (off <= tokenBytes) c.positions.data[off] = c.tokens.count;
    FixJumps(&c, tokenBytes, true);
    TokenArray raw{};
    if (FinishConversion(&c, &raw) &&
        !SetTokenArrayBytes(out, raw.bytes.data, raw.tokenBytes, raw.bytes.data + raw.tokenBytes, raw.extraBytes))
        InitTokenArray(out);
    ByteBufClear(&raw.bytes, 1);
    FreeConversion(&c);
}

} // namespace

void RecompileBiffFormula(TokenArray* out, const TokenArray* tokens, i32 book, i32 sheet, const BiffFormulaForm& form,
                          i32 addinForm) {
    StrBuf text{};
    // Printed and compiled in one language, English, whose function names
    // every catalogue holds, also those that files name "_xlfn.".
    StrBufAppend(&text, FormulaToText(tokens, {.language = 0,
                                               .book = book,
                                               .baseRow = form.baseRow,
                                               .baseCol = form.baseCol,
                                               .flags = FormulaTextA1 | FormulaTextExactNumbers}));
    FormulaSite site{0, book, sheet, form.baseRow, form.baseCol, 1};
    CompileMode mode{};
    mode.relative = form.shared;
    mode.relativeRow = form.baseRow;
    mode.relativeColumn = form.baseCol;
    mode.arrayFormula = form.array;
    mode.addinForm = addinForm;
    mode.exactNumbers = 1;
    CompileFormula(site, StrBufCStr(&text), form.resultClass, out, mode);
    StrBufClear(&text, 1);
}

namespace {

// 1 when the formula calls a built-in function through the hidden
// "_xlfn." name that the file forms give it.
i32 TokensCallFileNamedFunction(const TokenArray* tokens, i32 book) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr) return 0;
    const ByteBuf* b = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes; off = TokenEnd(b, off) + 1) {
        if (TokenBaseId(b->data[off]) != tName) continue;
        u32 n = TokGetU32(b, off + 1);
        if (n < 1 || n > u32(wb->names.count)) continue;
        const DefinedName* dn = wb->names.data[n - 1];
        if (!IsFutureFunctionName(dn) || dn->name == nullptr || _wcsnicmp(dn->name, u"_xlfn.", 6) != 0) continue;
        i32 row = FindFunctionByName(0, dn->name + 6);
        if (row >= 0 && IsFileNamedFunctionId(FunctionNames[0][row].id)) return 1;
    }
    return 0;
}

// A formula that calls add-in functions by name, or built-in functions by
// their file name, is printed and compiled again, which turns those calls
// into built-in calls.
void RecompileAddinCalls(TokenArray* out, const BiffFormulaForm& form) {
    if (out->tokenBytes == 0) return;
    if (!TokensCallAddinName(out, CurrentBook) && !TokensCallFileNamedFunction(out, CurrentBook)) return;
    Workbook* book = BookAt(CurrentBook);
    RecompileBiffFormula(out, out, CurrentBook, book != nullptr ? book->activeSheet : 0, form, 0);
}

} // namespace

void ResolveNameFunctionCalls(Workbook* book) {
    for (i32 i = 0; i < book->names.count; ++i)
        if (!IsFutureFunctionName(book->names.data[i])) RecompileAddinCalls(&book->names.data[i]->formula, {});
}

namespace {

i32 EncodeFormula(RawFormula* out, const TokenArray* tokens, i32 baseRow, i32 baseCol, const OldEncodeContext* old) {
    if (tokens == nullptr || tokens->tokenBytes <= 0) {
        InitTokenArray(out);
        return 1;
    }
    const u8* p = tokens->bytes.data;
    i32 n = tokens->tokenBytes;
    Conversion c{};
    if (!IntArrayReserve(&c.positions, n + 1)) return 0;
    for (i32 i = 0; i <= n; ++i) IntArrayAppend(&c.positions, -1);
    EncodeInput in{p, n, p + n, tokens->extraBytes, 0, baseRow, baseCol};
    for (i32 off = 0; off < n && !c.failed;) {
        i32 end = 0;
        c.positions.data[off] = c.tokens.count;
        if (!TokenEndChecked(p, n, off, &end)) {
            c.failed = 1;
            break;
        }
        i32 done = old != nullptr ? EncodeOldToken(&in, &c, off, end, old) : -2;
        if (done == -2) done = EncodeToken(&in, &c, off, end);
        if (!done) c.failed = 1;
        off = end + 1;
    }
    c.positions.data[n] = c.tokens.count;
    FixJumps(&c, n, false);
    RawFormula raw{};
    i32 ok = FinishConversion(&c, &raw);
    if (ok) {
        InitTokenArray(out);
        *out = raw;
    }
    FreeConversion(&c);
    return ok;
}

// The formula =#N/A, written in place of one the file cannot hold.
void PutNaFormula(RawFormula* out) {
    NoteSaveOmission(ContentNotKeptUnheldFormulas);
    InitTokenArray(out);
    out->tokenBytes = 2;
    ByteBufAppendByte(&out->bytes, tErr);
    ByteBufAppendByte(&out->bytes, BiffErrorCodes[ErrNA]);
}

// Formulas that call functions the file holds only as add-in calls are
// compiled again with the add-in form, then encoded; =#N/A stands for
// what the file cannot hold.
i32 WriteFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, const BiffFormulaForm& form,
                 const OldEncodeContext* old) {
    TokenArray recompiled{};
    const TokenArray* source = tokens;
    if (tokens != nullptr && tokens->tokenBytes > 0 && TokensUseLateFunctionIds(tokens)) {
        RecompileBiffFormula(&recompiled, tokens, book, sheet >= 0 ? sheet : 0, form, 1);
        source = &recompiled;
    }
    i32 ok = EncodeFormula(out, source, form.baseRow, form.baseCol, old);
    ByteBufClear(&recompiled.bytes, 1);
    if (ok) return 1;
    PutNaFormula(out);
    return 0;
}

} // namespace

void DecodeBiff8Formula(TokenArray* out, BiffFormulaBytes in, i32 baseRow, i32 baseCol) {
    DecodeFormula(out, in, baseRow, baseCol, 8, nullptr);
}

void DecodeOldBiffFormula(TokenArray* out, BiffFormulaBytes in, i32 baseRow, i32 baseCol, i32 version,
                          const SupBookArray* externs) {
    DecodeFormula(out, in, baseRow, baseCol, version, externs);
}

void ReadBiff5Formula(TokenArray* out, BiffFormulaBytes in, const SupBookArray* externs, const BiffFormulaForm& form) {
    DecodeFormula(out, in, form.baseRow, form.baseCol, 5, externs);
    RecompileAddinCalls(out, form);
}

void ReadBiff8Formula(TokenArray* out, BiffFormulaBytes in, const BiffFormulaForm& form) {
    DecodeFormula(out, in, form.baseRow, form.baseCol, 8, nullptr);
    RecompileAddinCalls(out, form);
}

i32 EncodeBiff8Formula(RawFormula* out, const TokenArray* tokens, i32 baseRow, i32 baseCol) {
    return EncodeFormula(out, tokens, baseRow, baseCol, nullptr);
}

i32 EncodeBiff5Formula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, const BiffFormulaForm& form,
                       SupBookArray* externs) {
    OldEncodeContext x{book, sheet, externs, 5};
    return EncodeFormula(out, tokens, form.baseRow, form.baseCol, &x);
}

i32 WritePlainBiffFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 version, i32 baseRow, i32 baseCol) {
    OldEncodeContext x{book, -1, nullptr, version};
    if (EncodeFormula(out, tokens, baseRow, baseCol, &x)) return 1;
    PutNaFormula(out);
    return 0;
}

i32 EncodeBiff5FormulaOrNa(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, const BiffFormulaForm& form,
                           SupBookArray* externs) {
    OldEncodeContext x{book, sheet, externs, 5};
    return WriteFormula(out, tokens, book, sheet, form, &x);
}

i32 Biff8WriteFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, const BiffFormulaForm& form) {
    return WriteFormula(out, tokens, book, sheet, form, nullptr);
}
