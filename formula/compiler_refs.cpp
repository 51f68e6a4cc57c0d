// The compiler's operands that start with a name character: references,
// defined and external names, booleans, error literals and calls, with the
// operand class of every token they write.
#include <cstring>

#include "formula/catalogue.h"
#include "formula/compiler.h"
#include "formula/functionids.h"
#include "formula/lexer.h"
#include "formula/lexer_builtinnames.h"
#include "formula/syntaxcheck.h"
#include "foundation/locale.h"
#include "model/tokenscan.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr u32 ReferenceFunctionIds[] = {79, 94, 89, 257, 1, 95};
constexpr u32 ReferenceVarFunctionIds[] = {150, 100, 1, 29, 148, 78, 147};
constexpr u32 ArrayVarFunctionIds[] = {93, 166, 188};
// Newer functions whose result is an array made from their arguments
// whole: FILTER, RANDARRAY, SEQUENCE, SORT, SORTBY, UNIQUE, CHOOSECOLS,
// CHOOSEROWS, DROP, EXPAND, HSTACK, TAKE, TOCOL, TOROW, VSTACK, WRAPCOLS,
// WRAPROWS.
constexpr u32 ArrayResultNewerFunctionIds[] = {0x262, 0x263, 0x264, 0x266, 0x267, 0x268, 0x26B, 0x26C, 0x26D,
                                               0x26E, 0x26F, 0x270, 0x274, 0x275, 0x276, 0x277, 0x278};

template <size_t N> i32 InIds(const u32 (&ids)[N], u32 id) {
    for (u32 v : ids)
        if (v == id) return 1;
    return 0;
}

// What a name operand turned out to be, for the call that may follow it.
enum NameKind { NameNone, NameDone, NameBuiltinCall, NameAddinCall, NameNewerCall, NameFileNamedCall, NameUserCall };

struct NameResult {
    NameKind kind;
    i32 after; // index after the name
    u32 id;    // function id of a built-in call, descriptor index of add-in and newer calls
};

void AppendU8(CompileState* st, u32 v) { ByteBufAppendByte(st->tokens, u8(v)); }

// The id byte of an operand token of that base id in a class.
u32 OperandId(u8 base, u8 classBits) { return u32((base & TokBaseBits) | classBits); }

void AppendNameX(CompileState* st, u8 classBits, i32 externSheet, i32 nameIndex) {
    AppendU8(st, OperandId(tNameX, classBits));
    TokAppendU16(st->tokens, u32(externSheet));
    TokAppendU32(st->tokens, u32(nameIndex + 1));
}

// The letter of a reference or name adjusted by what follows the operand.
char AdjustLetter(const CompileOptions* o, i32 after, i32 end, char cls) {
    const char16_t* text = o->text;
    i32 refFollows = 0, atEnd = 0;
    // Blanks before an operator or a closing parenthesis join nothing and
    // are stepped over; blanks before another operand are the intersection.
    i32 q = SkipSpaces(text, after, end);
    if (q > after && q < end && !IsOperatorChar(text[q]) && !IsCloseParenChar(text[q])) {
        refFollows = 1;
    } else if (q >= end) {
        atEnd = 1;
    } else if (IsColonChar(text[q]) || IsListSeparatorChar(text[q]) || (q == after && IsOpenParenChar(text[q]))) {
        refFollows = 1;
    }
    if (cls != 'R' && cls != 'U' && cls != 'W') return refFollows ? 'R' : cls;
    if (atEnd || refFollows) return cls;
    if (cls == 'R') return o->arrayFormula ? 'A' : 'V';
    return cls == 'U' ? 'A' : 'V';
}

// The end of an argument that starts at start inside a call ending at close:
// the next list separator outside strings, parentheses and braces.  For
// text that passed the check this is where the check of the argument stops;
// for unchecked text it still ends every argument inside the call.
i32 ArgumentEnd(const CompileOptions* o, i32 start, i32 close) {
    i32 depth = 0;
    for (i32 i = start; i < close; ++i) {
        char16_t c = o->text[i];
        if (IsQuoteChar(c)) {
            ++i;
            while (i < close && !IsQuoteChar(o->text[i])) ++i;
        } else if (IsOpenParenChar(c) || c == u'{' || c == 0xFF5B) {
            ++depth;
        } else if ((IsCloseParenChar(c) || IsCloseBraceChar(c)) && depth > 0) {
            --depth;
        } else if (depth == 0 && IsListSeparatorChar(c)) {
            return i;
        }
    }
    return close;
}

