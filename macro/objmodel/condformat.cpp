// Conditional formatting from macros: FormatConditions of a range, one
// FormatCondition per rule, and the rule's Font and Interior.  Rules are
// found again on every call (generation-checked), so an object whose rule
// was deleted raises 91 instead of reaching it.
#include <string>

#include "formula/formulatext.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/condformat.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

// The conditional format whose rule list holds rule, and the rule's place.
CondFormat* FormatHolding(const SheetGrid* g, const CondFormatRule* rule, i32* index) {
    // The rule is matched by address and not read, so a pointer from an old snapshot can be looked
    // up. index is written only when the rule is found, and callers test the result before using
    // it.
    for (i32 i = 0; g != nullptr && i < g->condFormats.count; ++i) {
        CondFormat* f = g->condFormats.data[i];
        for (i32 j = 0; j < f->rules.count; ++j)
            if (f->rules.data[j] == rule) {
                *index = j;
                return f;
            }
    }
    return nullptr;
}

// The rule-changed step: its areas repainted on the active sheet, the
// workbook marked modified.
void MarkRuleChanged(const RangeTarget& t, const CondFormatRule* rule) {
    i32 index = 0;
    // All areas of the holding format are repainted, not just t.area, because the rule applies to
    // each of them. On a sheet that is not active the search is skipped and only the changed mark
    // is set.
    if (IsActiveTarget(t))
        if (const CondFormat* f = FormatHolding(SheetGridOf(t.sheet), rule, &index))
            for (i32 i = 0; i < f->areas.count; ++i) Host.InvalidateArea(f->areas.data[i], 1);
    MarkWorkbookChanged(t.book);
}

// args has room for the object and the four arguments of Modify. self is kept because
// PushFormatConditionProperty needs the variable itself and not the rule. t and rule may be used
// only after BeginRule has returned 1.
struct RuleCall {
    MacroToken args[5];
    MacroVariable* self = nullptr;
    RangeTarget t;
    CondFormatRule* rule = nullptr;
};

