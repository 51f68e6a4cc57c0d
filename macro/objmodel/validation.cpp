// The Validation class: the data validation of a range.  The object holds
// only its range; every member looks up the sheet's validation record that
// holds both corners of the range again.
#include <string>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "foundation/arealist.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "functions/names.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/cellinput.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "model/workbook.h"

namespace {

// Empties the buffer and both byte counts together, because readers test the counts and not the
// buffer: ValidationFormula takes tokenBytes == 0 to mean that there is no formula.
void EmptyTokens(TokenArray* t) {
    ByteBufClear(&t->bytes, 1);
    t->tokenBytes = t->extraBytes = 0;
}

// What one member call works on. args[0] is the Validation object itself and args[1] to args[5]
// follow kAddNames. v stays null when no record was found for the range; that is a normal state,
// and each member decides what it means.
struct ValidationCall {
    MacroToken args[6];
    RangeTarget t;
    DataValidation* v = nullptr;
};

// Fills call->t and call->v from the object. A null variable or a target without a book, index or
// sheet raises ErrObjectGone. A null call->v does not fail here, so callers must test it before
// they use the rule.
i32 ResolveTarget(MacroContext* c, const MacroVariable* var, ValidationCall* call) {
    PayloadRecords p;
    if (var != nullptr) ResolveValidation(var, &p, &call->v);
    const RangeTarget& t = call->t = TargetOf(p);
    if (var == nullptr || t.bookIndex < 0 || t.sheetIndex < 0 || t.sheet == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

// The common start of the members that macros call. The limits count the object in args[0], so a
// property passes 1 and 1, while Add passes 2 and 6 for the object, Type and up to four more. The
// fetch result and the pending error are both tested before args[0] is turned into an object.
// After a 0 the caller only returns.
i32 Begin(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ValidationCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    return ResolveTarget(c, ObjectOf(c, call->args[0]), call);
}

// Marks the workbook changed in any case, but redraws the drawing objects only when the caller
// asks for it and the target is the active one. Setters of the error texts, the error flag and the
// ignore-blank flag pass 0.
void Changed(const RangeTarget& t, i32 refresh) {
    MarkWorkbookChanged(t.book);
    if (refresh && IsActiveTarget(t)) Host.RefreshDrawingObjects();
}

// The answer of the Type, AlertStyle, Operator and formula properties for a range without a
// record: Null instead of an error.
void PushNull(MacroContext* c) { PushObjectType(c, MacroTypeVariant, MacroTypeNull); }

// Compiles one formula argument. A 0 leaves an error pending in every case: one raised further
// down is kept, otherwise ErrObjectDefined is raised. On failure *out keeps its old tokens, which
// matters to ValidationModify, where out belongs to the live rule.
i32 CompileBound(MacroContext* c, const RangeTarget& t, MacroToken handle, TokenArray* out) {
    const i32 ok = CompileCellInputValue(c, t, CurrentLanguage, handle, out);
    if (!ok && c->pendingError == 0) RaiseError(c, ErrObjectDefined);
    return ok;
}

// The codes of Type, AlertStyle and Operator into the rule; 0 with error 5.
i32 StoreCodes(MacroContext* c, const MacroToken* args, ValidationRule* rule) {
    i32 v = 0;
    // A missing argument leaves the field as it is, so Add keeps the starting value of its new
    // rule and Modify keeps the stored one.
    if (!IsMissingArg(args[0])) {
        if (!ArgInt(c, args[0], &v)) return 0;
        // The range is tested while the value is still signed; after the cast to u32 a negative
        // code would look like a large positive one.
        if (v < 0 || v > 7) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        rule->type = u32(v);
    }
    if (!IsMissingArg(args[1])) {
        if (!ArgInt(c, args[1], &v)) return 0;
        if (v < 1 || v > 3) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        // Macros count alert styles from 1 and the rule from 0, so 3 is stored as 2.
        // ValidationNumber adds the 1 back.
        rule->alertStyle = u32(v - 1);
    }
    if (!IsMissingArg(args[2])) {
        if (!ArgInt(c, args[2], &v)) return 0;
        if (v < 1 || v > 8) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        // Shifted like the alert style: 1..8 from the macro become 0..7 in the rule.
        rule->op = u32(v - 1);
    }
    return 1;
}

// Argument names shared by Add and Modify. The first entry stands for the object and has no name,
// so each index here is also the index into call.args; StoreCodes gets args + 1 and therefore sees
// Type at 0.
const char16_t* const kAddNames[] = {nullptr, u"Type", u"AlertStyle", u"Operator", u"Formula1", u"Formula2"};

// A null text and an empty text both count as no text.
i32 HasTexts(const ValidationRule& r) {
    auto any = [](const char16_t* s) { return s != nullptr && s[0] != 0; };
    return any(r.inputTitle) || any(r.errorTitle) || any(r.inputMessage) || any(r.errorMessage);
}

// Gives the range a new rule in place of what it had. The rule is built in a local record first,
// and the sheet is touched only once the codes and both formulas have been accepted, so a bad
// argument leaves the existing validation alone.
void ValidationAdd(MacroContext* c) {
    ValidationCall call;
    if (!Begin(c, 2, 6, kAddNames, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    DataValidation made{};
    InitTokenArray(&made.rule.formula1);
    InitTokenArray(&made.rule.formula2);
    made.rule.ignoreBlank = 1;
    made.rule.showInputMessage = 1;
    made.rule.showErrorAlert = 1;
    // From here on the local record owns token buffers, so every way out has to pass through
    // ClearDataValidation.
    auto fail = [&] { ClearDataValidation(&made); };
    if (!StoreCodes(c, call.args + 1, &made.rule)) return fail();
    if (!IsMissingArg(call.args[4]) && !CompileBound(c, call.t, call.args[4], &made.rule.formula1)) return fail();
    if (!IsMissingArg(call.args[5]) && !CompileBound(c, call.t, call.args[5], &made.rule.formula2)) return fail();
    ValidationRule& r = made.rule;
    // Formulas that the type or operator cannot use are dropped only after they have compiled.
    // With a list type, for example, Formula2 is emptied here, yet a Formula2 that does not
    // compile has already made the call fail.
    const bool twoBounds = r.op == ValidateBetween || r.op == ValidateNotBetween;
    if (r.type == ValidateAny) EmptyTokens(&r.formula1);
    if (r.type == ValidateAny || r.type == ValidateList || r.type == ValidateCustom || !twoBounds)
        EmptyTokens(&r.formula2);
    // The range is cut out of the old records before it joins one again; the other way round, the
    // trim would also remove the area just added.
    TrimValidationAreas(g, &call.t.area);
    // A rule of type Any without texts is not stored, so after the trim the range simply has no
    // validation.
    if (r.type != ValidateAny || HasTexts(r)) {
        const i32 at = FindOrAddValidation(g, &made);
        if (at < 0 || !AreaArrayAppendCopy(&g->validations.data[at]->areas, &call.t.area)) {
            RaiseError(c, ErrOutOfMemory);
            return fail();
        }
        AreaArrayMerge(&g->validations.data[at]->areas);
    }
    ClearDataValidation(&made);
    Changed(call.t, 1);
}

// Changes the stored rule in place, without a local copy, so the change applies to the record's
// whole area list. Arguments that are left out keep their stored values. A range without a record
// raises ErrInvalidCall, since there is no rule to change.
void ValidationModify(MacroContext* c) {
    ValidationCall call;
    if (!Begin(c, 1, 6, kAddNames, &call)) return;
    if (call.v == nullptr) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    ValidationRule* r = &call.v->rule;
    if (StoreCodes(c, call.args + 1, r)) {
        if (!IsMissingArg(call.args[4])) CompileBound(c, call.t, call.args[4], &r->formula1);
        // The pending error can stand for the result of the first CompileBound, which never fails
        // without leaving one. After such a failure Formula2 is left alone.
        if (c->pendingError == 0 && !IsMissingArg(call.args[5])) CompileBound(c, call.t, call.args[5], &r->formula2);
    }
    // Runs after a failure too: StoreCodes writes the codes one by one into the live rule, so a
    // good Type may already be stored when a bad Operator is refused.
    Changed(call.t, 1);
}

// Takes only this range out of the records and leaves their other areas. The result is True even
// when there was nothing to remove or the sheet has no grid.
void ValidationDelete(MacroContext* c) {
    ValidationCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    if (SheetGridOf(call.t.sheet) != nullptr) {
        TrimValidationAreas(SheetGridOf(call.t.sheet), &call.t.area);
        Changed(call.t, 1);
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

// Reads one code: which is 0 for the type, 1 for the alert style and 2 for the operator. The last
// two are turned back to the macro's count from 1, so a stored operator 0 reads as 1; the type has
// the same number on both sides.
void ValidationNumber(MacroContext* c, i32 which) {
    ValidationCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    if (call.v == nullptr) return PushNull(c);
    const ValidationRule& r = call.v->rule;
    const u32 value = which == 0 ? r.type : which == 1 ? r.alertStyle + 1 : r.op + 1;
    PushLong(c, MacroTypeLong, MacroTypeLong, i32(value));
}
void ValidationType(MacroContext* c) { ValidationNumber(c, 0); }
void ValidationAlertStyle(MacroContext* c) { ValidationNumber(c, 1); }
void ValidationOperator(MacroContext* c) { ValidationNumber(c, 2); }

// Tells two empty cases apart: Null when the range has no record, and an empty string when the
// record has no formula in this place.
void ValidationFormula(MacroContext* c, i32 second) {
    ValidationCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    if (call.v == nullptr) return PushNull(c);
    const TokenArray* tokens = second ? &call.v->rule.formula2 : &call.v->rule.formula1;
    if (tokens->tokenBytes == 0) {
        PushString(c, MacroTypeString, u"");
        return;
    }
    // Relative references are written out as seen from the first cell of the range.
    // CompileCellInputTokens takes the same cell as its base, so a formula set and read through
    // the same range keeps its references.
    const i32 row = call.t.area.firstRow, col = call.t.area.firstColumn;
    std::u16string text;
    const char16_t* body = FormulaToText(tokens, {.language = CurrentLanguage,
                                                  .book = call.t.bookIndex,
                                                  .baseRow = row,
                                                  .baseCol = col,
                                                  .r1c1Row = row,
                                                  .r1c1Col = col,
                                                  .flags = FormulaTextA1});
    text += body != nullptr ? body : u"";
    PushString(c, MacroTypeString, text.c_str());
}
void ValidationFormula1(MacroContext* c) { ValidationFormula(c, 0); }
void ValidationFormula2(MacroContext* c) { ValidationFormula(c, 1); }

// Returns the range that the object was made for, not the areas of the record found, and works
// without any rule.
void ValidationParent(MacroContext* c) {
    ValidationCall call;
    if (Begin(c, 1, 1, nullptr, &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.t.area);
}

// Pushes a property object for the same range and not the value itself, so that a macro can read
// it or assign to it. The kind selects the getter and setter that InstallValidationClass
// registers.
void PushKind(MacroContext* c, MacroToken kind) {
    ValidationCall call;
    if (Begin(c, 1, 1, nullptr, &call)) PushValidation(c, kind, call.t.book, call.t.sheet, &call.t.area);
}
void ValidationErrorMessage(MacroContext* c) { PushKind(c, KindValidationErrorMessage); }
void ValidationErrorTitle(MacroContext* c) { PushKind(c, KindValidationErrorTitle); }
void ValidationInputMessage(MacroContext* c) { PushKind(c, KindValidationInputMessage); }
void ValidationInputTitle(MacroContext* c) { PushKind(c, KindValidationInputTitle); }
void ValidationIgnoreBlank(MacroContext* c) { PushKind(c, KindValidationIgnoreBlank); }
void ValidationInCellDropdown(MacroContext* c) { PushKind(c, KindValidationInCellDropdown); }
void ValidationShowError(MacroContext* c) { PushKind(c, KindValidationShowError); }
void ValidationShowInput(MacroContext* c) { PushKind(c, KindValidationShowInput); }

// ---- Accessors -----------------------------------------------------------------------

enum TextSlot : i32 { SlotErrorMessage, SlotErrorTitle, SlotInputMessage, SlotInputTitle };

// Returns the address of the field, so TextGet and TextLet share one mapping from slot to text and
// the setter can replace the pointer.
char16_t** TextOf(ValidationRule* r, i32 slot) {
    switch (slot) {
        case SlotErrorMessage: return &r->errorMessage;
        case SlotErrorTitle: return &r->errorTitle;
        case SlotInputMessage: return &r->inputMessage;
        default: return &r->inputTitle;
    }
}

// A range without a record reads as an empty text with no error. The pointer returned is the
// rule's own text, not a copy, so it must not be freed, nor used after the text is replaced.
template <i32 Slot> const char16_t* TextGet(MacroContext* c, MacroVariable* p) {
    ValidationCall call;
    if (!ResolveTarget(c, p, &call) || call.v == nullptr) return u"";
    const char16_t* text = *TextOf(&call.v->rule, Slot);
    return text != nullptr ? text : u"";
}

// Assigning to a range without a record does nothing and raises nothing. A null text is stored as
// an empty one.
template <i32 Slot> void TextLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    ValidationCall call;
    if (!ResolveTarget(c, p, &call) || call.v == nullptr) return;
    if (!ReplaceText(TextOf(&call.v->rule, Slot), text != nullptr ? text : u"")) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    // Only the input title and message ask for a redraw; the error texts just mark the workbook
    // changed.
    Changed(call.t, Slot == SlotInputMessage || Slot == SlotInputTitle);
}

enum FlagSlot : i32 { FlagIgnoreBlank, FlagInCellDropdown, FlagShowError, FlagShowInput };

// The drop-down flag is stored the other way round, as noDropDown, so it is tested against 0 while
// the others are tested for non-zero. Without a record every flag reads as 0.
template <i32 Flag> i32 FlagGet(MacroContext* c, MacroVariable* p) {
    ValidationCall call;
    if (!ResolveTarget(c, p, &call) || call.v == nullptr) return 0;
    const ValidationRule& r = call.v->rule;
    switch (Flag) {
        case FlagIgnoreBlank: return r.ignoreBlank != 0;
        case FlagInCellDropdown: return r.noDropDown == 0;
        case FlagShowError: return r.showErrorAlert != 0;
        default: return r.showInputMessage != 0;
    }
}

template <i32 Flag> void FlagLet(MacroContext* c, MacroVariable* p, i32 value) {
    ValidationCall call;
    if (!ResolveTarget(c, p, &call) || call.v == nullptr) return;
    ValidationRule& r = call.v->rule;
    // Any non-zero value counts as on and is stored as 1. A True passed as -1 therefore gives on =
    // 1, and for the drop-down noDropDown = 0.
    const u32 on = value != 0;
    switch (Flag) {
        case FlagIgnoreBlank: r.ignoreBlank = on; break;
        case FlagInCellDropdown: r.noDropDown = !on; break;
        case FlagShowError: r.showErrorAlert = on; break;
        default: r.showInputMessage = on; break;
    }
    Changed(call.t, Flag == FlagInCellDropdown || Flag == FlagShowInput);
}

// clang-format off
const MemberRow kValidationMembers[] = {
    {u"Add", ValidationAdd}, {u"AlertStyle", ValidationAlertStyle}, {u"Application", MemberApplication},
    {u"Creator", MemberCreator}, {u"Delete", ValidationDelete}, {u"ErrorMessage", ValidationErrorMessage},
    {u"ErrorTitle", ValidationErrorTitle}, {u"Formula1", ValidationFormula1}, {u"Formula2", ValidationFormula2},
    {u"IgnoreBlank", ValidationIgnoreBlank}, {u"InCellDropdown", ValidationInCellDropdown},
    {u"InputMessage", ValidationInputMessage}, {u"InputTitle", ValidationInputTitle}, {u"Modify", ValidationModify},
    {u"Operator", ValidationOperator}, {u"Parent", ValidationParent}, {u"ShowError", ValidationShowError},
    {u"ShowInput", ValidationShowInput}, {u"Type", ValidationType},
    {u"IMEMode", nullptr}, {u"Value", nullptr},
};
// clang-format on

MemberIndex ValidationIndex;
// Runs the member that the word selects. ValidationIndex has to be filled first, which
// InstallValidationClass does before it registers this function.
void ValidationMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, ValidationIndex, w); }

} // namespace

// Typed input as a formula: a formula after "=", a number constant for a
// text that reads as one, else a text constant.
i32 CompileCellInputTokens(const RangeTarget& t, i32 language, const char16_t* text, TokenArray* out) {
    // Works on a copy, because text that is not a formula may be rewritten below with quotes round
    // it.
    std::u16string input = text != nullptr ? text : u"";
    const FormulaSite site{language, t.bookIndex, t.sheetIndex, t.area.firstRow, t.area.firstColumn, 1};
    if (input.empty() || input[0] != u'=') {
        double number = 0;
        const i32 kind = ParseCellInput(site, input.c_str(), {.number = &number});
        // A number is compiled just as it was typed. Input of any other kind becomes a string
        // constant with its inner quotes doubled: a"b turns into "a""b", which the compiler reads
        // back as a"b.
        if (kind != CellInputNumber) {
            std::u16string quoted = u"\"";
            for (char16_t ch : input) {
                if (ch == u'"') quoted += u'"';
                quoted += ch;
            }
            quoted += u'"';
            input = quoted;
        }
    }
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, input.c_str(), 'V', &compiled);
    // Empty tokens are the sign of failure here. The result is built in a local array and swapped
    // in only on success, so *out is unchanged after a 0.
    if (compiled.tokenBytes == 0) {
        EmptyTokens(&compiled);
        return 0;
    }
    // After the swap the local array holds the caller's former tokens, and clearing it releases
    // those and not the new ones.
    SwapTokenArrays(out, &compiled);
    EmptyTokens(&compiled);
    return 1;
}

// Makes the tokens straight from the number, without going through text, so no decimal separator
// or language plays a part. As in CompileCellInputTokens, *out changes only on success.
i32 NumberConstantTokens(double number, TokenArray* out) {
    CellValue v{};
    SetNumber(&v, number);
    TokenArray made{};
    const EvalContext none{-1, -1, 0, 0, 0};
    if (!TokensFromValue(-1, &v, &none, 0, &made) || made.tokenBytes == 0) {
        EmptyTokens(&made);
        return 0;
    }
    SwapTokenArrays(out, &made);
    EmptyTokens(&made);
    return 1;
}

// A 0 has two meanings: with an error pending the call has failed, and without one the value is
// simply no number. CompileCellInputValue tells them apart by pendingError.
i32 MacroNumberTokens(MacroContext* c, MacroToken handle, TokenArray* out) {
    double number = 0;
    if (!MacroNumberSource(c, handle, &number)) return 0;
    if (NumberConstantTokens(number, out)) return 1;
    RaiseError(c, ErrOutOfMemory);
    return 0;
}

// Tries the value as a number first and as text only when that fails without an error. The text
// made for it is freed here whether or not it compiles.
i32 CompileCellInputValue(MacroContext* c, const RangeTarget& t, i32 language, MacroToken handle, TokenArray* out) {
    if (MacroNumberTokens(c, handle, out)) return 1;
    char16_t* text = nullptr;
    if (c->pendingError != 0 || !MacroValueToString(c, handle, &text)) return 0;
    const i32 ok = CompileCellInputTokens(t, language, text != nullptr ? text : u"", out);
    FreeBlock(&text);
    return ok;
}

// Fills the index before the dispatcher that reads it is registered. A property pushed by PushKind
// works only if its kind has accessors here: texts use borrowedGet and textLet, flags use intGet
// and intLet.
void InstallValidationClass(MacroObjectModel* model) {
    BuildMemberIndex(&ValidationIndex, kValidationMembers);
    model->members[MemberSlotValidation] = ValidationMembers;
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->borrowedGet[slot(KindValidationErrorMessage)] = TextGet<SlotErrorMessage>;
    model->textLet[slot(KindValidationErrorMessage)] = TextLet<SlotErrorMessage>;
    model->borrowedGet[slot(KindValidationErrorTitle)] = TextGet<SlotErrorTitle>;
    model->textLet[slot(KindValidationErrorTitle)] = TextLet<SlotErrorTitle>;
    model->borrowedGet[slot(KindValidationInputMessage)] = TextGet<SlotInputMessage>;
    model->textLet[slot(KindValidationInputMessage)] = TextLet<SlotInputMessage>;
    model->borrowedGet[slot(KindValidationInputTitle)] = TextGet<SlotInputTitle>;
    model->textLet[slot(KindValidationInputTitle)] = TextLet<SlotInputTitle>;
    model->intGet[slot(KindValidationIgnoreBlank)] = FlagGet<FlagIgnoreBlank>;
    model->intLet[slot(KindValidationIgnoreBlank)] = FlagLet<FlagIgnoreBlank>;
    model->intGet[slot(KindValidationInCellDropdown)] = FlagGet<FlagInCellDropdown>;
    model->intLet[slot(KindValidationInCellDropdown)] = FlagLet<FlagInCellDropdown>;
    model->intGet[slot(KindValidationShowError)] = FlagGet<FlagShowError>;
    model->intLet[slot(KindValidationShowError)] = FlagLet<FlagShowError>;
    model->intGet[slot(KindValidationShowInput)] = FlagGet<FlagShowInput>;
    model->intLet[slot(KindValidationShowInput)] = FlagLet<FlagShowInput>;
}