// The number of arguments between the parentheses open and close.
i32 CountArguments(const char16_t* text, i32 open, i32 close) {
    i32 first = SkipSpaces(text, open + 1, close);
    if (first >= close) return 0;
    i32 n = 1, depth = 0;
    for (i32 i = first; i < close; ++i) {
        char16_t c = text[i];
        if (IsQuoteChar(c)) {
            ++i;
            while (i < close && !IsQuoteChar(text[i])) ++i;
        } else if (IsOpenParenChar(c) || c == u'{' || c == 0xFF5B) {
            ++depth;
        } else if ((IsCloseParenChar(c) || IsCloseBraceChar(c)) && depth > 0) {
            --depth;
        } else if (depth == 0 && IsListSeparatorChar(c)) {
            ++n;
        }
    }
    return n;
}

// The letter for argument a of a call whose own letter is call.
char ArgumentLetter(const char* classes, i32 a, char call, i32 arrayFormula, i32 builtin, u32 id) {
    for (i32 k = 0; k <= a; ++k)
        if (classes[k] == 0) return arrayFormula ? 'A' : 'V';
    char letter = classes[a];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 32);
    switch (letter) {
        case 'C': return 'R';
        case 'Q': return 'A';
        case 'R': return 'R';
        case 'T': return 'T';
        case 'U': return 'U';
        case 'W': return builtin && (call == 'T' || call == 'R') ? 'R' : 'W';
        case 'V':
            if (arrayFormula) {
                if (builtin && id == 1 && a == 0) return 'A';
                return call == 'V' ? 'V' : 'A';
            }
            if (call == 'T' || call == 'R') return 'T';
            if (call == 'U' || call == 'A') return 'A';
            return 'V';
        default: return arrayFormula ? 'A' : 'V';
    }
}

// The class bits of a function token.
u8 FunctionClassBits(char call, i32 isVar, u32 id, i32 arrayFormula) {
    const u8 ref = TokClassRef, val = TokClassValue, arr = TokClassArray;
    i32 refFn = isVar ? InIds(ReferenceVarFunctionIds, id) : InIds(ReferenceFunctionIds, id);
    i32 arrFn = isVar && InIds(ArrayVarFunctionIds, id);
    switch (call) {
        case 'R':
            if (refFn) return ref;
            if (arrFn) return arr;
            return arrayFormula ? arr : val;
        case 'T':
            if (arrFn) return arr;
            return arrayFormula ? arr : val;
        case 'V': return val;
        case 'A': return arr;
        case 'U':
            if (refFn) return ref;
            if (arrFn) return arr;
            if (!isVar && arrayFormula) return ref;
            return arr;
        case 'W':
            if (refFn) return ref;
            return val;
        default: return ref;
    }
}

// Jump attributes of IF, CHOOSE and IFERROR while their arguments are
// compiled.
struct Jumps {
    u32 id;
    i32 count;    // arguments of the call
    i32 attrAt;   // IF, CHOOSE or IFERROR attribute
    i32 lastGoto; // the last GOTO placeholder, -1 for none; each holds the
                  // distance back to the one before it (0 for none)
};

void PutU16(ByteBuf* b, i32 off, i32 v) { TokPutU16(b, off, u32(v) & 0xFFFF); }

void AppendAttr(CompileState* st, u8 kind, u32 data) {
    AppendU8(st, tAttr);
    AppendU8(st, kind);
    TokAppendU16(st->tokens, data);
}

void AppendGotoPlaceholder(CompileState* st, Jumps* j) {
    i32 at = st->tokens->count;
    AppendAttr(st, AttrGoto, j->lastGoto >= 0 ? u32(at - j->lastGoto) : 0u);
    j->lastGoto = at;
}

// Fills every GOTO placeholder so that it lands after the function token
// that ends at funcEnd.
void FillGotos(ByteBuf* b, Jumps* j, i32 funcEnd) {
    for (i32 at = j->lastGoto; at >= 0;) {
        i32 back = i32(TokGetU16(b, at + 2));
        PutU16(b, at + 2, funcEnd - (at + 4) - 1);
        at = back > 0 ? at - back : -1;
    }
}