// Turns a FormatCondition variable, or one of its property variables, into the live rule and its
// range. t and rule are written on failure too, so callers must go by the result. Besides a
// missing rule, a null variable, a closed workbook or a missing sheet also raises.
i32 ResolveRule(MacroContext* c, const MacroVariable* v, RangeTarget* t, CondFormatRule** rule) {
    PayloadRecords p;
    if (v != nullptr) ResolveFormatCondition(v, &p, rule);
    *t = TargetOf(p);
    if (v == nullptr || t->bookIndex < 0 || t->sheet == nullptr || *rule == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

// Common start of the FormatCondition members: arguments, then the object, then its rule. On 0 an
// error is pending and the member returns without pushing a value.
i32 BeginRule(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, RuleCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveRule(c, call->self, &call->t, &call->rule);
}

// A rule's formula compiled from typed input at the range's first cell;
// an input that does not compile leaves the formula empty.
i32 CompileRuleFormula(MacroContext* c, const RangeTarget& t, MacroToken handle, TokenArray* out) {
    // Success means only that no error is pending. Text that does not compile therefore still
    // returns 1, with an empty formula that FormulaOf reads back as an empty string.
    CompileCellInputValue(c, t, 0, handle, out);
    return c->pendingError == 0;
}

// Accepts 1 and 2 only. Type 1 is the one for which Add demands an operator; for type 2 the
// operator stays 0.
i32 TypeArg(MacroContext* c, MacroToken handle, i32* type) {
    if (!ArgInt(c, handle, type)) return 0;
    if (*type != 1 && *type != 2) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

// ---- FormatConditions -------------------------------------------------------------------

using CollectionCall = SheetCollectionCall;

// The collection of a range: its area comes with it.
i32 BeginCollection(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, CollectionCall* call) {
    if (!BeginSheetCollection(c, minimum, maximum, names, call)) return 0;
    // The sheet call leaves the area to be read from the object variable. Add, Delete and Parent
    // work on call.t.area, so they must start here and not with BeginSheetCollection.
    GetVariableArea(ObjectOf(c, call->args[0]), &call->t.area);
    return 1;
}

// Shared by Add and Modify, so both take the same arguments in the same order. Slot 0 is the
// object itself.
const char16_t* const kAddNames[] = {nullptr, u"Type", u"Operator", u"Formula1", u"Formula2"};

// Everything that can be refused is checked, and both formulas are compiled, before the sheet's
// formats are touched; a bad argument so leaves the sheet as it was. The rule then joins a format
// with exactly this area or gets a new format of its own.
void FormatConditionsAdd(MacroContext* c) {
    CollectionCall call;
    if (!BeginCollection(c, 2, 5, kAddNames, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    i32 type = 0, op = 0;
    if (!TypeArg(c, call.args[1], &type)) return;
    if (type == 1) {
        // A missing Operator leaves op at 0, which the range test refuses, so type 1 cannot be
        // added without one.
        if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &op)) return;
        if (op < 1 || op > 8) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
    }
    CondFormatRule* rule = NewCondFormatRule();
    if (rule == nullptr) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    rule->type = u32(type);
    rule->op = u32(op);
    // The second formula is compiled only for operators 1 and 2; for the others Formula2 is
    // ignored even when given. The rule is not yet in a list, so a failure has to free it here.
    if ((!IsMissingArg(call.args[3]) && !CompileRuleFormula(c, call.t, call.args[3], &rule->formula1)) ||
        ((op == 1 || op == 2) && !IsMissingArg(call.args[4]) &&
         !CompileRuleFormula(c, call.t, call.args[4], &rule->formula2))) {
        FreeCondFormatRule(&rule);
        return;
    }
    CondFormat* target = nullptr;
    // Only an exact match of areas counts. With a format on A1:B9, adding to A1:B9 extends its
    // rule list, while adding to A1:A9 does not match and leads to a new format.
    for (i32 i = 0; i < g->condFormats.count && target == nullptr; ++i)
        for (i32 j = 0; j < g->condFormats.data[i]->areas.count; ++j)
            if (AreasEqual(g->condFormats.data[i]->areas.data[j], &call.t.area)) {
                target = g->condFormats.data[i];
                break;
            }
    if (target == nullptr) {
        // The area is first taken out of the existing formats. CollectRules stops at the first
        // format that meets an area, so an older one still covering it would hide the new rules.
        TrimConditionalFormatAreas(g, &call.t.area);
        target = NewCondFormat();
        if (target == nullptr || !GrowArrayAppend(&g->condFormats, target)) {
            // Ownership has not passed to the sheet yet, so both the format and the rule are freed
            // here.
            if (target != nullptr) FreeCondFormat(&target);
            FreeCondFormatRule(&rule);
            RaiseError(c, ErrOutOfMemory);
            return;
        }
        AreaArrayAppendCopy(&target->areas, &call.t.area);
    }
    CondFormatRule* kept = rule;
    if (!CondFormatRuleArrayAppend(&target->rules, rule)) {
        FreeCondFormatRule(&rule);
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    // The pushed object carries the range of this call along with the rule; Formula1 and AppliesTo
    // later read that range from it.
    PushFormatCondition(c, MacroClassFormatCondition, MacroClassFormatCondition, RecordsOf(call.t), kept);
}

void FormatConditionsCount(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

void FormatConditionsDelete(MacroContext* c) {
    CollectionCall call;
    if (!BeginCollection(c, 1, 1, nullptr, &call)) return;
    if (SheetGrid* g = SheetGridOf(call.t.sheet)) {
        // Rules are not deleted one by one: the range is taken out of the formats that cover it,
        // so cells outside the range keep theirs.
        TrimConditionalFormatAreas(g, &call.t.area);
        if (IsActiveTarget(call.t)) Host.InvalidateArea(&call.t.area, 1);
        MarkWorkbookChanged(call.t.book);
    }
    // True is pushed in any case, also when the sheet has no cell grid and nothing was done.
    PushBoolean(c, MacroTypeBoolean, 1);
}

// Snapshot item n when its rule is still on the sheet.
void PushSnapshotRule(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index) {
    double x = 0;
    if (!MacroValueToDouble(c, index, &x)) return;
    // Written negated so that a NaN is refused as well. The index counts from 1 and a fraction is
    // cut off, so 1.9 gives the first rule.
    if (!(x >= 1 && x <= count)) {
        RaiseError(c, ErrSubscript);
        return;
    }
    // The snapshot pointer may be out of date, so it serves only as a search key; what is pushed
    // is the pointer found in the sheet's own list.
    const CondFormatRule* wanted = static_cast<const CondFormatRule*>(items[i32(x) - 1]);
    i32 at = 0;
    CondFormat* f = FormatHolding(SheetGridOf(t.sheet), wanted, &at);
    if (f == nullptr) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushFormatCondition(c, MacroClassFormatCondition, MacroClassFormatCondition, RecordsOf(t), f->rules.data[at]);
}

void FormatConditionsItem(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 2, 2, kIndexNames, &call)) PushSnapshotRule(c, call.t, call.items, call.count, call.args[1]);
}

void FormatConditionsParent(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 1, 1, nullptr, &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.t.area);
}

// fc(i) on a FormatConditions variable: the sheet is found from the first
// rule among the open workbooks.
void FormatConditionsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    RangeTarget t;
    // Adapts FormatHolding to the untyped test that FindSheetHolding applies to a sheet and an
    // item.
    auto holds = [](const SheetGrid* g, const void* item) {
        i32 at = 0;
        return i32(FormatHolding(g, static_cast<const CondFormatRule*>(item), &at) != nullptr);
    };
    if (count > 0 && FindSheetHolding(items[0], holds, &t)) {
        // The collection's own range did not come along: the item takes
        // the first area of the rule's conditional format.
        i32 at = 0;
        // f cannot be null here, since FindSheetHolding has just succeeded with the same search on
        // this sheet.
        const CondFormat* f = FormatHolding(SheetGridOf(t.sheet), static_cast<CondFormatRule*>(items[0]), &at);
        if (f->areas.count > 0) t.area = *f->areas.data[0];
        PushSnapshotRule(c, t, items, count, argument);
    } else {
        RaiseError(c, count > 0 ? ErrObjectGone : ErrSubscript);
    }
    // As with Comments, the array is freed here on success and on error alike.
    FreeBlock(&items);
}

// ---- FormatCondition ---------------------------------------------------------------------

void FormatConditionAppliesTo(MacroContext* c) {
    RuleCall call;
    if (BeginRule(c, 1, 1, nullptr, &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.t.area);
}

void FormatConditionBorders(MacroContext* c) {
    RuleCall call;
    BeginRule(c, 1, 2, UnnamedArgs, &call);
}

void FormatConditionDelete(MacroContext* c) {
    RuleCall call;
    if (!BeginRule(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    for (i32 i = 0; g != nullptr && i < g->condFormats.count; ++i) {
        CondFormat* f = g->condFormats.data[i];
        bool equal = false;
        for (i32 j = 0; j < f->areas.count && !equal; ++j) equal = AreasEqual(f->areas.data[j], &call.t.area);
        if (!equal) continue;
        for (i32 j = 0; j < f->rules.count; ++j)
            if (f->rules.data[j] == call.rule) {
                CondFormatRuleArrayDelete(&f->rules, j);
                break;
            }
        break;
    }
    // The area was copied into call.t when the call began, so it can still be repainted after the
    // rule has left its list. call.rule must not be read from here on.
    if (IsActiveTarget(call.t)) Host.InvalidateArea(&call.t.area, 1);
    MarkWorkbookChanged(call.t.book);
    PushBoolean(c, MacroTypeBoolean, 1);
}

// The rule's payload pushed as a sub-object or property of the types.
void PushRuleProperty(MacroContext* c, MacroToken declared, MacroToken current) {
    RuleCall call;
    // Nothing is read from the rule here. The pushed value carries a kind, and the getter or
    // setter that InstallFormatConditionClasses entered for that kind does the work when the macro
    // reads or assigns it.
    if (BeginRule(c, 1, 1, nullptr, &call)) PushFormatConditionProperty(c, call.self, declared, current);
}

void FormatConditionFont(MacroContext* c) { PushRuleProperty(c, KindFormatConditionFont, KindFormatConditionFont); }
// Declared as a plain Interior but carrying the rule's own kind, which tells it apart from the
// interior of a cell.
void FormatConditionInterior(MacroContext* c) { PushRuleProperty(c, MacroClassInterior, KindFormatConditionInterior); }

void FormulaOf(MacroContext* c, i32 second) {
    RuleCall call;
    if (!BeginRule(c, 1, 1, nullptr, &call)) return;
    const TokenArray* tokens = second ? &call.rule->formula2 : &call.rule->formula1;
    // No token bytes means that no formula is stored, and an empty string is returned without
    // calling FormulaToText.
    if (tokens->tokenBytes == 0) {
        PushString(c, MacroTypeString, u"");
        return;
    }
    // Relative references are written out from the first cell of the range, the same cell they
    // were compiled at, so a formula reads back relative to where it was typed.
    const i32 row = call.t.area.firstRow, col = call.t.area.firstColumn;
    const char16_t* text = FormulaToText(tokens, {.language = CurrentLanguage,
                                                  .book = call.t.bookIndex,
                                                  .baseRow = row,
                                                  .baseCol = col,
                                                  .r1c1Row = row,
                                                  .r1c1Col = col,
                                                  .flags = FormulaTextA1});
    PushString(c, MacroTypeString, text != nullptr ? text : u"");
}
void FormatConditionFormula1(MacroContext* c) { FormulaOf(c, 0); }
void FormatConditionFormula2(MacroContext* c) { FormulaOf(c, 1); }

// Arguments are applied one after another, straight to the live rule. An error does not end the
// call at once; c->pendingError keeps the later ones from being stored.
void FormatConditionModify(MacroContext* c) {
    RuleCall call;
    if (!BeginRule(c, 2, 5, kAddNames, &call)) return;
    CondFormatRule* r = call.rule;
    i32 type = 0;
    // Type is required here, so it is converted without a test for a missing argument.
    if (ArgInt(c, call.args[1], &type)) {
        if (type == 1 || type == 2)
            r->type = u32(type);
        else
            RaiseError(c, ErrInvalidCall);
    }
    if (!IsMissingArg(call.args[2])) {
        i32 op = 0;
        // The state before the conversion is remembered so that Operator is still range-checked
        // when Type has already failed. With Type 7 and Operator 3 the operator passes the check
        // but is not stored, as the error from Type is pending.
        const i32 pending = c->pendingError;
        if (ArgInt(c, call.args[2], &op) || pending != 0) {
            if (op >= 1 && op <= 8) {
                if (c->pendingError == 0) r->op = u32(op);
            } else {
                RaiseError(c, ErrInvalidCall);
            }
        }
    }
    // A missing formula argument keeps the rule's present formula.
    if (!IsMissingArg(call.args[3]) && c->pendingError == 0) CompileRuleFormula(c, call.t, call.args[3], &r->formula1);
    if (!IsMissingArg(call.args[4]) && c->pendingError == 0) CompileRuleFormula(c, call.t, call.args[4], &r->formula2);
}

void FormatConditionOperator(MacroContext* c) {
    RuleCall call;
    if (BeginRule(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, i32(call.rule->op));
}

void FormatConditionType(MacroContext* c) {
    RuleCall call;
    if (BeginRule(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, i32(call.rule->type));
}

void FormatConditionPriority(MacroContext* c) {
    // Priority can be read and assigned, so a property value is pushed and not a number;
    // PriorityGet and PriorityLet answer for it.
    PushRuleProperty(c, KindFormatConditionPriority, KindFormatConditionPriority);
}

// The place in the format's rule list is the priority, place 0 being the first. The move stays
// within the format that holds the rule and does not affect rules of other formats.
void MoveRule(MacroContext* c, i32 last) {
    RuleCall call;
    if (!BeginRule(c, 1, 1, nullptr, &call)) return;
    i32 at = 0;
    if (CondFormat* f = FormatHolding(SheetGridOf(call.t.sheet), call.rule, &at))
        CondFormatRuleArrayMove(&f->rules, at, last ? f->rules.count - 1 : 0);
}
void FormatConditionSetFirstPriority(MacroContext* c) { MoveRule(c, 0); }
void FormatConditionSetLastPriority(MacroContext* c) { MoveRule(c, 1); }

i32 PriorityGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    i32 at = 0;
    // Priority counts from 1: the rule at place 0 reads as 1, the third as 3. A result of 0 means
    // that the rule could not be resolved or found.
    return FormatHolding(SheetGridOf(t.sheet), rule, &at) != nullptr ? at + 1 : 0;
}

void PriorityLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return;
    i32 at = 0;
    if (CondFormat* f = FormatHolding(SheetGridOf(t.sheet), rule, &at))
        if (value >= 1 && value <= f->rules.count) CondFormatRuleArrayMove(&f->rules, at, value - 1);
    MarkWorkbookChanged(t.book);
}

// ---- The rule's font -----------------------------------------------------------------------

enum FontProperty : i32 {
    PropBold = 1,
    PropColor,
    PropColorIndex,
    PropFontStyle,
    PropItalic,
    PropName,
    PropSize,
    PropStrikethrough,
    PropSubscript,
    PropSuperscript,
    PropUnderline,
};

// Answers 1, 0 or -1, where -1 means that the rule does not set the property and is different from
// a plain off. Subscript and Superscript use this template too and take the default branch, so
// they read as -1.
template <i32 Property> i32 RuleFontTriGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    const CondDiffFormat& f = rule->format;
    // The flag for the whole font is tested before the flag of the single property; without it
    // none of the properties counts as set.
    if (!f.fontPresent) return -1;
    switch (Property) {
        case PropBold: return f.boldPresent ? f.bold != 0 : -1;
        case PropItalic: return f.italicPresent ? f.italic != 0 : -1;
        case PropStrikethrough: return f.strikeoutPresent ? f.strikeout != 0 : -1;
        default: return -1;
    }
}

// Returns double, with -1 for a property the rule does not set. Color is looked up in the
// workbook's palette at each call, so it follows a changed palette.
template <i32 Property> double RuleFontMixedGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    const CondDiffFormat& f = rule->format;
    if (!f.fontPresent) return -1;
    switch (Property) {
        case PropColor:
            if (!f.colourPresent) return -1;
            // The bound is tested before the palette is indexed. An automatic colour, or one
            // beyond the palette, reads as 0.
            return f.colour == FontColourAuto || f.colour >= PaletteSize ? 0 : double(t.book->palette[f.colour]);
        case PropColorIndex:
            if (!f.colourPresent) return -1;
            // Colour indexes seen by macros start at palette entry 8: entry 8 reads as 1 and entry
            // 63 as 56. Entries below 8 and the automatic colour read as 0.
            return f.colour == FontColourAuto || f.colour < 8 ? 0 : double(f.colour) - 7;
        case PropUnderline:
            if (!f.underlinePresent) return -1;
            // Stored codes and macro values are paired as in RuleFontLet: 33 reads as 4, and an
            // assigned 4 is stored as 33. A change to one table needs the same change in the
            // other.
            switch (f.underline) {
                case 0: return -4142;
                case 1: return 2;
                case 2: return -4119;
                case 33: return 4;
                case 34: return 5;
                default: return -1;
            }
        default: return -1;
    }
}

// Bold, Italic and Strikethrough, and Color, ColorIndex and Underline of
// the rule's font.
template <i32 Property> void RuleFontLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return;
    CondDiffFormat& f = rule->format;
    switch (Property) {
        // Each assignment also sets the property's own flag, since the getters report -1 without
        // it. Assigning False therefore makes the property explicitly off, not unset.
        case PropBold: f.boldPresent = 1, f.bold = value != 0; break;
        case PropItalic: f.italicPresent = 1, f.italic = value != 0; break;
        case PropStrikethrough: f.strikeoutPresent = 1, f.strikeout = value != 0; break;
        case PropColor:
            f.colourPresent = 1;
            // Rules store a palette entry and not an RGB value, so the nearest entry is taken and
            // Color may read back slightly different from what was assigned. The mask drops bits
            // above the 24 of a colour.
            f.colour = u32(PaletteNearestInTable(t.book, COLORREF(u32(value) & 0xFFFFFF)));
            break;
        case PropColorIndex:
            f.colourPresent = 1;
            // The reverse of the mapping in RuleFontMixedGet: 1 is stored as 8 and 56 as 63.
            // Values outside 1 to 56 mean the automatic colour.
            f.colour = value >= 1 && value <= 56 ? u32(value + 7) : FontColourAuto;
            break;
        case PropUnderline:
            f.underlinePresent = 1;
            // Values other than the four listed are stored as 0, which reads back as -4142.
            f.underline = value == 2 ? 1 : value == -4119 ? 2 : value == 4 ? 33 : value == 5 ? 34 : 0;
            break;
        default: return;
    }
    // Set last, once a property was really stored; the default branch returns before it and leaves
    // the rule alone.
    f.fontPresent = 1;
    MarkRuleChanged(t, rule);
}

double RuleFontSizeGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    // Resolving serves only to raise for an object whose rule is gone. The answer is -1 either
    // way, the same as for other font properties the rule does not set.
    ResolveRule(c, p, &t, &rule);
    return -1;
}

