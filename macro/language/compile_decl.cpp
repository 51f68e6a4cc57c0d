// The statement compiler's driver and the declarations: module options,
// Dim, Const, scope modifiers, procedure headers and ends, Attribute lines
// and labels.
//
// Two passes run over all logical lines.  Pass 1 creates the procedures
// (so that calls to a procedure further down resolve) and reads the
// Attribute lines; pass 2 empties every procedure's variables, labels and
// code and the module variables, and compiles for real.  States within a
// pass:
//   0  module declarations, before the first procedure header;
//   1  inside a procedure, from its header to its End line;
//   2  between procedures.
// Compilation stops at the first error; the block stack is checked when a
// procedure ends and after the last line, so a block left open is reported
// by the message of the bottom-most open entry.
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/language/lines.h"
#include "macro/language/compile_internal.h"
#include "macro/language/lexer.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"

namespace {

// The object-model names accepted after As, besides the keywords.
constexpr const char16_t* kTypeIdentifiers[] = {
    u"AutoFilter",
    u"Axes",
    u"Axis",
    u"AxisTitle",
    u"Border",
    u"Borders",
    u"Characters",
    u"Chart",
    u"ChartFormat",
    u"ChartObject",
    u"ChartObjects",
    u"Charts",
    u"ChartTitle",
    u"ColorFormat",
    u"Comment",
    u"Comments",
    u"ConnectorFormat",
    u"FillFormat",
    u"Filters",
    u"Font",
    u"FormatCondition",
    u"FormatConditions",
    u"Hyperlink",
    u"Hyperlinks",
    u"Interior",
    u"LineFormat",
    u"Name",
    u"Names",
    u"PageSetup",
    u"Range",
    u"RecentFile",
    u"RecentFiles",
    u"Series",
    u"SeriesCollection",
    u"Shape",
    u"Shapes",
    u"Sheets",
    u"Sort",
    u"SortField",
    u"SortFields",
    u"TextFrame",
    u"Validation",
    u"Window",
    u"Windows",
    u"Workbook",
    u"Workbooks",
    u"Worksheet",
    u"Worksheets",
    u"XlFindLookIn",
    u"XlSearchOrder",
};

// Only a member word can name an object type here. Its operand is used as an index into
// MacroIdentifierTable, so the range check has to come before the lookup. The name found is then
// compared, ignoring case, with the list above.
i32 IsTypeIdentifier(MacroToken word) {
    if (MacroTokenClassOf(word) != TokMember) return 0;
    u32 index = MacroTokenOperand(word);
    if (index >= u32(MacroIdentifierCount)) return 0;
    for (const char16_t* name : kTypeIdentifiers)
        if (CompareStringsNoCase(name, MacroIdentifierTable[index]) == 0) return 1;
    return 0;
}

// Enumeration names that may stand after As but have no type of their own: two are keywords, two
// are member names. TypeAfterAs and ConstType both turn them into Long.
i32 IsLongEnumeration(MacroToken word) {
    if (word == KeywordWord(KwVbCompareMethod) || word == KeywordWord(KwVbVarType)) return 1;
    if (MacroTokenClassOf(word) != TokMember) return 0;
    const char16_t* text = MacroIdentifierTable[MacroTokenOperand(word)];
    return CompareStringsNoCase(text, u"XlFindLookIn") == 0 || CompareStringsNoCase(text, u"XlSearchOrder") == 0;
}

// The value types, whose variables have the same declared and current type from the start. Variant
// and Object are left out on purpose, since TypeAfterAs gives them a different current type.
i32 IsValueTypeKeyword(MacroToken word) {
    if (MacroTokenClassOf(word) != TokKeyword) return 0;
    switch (MacroTokenOperand(word)) {
        case KwBoolean:
        case KwByte:
        case KwCurrency:
        case KwDate:
        case KwDouble:
        case KwInteger:
        case KwLong:
        case KwLongLong:
        case KwLongPtr:
        case KwSingle:
        case KwString: return 1;
        default: return 0;
    }
}

// Where the type word stands. TypeAfterAs distinguishes parameters from the rest; Dim and function
// results are treated alike.
enum TypeContext { TypeForParameter, TypeForDim, TypeForResult };

// The declared and current type of As word; 0 for an unknown type.
i32 TypeAfterAs(MacroToken word, TypeContext context, MacroToken* declared, MacroToken* current) {
    // The tests run from the special to the general. For example, As Long gives Long/Long, As
    // Variant gives Variant/Empty and As Range gives Range/Nothing as declared and current type.
    if (IsValueTypeKeyword(word)) {
        *declared = *current = word;
        return 1;
    }
    // This test must stay ahead of the object test: XlFindLookIn and XlSearchOrder are also in
    // kTypeIdentifiers and would otherwise become object types that start as Nothing.
    if (IsLongEnumeration(word)) {
        *declared = *current = MacroTypeLong;
        return 1;
    }
    if (word == MacroTypeVariant) {
        *declared = MacroTypeVariant;
        *current = MacroTypeEmpty;
        return 1;
    }
    bool objectType = IsTypeIdentifier(word) || word == MacroTypeObject || word == KeywordWord(KwFilter) ||
                      word == KeywordWord(KwTab);
    // The two document property types are accepted after Dim and as a function result, but a
    // parameter declared with them is refused as an unknown type.
    if (context != TypeForParameter && (word == MacroDocPropDocumentProperties || word == MacroDocPropDocumentProperty))
        objectType = true;
    // The outputs are written only when a type has been recognised, so on 0 the caller's values
    // are unchanged.
    if (!objectType) return 0;
    *declared = word;
    *current = MacroTypeNothing;
    return 1;
}

// Creates a variable and puts it at the end of the list, which owns it from then on; the pointer
// returned is for filling it in. On failure the variable is freed here, the error is set and null
// comes back, so callers just return 0.
MacroVariable* AppendVariable(MacroCompiler* c, MacroVariableArray* list, MacroToken name) {
    MacroVariable* v = NewMacroVariable();
    if (v == nullptr || !MacroVariableArrayAppend(list, v)) {
        FreeMacroVariable(&v);
        Fail(c, u"Out of memory");
        return nullptr;
    }
    v->name = name;
    // The defaults of a declaration without As: a Variant that holds nothing yet. Callers
    // overwrite both types when an As clause follows.
    v->declaredType = MacroTypeVariant;
    v->currentType = MacroTypeEmpty;
    return v;
}

// The list that Dim and Const declare into.
MacroVariableArray* DeclarationTarget(MacroCompiler* c) {
    // Any state but StateProcedure leads to the module's list. CompileDim and CompileConst refuse
    // StateBetween before they call this, so the module list is reached from the module
    // declarations alone.
    return c->state == StateProcedure ? &c->procedure->variables : &c->module->variables;
}

// A literal value of Const or of an Optional default: 1 with the value set
// on v, 0 when the word is no literal of the four kinds.
i32 SetLiteralValue(MacroCompiler* c, MacroVariable* v, MacroToken word, MacroToken* kind) {
    // The literal decides the variable's current type and is also reported in kind; the declared
    // type is not touched. CompileConst uses kind to give an untyped constant its declared type,
    // while OptionalDefault ignores it.
    u32 cls = MacroTokenClassOf(word);
    if (word == KeywordWord(KwTrue) || word == KeywordWord(KwFalse)) {
        v->currentType = MacroTypeBoolean;
        // True is kept as the 16-bit value -1, all bits set, and False as 0, as is usual in the
        // Basic language family.
        SetMacroInt16(v, word == KeywordWord(KwTrue) ? i16(-1) : i16(0));
        *kind = MacroTypeBoolean;
        return 1;
    }
    if (cls == TokString) {
        const char16_t* text = MacroPoolString(c->module, word);
        char16_t* copy = nullptr;
        // An empty literal is stored as a null text pointer, without an allocation. For other
        // texts the variable receives a copy, so it does not depend on the module's string pool.
        if (text != nullptr && text[0] != 0 && !SetWideString(&copy, text)) return Fail(c, u"Out of memory");
        v->currentType = MacroTypeString;
        SetMacroStringText(v, copy);
        *kind = MacroTypeString;
        return 1;
    }
    if (cls == TokInteger) {
        // A whole number literal becomes a Long whatever its size, so Const A = 5 holds a Long and
        // not an Integer.
        v->currentType = MacroTypeLong;
        SetMacroInt32(v, MacroPoolInteger(c->module, word, nullptr));
        *kind = MacroTypeLong;
        return 1;
    }
    if (cls == TokDouble) {
        v->currentType = MacroTypeDouble;
        SetMacroDouble(v, MacroPoolDouble(c->module, word, nullptr));
        *kind = MacroTypeDouble;
        return 1;
    }
    return 0;
}

// The lower bound of a dimension written without To. It is read at the moment a Dim is compiled,
// and the flags start at 0 in each pass, so Option Base affects just the Dim lines below it.
i32 OptionBaseLower(const MacroCompiler* c) { return (c->module->optionFlags & MacroOptionBase1) ? 1 : 0; }

// The messages of an Attribute line, by the procedure kind.
struct HeaderTexts {
    // One set of texts per procedure kind lets CompileProcedureHeader run a single path for Sub
    // and Function. The order of the fields must match the two tables below, which are filled by
    // position.
    const char16_t* insideProcedure;
    const char16_t* unexpected;
    const char16_t* nameMissing;
    const char16_t* notUnique;
    const char16_t* missingParen;
    const char16_t* missingIdentifier;
    const char16_t* unrecognisedType;
    const char16_t* missingAs;
    const char16_t* afterPrefix;
};
constexpr HeaderTexts kSubTexts = {
    u"Unexpected Sub inside procedure", u"Unexpected Sub",         u"Sub name missing",      u"Sub name must be unique",
    u"Missing '(' after Sub name",      u"Sub missing identifier", u"Sub unrecognised type", u"Sub missing As",
    u"Sub invalid token after Gridmoor",
};
constexpr HeaderTexts kFunctionTexts = {
    u"Unexpected Function inside procedure",
    u"Unexpected Function",
    u"Function name missing",
    u"Function name must be unique",
    u"Missing '(' after Function name",
    u"Function missing identifier",
    u"Function unrecognised type",
    u"Function missing As",
    u"Function invalid token after Gridmoor",
};

// The operand of a member word is an index into MacroIdentifierTable, so this constant has to
// follow the table if entries before it are added or removed.
const MacroToken kGridmoorWord = MakeMacroToken(TokMember, 503);

// The type word after As in a parameter (a Gridmoor. prefix allowed); *at is
// moved past it.
i32 ParameterType(MacroCompiler* c, const HeaderTexts& texts, i32* at, MacroToken* declared, MacroToken* current) {
    // Reads one type and leaves *at on the word after it: one word further for As Range, three
    // further when the prefix and its period come first. Dim and function results call TypeAfterAs
    // directly and have no prefix step.
    MacroToken word = TokenAt(c, *at);
    if (word == kGridmoorWord) {
        if (TokenAt(c, *at + 1) != MacroPunctPeriod) return Fail(c, texts.afterPrefix);
        *at += 2;
        word = TokenAt(c, *at);
    }
    if (!TypeAfterAs(word, TypeForParameter, declared, current)) return Fail(c, texts.unrecognisedType);
    ++*at;
    return 1;
}

// One Optional default: exactly one literal before the next ',' or ')'.
i32 OptionalDefault(MacroCompiler* c, MacroVariable* v, i32* at) {
    // Counts the words up to the next comma or right parenthesis. With "= 5)" the scan stops one
    // word on and the literal is taken; "= 1 + 2)" gives three words and is too complex; "= )"
    // gives none and is missing. Reaching the end of the statement first means that the parameter
    // list was never closed.
    i32 start = *at;
    i32 j = start;
    while (!IsStatementEndWord(TokenAt(c, j)) && TokenAt(c, j) != MacroPunctComma &&
           TokenAt(c, j) != MacroPunctRightParen)
        ++j;
    if (IsStatementEndWord(TokenAt(c, j))) return Fail(c, u"Optional parameter default value invalid");
    if (j == start) return Fail(c, u"Optional parameter default value missing");
    if (j > start + 1) return Fail(c, u"Optional value too complex");
    MacroToken kind = 0;
    // The default is stored in the parameter variable itself. This happens after the As clause was
    // applied, so the literal replaces the current type while the declared type stays.
    if (!SetLiteralValue(c, v, TokenAt(c, start), &kind)) return Fail(c, u"Optional value invalid");
    *at = j;
    return 1;
}

// Runs in both passes. Pass 1 creates the procedure and pass 2 finds it again by name; parameters
// and result are built afresh each time. On success the compiler is inside the procedure, and *end
// is on the word after the header.
i32 CompileProcedureHeader(MacroCompiler* c, i32 pos, i32* end) {
    i32 isFunction = IsKeyword(TokenAt(c, pos), KwFunction);
    const HeaderTexts& texts = isFunction ? kFunctionTexts : kSubTexts;
    if (c->state == StateProcedure) return Fail(c, texts.insideProcedure);
    // A header must be the first thing on its line, or the second after a modifier that
    // CompileScopeModifier has just recorded. A header behind a colon therefore fails, as in
    // Option Explicit: Sub F().
    bool afterModifier = pos == 1 && c->modifiers != 0;
    if (pos != 0 && !afterModifier) return Fail(c, texts.unexpected);
    MacroToken name = ToUserName(c, TokenAt(c, pos + 1));
    if (!IsUserName(name)) return Fail(c, texts.nameMissing);
    const char16_t* text = MacroPoolIdentifier(c->module, name);
    i32 scope = MacroScopePublic;
    // Without a modifier, or with Public, the scope is public. The flags are cleared right after
    // this choice, or they would also apply to the next header.
    if (c->modifiers & ModifierFriend)
        scope = MacroScopeFriend;
    else if (c->modifiers & ModifierGlobal)
        scope = MacroScopeGlobal;
    else if (c->modifiers & ModifierPrivate)
        scope = MacroScopePrivate;
    c->modifiers = 0;
    // What a match means depends on the pass: in pass 1 it is a second procedure of the same name,
    // while in pass 2 it is the expected result and its absence is an error.
    MacroProcedure* procedure = MacroProcedureArrayFindName(&c->module->procedures, text);
    if (c->pass == 1) {
        if (procedure != nullptr) return Fail(c, texts.notUnique);
        procedure = NewMacroProcedure();
        if (procedure == nullptr || !MacroProcedureArrayAppend(&c->module->procedures, procedure) ||
            !SetWideString(&procedure->name, text)) {
            // The failure may have come before or after the list took the procedure. If it is
            // already the last entry, the list owns it and freeing it here would leave a dangling
            // pointer, so it is freed only when it did not get in.
            if (c->module->procedures.count == 0 || MacroProcedureArrayLast(&c->module->procedures) != procedure)
                FreeMacroProcedure(&procedure);
            return Fail(c, u"Out of memory");
        }
        // Line numbers, kind and scope are set in pass 1 alone. ResetProcedureCode leaves them in
        // place, so pass 2 does not need to set them again.
        procedure->firstLine = c->lineFirst;
        procedure->lastLine = c->lineLast;
        procedure->isFunction = isFunction;
        procedure->scope = scope;
    }
    if (procedure == nullptr) return Fail(c, texts.nameMissing);
    c->procedure = procedure;
    i32 at = pos + 2;
    if (TokenAt(c, at) != MacroPunctLeftParen) return Fail(c, texts.missingParen);
    ++at;
    MacroVariableArrayClear(&procedure->variables, 0);
    if (TokenAt(c, at) == MacroPunctRightParen) {
        ++at;
    } else {
        for (;;) {
            bool byRef = false, byVal = false, optional = false, paramArray = false;
            // Collects the qualifiers in whatever order they come. Optional combines with ByVal or
            // ByRef either way round, ByVal and ByRef exclude each other, repeats are refused, and
            // ParamArray stands alone.
            for (;;) {
                MacroToken q = TokenAt(c, at);
                if (IsKeyword(q, KwByRef)) {
                    if (byRef || byVal || paramArray) return Fail(c, u"Invalid ByRef qualifier");
                    byRef = true;
                } else if (IsKeyword(q, KwByVal)) {
                    if (byRef || byVal || paramArray) return Fail(c, u"Invalid ByVal qualifier");
                    byVal = true;
                } else if (IsKeyword(q, KwOptional)) {
                    if (optional || paramArray) return Fail(c, u"Invalid Optional qualifier");
                    optional = true;
                } else if (IsKeyword(q, KwParamArray)) {
                    if (paramArray || optional || byRef || byVal) return Fail(c, u"Invalid ParamArray qualifier");
                    paramArray = true;
                } else {
                    break;
                }
                ++at;
            }
            MacroToken parameter = ToUserName(c, TokenAt(c, at));
            if (!IsUserName(parameter)) return Fail(c, texts.missingIdentifier);
            ++at;
            MacroVariable* v = AppendVariable(c, &procedure->variables, parameter);
            if (v == nullptr) return 0;
            // Only ByVal leaves a mark on the variable. A written ByRef gives the same result as
            // no qualifier and serves just to detect contradictions.
            if (byVal) SetByValParam(v);
            if (optional) SetOptionalParam(v);
            if (paramArray) {
                SetParamArrayParam(v);
                // The empty parentheses belong directly after the name, before As. The array state
                // is not set here as Dim would do it; the mark from SetParamArrayParam identifies
                // the parameter.
                if (TokenAt(c, at) != MacroPunctLeftParen || TokenAt(c, at + 1) != MacroPunctRightParen)
                    return Fail(c, u"ParamArray must be followed by ()");
                at += 2;
            }
            bool typed = false, hasDefault = false;
            if (IsKeyword(TokenAt(c, at), KwAs)) {
                ++at;
                typed = true;
                MacroToken declared = 0, current = 0;
                // ParameterType has already set the error, so nothing is added here. Its outputs
                // are copied to the variable only once the ParamArray rule below has been met.
                if (!ParameterType(c, texts, &at, &declared, &current)) return 0;
                if (paramArray && declared != MacroTypeVariant) return Fail(c, u"ParamArray type must be Variant");
                v->declaredType = declared;
                v->currentType = current;
            }
            // A default is looked for only after Optional. For a parameter without Optional the
            // equals sign falls through to the separator test below and is reported there.
            if (optional && TokenAt(c, at) == kEqualWord) {
                ++at;
                hasDefault = true;
                if (!OptionalDefault(c, v, &at)) return 0;
            }
            MacroToken next = TokenAt(c, at);
            if (next == MacroPunctComma) {
                ++at;
                continue;
            }
            if (next == MacroPunctRightParen) {
                ++at;
                break;
            }
            // Directly after a bare name the unexpected word stands where As could be, so the
            // message says that As is missing. After a type or a default the clause was complete
            // and the word is simply surplus.
            return Fail(c, typed || hasDefault ? u"End of statement expected" : texts.missingAs);
        }
    }
    if (isFunction) {
        MacroToken declared = MacroTypeVariant, current = MacroTypeEmpty;
        if (IsKeyword(TokenAt(c, at), KwAs)) {
            MacroToken word = TokenAt(c, at + 1);
            if (!IsTypeName(word) || !TypeAfterAs(word, TypeForResult, &declared, &current))
                return Fail(c, u"Function unrecognised type name");
            at += 2;
        }
        // The result is a variable with the function's own name at index 0, so assigning to that
        // name inside the body reaches it. It is inserted after the parameters were read, which
        // moves them up by one: Function F(a, b) ends with F, a, b at 0, 1, 2.
        MacroVariable* result = NewMacroVariable();
        if (result == nullptr || !MacroVariableArrayInsert(&procedure->variables, 0, result)) {
            FreeMacroVariable(&result);
            return Fail(c, u"Out of memory");
        }
        result->name = name;
        result->declaredType = declared;
        result->currentType = current;
    }
    // Taken after the result was inserted, so it counts the result too: 3 for Function F(a, b) but
    // 2 for Sub S(a, b). Variables that Dim adds later lie at or above this index.
    procedure->parameterCount = procedure->variables.count;
    // From here on lines belong to this procedure: Dim and Const declare into its variables,
    // labels are allowed, and the driver emits a line word before each line.
    c->state = StateProcedure;
    *end = at;
    return 1;
}

// Closes the current procedure. The checks come first, then the pending exits are given their
// target, and the block stack is emptied before a block left open is reported. No code is emitted
// for the End line's statement itself.
i32 CompileProcedureEnd(MacroCompiler* c, i32 pos, i32* end) {
    i32 isFunction = IsKeyword(TokenAt(c, pos + 1), KwFunction);
    if (c->state != StateProcedure) return Fail(c, u"Statement invalid outside procedure");
    if (isFunction && !c->procedure->isFunction) return Fail(c, u"End Function found in Sub");
    if (!isFunction && c->procedure->isFunction) return Fail(c, u"End Sub found in Function");
    if (!IsStatementEndWord(TokenAt(c, pos + 2))) return Fail(c, u"End of statement expected");
    // After Then of a one-line If the If's jump would have no target.
    for (i32 i = 0; i < c->blockKinds.count; ++i)
        if (c->blockKinds.data[i] == OpIfLine) return Fail(c, u"If single-line format not currently supported");
    // Exit Sub and Exit Function were emitted before the end of the procedure was known. Their
    // target is the present code count, the position just past the last word, where the run of the
    // code ends.
    PatchExits(c, -1, isFunction ? OpExitFunction : OpExitSub, CodeCount(c));
    // Every block still open is an error here, the plain Do and With too:
    // their entries must not reach the next procedure, and a jump out of
    // them would have no target.
    const char16_t* open = nullptr;
    // The walk goes from the innermost entry down to entry 0 and each message overwrites the one
    // before, so the outermost open block wins. With a For left open inside an open With, the With
    // is reported.
    for (i32 i = c->blockKinds.count - 1; i >= 0; --i) {
        i32 kind = c->blockKinds.data[i];
        const char16_t* message = OpenBlockMessage(kind);
        if (kind == OpDoMark)
            message = u"Do without Loop";
        else if (kind == OpWith)
            message = u"With without End With";
        if (message != nullptr) open = message;
    }
    c->blockKinds.count = 0;
    c->blockPositions.count = 0;
    if (open != nullptr) return Fail(c, open);
    // c->procedure keeps pointing at the finished procedure, which lets an Attribute line after
    // the End line still find it.
    c->state = StateBetween;
    *end = pos + 2;
    return 1;
}

// Options are accepted only before the first procedure header. Each has a flag recording that it
// was given; the driver clears the flags before each pass, or pass 2 would take every option for a
// duplicate.
i32 CompileOption(MacroCompiler* c, i32 pos, i32* end) {
    if (c->state != StateModule) return Fail(c, u"Unexpected Option");
    MacroToken what = TokenAt(c, pos + 1);
    MacroToken value = TokenAt(c, pos + 2);
    u32* flags = &c->module->optionFlags;
    *end = pos + 3;
    if (IsKeyword(what, KwBase)) {
        // Whether a base was given is recorded apart from its value. Option Base 0 leaves
        // MacroOptionBase1 unset, so that flag alone could not reveal a second Option Base line.
        if (*flags & MacroOptionBaseGiven) return Fail(c, u"Duplicate Option Base");
        i32 found = 0;
        // A word that is no integer literal leaves found at 0 and gives the same message as a
        // number other than 0 or 1.
        i32 n = IsIntegerLiteral(value) ? MacroPoolInteger(c->module, value, &found) : -1;
        if (!found || (n != 0 && n != 1)) return Fail(c, u"Invalid Option Base value");
        *flags |= MacroOptionBaseGiven | (n == 1 ? u32(MacroOptionBase1) : 0u);
        return 1;
    }
    if (IsKeyword(what, KwCompare)) {
        if (*flags & MacroOptionCompareGiven) return Fail(c, u"Duplicate Option Compare");
        if (!IsKeyword(value, KwBinary) && !IsKeyword(value, KwText)) return Fail(c, u"Invalid Option Compare value");
        *flags |= MacroOptionCompareGiven | (IsKeyword(value, KwText) ? u32(MacroOptionCompareText) : 0u);
        return 1;
    }
    if (IsKeyword(what, KwExplicit)) {
        if (*flags & MacroOptionExplicit) return Fail(c, u"Duplicate Option Explicit");
        *flags |= MacroOptionExplicit;
        *end = pos + 2;
        return 1;
    }
    if (IsKeyword(what, KwPrivate)) {
        if (*flags & MacroOptionPrivateModule) return Fail(c, u"Duplicate Option Private");
        if (!IsKeyword(value, KwModule)) return Fail(c, u"Invalid Option Private value");
        *flags |= MacroOptionPrivateModule;
        return 1;
    }
    return Fail(c, u"Unknown Option");
}

// The dimensions of a fixed array after its '(' at *at.
i32 DimBounds(MacroCompiler* c, MacroVariable* v, i32* at) {
    // Reads the bounds up to and including the right parenthesis. With the default base, (5) gives
    // 0 to 5, six elements; under Option Base 1 it gives 1 to 5; (2 To 4, 3) gives 2 to 4 and 0 to
    // 3 with the default base.
    i32 dimensions = 0;
    for (;;) {
        MacroToken a = TokenAt(c, *at);
        if (!IsIntegerLiteral(a)) return Fail(c, u"Invalid array dimension");
        i32 lower = OptionBaseLower(c);
        // The first number is taken as the upper bound until a To shows that it was the lower one;
        // then it moves to lower and the second number takes its place.
        i32 upper = MacroPoolInteger(c->module, a, nullptr);
        ++*at;
        if (IsKeyword(TokenAt(c, *at), KwTo)) {
            MacroToken b = TokenAt(c, *at + 1);
            if (!IsIntegerLiteral(b)) return Fail(c, u"Invalid array dimension");
            lower = upper;
            upper = MacroPoolInteger(c->module, b, nullptr);
            *at += 2;
        }
        // Equal bounds are valid and give one element. Under Option Base 1 a dimension of (0) is
        // refused, as its upper bound 0 lies below 1. The count is tested before the append, so no
        // more than MacroMaxDimensions bounds are stored.
        if (upper < lower || dimensions >= MacroMaxDimensions) return Fail(c, u"Invalid array dimension");
        if (!IntArrayAppend(&v->lowerBounds, lower) || !IntArrayAppend(&v->upperBounds, upper))
            return Fail(c, u"Out of memory");
        ++dimensions;
        MacroToken sep = TokenAt(c, *at);
        // The separator is consumed before it is examined, so on leaving the loop *at is already
        // past the right parenthesis.
        ++*at;
        if (sep == MacroPunctRightParen) break;
        if (sep != MacroPunctComma) return Fail(c, u"Invalid array dimension");
    }
    SetDimensionCount(v, dimensions);
    return 1;
}

// The most elements a fixed array declared with Dim may have; beyond it
// the declaration is refused instead of taking the memory of the device.
constexpr i64 kMaxDimElements = i64(1) << 20;

i32 MakeFixedArrayElements(MacroCompiler* c, MacroVariable* v) {
    // The count is made in 64 bits against the limit of 1,048,576 elements, and a negative result
    // means that the limit was passed. Several modest dimensions can get there: (1999, 999) would
    // be 2000 times 1000 elements.
    i64 count = MacroArrayElementCount(v, kMaxDimElements);
    if (count < 0) return Fail(c, u"Array too large");
    // The room for the whole array is reserved first, so the appends in the loop find their space
    // ready.
    if (!MacroVariableArrayReserve(&v->elements, i32(count))) return Fail(c, u"Out of memory");
    // An element of a Variant array holds no value until one is stored.
    MacroToken current = v->declaredType == MacroTypeVariant ? MacroTypeEmpty : v->currentType;
    // Each element is a variable of its own with the declared type and the fixed string length of
    // the array. That is why CompileDim calls this only after the As clause has been read.
    for (i64 i = 0; i < count; ++i) {
        MacroVariable* e = NewMacroVariable();
        if (e == nullptr) return Fail(c, u"Out of memory");
        e->declaredType = v->declaredType;
        e->currentType = current;
        SetFixedStringLength(e, GetFixedStringLength(v));
        MacroVariableArrayAppend(&v->elements, e);
    }
    return 1;
}

// Handles a comma list in which each name has its own parentheses and As clause. In Dim a, b As
// Long the name a stays a Variant and only b is a Long.
i32 CompileDim(MacroCompiler* c, i32 pos, i32* end) {
    if (c->state == StateBetween) return Fail(c, u"Dim not allowed between procedures");
    MacroVariableArray* target = DeclarationTarget(c);
    i32 at = pos + 1;
    for (;;) {
        MacroToken name = ToUserName(c, TokenAt(c, at));
        if (!IsUserName(name)) return Fail(c, u"Dim missing or invalid name");
        // Looks in the target list alone, so a local variable may have the name of a module
        // variable. Parameters and the function result are in the same list as the locals, so
        // repeating one of those in a Dim is a duplicate.
        if (FindVariable(target, name) >= 0) return Fail(c, u"Duplicate name in declaration");
        MacroVariable* v = AppendVariable(c, target, name);
        if (v == nullptr) return 0;
        ++at;
        MacroToken next = TokenAt(c, at);
        // Type characters after a name are recognised just to give a precise message; otherwise
        // they would be reported as unexpected data.
        if (next == MacroPunctWord(u'!') || next == MacroPunctHash || next == MacroPunctWord(u'%') ||
            next == MacroPunctWord(u'@'))
            return Fail(c, u"Dim variable shorthand not yet supported");
        i32 arrayState = MacroScalar;
        if (next == MacroPunctLeftParen) {
            ++at;
            if (TokenAt(c, at) == MacroPunctRightParen) {
                ++at;
                arrayState = MacroDynamicArray;
            } else {
                if (!DimBounds(c, v, &at)) return 0;
                arrayState = MacroFixedArray;
            }
            // The state is stored before the type is known. For a fixed array the bounds are
            // complete at this point, while the elements wait for the end of the declaration.
            SetArrayState(v, arrayState);
            next = TokenAt(c, at);
        }
        if (IsKeyword(next, KwAs)) {
            MacroToken word = TokenAt(c, at + 1);
            MacroToken declared = 0, current = 0;
            if (!TypeAfterAs(word, TypeForDim, &declared, &current)) return Fail(c, u"Dim unrecognised type name");
            // An array of Variants gets Variant as its current type instead of the Empty of a
            // scalar. MakeFixedArrayElements turns this back into Empty for the single elements.
            if (declared == MacroTypeVariant && arrayState != MacroScalar) current = MacroTypeVariant;
            v->declaredType = declared;
            v->currentType = current;
            at += 2;
            // A fixed length string, such as String * 10, arrives as the multiplication operator
            // followed by a literal. A length that is not a literal becomes 0 and fails the range
            // test together with lengths below 1 or above the maximum.
            if (declared == MacroTypeString && TokenAt(c, at) == MacroOperatorWord(MacroOperatorMultiply)) {
                MacroToken length = TokenAt(c, at + 1);
                i32 n = IsIntegerLiteral(length) ? MacroPoolInteger(c->module, length, nullptr) : 0;
                if (n < 1 || n > MacroMaxFixedStringLength) return Fail(c, u"Dim Invalid fixed length for string");
                SetFixedStringLength(v, n);
                at += 2;
            }
            next = TokenAt(c, at);
            if (next != MacroPunctComma && !IsStatementEndWord(next)) return Fail(c, u"End of statement expected");
        } else if (next != MacroPunctComma && !IsStatementEndWord(next)) {
            return Fail(c, u"Dim unexpected data");
        }
        // Runs once per name, after its type and string length are set. Dynamic arrays get no
        // elements here.
        if (arrayState == MacroFixedArray && !MakeFixedArrayElements(c, v)) return 0;
        if (next != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return 1;
}

// The types a constant may be declared with: value types, Variant and the enumerations that count
// as Long. Object types are refused, since a literal cannot supply an object.
i32 ConstType(MacroToken word, MacroToken* declared) {
    if (IsValueTypeKeyword(word) || word == MacroTypeVariant) {
        *declared = word;
        return 1;
    }
    if (IsLongEnumeration(word)) {
        *declared = MacroTypeLong;
        return 1;
    }
    return 0;
}

i32 CompileConst(MacroCompiler* c, i32 pos, i32* end) {
    if (c->state == StateBetween) return Fail(c, u"Const not allowed between procedures");
    // The modifier of a line such as Private Const is used up here. Left set, it would decide the
    // scope of the next procedure header. Friend is not in the mask because CompileScopeModifier
    // never lets it precede Const.
    c->modifiers &= ~(ModifierPrivate | ModifierPublic | ModifierGlobal);
    MacroVariableArray* target = DeclarationTarget(c);
    i32 at = pos + 1;
    for (;;) {
        MacroToken name = ToUserName(c, TokenAt(c, at));
        if (!IsUserName(name)) return Fail(c, u"Const missing or invalid name");
        if (FindVariable(target, name) >= 0) return Fail(c, u"Duplicate name in declaration");
        MacroVariable* v = AppendVariable(c, target, name);
        if (v == nullptr) return 0;
        SetConstFlag(v);
        SetByValParam(v);
        ++at;
        bool typed = false;
        if (IsKeyword(TokenAt(c, at), KwAs)) {
            MacroToken declared = 0;
            if (!ConstType(TokenAt(c, at + 1), &declared)) return Fail(c, u"Const unrecognised type name");
            v->declaredType = declared;
            typed = true;
            at += 2;
            if (TokenAt(c, at) != kEqualWord) return Fail(c, u"Const missing =");
        } else if (TokenAt(c, at) != kEqualWord) {
            return Fail(c, u"Const unexpected data");
        }
        ++at;
        MacroToken value = TokenAt(c, at);
        if (IsStatementEndWord(value)) return Fail(c, u"Const missing data");
        if (value == MacroPunctComma) return Fail(c, u"Const missing value");
        // The value must be one word, followed by a comma or the end of the statement. Const A =
        // 5, B = "x" passes; Const A = 1 + 2 is too complex.
        MacroToken next = TokenAt(c, at + 1);
        if (next != MacroPunctComma && !IsStatementEndWord(next)) return Fail(c, u"Const value too complex");
        MacroToken kind = 0;
        if (!SetLiteralValue(c, v, value, &kind)) return Fail(c, u"Const value invalid");
        // Without As, the constant takes the type of its literal: Long for 5, String for a text. A
        // Boolean literal is the exception, where the declared type stays Variant and only the
        // current type is Boolean. With As, the declared type is kept.
        if (!typed && kind != MacroTypeBoolean) v->declaredType = kind;
        at += 1;
        if (TokenAt(c, at) != MacroPunctComma) break;
        ++at;
    }
    *end = at;
    return 1;
}

i32 CompileScopeModifier(MacroCompiler* c, i32 pos, i32* end);

// The description text of an Attribute line, in its stored (escaped) form.
i32 SetDescription(MacroCompiler* c, const char16_t* text) {
    // The new text is made before the old one is freed, so running out of memory leaves the
    // procedure's description as it was. The procedure then owns the new text.
    char16_t* plain = UnescapeAttributeText(text);
    if (plain == nullptr) return Fail(c, u"Out of memory");
    FreeBlock(&c->procedure->description);
    c->procedure->description = plain;
    return 1;
}

// Works only in pass 1 and only after the first header. What it stores survives into pass 2,
// because ResetProcedureCode does not clear the description or the shortcut key.
i32 CompileAttribute(MacroCompiler* c, i32 pos, i32* end) {
    if (pos != 0) return Fail(c, u"Unexpected Attribute");
    *end = c->tokens.count - 1;
    if (c->pass != 1 || c->state == StateModule) return 1;
    MacroToken name = ToUserName(c, TokenAt(c, 1));
    const char16_t* text = IsUserName(name) ? MacroPoolIdentifier(c->module, name) : nullptr;
    // The name in the line must be that of the latest procedure, compared without regard to case.
    // The line may stand inside the procedure or after its End line, as c->procedure remains set.
    if (c->procedure == nullptr || text == nullptr || CompareStringsNoCase(text, c->procedure->name) != 0)
        return Fail(c, u"Sub Attribute name invalid");
    if (TokenAt(c, 2) != MacroPunctPeriod) return Fail(c, u"Sub Attribute qualifier invalid");
    MacroToken what = TokenAt(c, 3);
    // In pass 1 the current procedure is the last one appended, so this index identifies it in the
    // two lists that catch a second description or shortcut.
    i32 index = c->module->procedures.count - 1;
    if (IsKeyword(what, KwVbDescription)) {
        // The word positions are fixed: 0 Attribute, 1 the name, 2 a period, 3 the keyword, 4 the
        // equals sign, 5 the text and 6 the end of the line.
        if (TokenAt(c, 4) != kEqualWord) return Fail(c, u"Sub Attribute description error");
        MacroToken value = TokenAt(c, 5);
        if (MacroTokenClassOf(value) != TokString) return Fail(c, u"Sub Attribute description missing");
        if (TokenAt(c, 6) != MacroEndOfLine) return Fail(c, u"Sub Attribute description extra data");
        if (IntArrayFind(&c->descriptionsSeen, index) >= 0) return Fail(c, u"Sub Attribute description duplicated");
        IntArrayAppend(&c->descriptionsSeen, index);
        const char16_t* description = MacroPoolString(c->module, value);
        if (description != nullptr && description[0] != 0 && !SetDescription(c, description)) return 0;
        *end = 6;
        return 1;
    }
    if (IsKeyword(what, KwVbProcData)) {
        // This form has one more qualifier, so everything after it lies two words further on than
        // in a description line: equals sign at 6, text at 7, end of line at 8.
        if (TokenAt(c, 4) != MacroPunctPeriod || !IsKeyword(TokenAt(c, 5), KwVbInvokeFunc))
            return Fail(c, u"Sub Attribute qualifier invalid");
        if (TokenAt(c, 6) != kEqualWord) return Fail(c, u"Sub Attribute shortcut error");
        MacroToken value = TokenAt(c, 7);
        if (MacroTokenClassOf(value) != TokString) return Fail(c, u"Sub Attribute shortcut missing");
        if (TokenAt(c, 8) != MacroEndOfLine) return Fail(c, u"Sub Attribute shortcut extra data");
        if (IntArrayFind(&c->shortcutsSeen, index) >= 0) return Fail(c, u"Sub Attribute shortcut duplicated");
        IntArrayAppend(&c->shortcutsSeen, index);
        const char16_t* shortcut = MacroPoolString(c->module, value);
        if (shortcut != nullptr && shortcut[0] != 0) {
            // Only the first character counts. A letter is kept in the case it was written in,
            // which leaves the case available to the user of the key; any other character sets the
            // key to 0.
            char16_t k = shortcut[0];
            bool letter = (k >= u'a' && k <= u'z') || (k >= u'A' && k <= u'Z');
            c->procedure->shortcutKey = letter ? k : 0;
        }
        *end = 8;
        return 1;
    }
    return Fail(c, u"Sub Attribute keyword invalid");
}

// One statement of the line, starting at pos.
i32 CompileStatement(MacroCompiler* c, i32 pos, i32* end) {
    // Chooses the routine by the first word. Declaration keywords come first and test the state
    // themselves, then executable keywords, then anything that can begin an expression. On success
    // *end is at the word where the statement stopped, which CompileLine examines.
    MacroToken t = TokenAt(c, pos);
    u32 cls = MacroTokenClassOf(t);
    bool inside = c->state == StateProcedure;
    if (IsStatementEndWord(t)) {
        *end = pos;
        return 1;
    }
    if (cls == TokKeyword) {
        switch (MacroTokenOperand(t)) {
            case KwOption: return CompileOption(c, pos, end);
            case KwDim: return CompileDim(c, pos, end);
            case KwConst: return CompileConst(c, pos, end);
            case KwPrivate:
            case KwPublic:
            case KwGlobal:
            case KwFriend: return CompileScopeModifier(c, pos, end);
            case KwSub:
            case KwFunction: return CompileProcedureHeader(c, pos, end);
            case KwAttribute: return CompileAttribute(c, pos, end);
            case KwEnd: {
                MacroToken next = TokenAt(c, pos + 1);
                // Only End Sub and End Function close a procedure. Other uses of End leave the
                // switch and are judged as executable statements below.
                if (IsKeyword(next, KwSub) || IsKeyword(next, KwFunction)) return CompileProcedureEnd(c, pos, end);
                break;
            }
            default: break;
        }
        if (IsExecutableStatementKeyword(MacroTokenOperand(t))) {
            if (!inside)
                return Fail(c, IsKeyword(t, KwPut) ? u"Statement 3invalid outside procedure"
                                                   : u"Statement invalid outside procedure");
            i32 handled = 0;
            return CompileExecutableStatement(c, pos, end, &handled);
        }
    }
    // A call or an assignment begins with a name, an object member, a keyword that is no
    // statement, or the period of a member inside a With block.
    if (cls == TokKeyword || cls == TokMember || cls == TokUserName || t == MacroPunctPeriod) {
        if (!inside) return Fail(c, u"Unexpected statement outside procedure");
        return CompileExpressionStatement(c, pos, end);
    }
    // Numeric labels with a colon were already taken by CompileLine, so a number met here begins
    // no valid statement. The state merely selects the message.
    if (cls == TokInteger && !inside) return Fail(c, u"Unexpected statement outside procedure");
    return Fail(c, u"Unexpected token");
}

i32 CompileScopeModifier(MacroCompiler* c, i32 pos, i32* end) {
    MacroToken t = TokenAt(c, pos);
    MacroToken next = TokenAt(c, pos + 1);
    const char16_t* message = u"Unexpected keyword Private";
    u32 flag = ModifierPrivate;
    if (IsKeyword(t, KwPublic)) {
        message = u"Unexpected keyword Public";
        flag = ModifierPublic;
    } else if (IsKeyword(t, KwGlobal)) {
        message = u"Unexpected keyword Global";
        flag = ModifierGlobal;
    } else if (IsKeyword(t, KwFriend)) {
        message = u"Unexpected keyword Friend";
        flag = ModifierFriend;
    }
    bool procedureNext = IsKeyword(next, KwSub) || IsKeyword(next, KwFunction);
    bool allowed;
    // Inside a procedure no modifier is allowed. Among the module declarations Private, Public and
    // Global may precede a procedure or a Const. Friend, and any modifier after the first
    // procedure, needs a procedure header and the start of the line.
    if (c->state == StateProcedure)
        allowed = false;
    else if (c->state == StateModule && flag != ModifierFriend)
        allowed = procedureNext || IsKeyword(next, KwConst);
    else
        allowed = procedureNext && pos == 0;
    if (!allowed) return Fail(c, message);
    // The flag is consumed by the header or Const compiled in the same call. As the next word was
    // just checked to be one of these, a second modifier cannot follow: Private Public Sub F()
    // fails at Private.
    c->modifiers |= flag;
    return CompileStatement(c, pos + 1, end);
}

// Keep this in step with the declaration cases of CompileStatement: LabelWord asks here so that
// such a keyword followed by a colon is not mistaken for a label. The caller has already checked
// that the word is a keyword.
i32 IsDeclarationKeyword(MacroToken t) {
    switch (MacroTokenOperand(t)) {
        case KwOption:
        case KwDim:
        case KwConst:
        case KwPrivate:
        case KwPublic:
        case KwGlobal:
        case KwFriend:
        case KwSub:
        case KwFunction:
        case KwAttribute: return 1;
        default: return 0;
    }
}

// Whether the statement at pos is a label: its word, or 0.
MacroToken LabelWord(MacroCompiler* c, i32 pos) {
    // A label is the first word of a line with a colon right behind it, such as Done: or 10:.
    // Since pos must be 0, a line can have only one, and the words after it are compiled as
    // ordinary statements.
    if (pos != 0 || TokenAt(c, 1) != kColonWord) return 0;
    MacroToken t = TokenAt(c, 0);
    u32 cls = MacroTokenClassOf(t);
    // A statement keyword followed by ':' stays its statement (Else: x = 1).
    if (cls == TokKeyword && (IsExecutableStatementKeyword(MacroTokenOperand(t)) || IsDeclarationKeyword(t))) return 0;
    // Keywords that start no statement and member names may serve as labels. They are changed to
    // user names so that the stored label has the same form as one written with an ordinary name.
    if (cls == TokKeyword || cls == TokMember) return ToUserName(c, t);
    if (cls == TokUserName || cls == TokInteger) return t;
    return 0;
}

// Compiles all statements of the current line.
i32 CompileLine(MacroCompiler* c) {
    i32 pos = 0;
    c->statementsOnLine = 0;
    for (;;) {
        MacroToken first = TokenAt(c, pos);
        // While a Select is the innermost block and no Case has come yet, only Case and empty
        // statements are let through. The test comes before the label test, so labels are refused
        // there too.
        if (c->state == StateProcedure && !IsStatementEndWord(first) && !IsKeyword(first, KwCase) &&
            c->blockKinds.count > 0 && c->blockKinds.data[c->blockKinds.count - 1] == i32(OpSelect))
            return Fail(c, u"Statement not allowed between Select and Case");
        MacroToken label = LabelWord(c, pos);
        if (label != 0) {
            u32 cls = MacroTokenClassOf(TokenAt(c, 0));
            // Gives names and numbers outside a procedure their own message. Labels made from
            // keywords or member names go on to DefineMacroLabel, which refuses them because of
            // the state.
            if (c->state != StateProcedure && (cls == TokUserName || cls == TokInteger))
                return Fail(c, u"Unexpected statement outside procedure");
            if (!DefineMacroLabel(c->procedure, label, c->state, &c->error)) return 0;
            pos = 2;
            continue;
        }
        i32 stateBefore = c->state;
        c->statementStart = pos;
        // Reset before each statement so that a value from an earlier one is not used again. A
        // statement routine sets it when the rest of the line has to be compiled as a further
        // statement, with no end word between the two.
        c->continueAt = -1;
        i32 end = pos;
        if (!CompileStatement(c, pos, &end)) return 0;
        if (c->continueAt >= 0) {
            pos = c->continueAt;
            ++c->statementsOnLine;
            continue;
        }
        MacroToken word = TokenAt(c, end);
        if (!IsStatementEndWord(word)) return Fail(c, u"End of statement expected");
        // The end word goes into the code only when the statement both began and ended inside the
        // procedure. This leaves out the header, which starts outside, and the End line, which
        // finishes outside.
        if (stateBefore == StateProcedure && c->state == StateProcedure) {
            if (!Emit(c, word)) return 0;
            // Limits the code of a procedure to 65,535 words. The test follows the emission of the
            // end word, so it is made once per completed statement.
            if (CodeCount(c) > 0xFFFF) return Fail(c, u"Procedure too large");
        }
        if (word == MacroEndOfLine) break;
        pos = end + 1;
        ++c->statementsOnLine;
    }
    return CloseSingleLineIfs(c);
}

// Clears what pass 2 builds again. The labels have to go, or DefineMacroLabel would report each
// one as a duplicate. Name, scope, line numbers, description and shortcut key are kept from pass
// 1.
void ResetProcedureCode(MacroProcedure* p) {
    MacroVariableArrayClear(&p->variables, 0);
    MacroTokenArrayClear(&p->labelWords, 0);
    IntArrayClear(&p->labelPositions, 0);
    MacroTokenArrayClear(&p->code, 0);
}

} // namespace

// ---- Interfaces --------------------------------------------------------------

i32 DefineMacroLabel(MacroProcedure* procedure, MacroToken labelWord, i32 state, const char16_t** error) {
    if (state != StateProcedure || procedure == nullptr) {
        *error = u"Unexpected label";
        return 0;
    }
    for (i32 i = 0; i < procedure->labelWords.count; ++i)
        if (procedure->labelWords.data[i] == labelWord) {
            *error = u"Duplicate label";
            return 0;
        }
    if (!MacroTokenArrayAppend(&procedure->labelWords, labelWord)) {
        *error = u"Out of memory";
        return 0;
    }
    // The label stands for the index of the next word to be emitted. Words and positions are
    // parallel arrays, so when the second append fails the first is taken back to keep their
    // lengths equal.
    if (!IntArrayAppend(&procedure->labelPositions, procedure->code.count)) {
        --procedure->labelWords.count;
        *error = u"Out of memory";
        return 0;
    }
    return 1;
}

// Tells whether a word can be a type at all, without regard to where it stands. It therefore
// accepts the document property types, which TypeAfterAs refuses for parameters.
i32 IsTypeName(MacroToken word) {
    if (IsValueTypeKeyword(word) || word == MacroTypeVariant || word == MacroTypeObject ||
        word == KeywordWord(KwFilter) || word == KeywordWord(KwTab) || word == KeywordWord(KwVbCompareMethod) ||
        word == KeywordWord(KwVbVarType))
        return 1;
    if (word == MacroDocPropDocumentProperties || word == MacroDocPropDocumentProperty) return 1;
    return IsTypeIdentifier(word);
}

// Works on the raw text without the tokenizer. The line must begin with Sub, in any case, and a
// plain space; a leading modifier gives 0. "Sub  Foo ( )" yields Foo with hasParameters 0. The
// outputs are written only once the left parenthesis has been found.
i32 ParseSubName(const char16_t* line, StrBuf* name, i32* hasParameters) {
    auto blank = [](char16_t ch) { return ch == u' ' || ch == u'\t' || ch == 0x19 || ch == 0x3000; };
    if (line == nullptr || wcslen(line) < 5 || _wcsnicmp(line, u"Sub ", 4) != 0) return 0;
    i32 i = 4;
    while (blank(line[i])) ++i;
    i32 start = i;
    while (line[i] != 0 && !blank(line[i]) && line[i] != u'(') ++i;
    if (i == start) return 0;
    i32 stop = i;
    while (blank(line[i])) ++i;
    if (line[i] != u'(') return 0;
    ++i;
    while (blank(line[i])) ++i;
    StrBufClear(name, 0);
    StrBufAppendN(name, line + start, stop - start);
    *hasParameters = line[i] == u')' ? 0 : 1;
    return 1;
}

i32 CompileMacroStatements(MacroModule* module, const StrArray* lines, const IntArray* firstLineIndex,
                           const IntArray* lastLineIndex, i32* errorLine, const char16_t** error) {
    // Number literals in macro code use a period whatever the user's locale. The separator is a
    // global, so it is put back before either return; the loops below are left by break so that
    // this point is reached.
    char16_t savedSeparator = DecimalSeparator;
    DecimalSeparator = u'.';
    MacroVariableArrayClear(&module->variables, 0);
    MacroProcedureArrayClear(&module->procedures, 0);
    StrArrayFree(&module->identifiers, 0);
    StrArrayFree(&module->strings, 0);
    IntArrayClear(&module->integers, 0);
    DoubleArrayClear(&module->doubles, 0);
    // The module's variables are new after a compilation, so they have to count as not yet cleared
    // for the first run.
    module->variablesInitialised = 0;
    *error = nullptr;

    MacroCompiler c{};
    c.module = module;
    for (c.pass = 1; c.pass <= 2 && c.error == nullptr; ++c.pass) {
        // Pass 1 compiled the same lines to create the procedures, and its code is dropped here.
        // Module variables must go as well, or Dim would find its own names as duplicates, and
        // blocks that pass 1 left open must not be carried over.
        if (c.pass == 2) {
            for (i32 p = 0; p < module->procedures.count; ++p) ResetProcedureCode(module->procedures.data[p]);
            MacroVariableArrayClear(&module->variables, 0);
            c.blockKinds.count = 0;
            c.blockPositions.count = 0;
        }
        c.state = StateModule;
        c.procedure = nullptr;
        c.modifiers = 0;
        c.attributeCount = 0;
        module->optionFlags = 0;
        for (i32 i = 0; i < lines->count && c.error == nullptr; ++i) {
            c.lineFirst = firstLineIndex->data[i];
            c.lineLast = lastLineIndex->data[i];
            // Attribute lines are left out of the numbering: with two of them above, a line at
            // index 7 is reported as 5. The same number goes into the code as the line word and to
            // the caller as the error line.
            c.line = c.lineFirst - c.attributeCount;
            *errorLine = c.line;
            // The word is emitted before the line is compiled, so it stands ahead of the line's
            // code. A header gets none, as the state is not yet StateProcedure when its line
            // begins.
            if (c.state == StateProcedure && !Emit(&c, MacroLineWord(u32(c.line)))) break;
            c.tokens.count = 0;
            if (!TokenizeMacroLine(lines->data[i], &c.tokens, module)) {
                Fail(&c, u"Out of memory");
                break;
            }
            if (IsKeyword(TokenAt(&c, 0), KwAttribute)) {
                ++c.attributeCount;
                // The line is counted before it is skipped, so both passes number the following
                // lines alike. In pass 1, lines after the first header go on to CompileAttribute.
                if (c.pass == 2 || c.state == StateModule) continue;
            }
            CompileLine(&c);
        }
    }
    if (c.error == nullptr) {
        // A procedure without its End line: its Exit Sub and Exit Function
        // jumps still need their target, the end of its code.
        if (c.state == StateProcedure) {
            // Both kinds can be patched without asking whether this is a Sub or a Function,
            // because the state left over from the last line tells only that a procedure is still
            // open.
            PatchExits(&c, -1, OpExitSub, CodeCount(&c));
            PatchExits(&c, -1, OpExitFunction, CodeCount(&c));
        }
        for (i32 i = c.blockKinds.count - 1; i >= 0; --i) {
            const char16_t* message = OpenBlockMessage(c.blockKinds.data[i]);
            if (message != nullptr) c.error = message;
        }
    }
    MacroTokenArrayClear(&c.tokens, 1);
    IntArrayClear(&c.blockKinds, 1);
    IntArrayClear(&c.blockPositions, 1);
    IntArrayClear(&c.descriptionsSeen, 1);
    IntArrayClear(&c.shortcutsSeen, 1);
    DecimalSeparator = savedSeparator;
    // For a block found open after the last line, the number reported is that of the last line. On
    // 0 the module still holds what was compiled so far, so its code must not be taken as
    // complete.
    if (c.error != nullptr) {
        *errorLine = c.line;
        *error = c.error;
        return 0;
    }
    return 1;
}