// After argument a (0-based) that is followed by another.
void JumpAfterArgument(CompileState* st, Jumps* j, i32 a) {
    ByteBuf* b = st->tokens;
    if (j->id == 1 && j->count <= 3) {
        if (a == 0) {
            j->attrAt = b->count;
            AppendAttr(st, AttrIf, 0);
        } else if (a == 1) {
            PutU16(b, j->attrAt + 2, b->count + 4 - (j->attrAt + 4));
            AppendGotoPlaceholder(st, j);
        }
    } else if (j->id == kFunctionChoose && j->count <= 256) {
        if (a == 0) {
            j->attrAt = b->count;
            AppendAttr(st, AttrChoose, u32(j->count - 1));
            TokAppendZeros(b, 2 * j->count);
        } else {
            AppendGotoPlaceholder(st, j);
        }
        // The offset of the next value argument, from the offset list.
        PutU16(b, j->attrAt + 4 + 2 * a, b->count - (j->attrAt + 4));
    } else if (j->id == kFunctionIfError && j->count == 2 && a == 0) {
        j->attrAt = b->count;
        AppendAttr(st, AttrIfError, 0);
    }
}

// After the last argument: fills the open offsets and appends the final
// GOTO; funcSize is the size of the function token that follows.
void JumpAfterLast(CompileState* st, Jumps* j, i32 funcSize) {
    ByteBuf* b = st->tokens;
    if (j->id == 1 && (j->count == 2 || j->count == 3)) {
        if (j->count == 2) PutU16(b, j->attrAt + 2, b->count + 4 - (j->attrAt + 4));
        FillGotos(b, j, b->count + 4 + funcSize);
        AppendAttr(st, AttrGoto, u32(funcSize - 1));
    } else if (j->id == kFunctionChoose && j->count >= 2 && j->count <= 256) {
        AppendAttr(st, AttrGoto, u32(funcSize - 1));
        i32 funcStart = b->count;
        PutU16(b, j->attrAt + 4 + 2 * (j->count - 1), funcStart - (j->attrAt + 4));
        FillGotos(b, j, funcStart + funcSize);
    } else if (j->id == kFunctionIfError && j->count == 2) {
        PutU16(b, j->attrAt + 2, b->count - (j->attrAt + 4));
        AppendAttr(st, AttrGoto, u32(funcSize - 1));
    }
}

// A call's argument list: its opening parenthesis at open, its closing one
// at close (-1 for none before end), the argument classes of the function,
// the class the call itself is read in, whether it is a built-in function
// (id), and its jumps (null for none).
struct CallArguments {
    i32 open;
    i32 end;
    i32 close;
    const char* classes;
    char call;
    i32 builtin;
    u32 id;
    Jumps* jumps;
};

// The arguments of the call; the index after the call, or -1.  *argc
// receives the count.
i32 CompileArguments(CompileState* st, const CallArguments& c, i32* argc) {
    const i32 open = c.open, end = c.end, close = c.close, builtin = c.builtin;
    const char* classes = c.classes;
    const char call = c.call;
    const u32 id = c.id;
    Jumps* jumps = c.jumps;
    const CompileOptions* o = st->options;
    const char16_t* text = o->text;
    i32 stop = close < 0 ? end : close;
    i32 after = close < 0 ? end : close + 1;
    i32 start = SkipSpaces(text, open + 1, stop);
    *argc = 0;
    if (start >= stop) return after;
    for (i32 a = 0;; ++a) {
        i32 e = ArgumentEnd(o, start, stop);
        char letter = ArgumentLetter(classes, a, call, o->arrayFormula, builtin, id);
        if (SkipSpaces(text, start, e) >= e) {
            ByteBufAppendByte(st->tokens, tMissArg);
        } else if (CompileExpression(st, start, e, letter) < 0) {
            return -1;
        }
        ++*argc;
        if (e >= stop || *argc >= 255) break;
        if (jumps != nullptr) JumpAfterArgument(st, jumps, a);
        start = SkipSpaces(text, e + 1, stop);
        if (start >= stop) {
            // A separator right before the closing parenthesis: one more,
            // empty argument.
            ByteBufAppendByte(st->tokens, tMissArg);
            ++*argc;
            break;
        }
    }
    return after;
}