void RuleFontSizeLet(MacroContext* c, MacroVariable* p, double) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    // The value is not stored; the one effect is the error for a rule that is gone.
    ResolveRule(c, p, &t, &rule);
}

const char16_t* RuleFontNameGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    // As with the size, only the error matters; the name reads as an empty string for a live rule
    // too.
    ResolveRule(c, p, &t, &rule);
    return u"";
}

void RuleFontNameLet(MacroContext* c, MacroVariable* p, const char16_t*) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    ResolveRule(c, p, &t, &rule);
}

const char16_t* RuleFontStyleGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return u"";
    const CondDiffFormat& f = rule->format;
    // Unset counts as off here, unlike in RuleFontTriGet: a rule that sets neither property reads
    // as Regular, while Bold and Italic read as -1.
    const bool bold = f.fontPresent && f.boldPresent && f.bold;
    const bool italic = f.fontPresent && f.italicPresent && f.italic;
    return bold && italic ? u"Bold Italic" : bold ? u"Bold" : italic ? u"Italic" : u"Regular";
}

// Handles the letters A to Z only, which is enough for the two English words searched for.
char16_t Lower(char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; }

// Finds word anywhere in text. Only the text is lowered, so word must be passed in lower case. A
// null or empty text never matches. In "Bold Italic" the word "italic" is found at place 5.
i32 ContainsNoCase(const char16_t* text, const char16_t* word) {
    const std::u16string w = word;
    for (const char16_t* at = text; at != nullptr && *at != 0; ++at) {
        size_t i = 0;
        while (i < w.size() && at[i] != 0 && Lower(at[i]) == w[i]) ++i;
        if (i == w.size()) return 1;
    }
    return 0;
}

void RuleFontStyleLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return;
    CondDiffFormat& f = rule->format;
    // Both flags are set whatever the text says, so "Regular", like any text without the two
    // words, switches bold and italic off explicitly instead of unsetting them.
    f.fontPresent = 1;
    f.boldPresent = 1;
    f.bold = ContainsNoCase(text, u"bold");
    f.italicPresent = 1;
    f.italic = ContainsNoCase(text, u"italic");
    MarkRuleChanged(t, rule);
}

// ---- The rule's interior -------------------------------------------------------------------
// The fill colour a rule paints with is its background colour (a solid
// fill over the cell); the pattern colour is the foreground of a shaded
// pattern.

enum InteriorProperty : i32 { InColor, InColorIndex, InPattern, InPatternColor, InPatternColorIndex };

i32 PaletteRgbOf(const Workbook* b, u32 index) {
    // Entry 0 stands in for the automatic colour and for indexes beyond the palette, so the array
    // is not read out of bounds.
    return index == FontColourAuto || index >= PaletteSize ? i32(b->palette[0]) : i32(b->palette[index]);
}

i32 RuleInteriorColorGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    const CondDiffFormat& f = rule->format;
    // Without a background colour the answer is white, 0xFFFFFF, and not -1. ColorIndex reports
    // the same state as -1.
    return f.backgroundPresent ? PaletteRgbOf(t.book, f.background) : 0xFFFFFF;
}

i32 RuleInteriorPatternColorGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    const CondDiffFormat& f = rule->format;
    // A pattern colour that is not set reads as 0, which is black.
    return f.patternColourPresent ? PaletteRgbOf(t.book, f.patternColour) : 0;
}

template <i32 Property> double RuleInteriorMixedGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return 0;
    const CondDiffFormat& f = rule->format;
    // The same mapping as for the font: entry 8 reads as 1, and entries below 8 or the automatic
    // colour as 0.
    auto index = [](u32 v) { return v == FontColourAuto || v < 8 ? 0.0 : double(v) - 7; };
    switch (Property) {
        case InColorIndex: return f.backgroundPresent ? index(f.background) : -1;
        case InPattern: return f.patternPresent ? double(f.pattern) : -1;
        // InPatternColorIndex takes the default branch; the two RGB properties have getters of
        // their own.
        default: return f.patternColourPresent ? index(f.patternColour) : -1;
    }
}

template <i32 Property> void RuleInteriorLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    CondFormatRule* rule = nullptr;
    if (!ResolveRule(c, p, &t, &rule)) return;
    CondDiffFormat& f = rule->format;
    // Both readings of value are worked out up front, as an RGB colour and as a colour index, and
    // the switch takes the one that suits the property. For 3 assigned to ColorIndex, index is 10
    // and nearest goes unused.
    const u32 nearest = u32(PaletteNearestInTable(t.book, COLORREF(u32(value) & 0xFFFFFF)));
    const u32 index = value >= 1 && value <= 56 ? u32(value + 7) : FontColourAuto;
    switch (Property) {
        case InColor: f.backgroundPresent = 1, f.background = nearest; break;
        case InColorIndex: f.backgroundPresent = 1, f.background = index; break;
        case InPattern: f.patternPresent = 1, f.pattern = u32(XlPatternCode(value)); break;
        case InPatternColor: f.patternColourPresent = 1, f.patternColour = nearest; break;
        default: f.patternColourPresent = 1, f.patternColour = index; break;
    }
    // Marks the rule as carrying a fill at all, in addition to the flag of the single property set
    // above.
    f.fillPresent = 1;
    MarkRuleChanged(t, rule);
}