i32 CompileBuiltinCall(CompileState* st, i32 open, i32 end, char call, u32 id) {
    const CompileOptions* o = st->options;
    i32 d = FindFunctionDescriptor(id);
    const char* classes = d >= 0 ? FunctionDescriptors[d].classes : AnyArgumentsClasses;
    i32 close = FindMatchingParen(o->text, open, end);
    Jumps jumps{id, 0, -1, -1};
    i32 useJumps = !o->arrayArguments && (id == kFunctionIf || id == kFunctionChoose || id == kFunctionIfError);
    if (useJumps) {
        jumps.count = CountArguments(o->text, open, close < 0 ? end : close);
        useJumps = jumps.count >= 2;
    }
    i32 argc = 0;
    i32 after = CompileArguments(st,
                                 {.open = open,
                                  .end = end,
                                  .close = close,
                                  .classes = classes,
                                  .call = call,
                                  .builtin = 1,
                                  .id = id,
                                  .jumps = useJumps ? &jumps : nullptr},
                                 &argc);
    if (after < 0) return -1;
    if (useJumps) jumps.count = argc;
    i32 n = 0, allRequired = 1;
    for (; classes[n] != 0; ++n)
        if (!(classes[n] >= 'A' && classes[n] <= 'Z')) {
            allRequired = 0;
            break;
        }
    if (InIds(VolatileFunctionIds, id)) st->callsVolatile = 1;
    if (id == 4 && argc == 1) {
        AppendAttr(st, AttrSum, 0);
        return after;
    }
    i32 isVar = (id & kMacroCommandBase) != 0 || !allRequired || argc != n;
    u8 bits = FunctionClassBits(call, isVar, id, o->arrayFormula);
    if (useJumps) JumpAfterLast(st, &jumps, isVar ? 4 : 3);
    if (isVar) {
        AppendU8(st, OperandId(tFuncVar, bits));
        AppendU8(st, u32(argc));
        TokAppendU16(st->tokens, id);
    } else {
        AppendU8(st, OperandId(tFunc, bits));
        TokAppendU16(st->tokens, id);
    }
    return after;
}

// A call by name (add-in, newer or user-defined): the name token is already
// written; the arguments follow, then tFuncVar 255.
i32 CompileCallByName(CompileState* st, i32 open, i32 end, char call, const char* classes) {
    i32 argc = 0;
    i32 close = FindMatchingParen(st->options->text, open, end);
    i32 after = CompileArguments(
        st, {.open = open, .end = end, .close = close, .classes = classes, .call = call, .builtin = 0, .id = 0}, &argc);
    if (after < 0) return -1;
    AppendU8(st, OperandId(tFuncVar, TokClassValue));
    AppendU8(st, u32(argc + 1 > 255 ? 255 : argc + 1));
    TokAppendU16(st->tokens, 255);
    return after;
}

// A reference as ParseQualifiedReference read it: its extern sheet (-1 for
// the formula's own sheet), its area, its relative flags (Ref...Relative)
// and whether it was written as a range of two references.
struct ReadReference {
    i32 externSheet;
    Area area;
    i32 flags;
    i32 isRange;
};

i32 CompileReference(CompileState* st, i32 start, i32 end, i32 after, char cls, const ReadReference& ref) {
    const i32 externSheet = ref.externSheet, flags = ref.flags, isRange = ref.isRange;
    const Area* area = &ref.area;
    const CompileOptions* o = st->options;
    char letter = AdjustLetter(o, after, end, cls);
    u8 bits = OperandClassBits(letter, o->arrayFormula);
    i32 firstFlags = (flags >> 2) & 3, lastFlags = flags & 3;
    i32 cell =
        area->firstRow == area->lastRow && area->firstColumn == area->lastColumn && firstFlags == lastFlags && !isRange;
    i32 rr1 = (flags & RefFirstRowRelative) != 0, cr1 = (flags & RefFirstColRelative) != 0;
    i32 rr2 = (flags & RefLastRowRelative) != 0, cr2 = (flags & RefLastColRelative) != 0;
    i32 relative = o->relativeMode && externSheet < 0 && (cell ? (rr1 || cr1) : flags != 0);
    auto row = [&](i32 r, i32 rel) { return relative && rel ? u32((r - o->relBaseRow) & TokRowField) : u32(r); };
    auto col = [&](i32 c, i32 rowRel, i32 colRel) {
        u32 v = relative && colRel ? u32((c - o->relBaseCol) & TokColumnField) : u32(c);
        return v | (rowRel ? TokRowRelative : 0u) | (colRel ? TokColumnRelative : 0u);
    };
    ByteBuf* b = st->tokens;
    u8 base = cell ? (relative           ? tRefN
                      : externSheet >= 0 ? tRef3d
                                         : tRef)
                   : (relative           ? tAreaN
                      : externSheet >= 0 ? tArea3d
                                         : tArea);
    AppendU8(st, OperandId(base, bits));
    if (externSheet >= 0) TokAppendU16(b, u32(externSheet));
    if (cell) {
        TokAppendU32(b, row(area->firstRow, rr1));
        TokAppendU16(b, col(area->firstColumn, rr1, cr1));
    } else {
        TokAppendU32(b, row(area->firstRow, rr1));
        TokAppendU32(b, row(area->lastRow, rr2));
        TokAppendU16(b, col(area->firstColumn, rr1, cr1));
        TokAppendU16(b, col(area->lastColumn, rr2, cr2));
    }
    (void)start;
    if (after < end && IsOpenParenChar(o->text[after]))
        return CompileCallByName(st, after, end, cls, AnyArgumentsClasses);
    return after;
}

// A defined or external name (or a boolean word), given its parts; writes
// its token.  0 when an external book or sheet could not be added.
i32 CompileDefinedName(CompileState* st, const RefPrefixParts* parts, u8 bits) {
    const CompileOptions* o = st->options;
    Workbook* wb = BookAt(o->book);
    if (wb == nullptr) {
        ByteBufAppendByte(st->tokens, tErr);
        ByteBufAppendByte(st->tokens, u8(ErrorIndexToBiffCode(ErrName)));
        return 1;
    }
    if (parts->bang) {
        i32 eb = AddExternBookById(o->book, 3);
        if (eb < 0) return 0;
        i32 es = AddExternSheet(o->book, eb, -2, -2);
        i32 n = FindOrAddExternName(o->book, eb, 0, parts->name);
        if (es < 0 || n < 0) return 0;
        AppendNameX(st, bits, es, n);
        return 1;
    }
    if (parts->book[0] == 0 && parts->path[0] == 0) {
        i32 scope = 0;
        if (parts->sheet[0] != 0) {
            i32 s = SheetArrayFindName(&wb->sheets, parts->sheet);
            scope = (s >= 0 ? s : wb->sheets.count) + 1;
        }
        // A defined name of that text is that name, whatever the text; a
        // text that is no defined name may be a built-in name's text, and a
        // file names its built-in names only in the "_xlnm." form.
        const char16_t* text = parts->name;
        const i32 prefixed = wcsncmp(text, u"_xlnm.", 6) == 0 && text[6] != 0;
        if (prefixed) text += 6;
        StrBuf stored{};
        const i32 builtinForm = prefixed || o->storedNames == StoredNamesTyped ||
                                (o->storedNames == StoredNamesEnglishText && IsBuiltinNameEnglishText(text));
        const char16_t* key = builtinForm ? BuiltinNameToCode(text, &stored) : text;
        auto lookUp = [&](i32 sheetIndex) {
            i32 at = prefixed ? -1 : DefinedNameArrayIndexOf(&wb->names, sheetIndex, text);
            if (at < 0 && builtinForm) at = DefinedNameArrayIndexOf(&wb->names, sheetIndex, key);
            return at;
        };
        i32 index = lookUp(scope - 1);
        // A name without a sheet that only the formula's own sheet defines is
        // that sheet's name; the evaluator prefers the sheet's name to a
        // workbook-level one of the same text anyway.
        if (index < 0 && scope == 0 && o->sheet >= 0 && o->sheet < wb->sheets.count) index = lookUp(o->sheet);
        if (index < 0) {
            DefinedName* dn = NewDefinedName();
            if (dn == nullptr || !SetWideString(&dn->name, key)) {
                if (dn != nullptr) FreeDefinedName(&dn);
                StrBufClear(&stored, 1);
                return 0;
            }
            dn->scope = scope;
            if (!DefinedNameArrayAppend(&wb->names, dn)) {
                FreeDefinedName(&dn);
                StrBufClear(&stored, 1);
                return 0;
            }
            index = wb->names.count - 1;
        }
        StrBufClear(&stored, 1);
        if (scope == 0) {
            AppendU8(st, OperandId(tName, bits));
            TokAppendU32(st->tokens, u32(index + 1));
            return 1;
        }
        i32 eb = AddExternBookById(o->book, 1);
        if (eb < 0) return 0;
        i32 es = AddExternSheet(o->book, eb, -2, -2);
        if (es < 0) return 0;
        AppendNameX(st, bits, es, index);
        return 1;
    }
    char16_t key[RefPathChars + RefBookChars + 2];
    BuildExternBookKey(key, i32(sizeof key / sizeof key[0]), parts->path, parts->book);
    i32 eb = FindOrAddExternBookByKey(o->book, key);
    if (eb < 0) return 0;
    i32 s = AddExternBookSheet(&wb->externBooks, eb, parts->sheet[0] != 0 ? parts->sheet : parts->book);
    i32 es = AddExternSheet(o->book, eb, -2, -2);
    if (s < 0 || es < 0) return 0;
    i32 n = FindOrAddExternName(o->book, eb, parts->sheet[0] != 0 ? s + 1 : 0, parts->name);
    if (n < 0) return 0;
    AppendNameX(st, bits, es, n);
    return 1;
}