// The Interior members on a rule's interior.
void PushRuleInteriorKind(MacroContext* c, MacroToken kind) {
    RuleCall call;
    // call.self is the rule's interior variable here. It resolves to its rule in the same way as a
    // FormatCondition variable, so BeginRule serves both.
    if (BeginRule(c, 1, 1, nullptr, &call)) PushFormatConditionProperty(c, call.self, kind, kind);
}

void RuleInteriorColor(MacroContext* c) { PushRuleInteriorKind(c, KindFormatConditionInteriorColor); }
void RuleInteriorColorIndex(MacroContext* c) { PushRuleInteriorKind(c, KindFormatConditionInteriorColorIndex); }
void RuleInteriorPattern(MacroContext* c) { PushRuleInteriorKind(c, KindFormatConditionInteriorPattern); }
void RuleInteriorPatternColor(MacroContext* c) { PushRuleInteriorKind(c, KindFormatConditionInteriorPatternColor); }
void RuleInteriorPatternColorIndex(MacroContext* c) {
    PushRuleInteriorKind(c, KindFormatConditionInteriorPatternColorIndex);
}

void RuleInteriorParent(MacroContext* c) {
    RuleCall call;
    // The condition is built anew from the interior's own range and rule, so it refers to the same
    // live rule.
    if (BeginRule(c, 1, 1, nullptr, &call))
        PushFormatCondition(c, MacroClassFormatCondition, MacroClassFormatCondition, RecordsOf(call.t), call.rule);
}

// clang-format off
const MemberRow kRuleInteriorMembers[] = {
    {u"Application", MemberApplication}, {u"Color", RuleInteriorColor}, {u"ColorIndex", RuleInteriorColorIndex},
    {u"Creator", MemberCreator}, {u"Parent", RuleInteriorParent}, {u"Pattern", RuleInteriorPattern},
    {u"PatternColor", RuleInteriorPatternColor}, {u"PatternColorIndex", RuleInteriorPatternColorIndex},
    {u"Gradient", nullptr}, {u"InvertIfNegative", nullptr}, {u"PatternThemeColor", nullptr},
    {u"PatternTintAndShade", nullptr}, {u"ThemeColor", nullptr}, {u"TintAndShade", nullptr},
};
const MemberRow kFormatConditionsMembers[] = {
    {u"Add", FormatConditionsAdd}, {u"Application", MemberApplication}, {u"Count", FormatConditionsCount},
    {u"Creator", MemberCreator}, {u"Delete", FormatConditionsDelete}, {u"Item", FormatConditionsItem},
    {u"Parent", FormatConditionsParent},
    {u"AddAboveAverage", nullptr}, {u"AddColorScale", nullptr}, {u"AddDataBar", nullptr},
    {u"AddIconSetCondition", nullptr}, {u"AddTop10", nullptr}, {u"AddUniqueValues", nullptr},
};
// AppliesTo and Parent share one routine, since both hand out the range that the object carries.
const MemberRow kFormatConditionMembers[] = {
    {u"AppliesTo", FormatConditionAppliesTo}, {u"Application", MemberApplication},
    {u"Borders", FormatConditionBorders}, {u"Creator", MemberCreator}, {u"Delete", FormatConditionDelete},
    {u"Font", FormatConditionFont}, {u"Formula1", FormatConditionFormula1}, {u"Formula2", FormatConditionFormula2},
    {u"Interior", FormatConditionInterior}, {u"Modify", FormatConditionModify},
    {u"Operator", FormatConditionOperator}, {u"Parent", FormatConditionAppliesTo},
    {u"Priority", FormatConditionPriority}, {u"SetFirstPriority", FormatConditionSetFirstPriority},
    {u"SetLastPriority", FormatConditionSetLastPriority}, {u"Type", FormatConditionType},
    {u"DateOperator", nullptr}, {u"ModifyAppliesToRange", nullptr}, {u"NumberFormat", nullptr},
    {u"PTCondition", nullptr}, {u"ScopeType", nullptr}, {u"StopIfTrue", nullptr}, {u"Text", nullptr},
    {u"TextOperator", nullptr},
};
// clang-format on

MemberIndex FormatConditionsIndex, FormatConditionIndex, RuleInteriorIndex;
// The index is empty until InstallFormatConditionClasses has built it, so that has to run before
// members are looked up.
void FormatConditionsMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, FormatConditionsIndex, w); }
void FormatConditionMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, FormatConditionIndex, w); }

// Collects the rules that govern the area: those of the first format whose
// areas meet it, when its pieces inside the area make up the whole area.
void CollectRules(const SheetGrid* g, const Area& a, ItemList* list) {
    for (i32 i = 0; g != nullptr && i < g->condFormats.count; ++i) {
        const CondFormat* f = g->condFormats.data[i];
        AreaArray pieces{};
        for (i32 j = 0; j < f->areas.count; ++j) {
            const Area* x = f->areas.data[j];
            // The overlap of the two areas, in the order first row, last row, first column, last
            // column. If they do not meet, a first value exceeds its last: rows 1 to 3 against 5
            // to 9 give 5 to 3, which the next test drops.
            const Area cut{std::max(x->firstRow, a.firstRow), std::min(x->lastRow, a.lastRow),
                           std::max(x->firstColumn, a.firstColumn), std::min(x->lastColumn, a.lastColumn)};
            if (cut.firstRow <= cut.lastRow && cut.firstColumn <= cut.lastColumn) AreaArrayAppendCopy(&pieces, &cut);
        }
        if (pieces.count == 0) continue;
        AreaArrayMerge(&pieces);
        // Merging lets a format in several pieces still count. For A1:A10, pieces A1:A5 and A6:A10
        // join into the whole area and its rules are taken; A1:A5 alone does not cover it.
        const bool whole = pieces.count == 1 && AreasEqual(pieces.data[0], &a);
        // whole is worked out first because the pieces are released here, before either way out.
        AreaArrayClear(&pieces, 1);
        if (whole)
            for (i32 j = 0; j < f->rules.count; ++j) GrowArrayAppend(list, static_cast<void*>(f->rules.data[j]));
        // The first format that meets the area decides, even when it covers only a part and yields
        // no rules; later formats are not asked.
        return;
    }
}

} // namespace

// InstallFormatConditionClasses enters no model slot for this dispatcher, yet it fills the index
// used here, so it must have run first.
void RuleInteriorMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, RuleInteriorIndex, word); }