// The tName of the hidden name "_xlfn." + name through which files call a
// function by name, the name added to the workbook when missing; 0 when
// memory runs out.
i32 AppendFileFunctionName(CompileState* st, const char16_t* name) {
    const CompileOptions* o = st->options;
    Workbook* wb = BookAt(o->book);
    if (wb == nullptr) return 0;
    StrBuf full{};
    StrBufAppend(&full, u"_xlfn.");
    StrBufAppend(&full, name);
    const char16_t* text = StrBufCStr(&full);
    i32 index = DefinedNameArrayIndexOf(&wb->names, -1, text);
    if (index < 0) {
        DefinedName* dn = NewDefinedName();
        static const u8 nameError[2] = {tErr, 0x1D};
        if (dn == nullptr || !SetWideString(&dn->name, text) ||
            !SetTokenArrayBytes(&dn->formula, nameError, 2, nullptr, 0) || !DefinedNameArrayAppend(&wb->names, dn)) {
            if (dn != nullptr) FreeDefinedName(&dn);
            StrBufClear(&full, 1);
            return 0;
        }
        dn->flags = NameHidden | NameFunction | NameCommand;
        dn->scope = 0;
        index = wb->names.count - 1;
    }
    StrBufClear(&full, 1);
    AppendU8(st, tName);
    TokAppendU32(st->tokens, u32(index + 1));
    return 1;
}