void RangeFormatConditions(MacroContext* c) {
    MacroToken a[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    ItemList list{};
    CollectRules(SheetGridOf(t.sheet), t.area, &list);
    // With an index a single condition is pushed and the list is released here. Otherwise the
    // array leaves the list through TakeItems and goes into the collection, together with the area
    // that BeginCollection reads back later.
    if (!IsMissingArg(a[1])) {
        PushSnapshotRule(c, t, list.data, list.count, a[1]);
        GrowArrayRelease(&list);
        return;
    }
    i32 count = 0;
    void** items = TakeItems(&list, &count);
    PushFormatConditions(c, t.book, t.sheet, &t.area, count, items);
}

void InstallFormatConditionClasses(MacroObjectModel* model) {
    BuildMemberIndex(&FormatConditionsIndex, kFormatConditionsMembers);
    BuildMemberIndex(&FormatConditionIndex, kFormatConditionMembers);
    BuildMemberIndex(&RuleInteriorIndex, kRuleInteriorMembers);
    model->members[MemberSlotFormatConditions] = FormatConditionsMembers;
    model->members[MemberSlotFormatCondition] = FormatConditionMembers;
    model->items[ItemSlotFormatConditions] = FormatConditionsItemRoutine;
    // Getters and setters are entered by value type, and the slot is computed from the kind. The
    // kinds must be those pushed by PushRuleProperty and PushRuleInteriorKind, or the value finds
    // no routine.
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->intGet[slot(KindFormatConditionPriority)] = PriorityGet;
    model->intLet[slot(KindFormatConditionPriority)] = PriorityLet;
    const MacroToken base = KindFormatConditionFont;
    auto font = [&](i32 property) { return MacroPropertySlot(base + MacroToken(property)); };
    model->intGet[font(PropBold)] = RuleFontTriGet<PropBold>;
    model->intLet[font(PropBold)] = RuleFontLet<PropBold>;
    model->intGet[font(PropItalic)] = RuleFontTriGet<PropItalic>;
    model->intLet[font(PropItalic)] = RuleFontLet<PropItalic>;
    model->intGet[font(PropStrikethrough)] = RuleFontTriGet<PropStrikethrough>;
    model->intLet[font(PropStrikethrough)] = RuleFontLet<PropStrikethrough>;
    model->intGet[font(PropSubscript)] = RuleFontTriGet<PropSubscript>;
    // Assigning Subscript stores nothing; the rule is resolved only to raise when it is gone.
    model->intLet[font(PropSubscript)] = [](MacroContext* c, MacroVariable* p, i32) {
        RangeTarget t;
        CondFormatRule* rule = nullptr;
        ResolveRule(c, p, &t, &rule);
    };
    model->intGet[font(PropSuperscript)] = RuleFontTriGet<PropSuperscript>;
    // Copies the routine from the Subscript slot, so it has to come after that slot has been
    // filled.
    model->intLet[font(PropSuperscript)] = model->intLet[font(PropSubscript)];
    // Color, ColorIndex and Underline are read as double but assigned as integer, so their
    // routines sit in two different tables.
    model->doubleGet[font(PropColor)] = RuleFontMixedGet<PropColor>;
    model->intLet[font(PropColor)] = RuleFontLet<PropColor>;
    model->doubleGet[font(PropColorIndex)] = RuleFontMixedGet<PropColorIndex>;
    model->intLet[font(PropColorIndex)] = RuleFontLet<PropColorIndex>;
    model->doubleGet[font(PropUnderline)] = RuleFontMixedGet<PropUnderline>;
    model->intLet[font(PropUnderline)] = RuleFontLet<PropUnderline>;
    model->doubleGet[font(PropSize)] = RuleFontSizeGet;
    model->doubleLet[font(PropSize)] = RuleFontSizeLet;
    model->borrowedGet[font(PropName)] = RuleFontNameGet;
    model->textLet[font(PropName)] = RuleFontNameLet;
    model->borrowedGet[font(PropFontStyle)] = RuleFontStyleGet;
    model->textLet[font(PropFontStyle)] = RuleFontStyleLet;
    model->intGet[slot(KindFormatConditionInteriorColor)] = RuleInteriorColorGet;
    model->intLet[slot(KindFormatConditionInteriorColor)] = RuleInteriorLet<InColor>;
    model->doubleGet[slot(KindFormatConditionInteriorColorIndex)] = RuleInteriorMixedGet<InColorIndex>;
    model->intLet[slot(KindFormatConditionInteriorColorIndex)] = RuleInteriorLet<InColorIndex>;
    model->doubleGet[slot(KindFormatConditionInteriorPattern)] = RuleInteriorMixedGet<InPattern>;
    model->intLet[slot(KindFormatConditionInteriorPattern)] = RuleInteriorLet<InPattern>;
    model->intGet[slot(KindFormatConditionInteriorPatternColor)] = RuleInteriorPatternColorGet;
    model->intLet[slot(KindFormatConditionInteriorPatternColor)] = RuleInteriorLet<InPatternColor>;
    model->doubleGet[slot(KindFormatConditionInteriorPatternColorIndex)] = RuleInteriorMixedGet<InPatternColorIndex>;
    model->intLet[slot(KindFormatConditionInteriorPatternColorIndex)] = RuleInteriorLet<InPatternColorIndex>;
}