// Reads the name at start and writes what it can without compiling any
// arguments, so that the large prefix record does not stay on the stack
// while a call's arguments recurse.
__attribute__((noinline)) NameResult ReadNameOperand(CompileState* st, i32 start, i32 end, char cls) {
    const CompileOptions* o = st->options;
    const char16_t* text = o->text;
    RefPrefixParts parts;
    ClearRefPrefixParts(&parts);
    i32 n = ParseQualifiedName({o->language, o->book, o->addinForm}, text, start, end, &parts);
    if (n < 0) {
        for (i32 e = 0; e < 8; ++e) {
            const char16_t* word = ErrorTexts[o->language * 8 + e];
            if (CompareUpperPrefix(text, start, end, word) == 0) {
                ByteBufAppendByte(st->tokens, tErr);
                ByteBufAppendByte(st->tokens, u8(ErrorIndexToBiffCode(u32(e))));
                return {NameDone, SkipSpaces(text, start + i32(wcslen(word)), end), 0};
            }
        }
        return {NameNone, start, 0};
    }
    if (parts.builtinIndex >= 0) {
        u32 id = FunctionNames[o->language][parts.builtinIndex].id;
        // The file forms without these function numbers name them as the
        // newer functions are named.
        if (o->addinForm && IsFileNamedFunctionId(id)) {
            const char16_t* english = FunctionNameById(0, id);
            if (BookAt(o->book) == nullptr || english == nullptr) return {NameNone, start, 0};
            if (!AppendFileFunctionName(st, english)) return {NameNone, -1, 0};
            return {NameFileNamedCall, n, id};
        }
        return {NameBuiltinCall, n, id};
    }
    if (parts.addinIndex >= 0) {
        const FunctionNameEntry* e = &AddinFunctionNames[o->language][parts.addinIndex];
        i32 eb = AddExternBookById(o->book, 2);
        if (eb < 0) return {NameNone, -1, 0};
        i32 es = AddExternSheet(o->book, eb, -2, -2);
        i32 x = FindOrAddExternName(o->book, eb, 0, e->name);
        if (es < 0 || x < 0) return {NameNone, -1, 0};
        AppendNameX(st, TokClassRef, es, x);
        i32 d = FindAddinDescriptor(e->id);
        return {NameAddinCall, n, u32(d)};
    }
    if (parts.newerIndex >= 0) {
        u32 id = NewerFunctionNames[o->language][parts.newerIndex].id;
        i32 row = FindNewerFunctionRowById(0, id);
        if (BookAt(o->book) == nullptr || row < 0) return {NameNone, start, 0};
        if (!AppendFileFunctionName(st, NewerFunctionNames[0][row].name)) return {NameNone, -1, 0};
        return {NameNewerCall, n, u32(FindNewerFunctionById(id))};
    }
    i32 qualified = parts.path[0] != 0 || parts.book[0] != 0 || parts.sheet[0] != 0 || parts.bang;
    i32 call = n < end && IsOpenParenChar(text[n]);
    if (!qualified && !call) {
        for (u32 b = 0; b < 2; ++b)
            if (CompareWordsNoCase(parts.name, BooleanTexts[o->language * 2 + b]) == 0) {
                ByteBufAppendByte(st->tokens, tBool);
                ByteBufAppendByte(st->tokens, u8(b));
                return {NameDone, n, 0};
            }
    }
    char letter = AdjustLetter(o, n, end, cls);
    if (!CompileDefinedName(st, &parts, OperandClassBits(letter, o->arrayFormula))) return {NameNone, -1, 0};
    return {call ? NameUserCall : NameDone, n, 0};
}

} // namespace

i32 CompileNameOperand(CompileState* st, i32 start, i32 end, char cls) {
    const CompileOptions* o = st->options;
    const char16_t* text = o->text;
    i32 externSheet = -1;
    ParsedReference ref;
    i32 r = ParseQualifiedReference(
        text, start, end, {.book = o->book, .a1Style = o->a1Style, .baseRow = o->baseRow, .baseColumn = o->baseCol},
        &externSheet, &ref);
    if (r >= 0 && !IsKnownFunctionCall(text, start, end, r, o->language))
        return CompileReference(st, start, end, r, cls, {externSheet, ref.area, ref.relFlags, ref.isRange});
    NameResult nr = ReadNameOperand(st, start, end, cls);
    switch (nr.kind) {
        case NameBuiltinCall: return CompileBuiltinCall(st, nr.after, end, cls, nr.id);
        case NameAddinCall:
            return CompileCallByName(st, nr.after, end, 'W',
                                     i32(nr.id) >= 0 ? AddinFunctionDescriptors[nr.id].classes : AnyArgumentsClasses);
        case NameNewerCall: {
            if (i32(nr.id) < 0) return CompileCallByName(st, nr.after, end, 'W', AnyArgumentsClasses);
            const FunctionDescriptor* d = &NewerFunctionDescriptors[nr.id];
            if (o->arrayFormula || !InIds(ArrayResultNewerFunctionIds, d->id))
                return CompileCallByName(st, nr.after, end, 'W', d->classes);
            // Such a function takes its arguments whole, the operators
            // among them working element by element, wherever it stands:
            // the cell's row does not pick from them.
            CompileOptions whole = *o;
            whole.arrayFormula = whole.arrayArguments = 1;
            st->options = &whole;
            const i32 after = CompileCallByName(st, nr.after, end, 'W', d->classes);
            st->options = o;
            return after;
        }
        case NameFileNamedCall: {
            i32 d = FindFunctionDescriptor(nr.id);
            return CompileCallByName(st, nr.after, end, 'W',
                                     d >= 0 ? FunctionDescriptors[d].classes : AnyArgumentsClasses);
        }
        case NameUserCall: return CompileCallByName(st, nr.after, end, 'R', AnyArgumentsClasses);
        default: return nr.after;
    }
}
